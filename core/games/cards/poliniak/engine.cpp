#include "core/games/cards/poliniak/engine.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/games/cards/poliniak/rules.h"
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

class PoliniakEngine final : public GameEngine {
public:
    explicit PoliniakEngine(const EngineDeps& deps) : deps_(deps) {}

    void StartDeal() override;
    void Resume() override;
    void PlaySlot(int slot, bool) override { UserPlays(slot); }
    void PointerRelease(const PointerEvent& event, int hit) override
    {
        if (event.button == PointerButton::Left)
            UserPlays(hit);
    }
    bool DealOver() const override { return JudgePoliniak(State()).over; }
    EngineOutcome Outcome() const override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    bool NetReceived(NetMove move) override;
    std::vector<NetMove> TakeOutbox() override { return std::exchange(outbox_, {}); }
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({kUserHand, kComputerHand, kTalon, kTrick});
    }

private:
    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }
    // In a network game the partner plays the computer's seat.
    bool ComputerPlays() const { return !deps_.network; }

    void UserPlays(int slot);
    // Lays `player`'s hand slot on the trick with its flight.
    void Play(int player, int slot);
    // The computer's card when the trick waits for it (or the wait for the partner's).
    void ComputerTurn();
    // A full trick: scored, cleared towards its taker, the hands filled; then the next lead.
    void EndTrick();
    void Draw(int player);
    // The captions of whoever the trick waits for, after the computer's card where it is due.
    void NextCard();
    bool EndIfOver();
    void Caption(int status) { ShowCaption(State(), deps_.stage, status, kNoCaption); }
    void Frame() { deps_.stage.Frame(State()); }

    EngineDeps deps_;
    std::vector<NetMove> outbox_;
};

void PoliniakEngine::StartDeal()
{
    outbox_.clear();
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
    if (!MayPlay(state, kUser, slot))
        return;
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(state);
    const bool leads = state.PileCount[kTrick] == 0;
    if (deps_.network)
        outbox_.push_back({SlotCardCode(state, kUserHand, slot),
                           static_cast<int>(leads ? PoliniakMove::Lead : PoliniakMove::Answer)});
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
    const int place = state.PileCount[kTrick];
    if (deps_.stage.Recording()) {
        const int image = SlotImageIndex(state, hand, slot, deps_.settings.DeckStyle);
        FlyCard(deps_.stage, deps_.settings,
                {image, hand, slot, HandPoint(state, deps_.layout, hand, player == kUser, slot),
                 PilePoint(state, kTrick, place), player == kUser ? kEffectUserCard : kEffectComputerCard});
    }
    PileSlot(state, kTrick, place) = PileSlot(state, hand, slot);
    ++PileCountOf(state, kTrick);
    const int count = state.PileCount[static_cast<std::size_t>(hand)];
    for (int i = slot; i + 1 < count; ++i)
        PileSlot(state, hand, i) = PileSlot(state, hand, i + 1);
    PileSlot(state, hand, count - 1) = CardSlot{};
    --PileCountOf(state, hand);
    Frame();
}

void PoliniakEngine::ComputerTurn()
{
    GameState& state = State();
    const bool leads = state.PileCount[kTrick] == 0;
    const int slot = leads ? ComputerLead(state, kComputer) : ComputerAnswer(state, kComputer);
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
    if (state.PileCount[kTrick] < 2)
        return;
    deps_.stage.Pause(kPauseMs);
    const CardSlot lead = PileSlot(state, kTrick, kLeadSlot);
    const CardSlot answer = PileSlot(state, kTrick, kAnswerSlot);
    const int leader = state.TurnPlayer;
    const int other = leader == kUser ? kComputer : kUser;
    const int taker = AnswerTakes(lead, answer, TrumpOf(state)) ? other : leader;
    state.PlayerScore[static_cast<std::size_t>(taker)] += TrickPoints(lead, answer);
    for (int place : {kLeadSlot, kAnswerSlot}) {
        if (deps_.stage.Recording()) {
            const FlightPoint from = PilePoint(state, kTrick, place);
            const int y = taker == kUser ? (deps_.layout != nullptr ? deps_.layout->userRowY : from.y) + kOffTable
                                         : (deps_.layout != nullptr ? deps_.layout->computerRowY : from.y) - kOffTable;
            FlyCard(deps_.stage, deps_.settings,
                    {SlotImageIndex(state, kTrick, place, deps_.settings.DeckStyle), kTrick, place, from, {from.x, y},
                     kNoSound});
        }
        const int played = state.PileCount[kPlayed];
        if (played < kSlots) {
            PileSlot(state, kPlayed, played) = PileSlot(state, kTrick, place);
            ++PileCountOf(state, kPlayed);
        }
        PileSlot(state, kTrick, place) = CardSlot{};
    }
    PileCountOf(state, kTrick) = 0;
    state.TurnPlayer = taker;
    Frame();
    if (EndIfOver())
        return;
    if (state.PileCount[kTalon] > 0) {
        Draw(taker);
        Draw(taker == kUser ? kComputer : kUser);
        const SortOptions sort = SortOptionsFrom(deps_.settings);
        SortHand(state, kUserHand, sort);
        SortHand(state, kComputerHand, sort);
        Frame();
    }
    if (EndIfOver())
        return;
    NextCard();
}

