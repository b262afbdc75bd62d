/*
 * Builds the FlowContext and the flow_steps helpers that every round step shares. These find and
 * lay cards with their flights, sort hands and redraw, test for a deal's end and queue network
 * moves. A FlowContext holds references to the state, settings, rng, stage and discard counter,
 * and its rules and sort order are copied once when it is made. StartDeal resets the deal-long
 * fields and then does one of three things: waits for the user or partner, lets the computers play
 * a whole first bout, or has the computer lead for the user to cover.
 */
#include "core/games/durak/flow.h"

#include <algorithm>

#include "core/games/durak/deal.h"
#include "core/games/durak/flow_steps.h"
#include "core/table/flight.h"

namespace karvolint::durak {

using namespace flow_steps;

FlowContext MakeFlowContext(GameState& state, const Settings& settings, Rng& rng, Stage& stage,
                            DiscardCounter& discards)
{
    // ExtraPlayers is taken from the state, overriding what the settings gave.
    DurakDealOptions options = DurakDealOptionsFrom(settings, state.GameId, state.GameVariant);
    options.rules.options.ExtraPlayers = state.ExtraPlayers;
    // The network flag, layout and hooks start empty or null here; the engine fills them
    // afterwards.
    return FlowContext{state,
                       settings,
                       options.rules,
                       options.sort,
                       rng,
                       stage,
                       ComputerContext{},
                       discards,
                       false,
                       {},
                       {},
                       {},
                       false,
                       kNoSlot,
                       nullptr,
                       CircleWatch{},
                       false};
}

namespace {

// A player's only card can still beat the next uncovered attacking card, so the deal goes on until
// it has had its chance.
bool LastCardBeats(const DurakRules& rules, const GameState& state, int player)
{
    if (player < 0 || HandCount(state, player) != 1 || Uncovered(state) <= 0)
        return false;
    // Covers line up with attacks by slot, so the cover count indexes the first uncovered attack.
    // With 3 attacks and 2 covers it is AttackRow slot 2.
    const CardSlot attack = PileSlot(state, AttackRow, RowCount(state, CoverRow));
    return BeatsFor(rules, state, player, attack, PileSlot(state, HandPile(player), 0));
}

}  // namespace

BasicDealEnd BasicDurakDealOver(const DurakRules& rules, const GameState& state)
{
    constexpr int kWon = 0;
    constexpr int kLost = 1;
    constexpr int kDraw = 2;
    const int user = HandCount(state, kUser);
    // While the talon holds cards the deal goes on, unless Shustry is on or the user's hand is
    // full.
    if (RowCount(state, Talon) > 0 && !rules.options.Shustry && user < kSlots)
        return {};
    int computers = 0;
    int first = kNoSlot;
    for (int p = 1; p < rules.Players(); ++p) {
        computers += HandCount(state, p);
        if (first == kNoSlot && HandCount(state, p) > 0)
            first = p;
    }
    BasicDealEnd end;
    // The tests run in order: the user out first wins, a full hand loses, the computers out first
    // loses, and all out is a draw. A single last card that can still beat keeps the deal open, so
    // a user with 0 cards facing one computer card that beats gives no end yet.
    if (user == 0 && (computers > 1 || (computers == 1 && !LastCardBeats(rules, state, first))))
        end = {true, kWon};
    else if (user >= kSlots)
        end = {true, kLost};
    else if (computers == 0 && (user > 1 || (user == 1 && !LastCardBeats(rules, state, kUser))))
        end = {true, kLost};
    else if (user == 0 && computers == 0)
        end = {true, kDraw};
    // Under DefenderScores, the result is replaced by the points.
    if (end.over && rules.variant.discard == DiscardRule::DefenderScores)
        end.result = PointResult(rules, state);
    return end;
}

namespace flow_steps {

bool ComputerSeat(const FlowContext& flow, int player)
{
    // In a network game seat 1 is the partner, not a computer.
    return player != kUser && !(flow.network && player == 1);
}

int FindHandCard(const GameState& state, int player, CardSlot card, int hint)
{
    const int hand = HandPile(player);
    // The hinted slot is tried first; otherwise the hand is walked up to its count.
    if (hint >= 0 && hint < kSlots && SlotPresent(state, hand, hint) &&
        SameCard(PileSlot(state, hand, hint), card))
        return hint;
    for (int i = 0; i < HandCount(state, player); ++i) {
        if (SlotPresent(state, hand, i) && SameCard(PileSlot(state, hand, i), card))
            return i;
    }
    return kNoCard;
}

void TidyAndShow(FlowContext& flow, int changedPile)
{
    // Only the changed hand is resorted, unless ReleaseStash returned above zero, in which case
    // every hand is. The frame is drawn after all sorting.
    if (changedPile >= kFirstHand && changedPile <= kLastHand)
        SortHand(flow.state, changedPile, flow.sort);
    if (ReleaseStash(flow.rules, flow.state) > 0) {
        for (int p = 0; p < flow.rules.Players(); ++p)
            SortHand(flow.state, HandPile(p), flow.sort);
    }
    flow.stage.Frame(flow.state);
}

void TidyAndShow(FlowContext& flow)
{
    for (int p = 0; p < flow.rules.Players(); ++p)
        SortHand(flow.state, HandPile(p), flow.sort);
    TidyAndShow(flow, kNoSlot);
}

// Where slot `slot` of `pile` is drawn while AttackRow holds `attacking` cards, as the table shows
// it: hands by their spread, the table rows by the layout's steps, other piles at their own places.
Place PlaceOf(const FlowContext& flow, int pile, int slot, int attacking)
{
    const GameState& state = flow.state;
    const Place own{state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)],
                    state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)]};
    if (flow.layout == nullptr)
        return own;
    const TableLayout& layout = *flow.layout;
    // The user's hand, and seat 1's only in a two-player game, are placed by the hand spread for
    // their current card count.
    if (pile == HandPile(kUser) || (pile == HandPile(1) && flow.rules.Players() == 2)) {
        const HandSpreadEntry spread = state.HandSpread[static_cast<std::size_t>(RowCount(state, pile))];
        return {spread.start + slot * spread.step,
                pile == HandPile(kUser) ? layout.userRowY : layout.computerRowY};
    }
    if (pile != AttackRow && pile != CoverRow)
        return own;
    // The attacking count selects the step, clamped into the step tables.
    const auto count = static_cast<std::size_t>(std::clamp(attacking, 0, kTableRowSteps - 1));
    if (flow.rules.variant.throwIn == ThrowInRule::BeatLastCover) {
        // Road lays each cover beside the card it covers.
        constexpr int kMostCoverOffset = 36;
        const int step = layout.rowStepB[count];
        const int x = layout.attackRowX + slot * step;
        // Example: a step of 40 shifts the cover by 30, while a step of 60 would give 45 and is
        // capped at 36.
        return {pile == AttackRow ? x : x + std::min(3 * step / 4, kMostCoverOffset), layout.attackRowY};
    }
    const int step = layout.rowStepA[count];
    if (pile == AttackRow)
        return {layout.attackRowX + slot * step, layout.attackRowY};
    return {layout.coverRowX + slot * step, layout.coverRowY};
}

