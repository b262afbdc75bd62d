// Loto at the table: both rows of cards face up, the covered ones crossed, and the barrel just drawn.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"

namespace karvolint::cards {

namespace {

constexpr int kBarrel = kTablePile;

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

}  // namespace

constexpr GameOps kLotoOps = TableOnly(DealLoto, LayoutLoto, DrawLoto, HitByPlaces, ShowStyledDeal);

}  // namespace karvolint::cards
