// Eights at the table: the line of played cards with the talon beside it, as in Czech Durak.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/durak/table.h"

namespace karvolint::cards {

namespace {

void LayoutEights(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::BesideLine);
}

void DrawEights(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::Line;
    DrawCardTable(pen, look);
}

}  // namespace

constexpr GameOps kEightsOps = [] {
    GameOps ops = TableOnly(DealEights, LayoutEights, DrawEights, HitUserHand, ShowStyledDeal);
    ops.points = durak::OrderSuitPoints;
    return ops;
}();

}  // namespace karvolint::cards
