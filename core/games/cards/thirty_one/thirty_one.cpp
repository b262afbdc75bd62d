// "31" at the table: the row of twenty face-down cards to draw from between the two face-up hands,
// and the end of a deal.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/next_deal.h"
#include "core/games/cards/thirty_one/engine.h"
#include "core/games/cards/thirty_one/rules.h"
#include "core/games/cards/two_hand_engine.h"
#include "core/games/deal_end.h"
#include "core/sound/effects.h"

namespace karvolint::cards {

namespace {

using thirty_one::kRow;
using thirty_one::kRowPlaces;

void LayoutThirtyOne(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Crosswise);
    // The row keeps its twenty places however many cards are left in it.
    const HandSpreadEntry& s = Spread(state, kRowPlaces);
    SetPile(state, layout, kRow, [&](int i) { return Point{s.start + i * s.step, layout.attackRowY}; });
}

void DrawThirtyOne(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    // The cards taken lie face up in both hands.
    look.computerHand = HandFace::Up;
    DrawCardTable(pen, look);
    pen.DrawPresent(kRow, kRowPlaces, false);
}

// A hand at exactly 31 wins for its holder, one over 31 loses; the user's hand is judged first.
DealFinding ThirtyOneDealFinding(const GameState& state, const DealEndInput&)
{
    const thirty_one::ThirtyOneJudgement judgement = thirty_one::JudgeThirtyOne(state);
    if (!judgement.over)
        return {};
    return ResultFinding(judgement.result, {thirty_one::kEffectWon, thirty_one::kEffectLost, kNoSound});
}

}  // namespace

constexpr GameOps kThirtyOneOps = [] {
    GameOps ops;
    ops.deal = DealThirtyOne;
    ops.layout = LayoutThirtyOne;
    ops.scene = DrawThirtyOne;
    ops.hitTest = HitByPlaces;
    ops.dealShow = ShowDealFromAbove;
    ops.engine = thirty_one::MakeThirtyOneEngine;
    ops.dealEnd = ThirtyOneDealFinding;
    ops.beforeNextDeal = LoserBeginsNextDeal;
    return ops;
}();

}  // namespace karvolint::cards
