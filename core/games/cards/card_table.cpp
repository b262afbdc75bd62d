/*
 * Fills in the pieces the two-handed card games share: each function sets the shared pile roles
 * (talon, table row, answer row) on a placement, look or deal record and passes it to the table
 * kit, so that a game only names its talon shape or deal style.
 */
#include "core/games/cards/card_table.h"

namespace karvolint::cards {

void LayoutTalon(GameState& state, TableLayout& layout, const LayoutInputs& inputs, TalonShape shape)
{
    TalonPlacement talon;
    talon.shape = shape;
    talon.talonPile = kTalon;
    talon.linePile = kTablePile;
    talon.netRole = inputs.netRole;
    LayoutCardTalon(state, layout, inputs.window, talon);
}

CardTableLook TwoHandedLook()
{
    CardTableLook look;
    look.attackRow = kTablePile;
    look.coverRow = kAnswerPile;
    look.talon = kTalon;
    look.talonTurned = false;
    look.talonCount = true;
    return look;
}

Hit HitUserHand(const GameState& state, const TableLayout& layout, const PointerFacts&, int x, int y)
{
    return HitUserRow(state, layout, x, y);
}

namespace {

void ShowStyled(Choreography& c, int style, int stackFirst)
{
    CardTableDeal deal;
    deal.talon = kTalon;
    // stackFirst is the talon slot the dealt stack starts from.
    deal.stackFirst = stackFirst;
    DealCardTable(c, style, deal);
}

}  // namespace

void ShowStyledDeal(Choreography& c, int style)
{
    // Starting at slot 1 leaves the talon's bottom card, which lies apart, out of the stack.
    ShowStyled(c, style, 1);
}

void ShowStyledDealWholeTalon(Choreography& c, int style)
{
    // Starting at slot 0 deals the whole talon, for games with no card lying apart.
    ShowStyled(c, style, 0);
}

void ShowDealFromAbove(Choreography& c, int)
{
    DealFromAbove(c);
}

}  // namespace karvolint::cards
