#pragma once
// The pieces the families lay their tables out with: writing a pile's places, the spreads of the
// rows, and the talon of the card-table games in its shapes.

#include <algorithm>
#include <cstddef>

#include "core/table/layout.h"

namespace karvolint {

struct Point {
    int x;
    int y;
};

// Writes every slot of a pile; the callback answers the place of slot i.
template <typename Place>
void SetPile(GameState& state, TableLayout& layout, int pile, Place place)
{
    auto& xs = state.PileX[static_cast<std::size_t>(pile)];
    auto& ys = state.PileY[static_cast<std::size_t>(pile)];
    for (int i = 0; i < kSlots; ++i) {
        const auto [x, y] = place(i);
        xs[static_cast<std::size_t>(i)] = x;
        ys[static_cast<std::size_t>(i)] = y;
    }
    layout.laidOutPiles.set(static_cast<std::size_t>(pile));
}

inline int& PX(GameState& state, int pile, int slot)
{
    return state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
inline int& PY(GameState& state, int pile, int slot)
{
    return state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}

// The spread of a row of `cards` cards, as LayoutTable computed it for the window.
inline const HandSpreadEntry& Spread(const GameState& state, int cards)
{
    return state.HandSpread[static_cast<std::size_t>(std::clamp(cards, 0, kHandSpreads - 1))];
}

// How the talon of a card-table game lies.
enum class TalonShape : std::uint8_t {
    // Beside the table at two thirds of the height, its bottom card lying crosswise under the stack.
    Crosswise,
    // As Crosswise, with a second bottom card (the user's trump) below the stack, which does not rise.
    TwoTrumps,
    // Level with the attack row, every card upright.
    Level,
    // In the row of the table, right of the line of played cards (pile `linePile`).
    BesideLine,
};

struct TalonPlacement {
    TalonShape shape = TalonShape::Crosswise;
    // The talon's pile, and for BesideLine the pile of the line of played cards.
    int talonPile = 0;
    int linePile = 0;
    // -1 without a network game, 0 the side that connected: it sees the table from the other chair.
    int netRole = kNoNetRole;
    // A Crosswise talon without a trump card keeps its bottom card in the stack.
    bool bottomInStack = false;
};

// Lays out the talon and the talon labels of a card-table game.
void LayoutCardTalon(GameState& state, TableLayout& layout, const WindowSize& window,
                     const TalonPlacement& talon);

}  // namespace karvolint
