#include "core/persist/after_restore.h"

#include <algorithm>

#include "core/games/cards/nine_rules.h"
#include "core/games/catalogue.h"

namespace karvolint {

namespace {

constexpr std::size_t kFirstPokerButtonRow = 1;
constexpr std::size_t kEnabledGroup = 0;
constexpr std::size_t kVisibleGroup = 1;

// The games whose hand the keyboard play walks: the Durak family, Eights and Nine.
constexpr GameId kLastKeyboardGame = kNine;
constexpr int kUserHandPile = 0;

// The pointer lands half a card step into the card, never further than half a card, and this far
// above the card's lower edge: the place the keyboard play has always put it.
constexpr int kLargestHalfStep = kCardWidth / 2;
constexpr int kPointerDx = 4 - WindowDecoration::kFrameWidth / 2;
constexpr int kPointerDy = 136 - (WindowDecoration::kFrameHeight - WindowDecoration::kFrameWidth / 2) -
                           WindowDecoration::kMenuBarHeight;
static_assert(kPointerDy > 0 && kPointerDy < kCardHeight);

bool IsPatienceFamily(GameId id)
{
    const GameEntry* game = FindGame(id);
    return game != nullptr && (game->family == Family::Patience || game->family == Family::FortuneTelling);
}

}  // namespace

PokerButtons PokerButtonsOf(const GameState& state)
{
    PokerButtons buttons;
    for (std::size_t i = 0; i < kPokerButtonCount; ++i) {
        const auto& row = state.DealResults[kFirstPokerButtonRow + i];
        buttons.enabled[i] = row[kEnabledGroup][0] == 1;
        buttons.visible[i] = row[kVisibleGroup][0] == 1;
    }
    return buttons;
}

void KeepPokerButtons(GameState& state, const PokerButtons& buttons)
{
    for (std::size_t i = 0; i < kPokerButtonCount; ++i) {
        auto& row = state.DealResults[kFirstPokerButtonRow + i];
        row[kEnabledGroup][0] = buttons.enabled[i] ? 1 : 0;
        row[kVisibleGroup][0] = buttons.visible[i] ? 1 : 0;
    }
}

AfterRestore RefreshAfterRestore(GameState& state)
{
    AfterRestore after;
    after.boutResult = state.BoutResult;
    switch (state.GameId) {
        case kNine:
            after.refresh = RestoreRefresh::NineMoveButton;
            after.moveButtonEnabled = !nine::HandCanPlay(state, nine::kUserHand);
            return after;
        case kOchko:
            after.refresh = RestoreRefresh::OchkoButtons;
            return after;
        case kPoker:
            after.refresh = RestoreRefresh::PokerButtons;
            after.poker = PokerButtonsOf(state);
            return after;
        case kTerts:
        case kDeberts:
        case kBezik:
            after.refresh = RestoreRefresh::CombinationButtons;
            return after;
        default:
            break;
    }
    if (IsPatienceFamily(state.GameId)) {
        state.SelectedPile = kNoSlot;
        state.SelectedSlot = kNoSlot;
        after.refresh = RestoreRefresh::ForgetSelection;
    }
    return after;
}

std::optional<TablePoint> KeySlotPointer(const GameState& state, const TableLayout& layout)
{
    if (state.GameId < 0 || state.GameId > kLastKeyboardGame || state.KeySlot == kNoSlot)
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
