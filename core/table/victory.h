#pragma once
// The celebration of a solved patience: card faces drawn over the table, one after the other and
// never wiped, in one of two styles that take turns over the program's run. These functions say
// where each card goes; the window draws them and decides how fast.

#include <cstdint>
#include <vector>

#include "core/table/rng.h"

namespace karvolint {

enum class VictoryStyle : std::uint8_t {
    // Sine waves of cards across the table, each of a random height and length.
    Wave,
    // Single cards at random places, a little beyond the edges too.
    Scatter,
};

// The celebration ends by itself after this many whole seconds.
inline constexpr int kVictorySeconds = 90;
// The cards drawn are the card codes 0 to 50: every card but the ace of hearts.
inline constexpr int kVictoryCardCodes = 51;
// The cards of one wave lie this many pixels apart.
inline constexpr int kWaveStep = 4;
// A wave rests briefly at every multiple of this x, a scatter after every so many cards: the
// pace of the drawing, which the window turns into its frames.
inline constexpr int kWaveRestEvery = 60;
inline constexpr int kScatterRestEvery = 5;
// How far the scatter reaches beyond the window: from -kScatterMargin to size + kScatterReach -
// kScatterMargin, so that cards are also cut by the edges.
inline constexpr int kScatterReach = 120;
inline constexpr int kScatterMargin = 20;

// The style of the `run`-th celebration of the program's run, counted from 0: the wave first.
VictoryStyle VictoryStyleOf(int run);

// One card of the celebration: its code (0..50) and the top-left corner it is drawn at.
struct VictoryCard {
    int code = 0;
    int x = 0;
    int y = 0;

    bool operator==(const VictoryCard&) const = default;
};

// One wave over a table of width x height: b = Below(2 height) is its baseline and n =
// Below(width x 3 / 2) its length; a card is drawn at every x = 0, 4, 8, ... below n, at
// b - (sin(x 12.56 / (n + 1)) + 1) b / 2 rounded, its code drawn before its place. Two periods fit
// into every wave, whatever its length. A wave of length 0 has no card.
std::vector<VictoryCard> VictoryWave(Rng& rng, int width, int height);

// Whether the wave rests after drawing its card at `x`.
constexpr bool WaveRestsAt(int x)
{
    return x % kWaveRestEvery == 0;
}

// One card of the scatter: its code, then x = Below(width + 120) - 20, then y likewise.
VictoryCard VictoryScatterCard(Rng& rng, int width, int height);

}  // namespace karvolint
