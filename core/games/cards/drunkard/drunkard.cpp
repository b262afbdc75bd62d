// Drunkard and Pass at the table: each player's face-down pile as a stack beside the middle, the
// turned cards of a bout fanned to its right.

#include <algorithm>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"

namespace karvolint::cards {

namespace {

// The players' stacks are their hands; the turned cards of a bout lie in two fans.
constexpr int kUserStack = kUserHand;
constexpr int kComputerStack = kComputerHand;
constexpr int kUserTurned = kTablePile;
constexpr int kComputerTurned = kAnswerPile;
constexpr int kFanStep = 12;
constexpr int kFanPlaces = 20;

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

// A click anywhere on the user's stack turns its top card.
Hit HitDrunkard(const GameState& state, const TableLayout&, const PointerFacts&, int x, int y)
{
    const int top = TopSlot(state, kUserStack);
    for (int slot = top; slot >= 0; --slot) {
        const PixelRect rect = CardRect(PlaceX(state, kUserStack, slot), PlaceY(state, kUserStack, slot));
        if (SlotPresent(state, kUserStack, slot) && rect.Contains(x, y))
            return {kTalonClick, kNoSlot, kUserStack, top, Cursor::Hand, rect};
    }
    return {};
}

constexpr GameOps DrunkardGame()
{
    return TableOnly(DealDrunkard, LayoutDrunkard, DrawDrunkard, HitDrunkard, ShowDealFromAbove);
}

}  // namespace

constexpr GameOps kDrunkardOps = DrunkardGame();
constexpr GameOps kPassOps = DrunkardGame();

}  // namespace karvolint::cards
