/*
 * Runs a deal of Eights behind the engine seam, on the position shared through deps_. The user's
 * commands (a hand card, the pass button, a suit button) each check UserActs, tell the network
 * partner through Send, lay or order through Play and Order, test the end with EndIfOver and then
 * hand over to ComputerTurn. Alone, the computer answers after its pause; in a network game the
 * engine waits, and NetReceived replays the partner's move in the computer's seat before
 * BackToUser gives the turn back. LegalActions, Apply and ComputerChoice offer the same commands
 * as uniform actions.
 */
#include "core/games/cards/eights/engine.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/games/cards/eights/rules.h"
#include "core/games/pile_set.h"
#include "core/persist/statistics.h"
#include "core/sound/effects.h"
#include "core/table/card_names.h"
#include "core/table/hand_flight.h"

namespace karvolint::cards::eights {

namespace {

using durak::czech::kNoOrder;
using durak::czech::kOrderOpen;
using durak::czech::OrderOpen;
using durak::czech::SetSuitToFollow;
using durak::czech::SuitToFollow;

// Sounds given to FlyCard for a card from the user's hand and from the computer's.
constexpr int kEffectUserCard = 1;
constexpr int kEffectComputerCard = 2;
// The number of distinct cards CheckPosition expects across both hands and the line.
constexpr int kDealtCards = 36;

class EightsEngine final : public GameEngine {
public:
    explicit EightsEngine(const EngineDeps& deps) : deps_(deps) {}

    // The deal, and the user's commands: a card of his hand (by the mouse or the keys), the pass
    // and the suit buttons.
    void StartDeal() override;
    void Resume() override;
    // The keys and the mouse both end in UserPlays, which makes every check itself; the bool is
    // not looked at.
    void PlaySlot(int slot, bool) override { UserPlays(slot); }
    void PointerRelease(const PointerEvent& event, int hit) override
    {
        if (event.button == PointerButton::Left)
            UserPlays(hit);
    }
    void ChooseSuit(int suit) override;
    void PressButton() override;
    bool DealOver() const override { return dealOver_; }
    EngineOutcome Outcome() const override;

    // The uniform moves, the partner's moves and the checks of the position.
    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    bool NetReceived(NetMove move) override;
    // Hands over the queued moves and leaves the outbox empty, so each move goes out once.
    std::vector<NetMove> TakeOutbox() override { return std::exchange(outbox_, {}); }
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({HandOf(kUser), HandOf(kComputer), kLine});
    }

private:
    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }
    // The gate of every user command and of LegalActions and ComputerChoice: nothing is accepted
    // once the deal is over or while the computer's seat is to play.
    bool UserActs() const { return !dealOver_ && UserToPlay(State()); }
    // In a network game the partner plays the computer's seat.
    bool ComputerPlays() const { return !deps_.network; }

    void UserPlays(int slot);
    // Lays `player`'s hand slot on the line with its flight and sound.
    void Play(int player, int slot);
    // The computer's turn after the user's: its card (or its pass), then the user's captions.
    void ComputerTurn();
    // One move of the computer; false when it passes.
    bool ComputerMove();
    void Order(int suit, bool shown);
    bool EndIfOver();
    void Caption(int status, int button);
    void Frame();
    void BeforeUserMove();
    void Send(int value, EightsMove kind);
    // After the computer's or the partner's move (a card when `laid`) the turn is the user's again.
    void BackToUser(bool laid);

    EngineDeps deps_;
    // Set by EndIfOver and Resume, cleared by StartDeal; while set, every command is ignored.
    bool dealOver_ = false;
    // Moves waiting for TakeOutbox, as value and EightsMove kind.
    std::vector<NetMove> outbox_;
};

void EightsEngine::StartDeal()
{
    GameState& state = State();
    // The deal names the first player the usual way: the computer when the user's first card ranks
    // lower than the computer's.
    const bool computerBegins = state.TurnPlayer == kComputer;
    // Orders, the first-bout flag and unsent moves of the last deal must not carry into this one.
    dealOver_ = false;
    state.PlayerTrump.fill(kNoTrump);
    state.ChoiceState = kNoOrder;
    state.FirstBoutDone = 0;
    outbox_.clear();
    // With the partner beginning, the user waits; the partner's first card arrives through
    // NetReceived.
    if (computerBegins && !ComputerPlays()) {
        SetUserToPlay(state, false);
        Caption(kCommentWaitPartner, kButtonWaitPartner);
        return;
    }
    // The computer lays its last card at once.
    if (computerBegins)
        ComputerMove();
    SetUserToPlay(state, true);
    if (!EndIfOver())
        Caption(kCommentYourAnswer, kButtonPass);
}

