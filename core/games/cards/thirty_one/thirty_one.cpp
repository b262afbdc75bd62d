// "31" at the table: the row of twenty face-down cards to draw from between the hands.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"

namespace karvolint::cards {

namespace {

constexpr int kRow = 2;
constexpr int kRowCards = 20;

void LayoutThirtyOne(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Crosswise);
    const HandSpreadEntry& s = Spread(state, kRowCards);
    SetPile(state, layout, kRow, [&](int i) { return Point{s.start + i * s.step, layout.attackRowY}; });
}

void DrawThirtyOne(ScenePen& pen)
{
    DrawCardTable(pen, TwoHandedLook());
    pen.DrawPresent(kRow, kRowCards, false);
}

}  // namespace

constexpr GameOps kThirtyOneOps =
    TableOnly(DealThirtyOne, LayoutThirtyOne, DrawThirtyOne, HitByPlaces, ShowDealFromAbove);

}  // namespace karvolint::cards
