/*
 * Drives a Poliniak deal on the hand-play engine. A user click, a network move or the computer's
 * turn calls Play, which flies the card onto the trick; NextCard then asks for the answer, or
 * EndTrick settles the full trick. EndTrick scores the trick for its taker, moves both cards to
 * the taken pile, makes the taker TurnPlayer, lets both players draw and sorts the hands, then
 * calls NextCard. NextCard either lets the computer play through ComputerTurn or captions the
 * user. TurnPlayer holds the leader for the whole trick, and ToPlay works out the answerer from
 * it.
 */
#include "core/games/cards/poliniak/engine.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/games/cards/poliniak/rules.h"
#include "core/games/cards/two_hand_engine.h"
#include "core/games/pile_set.h"
#include "core/persist/statistics.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"
#include "core/table/card_names.h"
#include "core/table/hand_flight.h"
#include "core/table/sort.h"

namespace karvolint::cards::poliniak {

namespace {

// A taken trick leaves the table this far beyond the taker's row.
constexpr int kOffTable = 200;

class PoliniakEngine final : public HandPlayEngine {
public:
    explicit PoliniakEngine(const EngineDeps& deps) : HandPlayEngine(deps) {}

    void StartDeal() override;
    void Resume() override;
    bool DealOver() const override { return JudgePoliniak(State()).over; }
    EngineOutcome Outcome() const override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    bool NetReceived(NetMove move) override;
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({kUserHand, kComputerHand, kTalon, kTrick});
    }

private:
    void UserPlays(int slot) override;
    // Lays `player`'s hand slot on the trick with its flight.
    void Play(int player, int slot);
    // The computer's card when the trick waits for it (or the wait for the partner's).
    void ComputerTurn();
    // A full trick: scored, cleared towards its taker, the hands filled; then the next lead.
    void EndTrick();
    // The captions of whoever the trick waits for, after the computer's card where it is due.
    void NextCard();
};

void PoliniakEngine::StartDeal()
{
    outbox_.clear();
    // Any TurnPlayer other than the computer, an unset one included, becomes the user, so the user
    // leads unless the deal set the computer to lead.
    if (State().TurnPlayer != kComputer)
        State().TurnPlayer = kUser;
    NextCard();
}

void PoliniakEngine::Resume()
{
    if (DealOver())
        return;
    // A full trick saved before its end is ended now.
    if (State().PileCount[kTrick] >= 2) {
        EndTrick();
        return;
    }
    NextCard();
}

EngineOutcome PoliniakEngine::Outcome() const
{
    const PoliniakJudgement judgement = JudgePoliniak(State());
    return {judgement.over, judgement.result};
}

void PoliniakEngine::UserPlays(int slot)
{
    GameState& state = State();
    // A click out of turn, or on a slot out of range or empty, is ignored before anything is sent
    // to the partner.
    if (!MayPlay(state, kUser, slot))
        return;
    BeforeUserMove();
    // Read before Play, which raises the trick count: on an empty trick the card is a lead and the
    // computer must answer; otherwise it completes the trick.
    const bool leads = state.PileCount[kTrick] == 0;
    Send(SlotCardCode(state, kUserHand, slot),
         static_cast<int>(leads ? PoliniakMove::Lead : PoliniakMove::Answer));
    Play(kUser, slot);
    if (leads)
        NextCard();
    else
        EndTrick();
}

void PoliniakEngine::Play(int player, int slot)
{
    GameState& state = State();
    const int hand = HandOf(player);
    // The card goes to the next free trick slot: 0 for the lead, 1 for the answer.
    const int place = state.PileCount[kTrick];
    // The flight is built only while the stage records; the state changes below happen either way.
    if (deps_.stage.Recording()) {
        const int image = SlotImageIndex(state, hand, slot, deps_.settings.DeckStyle);
        FlyCard(deps_.stage, deps_.settings,
                {image, hand, slot, HandPoint(state, deps_.layout, hand, player == kUser, slot),
                 PilePoint(state, kTrick, place), player == kUser ? kEffectUserCard : kEffectComputerCard});
    }
    PileSlot(state, kTrick, place) = PileSlot(state, hand, slot);
    ++PileCountOf(state, kTrick);
    TakeOutOfHand(state, hand, slot);
    Frame();
}

void PoliniakEngine::ComputerTurn()
{
    GameState& state = State();
    const bool leads = state.PileCount[kTrick] == 0;
    const int slot = leads ? ComputerLead(state, kComputer) : ComputerAnswer(state, kComputer);
    // With no card to play (an empty hand or a wrong trick count), the turn is dropped without a
    // pause or a caption.
    if (slot == kNoSlot)
        return;
    deps_.stage.Pause(kPauseMs);
    Play(kComputer, slot);
    if (leads)
        NextCard();
    else
        EndTrick();
}

void PoliniakEngine::EndTrick()
{
    GameState& state = State();
    // With fewer than two cards there is no trick to settle.
    if (state.PileCount[kTrick] < 2)
        return;
    deps_.stage.Pause(kPauseMs);
    const CardSlot lead = PileSlot(state, kTrick, kLeadSlot);
    const CardSlot answer = PileSlot(state, kTrick, kAnswerSlot);
    // TurnPlayer still names the leader here, because it changes only at the end of a trick,
    // below.
    const int leader = state.TurnPlayer;
    const int other = leader == kUser ? kComputer : kUser;
    // Example: if a non-trump card is led and a trump answers, AnswerTakes holds and the answerer
    // takes.
    const int taker = AnswerTakes(lead, answer, TrumpOf(state)) ? other : leader;
    // A trick can take points away: one made of the jacks of hearts and diamonds gives its taker 2
    // - 4 - 3 = -5.
    state.PlayerScore[static_cast<std::size_t>(taker)] += TrickPoints(lead, answer);
    for (int place : {kLeadSlot, kAnswerSlot}) {
        if (deps_.stage.Recording()) {
            const FlightPoint from = PilePoint(state, kTrick, place);
            // The cards leave kOffTable below the user's row or above the computer's row; with no
            // layout, the card's own height is the base.
            const int y = taker == kUser
                              ? (deps_.layout != nullptr ? deps_.layout->userRowY : from.y) + kOffTable
                              : (deps_.layout != nullptr ? deps_.layout->computerRowY : from.y) - kOffTable;
            FlyCard(deps_.stage, deps_.settings,
                    {SlotImageIndex(state, kTrick, place, deps_.settings.DeckStyle),
                     kTrick,
                     place,
                     from,
                     {from.x, y},
                     kNoSound});
        }
        const int played = state.PileCount[kPlayed];
        // Only kSlots cards fit in the taken pile; beyond that, a card is cleared from the trick
        // without being kept.
        if (played < kSlots) {
            PileSlot(state, kPlayed, played) = PileSlot(state, kTrick, place);
            ++PileCountOf(state, kPlayed);
        }
        PileSlot(state, kTrick, place) = CardSlot{};
    }
    PileCountOf(state, kTrick) = 0;
    // The taker leads the next trick.
    state.TurnPlayer = taker;
    Frame();
    // The score, or an empty table, may end the deal before anyone draws.
    if (EndIfOver())
        return;
    if (state.PileCount[kTalon] > 0) {
        // The taker draws first, then the other player.
        for (int player : {taker, taker == kUser ? kComputer : kUser})
            DrawTalonTop(deps_, HandOf(player), player == kUser);
        const SortOptions sort = SortOptionsFrom(deps_.settings);
        SortHand(state, kUserHand, sort);
        SortHand(state, kComputerHand, sort);
        Frame();
    }
    if (EndIfOver())
        return;
    NextCard();
}

void PoliniakEngine::NextCard()
{
    if (EndIfOver())
        return;
    const int next = ToPlay(State());
    if (next == kComputer) {
        // When ComputerPlays is false the seat waits with a caption, and the partner's card comes
        // later through NetReceived.
        if (!ComputerPlays()) {
            Caption(kCommentWaitPartner);
            return;
        }
        ComputerTurn();
        return;
    }
    // The user is asked to lead on an empty trick and to answer on a trick of one card.
    Caption(State().PileCount[kTrick] == 0 ? kCommentYourMove : kCommentYourAnswer);
}

bool PoliniakEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    // A move is refused without a network, outside the computer's turn, or with a card code
    // outside the deck.
    if (!deps_.network || ToPlay(state) != kComputer || move.value < 0 || move.value >= kDeckSize)
        return false;
    const bool leads = state.PileCount[kTrick] == 0;
    // The kind must match the trick: a Lead only on an empty trick, an Answer only on a trick of
    // one card.
    if (move.kind != static_cast<int>(leads ? PoliniakMove::Lead : PoliniakMove::Answer))
        return false;
    // The card code is looked up in the computer's hand; a code it does not hold, or may not play,
    // falls through to false.
    for (int slot = 0; slot < state.PileCount[kComputerHand]; ++slot) {
        if (SlotCardCode(state, kComputerHand, slot) == move.value && MayPlay(state, kComputer, slot)) {
            Play(kComputer, slot);
            if (leads)
                NextCard();
            else
                EndTrick();
            return true;
        }
    }
    return false;
}

