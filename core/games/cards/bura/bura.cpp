// Bura and Burkozel at the table: the led cards in a row, each answer lying over its lead as a
// cover does, the trump card under the talon unless the game is played without trumps, the points
// panel with the game's target, and the end of a game.

#include "core/games/cards/bura/engine.h"
#include "core/games/cards/bura/rules.h"
#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/deal_end.h"
#include "core/table/captions.h"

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
    // Without trumps the bottom card is not turned up: it lies in the stack with the others.
    if (withoutTrump)
        look.talonFirst = 0;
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

// The points panel names what the game is played to.
constexpr int kTextTarget31 = 386;
constexpr int kTextTarget50 = 387;
constexpr int kTextTarget61 = 388;
constexpr int kTextToEndOfTalon = 389;

// The engine keeps the target in the state, where the panel reads it.
void BuraPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs&,
                PointsCaptions& captions)
{
    int text = kTextToEndOfTalon;
    switch (bura::TargetShown(state)) {
        case 31:
            text = kTextTarget31;
            break;
        case 50:
            text = kTextTarget50;
            break;
        case 61:
            text = kTextTarget61;
            break;
        default:
            break;
    }
    captions.labelPoints = Text(texts, text);
}

// A game is over once the engine has decided it. A won or a lost game shows message 4 + result; a
// drawn one (equal points when the talon and the hands run out) shows message 3, the draw message,
// rather than 4 + 2, which belongs to another message.
DealFinding BuraDealFinding(const GameState& state, const DealEndInput&)
{
    if (bura::PhaseOf(state) != bura::Phase::Over)
        return {};
    DealFinding finding;
    finding.over = true;
    finding.result = state.AuxState1;
    if (finding.result == kResultDrawn)
        finding.message = bura::kMessageDrawn;
    finding.phrase = ResultPhrase(finding.result);
    finding.effect = bura::kFirstResultEffect + finding.result;
    return finding;
}

constexpr GameOps BuraGame(DealOperation deal, SceneOperation scene)
{
    GameOps ops;
    ops.deal = deal;
    ops.layout = LayoutBura;
    ops.scene = scene;
    ops.hitTest = HitUserHand;
    ops.dealShow = ShowStyledDeal;
    ops.engine = bura::MakeBuraEngine;
    ops.dealEnd = BuraDealFinding;
    ops.points = BuraPoints;
    ops.positionRules = &bura::kBuraPositionRules;
    return ops;
}

}  // namespace

constexpr GameOps kBuraOps = BuraGame(DealBura, DrawBura);
constexpr GameOps kBurkozelOps = BuraGame(DealBurkozel, DrawBurkozel);

}  // namespace karvolint::cards