void EightsEngine::Resume()
{
    // dealOver_ is not part of the position, so it is judged again from the cards.
    const EightsJudgement judgement = JudgeEights(State());
    dealOver_ = judgement.over;
    if (dealOver_)
        return;
    if (!UserToPlay(State()) && !ComputerPlays()) {
        Caption(kCommentWaitPartner, kButtonWaitPartner);
        return;
    }
    // A position saved while the computer was about to answer is taken up at the user's turn.
    SetUserToPlay(State(), true);
    if (OrderOpen(State()))
        Caption(kCommentOrderSuit, kButtonPass);
    else
        Caption(kCommentYourMove, kButtonPass);
}

EngineOutcome EightsEngine::Outcome() const
{
    if (!dealOver_)
        return {};
    const EightsJudgement judgement = JudgeEights(State());
    return {true, judgement.result};
}

void EightsEngine::UserPlays(int slot)
{
    GameState& state = State();
    // While an order waits, the user must choose a suit or pass before laying another card.
    if (!UserActs() || OrderOpen(state) || !MayPlay(state, kUser, slot))
        return;
    BeforeUserMove();
    state.FirstBoutDone = 1;
    const bool eight = SlotRank(state, HandOf(kUser), slot) == kRankEight;
    // An eight laid as the last card opens no order: with a hand of one eight, ordering is false,
    // the move goes out as Play and EndIfOver ends the deal.
    const bool ordering = eight && state.PileCount[HandOf(kUser)] > 1;
    // Sent before Play, because the card code is read from the hand slot the card is about to
    // leave.
    Send(SlotCardCode(state, HandOf(kUser), slot), ordering ? EightsMove::PlayEight : EightsMove::Play);
    Play(kUser, slot);
    if (ordering) {
        state.ChoiceState = kOrderOpen;
        Caption(kCommentOrderSuit, kButtonPass);
        return;
    }
    if (!EndIfOver())
        ComputerTurn();
}

void EightsEngine::PressButton()
{
    if (!UserActs())
        return;
    BeforeUserMove();
    // A pass while an order waits leaves the eight's suit to follow.
    Send(kNetButton, OrderOpen(State()) ? EightsMove::Order : EightsMove::Pass);
    // Closed on either button, so the computer never plays into a waiting order.
    State().ChoiceState = kNoOrder;
    ComputerTurn();
}

void EightsEngine::ChooseSuit(int suit)
{
    GameState& state = State();
    if (!UserActs() || !OrderOpen(state) || suit < 0 || suit >= kSuits)
        return;
    BeforeUserMove();
    Send(suit, EightsMove::Order);
    state.ChoiceState = kNoOrder;
    // Choosing the suit already to follow still sets it, but without the sound and the blinking
    // suit.
    Order(suit, suit != SuitToFollow(state));
    if (!EndIfOver())
        ComputerTurn();
}

void EightsEngine::ComputerTurn()
{
    GameState& state = State();
    SetUserToPlay(state, false);
    if (!ComputerPlays()) {
        Caption(kCommentWaitPartner, kButtonWaitPartner);
        return;
    }
    // The pause comes before the computer's card; BackToUser then captions an answer after a card
    // or a fresh move after a pass.
    deps_.stage.Pause(kComputerCardMs);
    BackToUser(ComputerMove());
}

bool EightsEngine::ComputerMove()
{
    GameState& state = State();
    const int slot = ComputerCardSlot(state, kComputer);
    // No playable card is the computer's pass.
    if (slot == kNoSlot)
        return false;
    const bool eight = SlotRank(state, HandOf(kComputer), slot) == kRankEight;
    Play(kComputer, slot);
    if (eight) {
        // After its eight the computer orders at once; kNoTrump from ComputerOrder leaves the
        // eight's suit.
        if (const int suit = ComputerOrder(state, kUser); suit != kNoTrump)
            Order(suit, true);
    }
    return true;
}