// ---- The uniform move vocabulary ----

std::vector<Action> PoliniakEngine::LegalActions() const
{
    std::vector<Action> actions;
    // There is no duty to follow suit, so every slot MayPlay allows is offered on the user's turn,
    // and none otherwise.
    for (int slot = 0; slot < State().PileCount[kUserHand]; ++slot) {
        if (MayPlay(State(), kUser, slot))
            actions.push_back({ActionKind::PlayCard, kUserHand, slot});
    }
    return actions;
}

void PoliniakEngine::Apply(const Action& action)
{
    // Any other action kind or pile is ignored.
    if (action.kind == ActionKind::PlayCard && action.pile == kUserHand)
        UserPlays(action.slot);
}

std::optional<Action> PoliniakEngine::ComputerChoice(Rng&)
{
    // A suggestion exists only on the user's turn; it applies the computer's lead and answer rules
    // to the user's seat.
    if (ToPlay(State()) != kUser)
        return std::nullopt;
    const int slot =
        State().PileCount[kTrick] == 0 ? ComputerLead(State(), kUser) : ComputerAnswer(State(), kUser);
    if (slot == kNoSlot)
        return std::nullopt;
    return Action{ActionKind::PlayCard, kUserHand, slot};
}

std::string PoliniakEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Poliniak";
    if (TrumpOf(state) < 0 || TrumpOf(state) >= kSuits)
        return "no trump suit";
    if (std::string problem = CheckCardCensus(state, {kUserHand, kComputerHand, kTalon, kTrick, kPlayed}, {},
                                              kDeckSize, "Poliniak");
        !problem.empty())
        return problem;
    // A checked position holds at most the lead on the table.
    if (state.PileCount[kTrick] > 1)
        return "a full trick lies on the table";
    if (state.PileCount[kPlayed] % 2 != 0)
        return "an odd number of cards in the tricks taken";
    // Points come in tricks: two a trick less the jacks' penalties of the tricks taken.
    int points = state.PileCount[kPlayed];
    for (int slot = 0; slot < state.PileCount[kPlayed]; ++slot) {
        if (SlotRank(state, kPlayed, slot) == kRankJack)
            points -= JackPenalty(SlotSuit(state, kPlayed, slot));
    }
    // Example: four taken cards that include the jack of spades give 4 - 1 = 3 points between the
    // two players.
    if (state.PlayerScore[kUser] + state.PlayerScore[kComputer] != points)
        return "the points " + std::to_string(state.PlayerScore[kUser]) + " and " +
               std::to_string(state.PlayerScore[kComputer]) + " differ from the tricks taken";
    const int user = state.PileCount[kUserHand];
    const int computer = state.PileCount[kComputerHand];
    const int trick = state.PileCount[kTrick];
    // Before a lead both hands hold the same count; after it the answerer holds one more than the
    // leader, e.g. 4 and 5 with one card on the trick.
    const int leaderCards = state.TurnPlayer == kUser ? user : computer;
    const int otherCards = state.TurnPlayer == kUser ? computer : user;
    if (otherCards != leaderCards + trick)
        return "the hands hold " + std::to_string(user) + " and " + std::to_string(computer) + " cards";
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakePoliniakEngine(const EngineDeps& deps)
{
    return std::make_unique<PoliniakEngine>(deps);
}

DealFinding PoliniakDealFinding(const GameState& state, const DealEndInput&)
{
    const PoliniakJudgement judgement = JudgePoliniak(state);
    if (!judgement.over)
        return {};
    return ResultFinding(judgement.result, {kEffectWon, kEffectLost, kNoSound});
}

}  // namespace karvolint::cards::poliniak
