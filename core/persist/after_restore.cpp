#include "core/persist/after_restore.h"

#include <algorithm>

#include "core/games/catalogue.h"

namespace karvolint {

namespace {

constexpr int kUserHandPile = 0;

// The pointer lands half a card step into the card, never further than half a card, and this far
// above the card's lower edge: the place the keyboard play has always put it.
constexpr int kLargestHalfStep = kCardWidth / 2;
constexpr int kPointerDx = 4 - WindowDecoration::kFrameWidth / 2;
constexpr int kPointerDy = 136 - (WindowDecoration::kFrameHeight - WindowDecoration::kFrameWidth / 2) -
                           WindowDecoration::kMenuBarHeight;
static_assert(kPointerDy > 0 && kPointerDy < kCardHeight);

}  // namespace

AfterRestore RefreshAfterRestore(GameState& state)
{
    AfterRestore after;
    after.boutResult = state.BoutResult;
    const GameEntry& game = GameRow(state.GameId);
    if (game.ops != nullptr && game.ops->restore != nullptr)
        game.ops->restore(state, after);
    if (after.refresh == RestoreRefresh::None && game.table.forgetsSelection) {
        state.SelectedPile = kNoSlot;
        state.SelectedSlot = kNoSlot;
        after.refresh = RestoreRefresh::ForgetSelection;
    }
    return after;
}

std::optional<TablePoint> KeySlotPointer(const GameState& state, const TableLayout& layout)
{
    if (!GameRow(state.GameId).table.keyboardPlay || state.KeySlot == kNoSlot)
        return std::nullopt;
    const int count = state.PileCount[kUserHandPile];
    if (count <= 0 || count >= kHandSpreads || state.KeySlot < 0 || state.KeySlot >= count)
        return std::nullopt;
    const HandSpreadEntry spread = state.HandSpread[static_cast<std::size_t>(count)];
    const int halfStep = std::min(spread.step / 2, kLargestHalfStep);
    return TablePoint{spread.start + state.KeySlot * spread.step + halfStep + kPointerDx,
                      layout.userRowY + kPointerDy};
}

}  // namespace karvolint
