// Loto at the table: both rows of cards face up, the covered ones crossed, and the barrel just drawn;
// and the end of a deal.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/loto/engine.h"
#include "core/games/cards/loto/rules.h"
#include "core/games/cards/two_hand_engine.h"
#include "core/games/deal_end.h"
#include "core/sound/effects.h"

namespace karvolint::cards {

namespace {

using loto::kBarrel;

void LayoutLoto(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Crosswise);
    SetPile(state, layout, kBarrel, [&](int) { return Point{layout.attackRowX, layout.attackRowY}; });
}

void DrawLoto(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.computerHand = HandFace::Up;
    look.crossMarks = true;
    look.marksHide = false;
    DrawCardTable(pen, look);
    if (pen.Present(kBarrel, 0))
        pen.Card(kBarrel, 0, pen.layout.attackRowX, pen.layout.attackRowY, true);
}

// The first complete lotto card decides the deal.
DealFinding LotoDealFinding(const GameState& state, const DealEndInput&)
{
    const loto::LotoJudgement judgement = loto::JudgeLoto(state);
    if (!judgement.over)
        return {};
    return ResultFinding(judgement.result, {loto::kEffectWon, loto::kEffectLost, kNoSound});
}

}  // namespace

constexpr GameOps kLotoOps = [] {
    GameOps ops;
    ops.deal = DealLoto;
    ops.layout = LayoutLoto;
    ops.scene = DrawLoto;
    ops.hitTest = HitByPlaces;
    ops.dealShow = ShowStyledDeal;
    ops.engine = loto::MakeLotoEngine;
    ops.dealEnd = LotoDealFinding;
    return ops;
}();

}  // namespace karvolint::cards
