// Domino at the table: the line runs in rows left of the talon, each place shaken by the run's
// random offsets; and the end of a deal.

#include <algorithm>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/domino/engine.h"
#include "core/games/cards/domino/rules.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/two_hand_engine.h"
#include "core/games/deal_end.h"
#include "core/sound/effects.h"

namespace karvolint::cards {

namespace {

using domino::kLine;

void LayoutDomino(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    constexpr int kStep = 24;
    constexpr int kRows = 4;
    LayoutTalon(state, layout, inputs, TalonShape::Level);
    const int left = layout.attackRowX;
    const int right = PX(state, kTalon, 0) - 10;
    const int perRow = std::max(1, (right - kCardWidth - left) / kStep);
    const int rowStep = std::max(
        0, (layout.userRowY - 8 - kCardHeight - DominoJitter::kMaxOffset - layout.attackRowY) / (kRows - 1));
    SetPile(state, layout, kLine, [&](int i) {
        const auto slot = static_cast<std::size_t>(i);
        return Point{left + (i % perRow) * kStep + inputs.domino.dx[slot],
                     layout.attackRowY + (i / perRow) * rowStep + inputs.domino.dy[slot]};
    });
}

void DrawDomino(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::AttackAndCover;
    look.talonFirst = 0;
    DrawCardTable(pen, look);
    pen.DrawPresent(kLine, kSlots, true);
}

// A hand shed wins or loses the deal; an empty talon with no card to lay in either hand draws it.
DealFinding DominoDealFinding(const GameState& state, const DealEndInput&)
{
    const domino::DominoJudgement judgement = domino::JudgeDomino(state);
    if (!judgement.over)
        return {};
    return ResultFinding(judgement.result, {domino::kEffectWon, domino::kEffectLost, domino::kEffectDrawn});
}

}  // namespace

constexpr GameOps kDominoOps = [] {
    GameOps ops;
    ops.deal = DealDomino;
    ops.layout = LayoutDomino;
    ops.scene = DrawDomino;
    ops.hitTest = HitUserHand;
    ops.dealShow = ShowStyledDealWholeTalon;
    ops.engine = domino::MakeDominoEngine;
    ops.dealEnd = DominoDealFinding;
    return ops;
}();

}  // namespace karvolint::cards
