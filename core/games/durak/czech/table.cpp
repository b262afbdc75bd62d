/*
 * Sets up the Czech Durak table by handing the shared card-table layout, drawing and
 * deal-animation helpers a fixed description: the talon beside the line, the line as the attack
 * row, and a separate cover row. Pointer hits go through the plain user-row test. The points
 * captions reuse the ordered-suit panel and add whether the suit buttons are live and which suit
 * picture to show.
 */
#include "core/games/durak/czech/table.h"

#include "core/games/durak/czech/rules.h"
#include "core/games/durak/table.h"
#include "core/table/captions.h"
#include "core/table/deal_show_kit.h"
#include "core/table/hit_kit.h"
#include "core/table/layout_kit.h"
#include "core/table/scene_kit.h"

namespace karvolint::durak::czech {

void LayoutCzech(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    TalonPlacement talon;
    talon.shape = TalonShape::BesideLine;
    talon.talonPile = Talon;
    talon.linePile = Line;
    LayoutCardTalon(state, layout, inputs.window, talon);
}

int OrderedSuitShown(const GameState& state)
{
    const int line = state.PileCount[Line];
    // The top of the line is slot count-1, so an empty line or an empty top slot means no ordered
    // suit is shown.
    if (line <= 0 || !SlotPresent(state, Line, line - 1))
        return -1;
    const int suit = SuitToFollow(state);
    // Example: if the suit to follow is hearts and the top card is a spade, hearts is returned. If
    // the suit to follow is spades, the suit is already visible on the card, so the result is -1.
    return suit != SlotSuit(state, Line, line - 1) ? suit : -1;
}

void DrawCzech(ScenePen& pen)
{
    CardTableLook look;
    look.attackRow = Line;
    look.coverRow = CoverRow;
    look.talon = Talon;
    look.rows = TableRows::Line;
    look.talonFirst = 0;
    look.talonTurned = false;
    look.talonCount = true;
    look.orderedSuit = OrderedSuitShown(pen.state);
    DrawCardTable(pen, look);
}

Hit HitCzech(const GameState& state, const TableLayout& layout, const PointerFacts&, int x, int y)
{
    return HitUserRow(state, layout, x, y);
}

void ShowCzechDeal(Choreography& c, int style)
{
    CardTableDeal deal;
    deal.talon = Talon;
    deal.stackFirst = 0;
    DealCardTable(c, style, deal);
}

void CzechPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs& inputs,
                 PointsCaptions& captions)
{
    OrderSuitPoints(state, texts, inputs, captions);
    // The suit buttons are live only while an order is open and the user is the player to move.
    captions.suitButtonsActive = OrderOpen(state) && state.TurnPlayer == kUser;
    const int suit = SuitToFollow(state);
    // A suit outside 0 to kSuits-1, such as -1, falls back to kNoTrumpPicture.
    captions.suitToFollow = suit >= 0 && suit < kSuits ? suit : kNoTrumpPicture;
}

}  // namespace karvolint::durak::czech
