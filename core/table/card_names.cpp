/*
 * Turns cards into short names such as "10H" and back: a name is the rank text followed by one
 * suit letter. Parsing matches the last character and the text before it against the same two
 * tables, so both directions agree.
 */
#include "core/table/card_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace karvolint {

namespace {

constexpr std::array<std::string_view, kRanks> kRankNames = {"2", "3",  "4", "5", "6", "7", "8",
                                                             "9", "10", "J", "Q", "K", "A"};
// A letter's position is the stored suit: C clubs 0, S spades 1, D diamonds 2, H hearts 3.
constexpr std::string_view kSuitLetters = "CSDH";

}  // namespace

std::string CardName(CardSlot card)
{
    if (card.suit >= kSuits || card.rank >= kRanks)
        return "?";
    // Rank 8 and suit 3 give "10" + 'H', so "10H".
    return std::string(kRankNames[card.rank]) + kSuitLetters[card.suit];
}

std::optional<CardSlot> ParseCardName(std::string_view name)
{
    // The rank text is one or two characters (only "10" has two), plus the suit letter.
    if (name.size() < 2 || name.size() > 3)
        return std::nullopt;
    const char suitLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(name.back())));
    const std::size_t suit = kSuitLetters.find(suitLetter);
    if (suit == std::string_view::npos)
        return std::nullopt;
    std::string rankText(name.substr(0, name.size() - 1));
    for (char& c : rankText)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int rank = 0; rank < kRanks; ++rank) {
        if (kRankNames[static_cast<std::size_t>(rank)] == rankText)
            return CardSlot{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank), 1};
    }
    return std::nullopt;
}

CardSlot CardFromName(std::string_view name)
{
    if (std::optional<CardSlot> card = ParseCardName(name))
        return *card;
    throw std::invalid_argument("bad card name \"" + std::string(name) +
                                "\": expected a rank 2..10, J, Q, K or A followed by a suit C, S, D or H");
}

std::vector<CardSlot> CardsFromNames(std::string_view names)
{
    constexpr std::string_view kSeparators = " \t\r\n,";
    std::vector<CardSlot> cards;
    std::size_t pos = names.find_first_not_of(kSeparators);
    while (pos != std::string_view::npos) {
        // find_first_of gives npos when the last name runs to the string's end; min turns that
        // into the end.
        const std::size_t end = std::min(names.find_first_of(kSeparators, pos), names.size());
        cards.push_back(CardFromName(names.substr(pos, end - pos)));
        pos = names.find_first_not_of(kSeparators, end);
    }
    return cards;
}

}  // namespace karvolint
