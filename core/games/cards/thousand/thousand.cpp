// "1000" at the table: three hands, the widow and the trick between them, the taken cards shown once
// the deal is over.

#include <algorithm>
#include <array>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"

namespace karvolint::cards {

namespace {

constexpr int kPlayers = 3;
constexpr int kHandSlots = 12;
constexpr int kWidow = kTablePile;
constexpr int kWidowCards = 3;
// The widow's third place holds the deck while the deal is shown.
constexpr int kWidowDeckSlot = 2;
constexpr int kTrick = kAnswerPile;
constexpr int kFirstTaken = 13;
constexpr int kFirstTrickTarget = 16;
constexpr int kTakenSlots = 32;

void LayoutThousand(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    const WindowSize& window = inputs.window;
    const int cw = window.clientWidth;
    const int ch = window.clientHeight;
    const int gap = (cw - 562) / 3;
    constexpr int kStep = 30;
    const std::array<Point, kPlayers> anchor = {{{(cw - 296) / 2, ch - 124}, {gap, 10}, {2 * gap + 281, 10}}};
    for (int p = 0; p < kPlayers; ++p) {
        const Point a = anchor[static_cast<std::size_t>(p)];
        SetPile(state, layout, p, [&](int i) {
            return Point{a.x + kStep * std::min(i, kHandSlots - 1), a.y};
        });
        SetPile(state, layout, kFirstTaken + p, [&](int i) {
            return Point{a.x + 11 * std::min(i, kTakenSlots - 1), a.y};
        });
    }
    for (int p = 0; p < kPlayers; ++p) {
        // A won trick flies off the table past its player's side.
        const Point target{PX(state, p, 3), p == 0 ? window.height + 200 : -200};
        SetPile(state, layout, kFirstTrickTarget + p, [&](int) { return target; });
    }
    const int userY = anchor[0].y;
    const int p1Y = anchor[1].y;
    const int e = userY - p1Y - kCardHeight;
    const int b = e > 192 ? (e - 192) / 2 + 96 : 97;
    const int widowY = p1Y + b;
    const int widow0Y = userY - widowY - kCardHeight > 96
                            ? widowY + std::min((userY - widowY - 192) / 2, 10) + 96
                            : userY - kCardHeight;
    const int userX1 = PX(state, 0, 1);
    const std::array<Point, kWidowCards> widow = {
        {{userX1 + 56, widow0Y}, {userX1 + 14, widowY}, {userX1 + 96, widowY}}};
    SetPile(state, layout, kWidow, [&](int i) { return widow[static_cast<std::size_t>(std::min(i, 2))]; });
    const std::array<Point, kPlayers> trick = {
        {{widow[2].x + 75, widow[0].y + 67}, {widow[1].x - 53, widow[1].y}, {widow[2].x + 75, widow[2].y}}};
    SetPile(state, layout, kTrick, [&](int i) { return trick[static_cast<std::size_t>(std::min(i, 2))]; });
    layout.talonLabelX = PX(state, 2, 7) - 6;
    layout.talonLabelYAbove = trick[1].y + 32;
    layout.talonLabelYBelow = layout.talonLabelYAbove;
}

void DrawThousand(ScenePen& pen)
{
    const bool othersOpen = pen.flags.handsOpen || pen.flags.thousandOpenCards;
    for (int player = 0; player < kPlayers; ++player)
        pen.DrawPresent(player, kSlots, player == 0 || othersOpen);
    for (int slot = kWidowCards - 1; slot >= 0; --slot) {
        if (pen.Present(kWidow, slot))
            pen.AtPlace(kWidow, slot, !pen.Marked(kWidow, slot) && !pen.flags.widowBlind);
    }
    // The cards of the trick being played lie face up where each player put his.
    pen.DrawPresent(kTrick, kPlayers, true);
    if (pen.flags.handsOpen) {
        for (int pile = kFirstTaken; pile < kFirstTaken + kPlayers; ++pile)
            pen.DrawPresent(pile, kSlots, true);
    }
    const int trump = pen.state.PlayerTrump[0];
    if (trump != kNoTrump)
        pen.Picture(DrawKind::TrumpPicture, trump, pen.layout.talonLabelX, pen.layout.talonLabelYAbove);
}

// Each card of the user's twelve places is as wide as the distance to the next occupied place, at
// most a card.
Hit HitThousand(const GameState& state, const TableLayout&, const PointerFacts&, int x, int y)
{
    for (int i = 0; i < kHandSlots; ++i) {
        if (!SlotPresent(state, kUserHand, i))
            continue;
        int width = kCardWidth;
        for (int next = i + 1; next < kHandSlots; ++next) {
            if (SlotPresent(state, kUserHand, next)) {
                width = std::min(kCardWidth, PlaceX(state, kUserHand, next) - PlaceX(state, kUserHand, i));
                break;
            }
        }
        const PixelRect rect{PlaceX(state, kUserHand, i), PlaceY(state, kUserHand, i), width, kCardHeight};
        if (rect.Contains(x, y))
            return HandCard(i, rect);
    }
    return {};
}

// The deck lies on the widow's third place, face down; the hands are dealt card by card, then the
// widow.
void ShowThousandDeal(Choreography& c, int)
{
    const DealPoint deck = c.At(kWidow, kWidowDeckSlot);
    c.HideAll();
    PileSlot(c.Shown(), kWidow, kWidowDeckSlot).present = 1;
    SlotMarkAt(c.Shown(), kWidow, kWidowDeckSlot) = 1;
    c.Frame();
    for (int slot = 0; slot < kSlots; ++slot) {
        for (int player = 0; player < kPlayers; ++player) {
            if (c.Has(player, slot))
                c.FlyAsDrawn(player, slot, deck);
        }
    }
    for (int slot = kWidowDeckSlot; slot >= 0; --slot) {
        if (!c.Has(kWidow, slot))
            continue;
        SlotMarkAt(c.Shown(), kWidow, slot) = 1;
        c.Fly(kWidow, slot, deck, c.BackImage(), false);
    }
}

}  // namespace

constexpr GameOps kThousandOps =
    TableOnly(DealThousand, LayoutThousand, DrawThousand, HitThousand, ShowThousandDeal);

}  // namespace karvolint::cards