void PoliniakEngine::Draw(int player)
{
    GameState& state = State();
    const int top = state.PileCount[kTalon] - 1;
    const int hand = HandOf(player);
    const int slot = state.PileCount[static_cast<std::size_t>(hand)];
    if (top < 0 || slot >= kSlots)
        return;
    if (deps_.stage.Recording()) {
        const int image = player == kUser ? SlotImageIndex(state, kTalon, top, deps_.settings.DeckStyle)
                                          : BackImageInUse(deps_.settings);
        ++PileCountOf(state, hand);
        const FlightPoint to = HandPoint(state, deps_.layout, hand, player == kUser, slot);
        --PileCountOf(state, hand);
        FlyCard(deps_.stage, deps_.settings, {image, kTalon, top, PilePoint(state, kTalon, top), to, kNoSound});
    }
    PileSlot(state, hand, slot) = PileSlot(state, kTalon, top);
    PileSlot(state, kTalon, top) = CardSlot{};
    ++PileCountOf(state, hand);
    --PileCountOf(state, kTalon);
}

void PoliniakEngine::NextCard()
{
    if (EndIfOver())
        return;
    const int next = ToPlay(State());
    if (next == kComputer) {
        if (!ComputerPlays()) {
            Caption(kCommentWaitPartner);
            return;
        }
        ComputerTurn();
        return;
    }
    Caption(State().PileCount[kTrick] == 0 ? kCommentYourMove : kCommentYourAnswer);
}

bool PoliniakEngine::EndIfOver()
{
    if (!DealOver())
        return false;
    Caption(kNoCaption);
    if (!deps_.dealEndTest || !deps_.dealEndTest(State(), deps_.stage, EndAsk::AfterMove))
        deps_.stage.DealOver();
    return true;
}

bool PoliniakEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    if (!deps_.network || ToPlay(state) != kComputer || move.value < 0 || move.value >= kDeckSize)
        return false;
    const bool leads = state.PileCount[kTrick] == 0;
    if (move.kind != static_cast<int>(leads ? PoliniakMove::Lead : PoliniakMove::Answer))
        return false;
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
    for (int slot = 0; slot < State().PileCount[kUserHand]; ++slot) {
        if (MayPlay(State(), kUser, slot))
            actions.push_back({ActionKind::PlayCard, kUserHand, slot});
    }
    return actions;
}

void PoliniakEngine::Apply(const Action& action)
{
    if (action.kind == ActionKind::PlayCard && action.pile == kUserHand)
        UserPlays(action.slot);
}

std::optional<Action> PoliniakEngine::ComputerChoice(Rng&)
{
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
    std::uint64_t seen = 0;
    int cards = 0;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        const bool cardPile = pile == kUserHand || pile == kComputerHand || pile == kTalon || pile == kTrick ||
                              pile == kPlayed;
        if (!cardPile && count != 0)
            return "pile " + std::to_string(pile) + " holds cards in Poliniak";
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        for (int slot = 0; slot < count; ++slot) {
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, pile, slot);
            if (!SlotPresent(state, pile, slot) || (seen & bit) != 0)
                return "pile " + std::to_string(pile) + " slot " + std::to_string(slot) + " is empty or doubled";
            seen |= bit;
            ++cards;
        }
    }
    if (cards != kDeckSize)
        return std::to_string(cards) + " cards where " + std::to_string(kDeckSize) + " were dealt";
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
    if (state.PlayerScore[kUser] + state.PlayerScore[kComputer] != points)
        return "the points " + std::to_string(state.PlayerScore[kUser]) + " and " +
               std::to_string(state.PlayerScore[kComputer]) + " differ from the tricks taken";
    const int user = state.PileCount[kUserHand];
    const int computer = state.PileCount[kComputerHand];
    const int trick = state.PileCount[kTrick];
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
    DealFinding finding;
    finding.over = true;
    finding.result = judgement.result;
    finding.phrase = kNoSound;
    if (judgement.result == kResultWon)
        finding.effect = kEffectWon;
    else if (judgement.result == kResultLost)
        finding.effect = kEffectLost;
    else
        finding.message = kFirstResultMessage - 1;
    return finding;
}

}  // namespace karvolint::cards::poliniak
