#include "core/table/deal_animation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/games/catalogue.h"
#include "core/table/deal_show_kit.h"

namespace karvolint {

namespace {

// The sound of cards being dealt, heard as the trump card comes out from under the deck.
inline constexpr int kDealEffect = 0;
// The talon's cards are laid on the stack this far apart.
inline constexpr int kTalonStackMs = 2;
// The second trump of TwoTrump comes out this many lines further.
inline constexpr int kSecondTrumpLines = 35;
// The deck itself travels at a fifth of the cards' speed.
inline constexpr int kDeckSpeedDivisor = 5;
// Cards that come from beyond a window edge start this far outside it.
inline constexpr int kEdgeMargin = 10;
// A back of the quarter-turned list is this high.
inline constexpr int kTurnedBackHeight = kCardWidth;
// With more than two players the cards leave the deck from a point above and right of its second
// card.
inline constexpr int kStackExitOffset = 12;

// The ten deal styles of the card-table games: where each card comes from and in which order.
enum class Source : std::uint8_t { Deck, RightEdge, RowEnd, TopMiddle, OwnSide, LeftEdge };
struct DealStyle {
    // Styles 0..2 bring the deck in first, from the right, the top or the bottom.
    bool deckFlies;
    Source source;
    // Two players: the rows take turns card by card, or the computer's row is dealt first.
    bool alternate;
};
constexpr std::array<DealStyle, DealStyleCounter::kStyles> kDealStyles = {{
    {true, Source::Deck, true},
    {true, Source::Deck, false},
    {true, Source::Deck, false},
    {false, Source::RightEdge, true},
    {false, Source::RowEnd, true},
    {false, Source::TopMiddle, true},
    {false, Source::OwnSide, true},
    {false, Source::RightEdge, false},
    {false, Source::LeftEdge, true},
    {false, Source::TopMiddle, false},
}};

// ---- The card-table games ----

// The user's cards arrive face down and are turned one by one at the end, where the table can show
// them closed. Returns whether it can; called while the screen's table still holds every card.
bool PrepareTurning(Choreography& c, const CardTableDeal& deal)
{
    const GameState& state = c.State();
    if (!c.Config().TurnCards || !deal.turnsUserCards)
        return false;
    for (int slot = 0; slot < kSlots; ++slot)
        SlotMarkAt(c.Shown(), kUser, slot) = 1;
    if (c.AllPlainBacks(kUser))
        return true;
    c.Shown().SlotMark[kUser] = state.SlotMark[kUser];
    return false;
}

void TurnUserCards(Choreography& c)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!c.Has(kUser, slot))
            continue;
        SlotMarkAt(c.Shown(), kUser, slot) = SlotMarkAt(c.State(), kUser, slot);
        c.Frame();
        c.Pause(kTurnPauseMs);
    }
}

DealPoint StyleSource(const Choreography& c, Source source, const DrawOp& target, bool userRow,
                      DealPoint deck)
{
    switch (source) {
        case Source::RightEdge:
            return {c.W() + kEdgeMargin, target.y};
        case Source::RowEnd:
            return {c.W() - kCardWidth - kEdgeMargin, target.y};
        case Source::TopMiddle:
            return {c.W() / 2, -kCardHeight};
        case Source::OwnSide:
            return {target.x, userRow ? c.H() : -kCardHeight};
        case Source::LeftEdge:
            return {-kCardWidth - kEdgeMargin, target.y};
        case Source::Deck:
            break;
    }
    return deck;
}

}  // namespace