FlightCue PlayFlight(const FlowContext& flow, int image, int fromPile, int fromSlot, Place from, Place to)
{
    FlightCue flight;
    flight.image = image;
    flight.fromX = from.x;
    flight.fromY = from.y;
    flight.toX = to.x;
    flight.toY = to.y;
    flight.speed = flow.settings.AnimationSpeed;
    // The duration comes from the flight's step count at the set animation speed.
    flight.durationMs = PlayFlightMs(FlightSteps(from.x, from.y, to.x, to.y), flow.settings.AnimationSpeed);
    flight.fromPile = fromPile;
    flight.fromSlot = fromSlot;
    return flight;
}

void Fly(FlowContext& flow, int image, int fromPile, int fromSlot, Place from, Place to, int effect)
{
    AnimateCard(flow.stage, CardMove{PlayFlight(flow, image, fromPile, fromSlot, from, to), effect,
                                     flow.settings.Animation});
}

void LayCard(FlowContext& flow, int player, int slot, int row)
{
    GameState& state = flow.state;
    // Nothing changes when there is no card, the seat is outside the game, the source card is
    // missing or the row is full.
    if (slot == kNoCard || player < 0 || player >= flow.rules.Players())
        return;
    const bool fromTalon = slot == kTalonTopSlot;
    const int fromPile = fromTalon ? Talon : HandPile(player);
    // The talon's top card is its last packed slot.
    const int fromSlot = fromTalon ? RowCount(state, Talon) - 1 : slot;
    const int position = RowCount(state, row);
    if (fromSlot < 0 || fromSlot >= kSlots || !SlotPresent(state, fromPile, fromSlot) || position >= kSlots)
        return;
    if (player == kUser) {
        if (flow.beforeUserMove)
            flow.beforeUserMove(state);
        flow.computer.userMoved = true;
    }
    // A computer's card seems to leave from anywhere in its row, so that its place tells the user
    // nothing; where the row shows real places (Reverse, Magadan) it leaves from its own. The draw
    // is made whether or not anything is recorded, so that a game replays alike with and without
    // a window.
    int shownSlot = fromSlot;
    if (player != kUser && !fromTalon && !flow.rules.variant.reverse && !flow.rules.variant.closedCards)
        shownSlot = flow.rng.Below(HandCount(state, player));
    if (flow.stage.Recording()) {
        // The destination step uses the count after this card lands, so the card flies to where
        // the grown row will draw it.
        const int attackingAfter = RowCount(state, AttackRow) + (row == AttackRow ? 1 : 0);
        const int effect = state.TurnPlayer == kUser ? kEffectUserAttacks : kEffectOtherCard;
        Fly(flow, SlotImageIndex(state, fromPile, fromSlot, flow.settings.DeckStyle), fromPile, shownSlot,
            PlaceOf(flow, fromPile, shownSlot, RowCount(state, AttackRow)),
            PlaceOf(flow, row, position, attackingAfter), effect);
    }
    // The flight is queued before the move, while the source slot still holds the card's image.
    MoveCard(state, row, position, fromPile, fromSlot);
    // Marks are cleared at both ends, so none follows the card and none stays on the emptied slot.
    SlotMarkAt(state, row, position) = 0;
    SlotMarkAt(state, fromPile, fromSlot) = 0;
    ++PileCountOf(state, row);
    if (fromTalon)
        --PileCountOf(state, Talon);
    // Re-sorts the source pile if it is a hand, then redraws.
    TidyAndShow(flow, fromPile);
}

