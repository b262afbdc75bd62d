#pragma once
// What the window sets up again after a position has been restored from a snapshot: the action
// controls of the games that keep some of their state in them, the forgotten selection of the
// patience games, and the pointer over the hand card that the keyboard play had under it.

#include <array>
#include <optional>

#include "core/table/layout.h"
#include "core/table/state.h"

namespace karvolint {

inline constexpr int kPokerButtonCount = 6;

// The six Poker action buttons (bet, exchange, fold, show, raise, call), in that order.
struct PokerButtons {
    std::array<bool, kPokerButtonCount> enabled{};
    std::array<bool, kPokerButtonCount> visible{};

    bool operator==(const PokerButtons&) const = default;
};

enum class RestoreRefresh : std::uint8_t {
    // Nothing beyond the usual redraw.
    None,
    // Nine: ButtonMove is enabled exactly when the user has no card to play (moveButtonEnabled).
    NineMoveButton,
    // Ochko: the three buttons of PanelOchko are set for the phase boutResult.
    OchkoButtons,
    // Poker: the six buttons take the states in `poker`.
    PokerButtons,
    // Terts, Deberts and Bezik: the combination buttons are set for the phase boutResult.
    CombinationButtons,
    // Patience and fortune telling: the selected pile and slot are forgotten (already done in the
    // state); nothing is to be shown as picked up.
    ForgetSelection,
};

struct AfterRestore {
    RestoreRefresh refresh = RestoreRefresh::None;
    bool moveButtonEnabled = false;
    PokerButtons poker;
    int boutResult = 0;

    bool operator==(const AfterRestore&) const = default;
};

// The refresh for the restored state; forgets the selection of a patience or fortune telling.
AfterRestore RefreshAfterRestore(GameState& state);

// A point on the table widget, in its own pixels.
struct TablePoint {
    int x = 0;
    int y = 0;

    bool operator==(const TablePoint&) const = default;
};

// Where the pointer goes after a restore in games 0 to 26 while the keyboard play has a hand card
// under it (KeySlot): over that card of the user's hand, near its lower edge, as laid out for the
// restored game. Nothing for other games, for no KeySlot, or for a slot the hand does not reach.
std::optional<TablePoint> KeySlotPointer(const GameState& state, const TableLayout& layout);

}  // namespace karvolint
