#include "core/games/durak/flow_steps.h"

#include <algorithm>
#include <vector>

namespace karvolint::durak::flow_steps {

namespace {

// Cards that move together (a take, a discard, a refill) fly one after the other, each in half the
// time of a played card, so that the whole move stays short.
constexpr int kBatchShare = 2;
// Discarded cards leave over the top edge of the table, this far beyond it.
constexpr int kOffTable = 20;

// A card seen on the table before it moves, and where.
struct SeenCard {
    CardSlot card;
    int image = 0;
    int pile = kNoSlot;
    int slot = kNoSlot;
    Place at;
};

// Flights are worked out only where they are seen.
bool Flying(const FlowContext& flow)
{
    return flow.stage.Recording() && flow.settings.Animation;
}

std::vector<SeenCard> RowCards(const FlowContext& flow)
{
    const GameState& state = flow.state;
    std::vector<SeenCard> cards;
    if (!Flying(flow))
        return cards;
    const int attacking = Attacking(state);
    for (int pile : {AttackRow, CoverRow}) {
        for (int slot = 0; slot < RowCount(state, pile); ++slot) {
            if (SlotPresent(state, pile, slot))
                cards.push_back({PileSlot(state, pile, slot),
                                 SlotImageIndex(state, pile, slot, flow.settings.DeckStyle), pile, slot,
                                 PlaceOf(flow, pile, slot, attacking)});
        }
    }
    return cards;
}

// The talon's cards from the top down, the order in which they are drawn, with the picture they
// show while they fly: a back, or the trump's face.
std::vector<SeenCard> TalonCards(const FlowContext& flow)
{
    const GameState& state = flow.state;
    std::vector<SeenCard> cards;
    if (!Flying(flow))
        return cards;
    for (int slot = RowCount(state, Talon) - 1; slot >= 0; --slot) {
        if (!SlotPresent(state, Talon, slot))
            continue;
        const bool faceUp = slot == 0 && flow.rules.variant.trump != TrumpRule::None;
        const int image = faceUp ? SlotImageIndex(state, Talon, slot, flow.settings.DeckStyle)
                                 : BackImageInUse(flow.settings);
        cards.push_back({PileSlot(state, Talon, slot), image, Talon, slot, PlaceOf(flow, Talon, slot, 0)});
    }
    return cards;
}

void FlyBatch(FlowContext& flow, const SeenCard& seen, Place to)
{
    FlightCue flight = PlayFlight(flow, seen.image, seen.pile, seen.slot, seen.at, to);
    flight.durationMs /= kBatchShare;
    flow.stage.Flight(flight);
}

// The slot of hand `pile` that holds `card` and has not been flown to yet; kNoSlot for none.
int HandSlotOf(const GameState& state, int pile, const CardSlot& card, std::vector<int>& taken)
{
    for (int slot = 0; slot < RowCount(state, pile); ++slot) {
        const bool used = std::find(taken.begin(), taken.end(), slot) != taken.end();
        if (!used && SlotPresent(state, pile, slot) && SameCard(PileSlot(state, pile, slot), card)) {
            taken.push_back(slot);
            return slot;
        }
    }
    return kNoSlot;
}

// The cards that moved into the hands fly there, each to its place in its sorted hand.
void FlyToHands(FlowContext& flow, const std::vector<SeenCard>& moved)
{
    if (moved.empty())
        return;
    GameState& state = flow.state;
    for (int p = 0; p < flow.rules.Players(); ++p)
        SortHand(state, HandPile(p), flow.sort);
    std::vector<std::vector<int>> taken(static_cast<std::size_t>(flow.rules.Players()));
    for (const SeenCard& seen : moved) {
        for (int p = 0; p < flow.rules.Players(); ++p) {
            const int slot = HandSlotOf(state, HandPile(p), seen.card, taken[static_cast<std::size_t>(p)]);
            if (slot != kNoSlot) {
                FlyBatch(flow, seen, PlaceOf(flow, HandPile(p), slot, 0));
                break;
            }
        }
    }
}

}  // namespace

void RefillAfter(FlowContext& flow, int attacker)
{
    const std::vector<SeenCard> talon = TalonCards(flow);
    Refill(flow.rules, flow.state, attacker);
    // Only the cards that have left the talon fly; the hands they went to are found by the card.
    std::vector<SeenCard> drawn;
    for (const SeenCard& seen : talon) {
        if (!SlotPresent(flow.state, Talon, seen.slot) ||
            !SameCard(PileSlot(flow.state, Talon, seen.slot), seen.card))
            drawn.push_back(seen);
    }
    FlyToHands(flow, drawn);
    TidyAndShow(flow);
}

void CircularExchange(FlowContext& flow, int attacker, int defender)
{
    if (!flow.rules.variant.swapHands)
        return;
    if (SwapHands(flow.state, attacker, defender))
        TidyAndShow(flow);
}

void DiscardTable(FlowContext& flow)
{
    for (const SeenCard& seen : RowCards(flow))
        FlyBatch(flow, seen, {seen.at.x, -kCardHeight - kOffTable});
    Discard(flow.rules, flow.state, flow.discards);
    flow.state.BoutResult = 0;
    flow.state.LayPending = 0;
    flow.state.FirstBoutDone = 1;
    flow.stage.Frame(flow.state);
}

bool TakeBy(FlowContext& flow, int taker)
{
    GameState& state = flow.state;
    state.LayPending = 0;
    const std::vector<SeenCard> table = RowCards(flow);
    if (TakeTable(flow.rules, state, taker) == TakeOutcome::HandFull) {
        // Two decks can give one player more cards than a hand holds: he has lost, and the cards
        // stay where they lie.
        flow.fullHandTaker = taker;
        if (!DealEnds(flow)) {
            flow.dealOver = true;
            flow.stage.DealOver();
        }
        return false;
    }
    state.BoutResult = 0;
    state.FirstBoutDone = 1;
    FlyToHands(flow, table);
    TidyAndShow(flow);
    return true;
}

int NextBoutAfterTake(FlowContext& flow, int attacker, int taker)
{
    GameState& state = flow.state;
    if (DealEnds(flow))
        return kResultNone;
    if (flow.rules.Players() > 2) {
        // The taker does not attack next: the player after him does.
        state.TurnPlayer = NextPlayer(flow.rules, state, taker);
        state.Defender = NextPlayer(flow.rules, state, state.TurnPlayer);
        if (flow.circles.Repeated(state)) {
            EndCircling(flow);
            return kResultNone;
        }
        return ComputerBout(flow);
    }
    state.TurnPlayer = attacker;
    state.Defender = taker;
    if (attacker == kUser)
        return kResultUserLeads;
    if (!flow.network)
        ComputerLeads(flow, attacker, true);
    return kResultUserCovers;
}

int NextBoutAfterDiscard(FlowContext& flow, int attacker, int defender)
{
    GameState& state = flow.state;
    if (DealEnds(flow))
        return kResultNone;
    if (flow.rules.Players() > 2) {
        state.TurnPlayer = NextPlayer(flow.rules, state, attacker);
        state.Defender = NextPlayer(flow.rules, state, state.TurnPlayer);
        return ComputerBout(flow);
    }
    // The defender who beat everything off leads the next bout.
    state.TurnPlayer = defender;
    state.Defender = attacker;
    if (defender == kUser)
        return kResultUserLeads;
    if (!flow.network)
        ComputerLeads(flow, defender, true);
    return kResultUserCovers;
}

}  // namespace karvolint::durak::flow_steps
