#pragma once
// What a game's deal is handed: the settings in force, the generator and the seed of this deal's
// shuffles. Every deal operation of the catalogue takes the state and this context.

#include <cstdint>

#include "core/persist/settings.h"
#include "core/table/rng.h"

namespace karvolint {

struct GameState;

struct DealContext {
    const Settings& settings;
    Rng& rng;
    // The seed of every shuffle of this deal; the program passes the calendar time in whole seconds,
    // so a second deck shuffled in the same deal starts from the same seed but from another order.
    std::int64_t seed = 0;
};

// Shuffles the state's deck once more with the shuffle settings, for games that deal a second deck.
// The deck is not rebuilt, so the second order differs from the first.
void ShuffleWithSettings(GameState& state, DealContext& context);

// The shuffle of a numbered deal: a new deck, shuffled from the seed in the one way that never
// changes (one card at a time, kNumberedDealPasses passes), whatever the deck held before and
// whatever the shuffle settings say. The seed alone then decides the order, on any machine.
inline constexpr int kNumberedDealBlock = 0;
inline constexpr int kNumberedDealPasses = 600;
void ShuffleByNumber(GameState& state, DealContext& context);

// Deals `count` cards from the deck into slots first .. first + count - 1 of `pile`, stopping early
// when the deck runs out, and returns the number dealt.
int DealRun(GameState& state, int pile, int first, int count);

// The deck cut to `cards` cards (20..52 in steps of four): the ranks below the lowest are taken out.
void CutToSize(GameState& state, int cards);

// Every player's trump becomes `suit`.
void SetAllTrumps(GameState& state, int suit);

}  // namespace karvolint
