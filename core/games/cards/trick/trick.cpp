// The four-handed trick games at the table (Hearts, King, Tous Atouts, Belka): the user below,
// player 2 opposite, players 1 and 3 on the left and right as narrow fans; the trick as a diamond
// in the middle, each card on its player's side.

#include <algorithm>
#include <array>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"

namespace karvolint::cards {

namespace {

constexpr int kSeats = 4;
constexpr int kTrick = 4;
constexpr int kSideStep = 10;
constexpr int kHand = 13;
// Hearts: the penalty cards each player has taken.
constexpr int kFirstPenaltyPile = 5;
constexpr int kPenaltyCards = 14;
// King: the undealt rest of the deck.
constexpr int kKingWidow = kTrickPile;

void LayoutFourHands(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    const HandSpreadEntry& s = Spread(state, kHand);
    const int sideY = layout.ya + 40;
    const int rightX = inputs.window.clientWidth - 10 - kCardWidth - (kHand - 1) * kSideStep;
    SetPile(state, layout, 0, [&](int i) { return Point{s.start + i * s.step, layout.userRowY}; });
    SetPile(state, layout, 1, [&](int i) { return Point{10 + kSideStep * std::min(i, kHand - 1), sideY}; });
    SetPile(state, layout, 2, [&](int i) { return Point{s.start + i * s.step, layout.computerRowY}; });
    SetPile(state, layout, 3, [&](int i) {
        return Point{rightX + kSideStep * std::min(i, kHand - 1), sideY};
    });
    const int cx = inputs.window.clientWidth / 2 - kCardWidth / 2;
    const std::array<Point, kSeats> trick = {
        {{cx, layout.ya + 80}, {cx - 40, layout.ya + 40}, {cx, layout.ya}, {cx + 40, layout.ya + 40}}};
    SetPile(state, layout, kTrick, [&](int i) { return trick[static_cast<std::size_t>(std::min(i, 3))]; });
}

// Hearts shows each player's taken penalty cards where his hand was once the hand is played out. A
// pile may hold all thirteen hearts and the queen of spades, one card more than a hand, so the rows
// use the spread of fourteen cards and the right fan starts one step further left.
void LayoutHearts(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutFourHands(state, layout, inputs);
    const int sideY = layout.ya + 40;
    const HandSpreadEntry& row = Spread(state, kPenaltyCards);
    const int penaltyRightX = inputs.window.clientWidth - 10 - kCardWidth - (kPenaltyCards - 1) * kSideStep;
    const std::array<Point, kSeats> origin = {{{row.start, layout.userRowY},
                                               {10, sideY},
                                               {row.start, layout.computerRowY},
                                               {penaltyRightX, sideY}}};
    for (int player = 0; player < kSeats; ++player) {
        const Point o = origin[static_cast<std::size_t>(player)];
        const int step = player % 2 == 0 ? row.step : kSideStep;
        SetPile(state, layout, kFirstPenaltyPile + player, [&](int i) {
            return Point{o.x + step * std::min(i, kPenaltyCards - 1), o.y};
        });
    }
}

// King's undealt rest lies where the trick will be, as a stack; it is gone before the first trick.
void LayoutKing(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutFourHands(state, layout, inputs);
    const int cx = inputs.window.clientWidth / 2 - kCardWidth / 2;
    SetPile(state, layout, kKingWidow, [&](int k) {
        return Point{cx + 2 * (k / 4), layout.ya + 40 + 2 * (k / 4)};
    });
}

void DrawFourHands(ScenePen& pen)
{
    for (const PileLook look :
         {PileLook{kKingWidow, Face::Down}, PileLook{1, Face::Down}, PileLook{2, Face::Down},
          PileLook{3, Face::Down}, PileLook{0, Face::Up}, PileLook{kTrick, Face::Up}})
        DrawPileLook(pen, look);
}

// Hearts keeps each player's taken penalty cards out of sight while he still plays.
void DrawHearts(ScenePen& pen)
{
    DrawFourHands(pen);
    for (int player = 0; player < kSeats; ++player) {
        bool handEmpty = true;
        for (int slot = 0; slot < kSlots && handEmpty; ++slot)
            handEmpty = !pen.Present(player, slot);
        if (handEmpty)
            DrawPileLook(pen, {kFirstPenaltyPile + player, Face::Up});
    }
}

constexpr GameOps TrickGame(DealOperation deal, LayoutOperation layout, SceneOperation scene)
{
    return TableOnly(deal, layout, scene, HitByPlaces, ShowDealFromAbove);
}

}  // namespace

constexpr GameOps kHeartsOps = TrickGame(DealHearts, LayoutHearts, DrawHearts);
constexpr GameOps kKingOps = TrickGame(DealKing, LayoutKing, DrawFourHands);
constexpr GameOps kTousAtoutsOps = TrickGame(DealTousAtouts, LayoutFourHands, DrawFourHands);
constexpr GameOps kBelkaOps = TrickGame(DealBelka, LayoutFourHands, DrawFourHands);

}  // namespace karvolint::cards
