// Nine at the table: four suit rows of nine places between the two hands.

#include <algorithm>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/nine/engine.h"
#include "core/games/cards/nine/nine_rules.h"
#include "core/games/cards/small/small_game.h"
#include "core/games/deal_end.h"
#include "core/persist/after_restore.h"
#include "core/persist/statistics.h"

namespace karvolint::cards {

namespace {

constexpr int kRows = kSuits;

// The rows overlap each other so that the indices of every row stay visible.
void LayoutNine(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Crosswise);
    const WindowSize& window = inputs.window;
    const int step = std::min(75, (window.clientWidth - 20 - kCardWidth) / (nine::kRowPlaces - 1));
    const int x0 = (window.clientWidth - ((nine::kRowPlaces - 1) * step + kCardWidth)) / 2;
    const int y0 = layout.computerRowY + kCardHeight + 4;
    const int dy = (layout.userRowY - 4 - kCardHeight - y0) / (kRows - 1);
    for (int row = 0; row < kRows; ++row) {
        SetPile(state, layout, nine::kFirstRow + row, [&](int i) {
            return Point{x0 + std::min(i, nine::kRowPlaces - 1) * step, y0 + row * dy};
        });
    }
}

// Once the opening nine is out, an empty nine's place is marked.
void DrawNine(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::AttackAndCover;
    DrawCardTable(pen, look);
    for (int pile = nine::kFirstRow; pile < nine::kFirstRow + kRows; ++pile) {
        pen.DrawPresent(pile, nine::kRowPlaces, true);
        if (pen.state.FirstBoutDone == 1 && !pen.Present(pile, nine::kNinePlace))
            pen.Overlay(kOverlayEmpty, pen.X(pile, nine::kNinePlace), pen.Y(pile, nine::kNinePlace), pile,
                        nine::kNinePlace);
    }
}

// The pass button is enabled only while the user cannot play.
void RestoreNine(GameState& state, AfterRestore& after)
{
    after.refresh = RestoreRefresh::NineMoveButton;
    after.moveButtonEnabled = !nine::HandCanPlay(state, nine::kUserHand);
}

// The player whose hand is empty first wins; the cards are played one at a time, so the hands
// never run out together.
DealFinding NineDealFinding(const GameState& state, const DealEndInput&)
{
    const bool userOut = state.PileCount[nine::kUserHand] == 0;
    if (!userOut && state.PileCount[nine::kComputerHand] != 0)
        return {};
    return ResultFinding(userOut ? kResultWon : kResultLost);
}

}  // namespace

constexpr GameOps kNineOps = [] {
    GameOps ops = WithEngine(TableOnly(DealNine, LayoutNine, DrawNine, HitUserHand, ShowStyledDeal),
                             nine::MakeNineEngine, NineDealFinding);
    ops.restore = RestoreNine;
    ops.points = MatchPoints;
    return ops;
}();

}  // namespace karvolint::cards