bool DealEnds(FlowContext& flow)
{
    // Once over, the deal stays over without asking again.
    if (flow.dealOver)
        return true;
    bool over = false;
    if (flow.dealEndTest) {
        // A set hook replaces the basic test and handles the announcement itself; only the basic
        // test calls DealOver on the stage.
        over = flow.dealEndTest(flow.state, flow.stage, EndAsk::AfterMove);
    } else {
        over = BasicDurakDealOver(flow.rules, flow.state).over;
        if (over)
            flow.stage.DealOver();
    }
    flow.dealOver = over;
    return over;
}

void EndCircling(FlowContext& flow)
{
    flow.circled = true;
    // The stage is told directly when the hook is unset or returns false.
    if (!flow.dealEndTest || !flow.dealEndTest(flow.state, flow.stage, EndAsk::Circling))
        flow.stage.DealOver();
    flow.dealOver = true;
}

void Send(FlowContext& flow, int value, MoveKind kind)
{
    // Outside a network game, moves are not queued.
    if (flow.network)
        flow.outbox.push_back({value, static_cast<int>(kind)});
}

int NetValue(const GameState& state, int player, int slot)
{
    // The talon's top is sent as kNetTalonTop rather than as a card code.
    if (slot == kTalonTopSlot)
        return kNetTalonTop;
    return SlotCardCode(state, HandPile(player), slot);
}

}  // namespace flow_steps

void StartDeal(FlowContext& flow, const FirstAttacker& first)
{
    GameState& state = flow.state;
    // Every deal-long flag is cleared so that nothing from the last deal carries into this one.
    flow.dealOver = false;
    flow.circled = false;
    flow.circles.Clear();
    flow.fullHandTaker = kNoSlot;
    flow.computer.userMoved = false;
    TransferBlocked(state) = 1;
    state.LayPending = 0;
    state.BoutResult = 0;
    state.ChoiceState = -1;
    // A seat outside the game falls back to the user.
    state.TurnPlayer = first.player >= 0 && first.player < flow.rules.Players() ? first.player : kUser;
    state.Defender = NextPlayer(flow.rules, state, state.TurnPlayer);
    // The trump is shown only for the seat that really leads, lifted and lowered kShowTrumpTimes
    // times.
    if (first.shownSlot != kNoSlot && first.player == state.TurnPlayer) {
        for (int k = 0; k < kShowTrumpTimes; ++k) {
            flow.stage.Lift(HandPile(first.player), first.shownSlot, true);
            flow.stage.Pause(kShowTrumpUpMs);
            flow.stage.Lift(HandPile(first.player), first.shownSlot, false);
            flow.stage.Pause(kShowTrumpDownMs);
        }
    }
    // In a network game no computer move is made here; only the status line is set.
    if (flow.network) {
        // The side that does not lead waits for the partner's first card.
        if (state.TurnPlayer != kUser)
            SetStatusFromResult(flow, kResultWaitPartner, state.Defender, TableLimit(flow.rules, state));
        else
            SetStatusFromResult(flow, kResultUserLeads, state.Defender, TableLimit(flow.rules, state));
        return;
    }
    if (state.TurnPlayer == kUser) {
        SetStatusFromResult(flow, kResultUserLeads, state.Defender, TableLimit(flow.rules, state));
        return;
    }
    // With more than two seats the computers play the first bout through, and its caption uses its
    // own limit.
    if (flow.rules.Players() > 2) {
        const int result = ComputerBout(flow);
        SetStatusFromResult(flow, result, NextPlayer(flow.rules, state, state.TurnPlayer),
                            kFirstBoutCaptionLimit);
        return;
    }
    // With two seats the computer leads at once and the user is asked to cover.
    ComputerLeads(flow, state.TurnPlayer, false);
    SetStatusFromResult(flow, kResultUserCovers, kUser, TableLimit(flow.rules, state));
}

}  // namespace karvolint::durak