void DealCardTable(Choreography& c, int styleNumber, const CardTableDeal& deal)
{
    const GameState& state = c.State();
    const DealStyle& style =
        kDealStyles[static_cast<std::size_t>(std::clamp(styleNumber, 0, DealStyleCounter::kStyles - 1))];
    const int computers = deal.computers;
    const int stackFirst = deal.stackFirst;
    const int talon = deal.talon;
    const DealPoint deck = c.At(talon, stackFirst);
    const DealSlot deckSlot{talon, stackFirst};

    const bool turning = PrepareTurning(c, deal);
    c.HideAll();
    // The trump is not known until its card comes out from under the deck: no trump picture yet.
    GameState& shown = c.Shown();
    shown.PlayerTrump.fill(kNoTrump);
    // The deck lies where the talon's stack will be. When the deal leaves no card there, a card
    // stands in for the deck until the last card leaves it.
    const bool deckIsTalon = c.Has(talon, stackFirst);
    const int talonCount = shown.PileCount[talon];
    if (!deckIsTalon) {
        PileSlot(shown, talon, stackFirst) = {0, 0, 1};
        shown.PileCount[talon] = std::max(talonCount, stackFirst + 1);
    } else {
        c.Show(talon, stackFirst, true);
    }
    DrawOp deckOp;
    const bool deckDrawn = c.ProbeShown(talon, stackFirst, deckOp);
    if (style.deckFlies && deckDrawn) {
        c.Show(talon, stackFirst, false);
        c.Frame();
        FlightCue cue;
        cue.image = deckOp.image;
        cue.turned = deckOp.kind == DrawKind::TurnedBack;
        cue.fromX = styleNumber == 0 ? c.W() + kEdgeMargin : deck.x;
        cue.fromY = styleNumber == 0   ? deck.y
                    : styleNumber == 1 ? -kTurnedBackHeight
                                       : c.H() - kTurnedBackHeight;
        cue.toX = deck.x;
        cue.toY = deck.y;
        cue.speed = std::max(c.Speed() / kDeckSpeedDivisor, 1);
        c.Raw(cue);
        c.Show(talon, stackFirst, true);
    }
    c.Frame();

    // The order in which the cards leave: the hands, then whatever else the deal put on the table.
    std::vector<DealSlot> order;
    order.reserve(kSlots);
    std::vector<DealSlot> user;
    c.CollectPile(kUser, user);
    if (computers == 1 && style.alternate) {
        std::vector<DealSlot> computer;
        c.CollectPile(1, computer);
        for (std::size_t i = 0; i < std::max(user.size(), computer.size()); ++i) {
            if (i < computer.size())
                order.push_back(computer[i]);
            if (i < user.size())
                order.push_back(user[i]);
        }
    } else {
        for (int pile = 1; pile <= computers; ++pile)
            c.CollectPile(pile, order);
        order.insert(order.end(), user.begin(), user.end());
    }
    for (const DrawOp& op : c.FinalOps()) {
        const bool hand = op.pile >= 0 && op.pile <= computers;
        if (op.pile >= 0 && !hand && op.pile != talon && c.Has(op.pile, op.slot))
            order.push_back({op.pile, op.slot});
    }

    // With more than two players the cards leave the deck from above its second card.
    const DealPoint exit =
        computers > 1 ? DealPoint{c.At(talon, 1).x + kStackExitOffset, c.At(talon, 1).y - kStackExitOffset}
                      : deck;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DealSlot card = order[i];
        const DrawOp& target = c.Op(card.pile, card.slot);
        const DealPoint from = StyleSource(c, style.source, target, card.pile == kUser, exit);
        const bool last = i + 1 == order.size();
        DealSlot leaving{kNoSlot, kNoSlot};
        if (last && !deckIsTalon) {
            // The last card uncovers the deck's place.
            PileSlot(shown, talon, stackFirst).present = 0;
            shown.PileCount[talon] = talonCount;
            if (style.source == Source::Deck)
                leaving = deckSlot;
        }
        if (turning && card.pile == kUser)
            c.Fly(card.pile, card.slot, from, c.BackImage(), false, leaving);
        else
            c.FlyAsDrawn(card.pile, card.slot, from, leaving);
    }

    // The trump card comes out from under the deck, then the rest of the talon is stacked.
    shown.PlayerTrump = state.PlayerTrump;
    if (stackFirst > 0 && c.Has(talon, 0)) {
        c.Sound(kDealEffect);
        c.Slide(talon, 0, c.At(talon, 2).y);
        if (deal.secondTrump && c.Has(talon, 1))
            c.Slide(talon, 1, c.Op(talon, 1).y - kSecondTrumpLines);
    }
    for (int slot = stackFirst; slot < kSlots; ++slot) {
        if (!c.Has(talon, slot) || SlotPresent(shown, talon, slot))
            continue;
        c.Show(talon, slot, true);
        c.Frame();
        c.Pause(kTalonStackMs);
    }
    if (turning)
        TurnUserCards(c);
}

void DealColumns(Choreography& c, const ColumnDeal& deal)
{
    GameState& shown = c.Shown();
    c.HideAll();
    DealPoint stock = c.At(deal.stock, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!c.Has(deal.stock, slot))
            continue;
        c.Show(deal.stock, slot, true);
        stock = {c.Op(deal.stock, slot).x, c.Op(deal.stock, slot).y};
    }
    // Every card lands face down; the top ones are turned once all have arrived.
    for (int pile = deal.firstColumn; pile <= deal.lastColumn; ++pile)
        shown.SlotMark[static_cast<std::size_t>(pile)].fill(0);
    c.Frame();
    for (int row = 0; row < kSlots; ++row) {
        for (int pile = deal.firstColumn; pile <= deal.lastColumn; ++pile) {
            if (c.Has(pile, row))
                c.Fly(pile, row, stock, c.BackImage(), false);
        }
    }
    for (int pile = deal.firstColumn; pile <= deal.lastColumn; ++pile) {
        const auto p = static_cast<std::size_t>(pile);
        if (shown.SlotMark[p] == c.State().SlotMark[p])
            continue;
        shown.SlotMark[p] = c.State().SlotMark[p];
        c.Frame();
        c.Pause(kTurnPauseMs);
    }
}

void DealFromAbove(Choreography& c)
{
    c.HideAll();
    c.Frame();
    const DealPoint from{c.W() / 2 - kCardWidth / 2, -kCardHeight};
    for (const DrawOp& op : c.FinalOps()) {
        if (op.pile >= 0 && c.Has(op.pile, op.slot))
            c.FlyAsDrawn(op.pile, op.slot, from);
    }
}

int DealStyleCounter::Next(int players)
{
    // With more than two players the tenth style would deal from a point the stacks do not use.
    if (players > 2 && counter_ == kStyles - 1)
        counter_ = 0;
    if (counter_ > kStyles - 1 || counter_ < 0)
        counter_ = 0;
    return counter_++;
}

void AnimateDeal(Stage& stage, const GameState& state, const TableLayout& layout, const Settings& settings,
                 const DealAnimationInputs& inputs, DealStyleCounter& counter)
{
    const GameEntry* game = FindGame(state.GameId);
    const bool shows =
        state.GameOnTable && game != nullptr && game->ops != nullptr && game->ops->dealShow != nullptr;
    if (!settings.Animation || !shows) {
        stage.Frame(state);
        return;
    }
    // The style moves on with every animated deal, whether or not anybody watches it.
    const int players = game->table.seatsFromSettings ? ComputerSeats(state) + 1 : 2;
    const int style = game->table.dealStyles ? counter.Next(players) : 0;
    if (!stage.Recording())
        return;
    Choreography c(stage, state, layout, settings, inputs);
    game->ops->dealShow(c, style);
    stage.Frame(state);
}

}  // namespace karvolint
