// Drunkard and Pass at the table: each player's face-down pile as a stack beside the middle, the
// turned cards of a bout fanned to its right, and the end of a deal.

#include <algorithm>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/drunkard/engine.h"
#include "core/games/cards/drunkard/war_rules.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/small/small_game.h"
#include "core/games/deal_end.h"
#include "core/persist/statistics.h"

namespace karvolint::cards {

namespace {

using war::kComputerStack;
using war::kComputerTurned;
using war::kUserStack;
using war::kUserTurned;
constexpr int kFanStep = 12;
constexpr int kFanPlaces = 20;
// The end of a war sounds the same whoever wins; a drawn deal has its own message.
constexpr int kEndEffect = 9;
constexpr int kDrawnMessage = 3;

void LayoutDrunkard(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    const int stackX = inputs.window.clientWidth / 2 - 120;
    const int fanX = inputs.window.clientWidth / 2;
    SetPile(state, layout, kComputerStack, [&](int k) {
        return Point{stackX + 2 * (k / 8), layout.computerRowY + 2 * (k / 8)};
    });
    SetPile(state, layout, kUserStack, [&](int k) {
        return Point{stackX + 2 * (k / 8), layout.userRowY - 8 + 2 * (k / 8)};
    });
    SetPile(state, layout, kComputerTurned, [&](int i) {
        return Point{fanX + kFanStep * std::min(i, kFanPlaces - 1), layout.attackRowY};
    });
    SetPile(state, layout, kUserTurned, [&](int i) {
        return Point{fanX + kFanStep * std::min(i, kFanPlaces - 1), layout.attackRowY + 60};
    });
}

void DrawDrunkard(ScenePen& pen)
{
    for (const PileLook look : {PileLook{kUserStack, Face::Down}, PileLook{kComputerStack, Face::Down},
                                PileLook{kComputerTurned, Face::Up}, PileLook{kUserTurned, Face::Up}})
        DrawPileLook(pen, look);
}

// A click anywhere on the table turns the user's top card; the hand shows over his stack.
Hit HitDrunkard(const GameState& state, const TableLayout&, const PointerFacts&, int x, int y)
{
    const int top = TopSlot(state, kUserStack);
    for (int slot = top; slot >= 0; --slot) {
        const PixelRect rect = CardRect(PlaceX(state, kUserStack, slot), PlaceY(state, kUserStack, slot));
        if (SlotPresent(state, kUserStack, slot) && rect.Contains(x, y))
            return {kTalonClick, kNoSlot, kUserStack, top, Cursor::Hand, rect};
    }
    return {kTalonClick, kNoSlot, kNoSlot, kNoSlot, Cursor::Arrow, {}};
}

DealFinding WarDealFinding(const war::WarRules& rules, const GameState& state, const DealEndInput& input)
{
    const war::WarJudgement judgement = war::JudgeWar(rules, state);
    if (!judgement.over && !input.circling)
        return {};
    DealFinding finding = ResultFinding(input.circling ? kResultDrawn : judgement.result);
    finding.effect = kEndEffect;
    if (finding.result == kResultDrawn)
        finding.message = kDrawnMessage;
    return finding;
}

DealFinding DrunkardDealFinding(const GameState& state, const DealEndInput& input)
{
    return WarDealFinding(war::kDrunkardRules, state, input);
}

DealFinding PassDealFinding(const GameState& state, const DealEndInput& input)
{
    return WarDealFinding(war::kPassRules, state, input);
}

constexpr GameOps WarGame(EngineFactory engine, DealEndBranch dealEnd)
{
    GameOps ops =
        WithEngine(TableOnly(DealDrunkard, LayoutDrunkard, DrawDrunkard, HitDrunkard, ShowDealFromAbove),
                   engine, dealEnd);
    ops.points = MatchPoints;
    return ops;
}

}  // namespace

constexpr GameOps kDrunkardOps = WarGame(war::MakeDrunkardEngine, DrunkardDealFinding);
constexpr GameOps kPassOps = WarGame(war::MakePassEngine, PassDealFinding);

}  // namespace karvolint::cards
