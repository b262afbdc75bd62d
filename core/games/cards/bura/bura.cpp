// Bura and Burkozel at the table: the led cards in a row, each answer lying over its lead as a
// cover does, and the trump card under the talon unless the game is played without trumps.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"

namespace karvolint::cards {

namespace {

void LayoutBura(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Crosswise);
    const HandSpreadEntry& s = Spread(state, 4);
    SetPile(state, layout, kTablePile, [&](int i) { return Point{s.start + i * s.step, layout.attackRowY}; });
    SetPile(state, layout, kAnswerPile, [&](int i) {
        return Point{s.start + i * s.step + 3, layout.coverRowY};
    });
}

// The answers lie face down when the game is played closed.
void DrawBuraGame(ScenePen& pen, bool withoutTrump, bool closed)
{
    CardTableLook look = TwoHandedLook();
    look.trump = withoutTrump ? TrumpCard::None : TrumpCard::Open;
    look.talonTurned = true;
    DrawCardTable(pen, look);
    pen.DrawPresent(kTablePile, kSlots, true);
    pen.DrawPresent(kAnswerPile, kSlots, !closed);
}

void DrawBura(ScenePen& pen)
{
    DrawBuraGame(pen, pen.settings.BuraWithoutTrump != 0, pen.settings.BuraGame != 0);
}

void DrawBurkozel(ScenePen& pen)
{
    DrawBuraGame(pen, pen.settings.BurkozelWithoutTrump != 0, pen.settings.BurkozelGame != 0);
}

constexpr GameOps BuraGame(DealOperation deal, SceneOperation scene)
{
    return TableOnly(deal, LayoutBura, scene, HitUserHand, ShowStyledDeal);
}

}  // namespace

constexpr GameOps kBuraOps = BuraGame(DealBura, DrawBura);
constexpr GameOps kBurkozelOps = BuraGame(DealBurkozel, DrawBurkozel);

}  // namespace karvolint::cards
