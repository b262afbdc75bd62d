#pragma once
// The two-handed card games at the table: what they share of their layout, their picture, their
// hit test and the display of their deal.

#include "core/games/cards/pile_roles.h"
#include "core/games/game_ops.h"
#include "core/table/deal_show_kit.h"
#include "core/table/hit_kit.h"
#include "core/table/layout_kit.h"
#include "core/table/scene_kit.h"

namespace karvolint::cards {

// The talon of shape `shape` on the card table.
void LayoutTalon(GameState& state, TableLayout& layout, const LayoutInputs& inputs, TalonShape shape);

// The look of a two-handed card game: the table rows and the talon in the shared piles, the talon's
// cards upright and counted; the trump card is left out.
CardTableLook TwoHandedLook();

// The user's hand is all the pointer finds.
Hit HitUserHand(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y);

// The deal in the ten styles from the talon, whose stack starts above its bottom card, or with the
// bottom card where the talon has no card lying apart.
void ShowStyledDeal(Choreography& c, int style);
void ShowStyledDealWholeTalon(Choreography& c, int style);

// The display of the games whose cards come in from above.
void ShowDealFromAbove(Choreography& c, int style);

// A card game whose deal and table are written and whose engine is not yet.
constexpr GameOps TableOnly(DealOperation deal, LayoutOperation layout, SceneOperation scene,
                            HitOperation hit, DealShowOperation show)
{
    GameOps ops;
    ops.notWritten = Operation::Engine | Operation::DealEnd;
    ops.deal = deal;
    ops.layout = layout;
    ops.scene = scene;
    ops.hitTest = hit;
    ops.dealShow = show;
    return ops;
}

}  // namespace karvolint::cards
