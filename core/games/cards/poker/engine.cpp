/*
 * Runs a deal of five-card draw poker for the user against the computer, or against a partner when
 * deps carry a network. StartDeal resets the deal's sums and sets the first button state. Every
 * panel press and card click then passes MayPress or MayMark, which read the buttons stored in the
 * state. The step functions UserStakes, ComputerAnswers, Exchange, SecondRound and ShowHands each
 * leave a new button state, until EndDeal pays the pot and writes BoutResult. Because every sum,
 * flag and mark is kept in GameState, Resume only has to restore the joker slots and dealOver_.
 * LegalActions, Apply and ComputerChoice offer the same checks as a list of actions.
 */
#include "core/games/cards/poker/engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/games/cards/poker/betting.h"
#include "core/games/cards/poker/hands.h"
#include "core/games/cards/poker/poker.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/persist/after_restore.h"
#include "core/sound/effects.h"
#include "core/table/card_names.h"
#include "core/table/sort.h"

namespace karvolint::cards::poker {

namespace {

// Two seats: 0 is the user and 1 the computer; seat numbers also index PlayerScore and JokerSlot.
constexpr int kHands = 2;
// Neither the comment nor the action button: Poker has its own buttons.
constexpr int kNoCaptionNumber = -1;
// Where the cards given up at the exchange fly to: past the right edge of the user's row.
constexpr int kOffTableCards = 4;

// A screen point that a card flight starts from or ends at.
struct Place {
    int x = 0;
    int y = 0;
};

int HandPileOf(int seat)
{
    return seat == kUser ? kUserHandPile : kComputerHandPile;
}

class PokerEngine final : public GameEngine {
public:
    // The sort options are copied once here and copied again only when SettingsChanged is called.
    explicit PokerEngine(const EngineDeps& deps) : deps_(deps), sort_(SortOptionsFrom(deps.settings)) {}

    void StartDeal() override;
    void Resume() override;
    bool DealOver() const override { return dealOver_; }
    EngineOutcome Outcome() const override;

    void PointerRelease(const PointerEvent& event, int hit) override
    {
        // The hit is taken as a hand slot; only the left button marks a card.
        if (event.button == PointerButton::Left)
            ToggleMark(hit);
    }
    void PlaySlot(int slot, bool) override { ToggleMark(slot); }
    void PressPanelButton(int button, int item) override;
    std::vector<PanelItem> PanelMenu(int button) const override;

    void SettingsChanged() override { sort_ = SortOptionsFrom(deps_.settings); }

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    std::string CheckPosition() const override;

    // Both hands and the talon are counted as shown.
    std::bitset<kPiles> ShownPiles() const override
    {
        std::bitset<kPiles> piles;
        for (int pile : {kUserHandPile, kComputerHandPile, kTalonPile})
            piles.set(static_cast<std::size_t>(pile));
        return piles;
    }

private:
    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }
    // With no network the engine plays the computer's side itself; with one, it waits for the
    // partner.
    bool ComputerPlays() const { return !deps_.network; }
    // TurnPlayer names who opens the deal, and EndDeal sets it for the next deal.
    bool ComputerOpened() const { return State().TurnPlayer == kComputer; }
    // Reads back the buttons that SetButtons last stored, so the legality checks follow the latest
    // state number.
    PokerButtons Buttons() const { return PokerButtonsOf(State()); }

    // ---- The one legality check of the user's seat ----

    // Whether panel button `button` may be pressed now, with item `item` of its stakes for the bet
    // and the raise.
    bool MayPress(int button, int item) const;
    // Whether a click on hand slot `slot` changes its mark for the exchange.
    bool MayMark(int slot) const;
    // Counts the user's marks for the exchange, one for each marked hand slot.
    int MarkedCount() const;
    // The most cards that may be exchanged.
    int ExchangeLimit() const { return std::clamp<int>(deps_.settings.PokerChangeCards, 0, 4) + 1; }

    // ---- The steps of a deal ----

    void ToggleMark(int slot);
    void ComputerOpens();
    void UserStakes(int item, bool raise);
    void UserCalls();
    // The computer answers the user's bet or raise, or opens the second round.
    void ComputerAnswers();
    void Exchange();
    void ExchangeHand(int seat, int pile);
    void SecondRound();
    // Both hands are laid open and the better one takes the pot.
    void ShowHands();
    void ImproveComputerHand();
    // The deal is over: `potWinner` took the pot (0 the user, 1 the computer, 2 a tie).
    void EndDeal(bool fold, int potWinner);

    // ---- What the user sees ----