void EightsEngine::Play(int player, int slot)
{
    GameState& state = State();
    const int hand = HandOf(player);
    // The flight is drawn only while the stage records; the line's count is read before LayOnLine
    // so the card flies to the place it will take.
    if (deps_.stage.Recording()) {
        const int image = SlotImageIndex(state, hand, slot, deps_.settings.DeckStyle);
        const int line = state.PileCount[kLine];
        FlyCard(deps_.stage, deps_.settings,
                {image, hand, slot, HandPoint(state, deps_.layout, hand, player == kUser, slot),
                 PilePoint(state, kLine, line), player == kUser ? kEffectUserCard : kEffectComputerCard});
    }
    durak::czech::LayOnLine(state, player, slot);
    Frame();
}

void EightsEngine::Order(int suit, bool shown)
{
    SetSuitToFollow(State(), suit);
    if (shown) {
        deps_.stage.Sound(kOrderEffect, kNoSound);
        deps_.stage.BlinkSuit(suit, kOrderBlinkPhases, kOrderBlinkMs);
    }
    Frame();
}

bool EightsEngine::EndIfOver()
{
    // A second call, as from BackToUser after UserPlays already ended the deal, changes nothing.
    if (dealOver_)
        return true;
    if (!JudgeEights(State()).over)
        return false;
    dealOver_ = true;
    // A finished deal keeps no order open, so no suit buttons stay active.
    State().ChoiceState = kNoOrder;
    // A deal-end hook that handles the end itself keeps the stage's own DealOver from being
    // called.
    if (!deps_.dealEndTest || !deps_.dealEndTest(State(), deps_.stage, EndAsk::AfterMove))
        deps_.stage.DealOver();
    return true;
}

void EightsEngine::Caption(int status, int button)
{
    ShowCaption(State(), deps_.stage, status, button);
}

void EightsEngine::Frame()
{
    deps_.stage.Frame(State());
}

bool EightsEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    // The partner's moves are taken only in a network game, while the deal runs and the computer's
    // seat is to play; anything else is refused with false.
    if (!deps_.network || dealOver_ || UserToPlay(state))
        return false;
    switch (static_cast<EightsMove>(move.kind)) {
        case EightsMove::Play:
        case EightsMove::PlayEight: {
            if (OrderOpen(state) || move.value < 0 || move.value >= kDeckSize)
                return false;
            const int hand = HandOf(kComputer);
            // The partner names its card by code, so the computer's hand is searched for the slot
            // holding it; an unmatched code leaves kNoSlot for MayPlay to judge.
            int slot = kNoSlot;
            for (int i = 0; i < state.PileCount[static_cast<std::size_t>(hand)] && slot == kNoSlot; ++i) {
                if (SlotPresent(state, hand, i) && SlotCardCode(state, hand, i) == move.value)
                    slot = i;
            }
            if (!MayPlay(state, kComputer, slot))
                return false;
            const bool ordering = SlotRank(state, hand, slot) == kRankEight && state.PileCount[hand] > 1;
            // The kind must agree with whether this card opens an order, or the two sides would
            // disagree on whose turn it is: an eight from a hand of three must come as PlayEight.
            if (ordering != (static_cast<EightsMove>(move.kind) == EightsMove::PlayEight))
                return false;
            Play(kComputer, slot);
            if (ordering) {
                // The turn stays with the partner, whose Order move follows.
                state.ChoiceState = kOrderOpen;
                return true;
            }
            BackToUser(true);
            return true;
        }
        case EightsMove::Pass:
            if (OrderOpen(state) || move.value != kNetButton)
                return false;
            BackToUser(false);
            return true;
        // An order move is refused unless the partner's eight has opened one.
        case EightsMove::Order:
            if (!OrderOpen(state))
                return false;
            state.ChoiceState = kNoOrder;
            // The partner's pass in place of an order leaves the eight's suit.
            if (move.value != kNetButton) {
                if (move.value < 0 || move.value >= kSuits)
                    return false;
                Order(move.value, move.value != SuitToFollow(state));
            }
            BackToUser(true);
            return true;
    }
    return false;
}

