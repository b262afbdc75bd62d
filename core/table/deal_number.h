#pragma once
// The number of a deal: the seed of its shuffle as the generator takes it (the low 32 bits). A game
// whose deals are numbered deals from a new deck by the number alone, so the user can tell the
// number to someone else, or enter it again later, and the same cards come out on any machine.

#include <cstdint>
#include <optional>
#include <string_view>

namespace karvolint {

struct GameState;

using DealNumber = std::uint32_t;

inline constexpr DealNumber kLargestDealNumber = 0xFFFFFFFFu;

// The number of the deal shuffled with `seed`: the generator keeps only the seed's low 32 bits, so
// two seeds with the same low bits give the same deal and the same number.
constexpr DealNumber DealNumberOfSeed(std::int64_t seed)
{
    return static_cast<DealNumber>(static_cast<std::uint64_t>(seed) & kLargestDealNumber);
}

// The number a person typed: decimal digits only, spaces around them allowed, 0 to
// kLargestDealNumber. Anything else (a sign, letters, an empty text, a number too large) is nothing.
std::optional<DealNumber> ParseDealNumber(std::string_view text);

// A numbered deal carries its number in the game's state, so that undo, restart, saved files and
// the save at exit keep it: the last row of the score sheet, which no game with numbered deals
// writes, holds a mark and the number's two 16-bit halves (each fits a 16-bit field of the saved
// record as it is). A state without the mark (a file saved before, another game) has no number.
void KeepDealNumber(GameState& state, std::optional<DealNumber> number);
std::optional<DealNumber> KeptDealNumber(const GameState& state);

}  // namespace karvolint