    void SetButtons(int number);
    void Caption(int status);
    void Frame();
    void Pay(int seat, int amount);
    Place HandPlace(int seat, int slot) const;
    Place TalonPlace() const;
    void Fly(int image, int fromPile, int fromSlot, Place from, Place to);
    void BeforeUserMove();

    EngineDeps deps_;
    SortOptions sort_;
    bool dealOver_ = false;
};

// ---- The deal ----

void PokerEngine::StartDeal()
{
    GameState& state = State();
    dealOver_ = false;
    // A new match begins only when the last one is over, so money carries from deal to deal.
    if (MatchOver(state, deps_.settings))
        StartMatch(state, deps_.settings);
    Pot(state) = 0;
    Stake(state) = 0;
    CallDue(state) = 0;
    RaiseBase(state) = 0;
    state.AuxState1 = 0;
    CardsExchanged(state) = 0;
    state.BoutResult = kDealGoesOn;
    for (int pile : {kUserHandPile, kUserShownMarks, kComputerShownMarks, kUserChosenMarks,
                     kUserEstimateMarks, kComputerEstimateMarks})
        state.SlotMark[static_cast<std::size_t>(pile)].fill(0);
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        state.TurnPlayer = kUser;
    // Records the jokers just dealt, so a save made before the first move still has them.
    KeepJokers(state);
    // The computer opens at once, or the engine waits for the partner, or the user opens with
    // state 0.
    if (ComputerOpened() && ComputerPlays()) {
        ComputerOpens();
    } else if (ComputerOpened()) {
        SetButtons(kButtonsOff);
        Caption(kCommentWaitPartner);
    } else {
        SetButtons(0);
        Caption(kCommentYourMove);
    }
    Frame();
}

void PokerEngine::Resume()
{
    GameState& state = State();
    TakeUpJokers(state);
    // The deal is over exactly when BoutResult lies in the ended range, so a deal restored after
    // its end is not played on.
    dealOver_ = DealEnded(state);
}

EngineOutcome PokerEngine::Outcome() const
{
    if (!dealOver_)
        return {};
    static constexpr std::array<int, 3> kResults = {kResultWon, kResultLost, kResultDrawn};
    // Pot winner 0 gives a win, 1 a loss and 2 a draw; the value is held to 0..2 first.
    return {true, kResults[static_cast<std::size_t>(std::clamp(PotWinner(State()), 0, 2))]};
}

void PokerEngine::ComputerOpens()
{
    GameState& state = State();
    const auto options = StakeOptions(deps_.settings);
    // Opens with stake 1, 2 or 3 at random, and falls back to the smallest stake when the computer
    // cannot pay the chosen one.
    int amount = options[static_cast<std::size_t>(1 + deps_.rng.Below(3))];
    if (MoneyOf(state, kComputer) < amount)
        amount = options[0];
    RaiseBase(state) = amount;
    // The user must pay this amount to call, and any raise by the user pays it first.
    CallDue(state) = amount;
    Pay(kComputer, amount);
    deps_.stage.Sound(kStakeEffect, kNoSound);
    const int comment = kCommentComputerOpens + deps_.rng.Below(kCommentWordings);
    // State 2 offers only fold when the user cannot pay the call; state 5 offers fold, raise and
    // call.
    SetButtons(MoneyOf(state, kUser) < CallDueOf(state) ? 2 : 5);
    Caption(comment);
}

void PokerEngine::UserStakes(int item, bool raise)
{
    GameState& state = State();
    const int amount = StakeOptions(deps_.settings)[static_cast<std::size_t>(item)];
    // Every bet and raise first pays what is still owed; the other side's raise then pays this one
    // before its own.
    const int owed = raise ? CallDueOf(state) : RaiseBaseOf(state);
    // The computer's call pays exactly this amount.
    Stake(state) = amount;
    Pay(kUser, amount + owed);
    RaiseBase(state) = amount;
    CallDue(state) = 0;
    deps_.stage.Sound(kStakeEffect, kNoSound);
    // In a game with a partner, nothing more happens until the partner answers.
    if (!ComputerPlays()) {
        SetButtons(kButtonsOff);
        Caption(kCommentWaitPartner);
        return;
    }
    Caption(kNoCaptionNumber);
    Frame();
    // The frame and the pause let the user see the bet before the answer comes.
    deps_.stage.Pause(kComputerThinkMs);
    ComputerAnswers();
}

void PokerEngine::UserCalls()
{
    GameState& state = State();
    Stake(state) = CallDueOf(state);
    Pay(kUser, CallDueOf(state));
    Stake(state) = 0;
    CallDue(state) = 0;
    RaiseBase(state) = 0;
    deps_.stage.Sound(kStakeEffect, kNoSound);
    // A call after the first round has been played ends in the showdown. Otherwise it opens the
    // exchange with state 1 and marks the first round as over.
    if (Flag(state, DealFlag::FirstRoundOver)) {
        ShowHands();
        return;
    }
    SetButtons(1);
    Caption(kCommentExchange + deps_.rng.Below(kExchangeWordings));
    SetFlag(state, DealFlag::FirstRoundOver);
}

void PokerEngine::ComputerAnswers()
{
    GameState& state = State();
    const PokerHand user = HandOf(state, kUserHandPile, state.JokerSlot[kUser]);
    const PokerHand computer = HandOf(state, kComputerHandPile, state.JokerSlot[kComputer]);
    const HandValue u = EvaluateHand(user, true);
    const HandValue c = EvaluateHand(computer, true);
    // Stores which cards make up each hand's combination in the estimate marks of both hands.
    for (int i = 0; i < kHandCards; ++i) {
        SlotMarkAt(state, kUserEstimateMarks, i) = u.marks[static_cast<std::size_t>(i)] ? 1 : 0;
        SlotMarkAt(state, kComputerEstimateMarks, i) = c.marks[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    BetPosition position;
    position.userCategory = u.category;
    position.computerCategory = c.category;
    position.computerMoney = MoneyOf(state, kComputer);
    position.stake = StakeOf(state);
    position.raiseBase = RaiseBaseOf(state);
    position.computerHasRaised = Flag(state, DealFlag::ComputerHasRaised);
    switch (ComputerBetDecision(position, deps_.rng)) {
        case BetAnswer::Raise: {
            // The raise is one of stakes 1 to 4 and is paid on top of the user's RaiseBase. For
            // example, after a bet of 20, a raise of 30 costs 50 and leaves the user owing 30.
            const int amount = StakeOptions(deps_.settings)[static_cast<std::size_t>(1 + deps_.rng.Below(4))];
            Pay(kComputer, amount + RaiseBaseOf(state));
            CallDue(state) = amount;
            RaiseBase(state) = amount;
            Stake(state) = 0;
            deps_.stage.Sound(kStakeEffect, kNoSound);
            const int comment = kCommentComputerRaises + deps_.rng.Below(kCommentWordings);
            SetButtons(MoneyOf(state, kUser) < CallDueOf(state) ? 2 : 5);
            SetFlag(state, DealFlag::ComputerHasRaised);
            Caption(comment);
            Frame();
            return;
        }
        case BetAnswer::Call: {
            Pay(kComputer, StakeOf(state));
            deps_.stage.Sound(kStakeEffect, kNoSound);
            const bool calledBefore = Flag(state, DealFlag::ComputerHasCalled);
            const int comment = (calledBefore ? kCommentComputerCallsToShow : kCommentComputerCalls) +
                                deps_.rng.Below(kCommentWordings);
            // The first call leads to the exchange, state 1; a second call leads only to the show,
            // state 3.
            SetButtons(calledBefore ? 3 : 1);
            SetFlag(state, DealFlag::ComputerHasCalled);
            Stake(state) = 0;
            CallDue(state) = 0;
            RaiseBase(state) = 0;
            Caption(comment);
            Frame();
            return;
        }
        case BetAnswer::Fold:
            Caption(kCommentComputerFolds);
            Frame();
            deps_.stage.Pause(kComputerFoldMs);
            // A fold by the computer gives the pot to the user.
            EndDeal(true, kUser);
            return;
    }
}

void PokerEngine::Exchange()
{
    GameState& state = State();
    // The computer keeps the cards of its combination and gives up the others.
    const HandValue kept = EvaluateHand(HandOf(state, kComputerHandPile, state.JokerSlot[kComputer]), true);
    // The computer's exchange marks are the opposite of its combination marks, so every card
    // outside the combination is offered.
    for (int i = 0; i < kHandCards; ++i)
        SlotMarkAt(state, kComputerEstimateMarks, i) = kept.marks[static_cast<std::size_t>(i)] ? 0 : 1;
    // Marks past ExchangeLimit are cleared in slot order. For example, with a limit of 3 and four
    // marked cards, the mark on the fourth is removed.
    for (int pile : {kUserChosenMarks, kComputerEstimateMarks}) {
        int marked = 0;
        for (int i = 0; i < kHandCards; ++i) {
            if (SlotMarkAt(state, pile, i) == 0)
                continue;
            if (++marked > ExchangeLimit())
                SlotMarkAt(state, pile, i) = 0;
        }
    }
    ExchangeHand(kUser, kUserChosenMarks);
    // In a game with a partner the computer's hand is left alone here.
    if (ComputerPlays())
        ExchangeHand(kComputer, kComputerEstimateMarks);
    for (int seat = 0; seat < kHands; ++seat)
        karvolint::SortHand(state, HandPileOf(seat), sort_);
    SetFlag(state, DealFlag::FirstRoundOver);
    SetFlag(state, DealFlag::ComputerHasCalled);
    // With these flags set, the next call goes straight to the showdown and the exchange can only
    // be made once.
    SetFlag(state, DealFlag::Exchanged);
    Frame();
    SecondRound();
}

// First sends every marked card to the discard pile, then fills each empty marked slot from the
// top of the talon. Both passes clear the marks they use.
void PokerEngine::ExchangeHand(int seat, int marks)
{
    GameState& state = State();
    const int hand = HandPileOf(seat);
    const bool recording = deps_.stage.Recording();
    const int back = BackImageInUse(deps_.settings);
    bool first = true;
    for (int i = 0; i < kHandCards; ++i) {
        if (SlotMarkAt(state, marks, i) == 0 || !SlotPresent(state, hand, i))
            continue;
        if (recording) {
            if (!first)
                deps_.stage.Pause(kDiscardGapMs);
            const Place from = HandPlace(seat, i);
            // The computer's cards fly showing their backs.
            const int image = seat == kUser ? SlotImageIndex(state, hand, i, deps_.settings.DeckStyle) : back;
            Fly(image, hand, i, from,
                {HandPlace(seat, kHandCards - 1).x + kOffTableCards * kCardWidth, from.y});
        }
        first = false;
        const int discarded = state.PileCount[kDiscardPile];
        PileSlot(state, kDiscardPile, discarded) = PileSlot(state, hand, i);
        ++PileCountOf(state, kDiscardPile);
        PileSlot(state, hand, i) = CardSlot{};
        SlotMarkAt(state, hand, i) = 0;
        // A joker that is given up stops being the joker of that hand.
        if (state.JokerSlot[static_cast<std::size_t>(seat)] == i)
            state.JokerSlot[static_cast<std::size_t>(seat)] = kNoSlot;
    }
    first = true;
    // Refills from the last slot down. Each mark is cleared before the talon is checked, so no
    // mark survives even when the talon runs out.
    for (int i = kHandCards - 1; i >= 0; --i) {
        if (SlotMarkAt(state, marks, i) == 0)
            continue;
        SlotMarkAt(state, marks, i) = 0;
        const int top = state.PileCount[kTalonPile] - 1;
        if (top < 0 || SlotPresent(state, hand, i))
            continue;
        if (recording) {
            if (!first)
                deps_.stage.Pause(kDrawGapMs);
            const int image =
                seat == kUser ? SlotImageIndex(state, kTalonPile, top, deps_.settings.DeckStyle) : back;
            Fly(image, kTalonPile, top, TalonPlace(), HandPlace(seat, i));
        }
        first = false;
        // A two of clubs drawn here is an ordinary card: the joker slot is not touched.
        PileSlot(state, hand, i) = PileSlot(state, kTalonPile, top);
        PileSlot(state, kTalonPile, top) = CardSlot{};
        --PileCountOf(state, kTalonPile);
        // Only the user's drawn cards are counted in CardsExchanged.
        if (seat == kUser)
            ++CardsExchanged(state);
    }
}

void PokerEngine::SecondRound()
{
    GameState& state = State();
    // The side that opened the deal acts first in the second round.
    if (ComputerOpened()) {
        if (ComputerPlays()) {
            ComputerAnswers();
        } else {
            SetButtons(kButtonsOff);
            Caption(kCommentWaitPartner);
        }
        return;
    }
    // State 4 lets the user bet, fold or show; with no money the user can only show, state 3.
    SetButtons(MoneyOf(state, kUser) > 0 ? 4 : 3);
    Caption(kCommentYourMove);
}

void PokerEngine::ImproveComputerHand()
{
    GameState& state = State();
    // Draws a kind from 0 to 12 and stops unless several things hold: the PokerLevel chance comes
    // up, the user has acted, the minute count modulo 60 is above 1, and the kind is at most 8.
    // Kinds 0 and 1 fall to the default case.
    const int kind = deps_.rng.Below(13);
    const int minutes = deps_.minutesRunning ? deps_.minutesRunning() : 0;
    if (!RandomChance(deps_.rng, deps_.settings.PokerLevel) || !Flag(state, DealFlag::UserActed) ||
        minutes % 60 <= 1 || kind > 8)
        return;
    const int hand = kComputerHandPile;
    const int talon = state.PileCount[kTalonPile];
    // Brings the first talon card from `from` on that `fits` into hand slot `slot`; the next search
    // may go on after it.
    auto bring = [&](int slot, int from, auto fits) {
        if (slot < 0 || slot >= kHandCards)
            return talon;
        for (int t = std::max(from, 0); t < talon; ++t) {
            if (SlotPresent(state, kTalonPile, t) && fits(PileSlot(state, kTalonPile, t))) {
                SwapSlots(state, hand, slot, kTalonPile, t);
                return t + 1;
            }
        }
        return talon;
    };
    auto rank = [&](int slot) { return SlotRank(state, hand, slot); };
    auto ofRank = [](int r) { return [r](const CardSlot& card) { return card.rank == r; }; };
    switch (kind) {
        // Pairs: with i = 0, slot 1 takes a card of slot 0's rank and slot 3 one of slot 2's rank;
        // the second search starts after the first card found.
        case 2: {
            int i = deps_.rng.Below(2);
            int from = bring(i + 1, 0, ofRank(rank(i)));
            i += 2;
            bring(i + 1, from, ofRank(rank(i)));
            break;
        }
        // Slots c+1 and c+2 take cards of slot c's rank; the outer call searches after the card
        // the inner one found.
        case 3: {
            const int c = deps_.rng.Below(3);
            const int r = rank(c);
            bring(c + 2, bring(c + 1, 0, ofRank(r)), ofRank(r));
            break;
        }
        // Slot i looks for the rank of slot 0 minus i; for example, if slot 0 has rank r, slot 2
        // looks for r-2. Kind 8 also requires the suit of slot 0. A slot with no match keeps its
        // card.
        case 4:
        case 8: {
            const int suit = SlotSuit(state, hand, 0);
            const int top = rank(0);
            for (int i = 1; i < kHandCards; ++i) {
                const int r = top - i;
                if (kind == 4)
                    bring(i, 0, ofRank(r));
                else
                    bring(i, 0,
                          [r, suit](const CardSlot& card) { return card.rank == r && card.suit == suit; });
            }
            break;
        }
        // Slots 1 to 4 look for cards of slot 0's suit, each search starting after the previous
        // find.
        case 5: {
            const int suit = SlotSuit(state, hand, 0);
            int from = 0;
            for (int i = 1; i < kHandCards; ++i)
                from = bring(i, from, [suit](const CardSlot& card) { return card.suit == suit; });
            break;
        }
        // Slot 1 takes slot 0's rank, and slots 3 and 4 take slot 2's rank.
        case 6: {
            bring(1, 0, ofRank(rank(0)));
            const int r = rank(2);
            bring(4, bring(3, 0, ofRank(r)), ofRank(r));
            break;
        }
        // Three slots after slot c, which is 0 or 1, look for slot c's rank.
        case 7: {
            const int c = deps_.rng.Below(2);
            const int r = rank(c);
            int from = 0;
            for (int i = 1; i <= 3; ++i)
                from = bring(c + i, from, ofRank(r));
            break;
        }
        // One slot, b+1, takes the rank of slot b, where b is from 0 to 3.
        default: {
            const int b = deps_.rng.Below(4);
            bring(b + 1, 0, ofRank(rank(b)));
            break;
        }
    }
    // Sorting afterwards puts the exchanged cards back in the hand's usual order.
    karvolint::SortHand(state, hand, sort_);
}

void PokerEngine::ShowHands()
{
    GameState& state = State();
    ImproveComputerHand();
    // Jokers stand in for other cards only when the setting is exactly 1.
    const bool jokers = deps_.settings.PokerJokerZamenyaet == 1;
    std::array<PokerHand, kHands> hands{};
    for (int seat = 0; seat < kHands; ++seat) {
        PokerHand hand = HandOf(state, HandPileOf(seat), state.JokerSlot[static_cast<std::size_t>(seat)]);
        if (jokers)
            hand = SubstituteJoker(hand);
        // A three made four turns the first card outside it, and the joker is shown there.
        state.JokerSlot[static_cast<std::size_t>(seat)] = hand.jokerSlot;
        hands[static_cast<std::size_t>(seat)] = hand;
    }
    const Showdown showdown =
        CompareHands(hands[kUser], hands[kComputer], deps_.settings.PokerJokerPobeda == 1);
    for (int i = 0; i < kHandCards; ++i) {
        SlotMarkAt(state, kUserShownMarks, i) = showdown.user.marks[static_cast<std::size_t>(i)] ? 1 : 0;
        SlotMarkAt(state, kComputerShownMarks, i) =
            showdown.computer.marks[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    // The showdown marks are stored before EndDeal, so the frame it draws shows which cards
    // decided the deal.
    EndDeal(false, showdown.winner);
}

void PokerEngine::EndDeal(bool fold, int potWinner)
{
    GameState& state = State();
    const int pot = PotOf(state);
    if (potWinner == kTie) {
        // An odd unit of a split pot is lost.
        Money(state, kUser) += pot / 2;
        Money(state, kComputer) += pot / 2;
    } else {
        Money(state, potWinner) += pot;
    }
    Pot(state) = 0;
    Stake(state) = 0;
    CallDue(state) = 0;
    RaiseBase(state) = 0;
    int result = potWinner;
    // A side left with no money loses the match, whatever the pot winner was.
    if (MoneyOf(state, kUser) < 1)
        result = kComputerWins;
    else if (MoneyOf(state, kComputer) < 1)
        result = kUserWins;
    // The user opens the next deal only after a user win; after a tie or a computer win the
    // computer opens.
    state.TurnPlayer = result == kUserWins ? kUser : kComputer;
    // Encodes how the deal ended and who won in one value, which DealEnded and PotWinner read
    // back.
    state.BoutResult = (fold ? kFoldEnd : kShowdownEnd) + result;
    if (!fold)
        deps_.stage.Sound(kFirstShowdownEffect + result, kNoSound);
    SetButtons(kButtonsOff);
    Caption(kNoCaptionNumber);
    KeepJokers(state);
    dealOver_ = true;
    Frame();
    // When a deal-end hook is set and returns true, it takes over, and the stage is not told that
    // the deal is over.
    if (!deps_.dealEndTest || !deps_.dealEndTest(state, deps_.stage, EndAsk::AfterMove))
        deps_.stage.DealOver();
}

// ---- The user's commands ----

bool PokerEngine::MayPress(int button, int item) const
{
    if (dealOver_ || button < 0 || button >= kPokerButtonCount)
        return false;
    if (!Buttons().enabled[static_cast<std::size_t>(button)])
        return false;
    // Buttons other than bet and raise take no stake item.
    if (button != kBet && button != kRaise)
        return item == kNoSlot;
    if (item < 0 || item >= kStakeOptions)
        return false;
    const int amount = StakeOptions(deps_.settings)[static_cast<std::size_t>(item)];
    const int owed = button == kRaise ? CallDueOf(State()) : RaiseBaseOf(State());
    // For example, a stake of 20 with 15 still due needs 35; a user holding 30 cannot raise with
    // it.
    return MoneyOf(State(), kUser) >= amount + owed;
}

int PokerEngine::MarkedCount() const
{
    int marked = 0;
    for (int i = 0; i < kHandCards; ++i)
        marked += SlotMarkAt(State(), kUserChosenMarks, i) != 0 ? 1 : 0;
    return marked;
}

bool PokerEngine::MayMark(int slot) const
{
    if (dealOver_ || slot < 0 || slot >= kHandCards || !SlotPresent(State(), kUserHandPile, slot))
        return false;
    // A marked card can always be unmarked while the deal is on; a new mark needs the exchange
    // enabled and room under the limit.
    if (SlotMarkAt(State(), kUserChosenMarks, slot) != 0)
        return true;
    return Buttons().enabled[kExchange] && MarkedCount() < ExchangeLimit();
}

void PokerEngine::ToggleMark(int slot)
{
    if (!MayMark(slot))
        return;
    GameState& state = State();
    const std::uint8_t mark = SlotMarkAt(state, kUserChosenMarks, slot) != 0 ? 0 : 1;
    SlotMarkAt(state, kUserChosenMarks, slot) = mark;
    // The mark is copied onto the hand pile so the card shows as chosen.
    SlotMarkAt(state, kUserHandPile, slot) = mark;
    Frame();
}

void PokerEngine::PressPanelButton(int button, int item)
{
    if (!MayPress(button, item))
        return;
    // The hook sees the state before the move changes it.
    BeforeUserMove();
    // ImproveComputerHand does nothing until this flag is set.
    SetFlag(State(), DealFlag::UserActed);
    switch (button) {
        case kBet:
        case kRaise:
            UserStakes(item, button == kRaise);
            break;
        case kCall:
            UserCalls();
            break;
        case kFold:
            EndDeal(true, kComputerWins);
            break;
        case kShow:
            ShowHands();
            break;
        case kExchange:
            Exchange();
            break;
        default:
            break;
    }
    // Records the joker slots after every move, since the exchange or the showdown may have
    // changed them.
    KeepJokers(State());
    // EndDeal has already drawn its frame.
    if (!dealOver_)
        Frame();
}

std::vector<PanelItem> PokerEngine::PanelMenu(int button) const
{
    std::vector<PanelItem> items;
    // Only bet and raise have a menu: one item per stake, each enabled as MayPress allows.
    if (button != kBet && button != kRaise)
        return items;
    const auto options = StakeOptions(deps_.settings);
    for (int k = 0; k < kStakeOptions; ++k)
        items.push_back({StakeCaption(options[static_cast<std::size_t>(k)]), MayPress(button, k)});
    return items;
}

// ---- The uniform move vocabulary ----

std::vector<Action> PokerEngine::LegalActions() const
{
    std::vector<Action> actions;
    if (dealOver_)
        return actions;
    for (int button = 0; button < kPokerButtonCount; ++button) {
        if (button == kBet || button == kRaise) {
            for (int k = 0; k < kStakeOptions; ++k) {
                if (MayPress(button, k))
                    actions.push_back({ActionKind::PanelButton, kNoSlot, k, button});
            }
        } else if (MayPress(button, kNoSlot)) {
            // An action's value is the button and its slot the stake item, as Apply passes them to
            // PressPanelButton.
            actions.push_back({ActionKind::PanelButton, kNoSlot, kNoSlot, button});
        }
    }
    // The cards that may still be marked for the exchange; a marked card is unmarked by the same
    // click, which the list leaves out so that a plain player does not go back and forth.
    for (int slot = 0; slot < kHandCards; ++slot) {
        if (MayMark(slot) && SlotMarkAt(State(), kUserChosenMarks, slot) == 0)
            actions.push_back({ActionKind::PlayCard, kUserHandPile, slot});
    }
    return actions;
}

void PokerEngine::Apply(const Action& action)
{
    switch (action.kind) {
        case ActionKind::PlayCard:
            // Only clicks on the user's hand count; a drag or a click on another pile does
            // nothing.
            if (action.pile == kUserHandPile && action.touch == CardTouch::Click)
                ToggleMark(action.slot);
            return;
        case ActionKind::PanelButton:
            PressPanelButton(action.value, action.slot);
            return;
        case ActionKind::PressButton:
        case ActionKind::ClickTable:
        case ActionKind::DropDown:
        case ActionKind::ChooseSuit:
        case ActionKind::Drag:
        case ActionKind::DoubleClick:
            return;
    }
}

// Plays the user's seat from its own hand only. For the exchange it marks one card per call, then
// presses exchange once no card is left to mark.
std::optional<Action> PokerEngine::ComputerChoice(Rng& rng)
{
    const GameState& state = State();
    if (dealOver_)
        return std::nullopt;
    const PokerButtons buttons = Buttons();
    const HandValue own = EvaluateHand(HandOf(state, kUserHandPile, state.JokerSlot[kUser]), true);
    if (buttons.enabled[kExchange]) {
        // Keep the combination, give up the rest from the lowest card.
        for (int slot = kHandCards - 1; slot >= 0; --slot) {
            // A card is marked only if it is outside the combination, not the joker, not already
            // marked, and below a queen; the search runs from the last slot.
            if (!own.marks[static_cast<std::size_t>(slot)] && slot != state.JokerSlot[kUser] &&
                SlotMarkAt(state, kUserChosenMarks, slot) == 0 && MayMark(slot) &&
                SlotRank(state, kUserHandPile, slot) < kRankQueen)
                return Action{ActionKind::PlayCard, kUserHandPile, slot};
        }
        return Action{ActionKind::PanelButton, kNoSlot, kNoSlot, kExchange};
    }
    // A better hand bets more; a weak one calls what it can and folds against a raise now and then.
    const int strength = own.category;
    // The hand's category, held to a stake index, sets the highest stake tried; lower stakes
    // follow down to stake 0. Raise is tried only with two pairs or better.
    const int wanted = std::clamp(strength, 0, kStakeOptions - 1);
    for (int button : {kRaise, kBet}) {
        if (!buttons.enabled[static_cast<std::size_t>(button)] || (button == kRaise && strength < kTwoPairs))
            continue;
        for (int k = wanted; k >= 0; --k) {
            if (MayPress(button, k))
                return Action{ActionKind::PanelButton, kNoSlot, k, button};
        }
    }
    // Calls with a pair or better, or when the sum due is no more than stake 1; otherwise it calls
    // on a coin flip.
    if (buttons.enabled[kCall] && MayPress(kCall, kNoSlot) &&
        (strength >= kOnePair || CallDueOf(state) <= StakeOptions(deps_.settings)[1] || rng.Below(2) == 0))
        return Action{ActionKind::PanelButton, kNoSlot, kNoSlot, kCall};
    if (buttons.enabled[kShow])
        return Action{ActionKind::PanelButton, kNoSlot, kNoSlot, kShow};
    if (buttons.enabled[kFold])
        return Action{ActionKind::PanelButton, kNoSlot, kNoSlot, kFold};
    // When no rule above applies, it takes the first legal action, if any.
    const std::vector<Action> legal = LegalActions();
    if (legal.empty())
        return std::nullopt;
    return legal.front();
}

// Returns an empty string when the position holds together, and otherwise a sentence naming the
// first mismatch found.
std::string PokerEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Poker";
    std::uint64_t seen = 0;
    int cards = 0;
    for (int pile : {kUserHandPile, kComputerHandPile, kTalonPile, kDiscardPile}) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        for (int slot = 0; slot < count; ++slot) {
            if (!SlotPresent(state, pile, slot))
                return "pile " + std::to_string(pile) + " has a hole at slot " + std::to_string(slot);
            // Each card code sets one bit, so a card found on two piles or twice in one pile is
            // caught.
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, pile, slot);
            if ((seen & bit) != 0)
                return "card " + CardName(PileSlot(state, pile, slot)) + " lies twice";
            seen |= bit;
            ++cards;
        }
    }
    if (cards != kDeckSize)
        return std::to_string(cards) + " cards where " + std::to_string(kDeckSize) + " were dealt";
    for (int seat = 0; seat < kHands; ++seat) {
        if (state.PileCount[static_cast<std::size_t>(HandPileOf(seat))] != kHandCards)
            return "hand " + std::to_string(seat) + " does not hold five cards";
        const int joker = state.JokerSlot[static_cast<std::size_t>(seat)];
        if (joker != kNoSlot && (joker < 0 || joker >= kHandCards))
            return "the joker of hand " + std::to_string(seat) + " lies outside it";
    }
    if (PotOf(state) < 0 || StakeOf(state) < 0 || CallDueOf(state) < 0 || RaiseBaseOf(state) < 0)
        return "a sum of the deal is negative";
    if (MarkedCount() > ExchangeLimit())
        return std::to_string(MarkedCount()) + " cards are marked for the exchange";
    return {};
}

// ---- What the user sees ----

void PokerEngine::SetButtons(int number)
{
    GameState& state = State();
    // Money and stake only matter for state 0, where they decide whether raise or bet is enabled.
    KeepPokerButtons(state, ButtonsForState(number, ComputerOpened(), MoneyOf(state, kUser), StakeOf(state)));
}

void PokerEngine::Caption(int status)
{
    ShowCaption(State(), deps_.stage, status, kNoCaptionNumber);
}

void PokerEngine::Frame()
{
    deps_.stage.Frame(State());
}

void PokerEngine::Pay(int seat, int amount)
{
    // Moves the amount from the seat's money to the pot.
    Money(State(), seat) -= amount;
    Pot(State()) += amount;
}

Place PokerEngine::HandPlace(int seat, int slot) const
{
    const GameState& state = State();
    // Without a layout, the stored pile coordinates are used. With one, x comes from the spread
    // for a five-card hand and y from the row of that seat.
    const HandSpreadEntry& spread = state.HandSpread[kHandCards];
    if (deps_.layout == nullptr)
        return {state.PileX[static_cast<std::size_t>(HandPileOf(seat))][static_cast<std::size_t>(slot)],
                state.PileY[static_cast<std::size_t>(HandPileOf(seat))][static_cast<std::size_t>(slot)]};
    return {spread.start + slot * spread.step,
            seat == kUser ? deps_.layout->userRowY : deps_.layout->computerRowY};
}

Place PokerEngine::TalonPlace() const
{
    const GameState& state = State();
    // Points at the top of the talon; an empty talon gives slot 0.
    const auto top = static_cast<std::size_t>(std::clamp(state.PileCount[kTalonPile] - 1, 0, kSlots - 1));
    return {state.PileX[kTalonPile][top], state.PileY[kTalonPile][top]};
}

void PokerEngine::Fly(int image, int fromPile, int fromSlot, Place from, Place to)
{
    FlightCue flight;
    flight.image = image;
    flight.fromX = from.x;
    flight.fromY = from.y;
    flight.toX = to.x;
    flight.toY = to.y;
    flight.speed = deps_.settings.AnimationSpeed;
    flight.fromPile = fromPile;
    flight.fromSlot = fromSlot;
    // Whether the flight is animated, and at what speed, comes from the settings.
    AnimateCard(deps_.stage, CardMove{flight, kNoSound, deps_.settings.Animation});
}

void PokerEngine::BeforeUserMove()
{
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(State());
}

}  // namespace

std::unique_ptr<GameEngine> MakePokerEngine(const EngineDeps& deps)
{
    // Each call makes a new engine with its own copy of deps.
    return std::make_unique<PokerEngine>(deps);
}

}  // namespace karvolint::cards::poker