void EightsEngine::BackToUser(bool laid)
{
    SetUserToPlay(State(), true);
    if (EndIfOver())
        return;
    // After a card the user answers it; after a pass he starts afresh.
    if (laid)
        Caption(kCommentYourAnswer, kButtonPass);
    else
        Caption(kCommentYourMove, kButtonYourMove);
}

void EightsEngine::Send(int value, EightsMove kind)
{
    // Alone, nothing is queued, so TakeOutbox stays empty.
    if (deps_.network)
        outbox_.push_back({value, static_cast<int>(kind)});
}

void EightsEngine::BeforeUserMove()
{
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(State());
}

// ---- The uniform move vocabulary ----

std::vector<Action> EightsEngine::LegalActions() const
{
    std::vector<Action> actions;
    if (!UserActs())
        return actions;
    const GameState& state = State();
    // An open order allows only the four suits and the button.
    if (OrderOpen(state)) {
        for (int suit = 0; suit < kSuits; ++suit)
            actions.push_back({ActionKind::ChooseSuit, kNoSlot, kNoSlot, suit});
    } else {
        for (int slot = 0; slot < state.PileCount[HandOf(kUser)]; ++slot) {
            if (MayPlay(state, kUser, slot))
                actions.push_back({ActionKind::PlayCard, HandOf(kUser), slot});
        }
    }
    // The user may pass at any time.
    actions.push_back({ActionKind::PressButton});
    return actions;
}

void EightsEngine::Apply(const Action& action)
{
    // Kinds the engine does not know, and cards named from other piles, are ignored.
    if (action.kind == ActionKind::PlayCard && action.pile == HandOf(kUser))
        UserPlays(action.slot);
    else if (action.kind == ActionKind::PressButton)
        PressButton();
    else if (action.kind == ActionKind::ChooseSuit)
        ChooseSuit(action.value);
}

// Plays the user's seat with the computer's own choice of card and order; the Rng is not used.
std::optional<Action> EightsEngine::ComputerChoice(Rng&)
{
    if (!UserActs())
        return std::nullopt;
    const GameState& state = State();
    if (OrderOpen(state)) {
        const int suit = ComputerOrder(state, kComputer);
        // No order to give becomes the pass, which leaves the eight's suit.
        if (suit == kNoTrump)
            return Action{ActionKind::PressButton};
        return Action{ActionKind::ChooseSuit, kNoSlot, kNoSlot, suit};
    }
    const int slot = ComputerCardSlot(state, kUser);
    if (slot == kNoSlot)
        return Action{ActionKind::PressButton};
    return Action{ActionKind::PlayCard, HandOf(kUser), slot};
}

std::string EightsEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != 0 && state.TurnPlayer != 1)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Eights";
    if (state.ChoiceState != kNoOrder && state.ChoiceState != kOrderOpen)
        return "ChoiceState " + std::to_string(state.ChoiceState) + " is no phase of an order";
    // One bit per card code, so a card found twice in the hands or the line is caught.
    std::uint64_t seen = 0;
    int cards = 0;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        const bool cardPile = pile == HandOf(kUser) || pile == HandOf(kComputer) || pile == kLine;
        // The play log may hold entries, but it is no card pile and stays out of the census.
        if (!cardPile && pile != kPlayLog && count != 0)
            return "pile " + std::to_string(pile) + " holds cards in Eights";
        // Each count must lie within the slots and match the slots actually present.
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        if (!cardPile)
            continue;
        for (int slot = 0; slot < count; ++slot) {
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, pile, slot);
            if (!SlotPresent(state, pile, slot) || (seen & bit) != 0)
                return "pile " + std::to_string(pile) + " slot " + std::to_string(slot) +
                       " is empty or doubled";
            seen |= bit;
            ++cards;
        }
    }
    if (cards != kDealtCards)
        return std::to_string(cards) + " cards where " + std::to_string(kDealtCards) + " were dealt";
    if (std::string problem = durak::czech::CheckLine(state); !problem.empty())
        return problem;
    const int line = state.PileCount[kLine];
    // An open order needs an eight on top of the line, the card that opened it.
    if (OrderOpen(state) && (line == 0 || SlotRank(state, kLine, line - 1) != kRankEight))
        return "an order waits without an eight on top of the line";
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeEightsEngine(const EngineDeps& deps)
{
    return std::make_unique<EightsEngine>(deps);
}

}  // namespace karvolint::cards::eights
