#include "core/games/durak/flow_bluff_exchange.h"

#include <cstdint>

#include "core/games/durak/flow_steps.h"
#include "core/sound/effects.h"

namespace karvolint::durak {

using namespace flow_steps;

namespace {

// The values of the bluffing or choosing (the state's ChoiceState).
constexpr int kChoiceIdle = -1;
constexpr int kChoiceActive = 1;
// Pokerfool: the exchange of this bout is done; no second one until the bout ends.
constexpr int kExchangeDone = -10;

// Believe: the computer challenges the user's unchecked covers one time in this many. While it
// looks at them the status says so, and each look at the cards lasts this long.
constexpr int kChallengeOdds = 2;
constexpr int kCommentComputerChallenges = 42;
constexpr int kChallengeLookMs = 1400;
// Believe: the user's challenge sounds like an attacking card and the button is pressed this long
// afterwards, so that he sees the turned card first.
constexpr int kUserChallengeEffect = 1;
constexpr int kUserChallengePauseMs = 600;

// Pokerfool: the exchange is open while the talon holds more cards than this and the user fewer
// cards than kExchangeHandBelow; each talon card follows the one before after kExchangeStepMs.
constexpr int kExchangeTalonAbove = 4;
constexpr int kExchangeHandBelow = 7;
constexpr int kExchangeStepMs = 200;

// The partner of a network game sits in seat 1.
constexpr int kPartner = 1;

bool Believe(const FlowContext& flow)
{
    return flow.rules.variant.beating == BeatingRule::MayBluff;
}
bool Pokerfool(const FlowContext& flow)
{
    return flow.rules.variant.exchangeWithTalon;
}

bool WaitingForPartner(const FlowContext& flow)
{
    return flow.network && flow.state.ButtonCode == kButtonWaitPartner;
}

// BluffMark: the cover in this CoverRow slot was laid unchecked and lies face down.
std::uint8_t& BluffMark(GameState& state, int slot)
{
    return SlotMarkAt(state, CoverRow, slot);
}
// ChallengeMark: Believe's challenged cover, or Pokerfool's hand card chosen for the exchange.
std::uint8_t& ChallengeMark(GameState& state, int slot)
{
    return SlotMarkAt(state, ChallengeMarks, slot);
}
std::uint8_t ChallengeMark(const GameState& state, int slot)
{
    return SlotMarkAt(state, ChallengeMarks, slot);
}

void ClearChallengeMarks(GameState& state)
{
    state.SlotMark[static_cast<std::size_t>(ChallengeMarks)].fill(0);
}

// One card of the exchange flies between a hand and the talon. The user sees his own cards; the
// partner's cards and the talon's cards on their way to him stay face down.
void FlyExchange(FlowContext& flow, int fromPile, int fromSlot, int toPile, int toSlot, bool faceUp)
{
    if (!flow.stage.Recording())
        return;
    const int image = faceUp ? SlotImageIndex(flow.state, fromPile, fromSlot, flow.settings.DeckStyle)
                             : BackImageInUse(flow.settings);
    const int attacking = RowCount(flow.state, AttackRow);
    Fly(flow, image, fromPile, fromSlot, PlaceOf(flow, fromPile, fromSlot, attacking),
        PlaceOf(flow, toPile, toSlot, attacking), kNoSound);
}

// The card in `slot` of the player's hand flies to the talon and leaves the game; its slot stays
// empty until a talon card fills it.
void SendToTalon(FlowContext& flow, int player, int slot)
{
    GameState& state = flow.state;
    const int hand = HandPile(player);
    FlyExchange(flow, hand, slot, Talon, RowCount(state, Talon) - 1, player == kUser);
    PileSlot(state, hand, slot).present = 0;
    SlotMarkAt(state, hand, slot) = 0;
}

// The talon's top card fills the empty `slot` of the player's hand.
void FillFromTalon(FlowContext& flow, int player, int slot)
{
    GameState& state = flow.state;
    const int hand = HandPile(player);
    const int top = RowCount(state, Talon) - 1;
    FlyExchange(flow, Talon, top, hand, slot, false);
    MoveCard(state, hand, slot, Talon, top);
    SlotMarkAt(state, Talon, top) = 0;
    --PileCountOf(state, Talon);
    flow.stage.Frame(state);
    flow.stage.Pause(kExchangeStepMs);
}

// Pokerfool: the user's chosen cards leave the game, and from the last chosen slot down each
// receives the talon's top card. The partner is told of every card, in the order the talon cards
// were drawn.
void ExchangeChosen(FlowContext& flow)
{
    GameState& state = flow.state;
    if (flow.beforeUserMove)
        flow.beforeUserMove(state);
    flow.computer.userMoved = true;
    int chosen[kMostExchanged] = {};
    int count = 0;
    for (int slot = 0; slot < kExchangeSlots && count < kMostExchanged; ++slot) {
        if (ChallengeMark(state, slot) != 0 && slot < HandCount(state, kUser) &&
            SlotPresent(state, HandPile(kUser), slot))
            chosen[count++] = slot;
    }
    ClearChallengeMarks(state);
    // The talon kept more than enough cards for three when the choosing began, and nothing was
    // drawn since; the guard keeps a damaged position from emptying it.
    if (count > RowCount(state, Talon))
        count = 0;
    for (int k = count - 1; k >= 0; --k)
        Send(flow, SlotCardCode(state, HandPile(kUser), chosen[k]), MoveKind::ExchangeDone);
    for (int k = 0; k < count; ++k)
        SendToTalon(flow, kUser, chosen[k]);
    flow.stage.Frame(state);
    for (int k = count - 1; k >= 0; --k)
        FillFromTalon(flow, kUser, chosen[k]);
    for (int slot = 0; slot < kExchangeSlots; ++slot)
        SlotMarkAt(state, HandPile(kUser), slot) = 0;
    state.ChoiceState = kExchangeDone;
    TidyAndShow(flow, HandPile(kUser));
}

}  // namespace

namespace flow_steps {

int ChosenCards(const GameState& state)
{
    if (state.ChoiceState != kChoiceActive)
        return 0;
    int chosen = 0;
    for (int slot = 0; slot < kExchangeSlots; ++slot)
        chosen += ChallengeMark(state, slot) != 0 ? 1 : 0;
    return chosen;
}

bool ChoosingClick(FlowContext& flow, int slot)
{
    GameState& state = flow.state;
    if (!Pokerfool(flow) || state.ChoiceState != kChoiceActive)
        return false;
    if (slot < 0 || slot >= kExchangeSlots || slot >= HandCount(state, kUser) ||
        !SlotPresent(state, HandPile(kUser), slot))
        return true;
    // Three chosen cards are final: none can be given back.
    if (ChosenCards(state) >= kMostExchanged)
        return true;
    const bool choose = ChallengeMark(state, slot) == 0;
    ChallengeMark(state, slot) = choose ? 1 : 0;
    // The hand's own mark draws the card raised.
    SlotMarkAt(state, HandPile(kUser), slot) = choose ? 1 : 0;
    flow.stage.Lift(HandPile(kUser), slot, choose);
    flow.stage.Frame(state);
    return true;
}

void MarkUserBluff(FlowContext& flow, int coverSlot)
{
    if (Believe(flow) && flow.state.ChoiceState == kChoiceActive && coverSlot >= 0 && coverSlot < kSlots)
        BluffMark(flow.state, coverSlot) = 1;
}

std::optional<int> ComputerChallenge(FlowContext& flow, int attacker)
{
    GameState& state = flow.state;
    const int covers = Covers(state);
    if (!Believe(flow) || state.ChoiceState != kChoiceActive || flow.network ||
        !ComputerSeat(flow, attacker) || covers == 0 || Uncovered(state) > 0)
        return std::nullopt;
    if (flow.rng.Below(kChallengeOdds) != 0)
        return std::nullopt;
    state.StatusCode = kCommentComputerChallenges;
    state.ButtonCode = kButtonTake;
    flow.stage.Caption(state.StatusCode, state.ButtonCode);
    flow.stage.Pause(kChallengeLookMs);
    bool honest = true;
    for (int i = 0; i < covers; ++i) {
        honest = honest && BeatsFor(flow.rules, state, kUser, PileSlot(state, AttackRow, i),
                                    PileSlot(state, CoverRow, i));
        BluffMark(state, i) = 0;
    }
    flow.stage.Frame(state);
    flow.stage.Pause(kChallengeLookMs);
    // A lie found ends the user's unchecked covers; a challenge that found none leaves them on.
    if (!honest)
        state.ChoiceState = kChoiceIdle;
    if (!TakeBy(flow, honest ? attacker : kUser))
        return kResultNone;
    RefillAfter(flow, attacker);
    if (!honest)
        return NextBoutAfterTake(flow, attacker, kUser);
    if (DealEnds(flow))
        return kResultNone;
    state.TurnPlayer = kUser;
    state.Defender = NextPlayer(flow.rules, state, kUser);
    return kResultUserLeads;
}

bool UserChallenge(FlowContext& flow, int pile, int slot)
{
    GameState& state = flow.state;
    if (!Believe(flow) || pile != CoverRow || state.TurnPlayer != kUser || slot < 0 ||
        slot >= Covers(state) || BluffMark(state, slot) == 0)
        return false;
    BluffMark(state, slot) = 0;
    ChallengeMark(state, slot) = 1;
    flow.stage.Sound(kUserChallengeEffect, kNoSound);
    flow.stage.Frame(state);
    flow.stage.Pause(kUserChallengePauseMs);
    Press(flow, false);
    return true;
}

bool TakeLastCoverChallenge(FlowContext& flow)
{
    GameState& state = flow.state;
    if (!Believe(flow))
        return false;
    const int last = Covers(state) - 1;
    const bool counts = last >= 0 && ChallengeMark(state, last) != 0 && state.TurnPlayer == kUser;
    ClearChallengeMarks(state);
    return counts;
}

int SettleLastCoverChallenge(FlowContext& flow, int defender)
{
    GameState& state = flow.state;
    const int last = Covers(state) - 1;
    const bool beats = BeatsFor(flow.rules, state, defender, PileSlot(state, AttackRow, last),
                                PileSlot(state, CoverRow, last));
    // A cover that beats proves the challenge wrong: the user takes the table and the defender
    // leads. A lie makes the defender take, and the user leads again.
    const int taker = beats ? kUser : defender;
    if (!TakeBy(flow, taker))
        return kResultNone;
    RefillAfter(flow, kUser);
    if (DealEnds(flow))
        return kResultNone;
    if (!beats) {
        state.TurnPlayer = kUser;
        state.Defender = NextPlayer(flow.rules, state, kUser);
        return kResultUserLeads;
    }
    state.TurnPlayer = defender;
    state.Defender = NextPlayer(flow.rules, state, defender);
    if (flow.rules.Players() > 2)
        return ComputerBout(flow);
    ComputerLeads(flow, defender, true);
    return kResultUserCovers;
}

bool PartnerExchange(FlowContext& flow, int slot)
{
    GameState& state = flow.state;
    if (!Pokerfool(flow) || !flow.network || slot < 0 || slot >= kSlots || RowCount(state, Talon) == 0 ||
        state.TurnPlayer != kUser)
        return false;
    if (state.ChoiceState == kChoiceIdle) {
        // The first card of an exchange: the partner could choose only with enough cards left in the
        // talon and few enough in his hand.
        if (RowCount(state, Talon) <= kExchangeTalonAbove || HandCount(state, kPartner) >= kExchangeHandBelow)
            return false;
        flow.partnerExchanges = 0;
    } else if (state.ChoiceState != kExchangeDone || flow.partnerExchanges <= 0 ||
               flow.partnerExchanges >= kMostExchanged) {
        return false;
    }
    SendToTalon(flow, kPartner, slot);
    FillFromTalon(flow, kPartner, slot);
    state.ChoiceState = kExchangeDone;
    ++flow.partnerExchanges;
    TidyAndShow(flow, HandPile(kPartner));
    return true;
}

}  // namespace flow_steps

bool ChooseItemEnabled(const FlowContext& flow)
{
    const GameState& state = flow.state;
    if (flow.dealOver || state.ChoiceState != kChoiceIdle || WaitingForPartner(flow))
        return false;
    if (Believe(flow)) {
        // The partner's side cannot tell an unchecked cover from a checked one, so the choice is
        // open only against the computers.
        return !flow.network && state.TurnPlayer != kUser &&
               NextPlayer(flow.rules, state, state.TurnPlayer) == kUser;
    }
    if (Pokerfool(flow)) {
        return RowCount(state, Talon) > kExchangeTalonAbove && state.TurnPlayer != kUser &&
               HandCount(state, kUser) < kExchangeHandBelow;
    }
    return false;
}

bool ChangeItemEnabled(const FlowContext& flow)
{
    return !flow.dealOver && (Believe(flow) || Pokerfool(flow)) && flow.state.ChoiceState == kChoiceActive;
}

void ChooseItem(FlowContext& flow)
{
    if (!ChooseItemEnabled(flow))
        return;
    flow.state.ChoiceState = kChoiceActive;
    if (Pokerfool(flow))
        ClearChallengeMarks(flow.state);
    flow.stage.Frame(flow.state);
}

void ChangeItem(FlowContext& flow)
{
    if (!ChangeItemEnabled(flow))
        return;
    if (Believe(flow)) {
        flow.state.ChoiceState = kChoiceIdle;
        flow.stage.Frame(flow.state);
        return;
    }
    ExchangeChosen(flow);
}

}  // namespace karvolint::durak
