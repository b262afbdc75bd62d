#include "core/games/cards/drunkard/engine.h"

#include <map>
#include <string>

#include "core/games/cards/drunkard/war_rules.h"
#include "core/games/cards/small/two_seat_engine.h"
#include "core/games/pile_set.h"
#include "core/persist/statistics.h"
#include "core/sound/effects.h"

namespace karvolint::cards::war {

namespace {

constexpr int kComputerSeat = kOtherSeat;

class WarEngine final : public TwoSeatEngine {
public:
    WarEngine(const EngineDeps& deps, const WarRules& rules) : TwoSeatEngine(deps), rules_(rules) {}

    void StartDeal() override;
    void Resume() override;
    // A click anywhere on the table turns the user's top card.
    void PointerRelease(const PointerEvent& event, int) override
    {
        if (event.button == PointerButton::Left)
            UserTurns(OnShufflePlace(event.x, event.y));
    }
    void PlaySlot(int, bool) override { UserTurns(false); }

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng&) override;
    bool NetReceived(NetMove move) override;
    std::string CheckPosition() const override { return CheckWarPosition(State()); }
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({kUserStack, kComputerStack, kUserTurned, kComputerTurned});
    }

private:
    EngineOutcome Judge() const override;
    bool UserActs() const { return !dealOver_ && MayTurn(State(), kUser); }
    bool BoutStarts() const
    {
        return State().PileCount[kUserTurned] == 0 && State().PileCount[kComputerTurned] == 0;
    }
    bool OnShufflePlace(int x, int y) const;

    void UserTurns(bool shuffle);
    void Shuffle();
    // `seat` turns his top card, with its flight.
    void Turn(int seat);
    // The computer (or the partner) is to turn: it answers the user's card or leads the bout.
    void OtherTurns(bool pause);
    // Both cards of the bout lie: the end test, then the comparison.
    void BoutComplete();
    void ThrowOutTies();
    // `seat` is to turn next; a computer turns at once, or after its pause when `pause` says.
    void Next(int seat, bool pause = false);
    void YourMove();

    WarRules rules_;
    // How often each pair of piles has started a bout in this deal (a restored deal starts afresh).
    std::map<std::string, int> boutStarts_;
    bool circling_ = false;
};

void WarEngine::StartDeal()
{
    GameState& state = State();
    dealOver_ = false;
    circling_ = false;
    boutStarts_.clear();
    outbox_.clear();
    state.AuxCounter[kTurnedCounter] = 0;
    // The deal named the player whose top card ranks higher to lead.
    const int leader = state.TurnPlayer == kComputerSeat ? kComputerSeat : kUser;
    state.AuxCounter[kLeaderCounter] = leader;
    Next(leader);
}

void WarEngine::Resume()
{
    if (TakeUpEnded())
        return;
    GameState& state = State();
    if (state.TurnPlayer == kUser) {
        YourMove();
        return;
    }
    // The computer's card that was still to come comes now.
    OtherTurns(false);
}

EngineOutcome WarEngine::Judge() const
{
    if (circling_)
        return {true, kResultDrawn};
    const WarJudgement judgement = JudgeWar(rules_, State());
    return {judgement.over, judgement.result};
}

bool WarEngine::OnShufflePlace(int x, int y) const
{
    const GameState& state = State();
    const int left = state.PileX[kComputerStack][0];
    const int top = state.PileY[kComputerTurned][0];
    return x >= left + kShuffleLeft && x <= left + kShuffleRight && y >= top - kShuffleAbove &&
           y <= top + kShuffleBelow;
}

void WarEngine::UserTurns(bool shuffle)
{
    if (!UserActs())
        return;
    BeforeUserMove();
    // The shuffle is the user's own business at the start of a bout; a network game has none.
    if (shuffle && BoutStarts() && ComputerPlays())
        Shuffle();
    Send(static_cast<int>(WarMove::Turn),
         SlotCardCode(State(), kUserStack, State().PileCount[kUserStack] - 1));
    Turn(kUser);
    if (State().PileCount[kUserTurned] > State().PileCount[kComputerTurned])
        OtherTurns(true);
    else
        BoutComplete();
}

void WarEngine::Shuffle()
{
    ShuffleStack(State(), deps_.rng, [this] {
        deps_.stage.Sound(kShuffleEffect, kNoSound);
        Frame();
        deps_.stage.Pause(kShuffleStepMs);
    });
}

void WarEngine::Turn(int seat)
{
    GameState& state = State();
    const int stack = StackOf(seat);
    const int top = state.PileCount[stack] - 1;
    const int turned = TurnedOf(seat);
    if (BoutStarts())
        state.AuxCounter[kLeaderCounter] = seat;
    FlyFrom(stack, top, PilePoint(state, stack, top), PilePoint(state, turned, state.PileCount[turned]),
            CardEffect(seat));
    TurnTop(state, seat);
    Frame();
}

void WarEngine::OtherTurns(bool pause)
{
    GameState& state = State();
    state.TurnPlayer = kComputerSeat;
    if (!ComputerPlays()) {
        WaitForPartner();
        return;
    }
    if (pause)
        deps_.stage.Pause(kComputerCardMs);
    const bool answer = state.PileCount[kUserTurned] > state.PileCount[kComputerTurned];
    Turn(kComputerSeat);
    if (answer) {
        BoutComplete();
        return;
    }
    // The computer led: the end test, then the user answers.
    state.TurnPlayer = kUser;
    if (!EndIfOver())
        YourMove();
}

void WarEngine::BoutComplete()
{
    GameState& state = State();
    if (EndIfOver())
        return;
    deps_.stage.Pause(kComputerCardMs);
    const int userTop = state.PileCount[kUserTurned] - 1;
    const int computerTop = state.PileCount[kComputerTurned] - 1;
    const int verdict = CompareCards(rules_, PileSlot(state, kUserTurned, userTop),
                                     PileSlot(state, kComputerTurned, computerTop));
    const int leader = state.AuxCounter[kLeaderCounter];
    if (verdict == 0 && rules_.tiesThrownOut) {
        // The other player leads; after the user's lead the computer takes its pause first.
        ThrowOutTies();
        Next(kOtherSeat - leader, leader == kUser);
        return;
    }
    if (verdict == 0) {
        // The cards stay and the bout's leader turns the next card onto them.
        Next(leader);
        return;
    }
    const int winner = verdict > 0 ? kUser : kComputerSeat;
    TakeBout(state, winner, deps_.network);
    Frame();
    // A bout that starts from piles seen twice before goes round in circles.
    std::string key;
    for (const int stack : {kUserStack, kComputerStack}) {
        for (int slot = 0; slot < state.PileCount[stack]; ++slot)
            key.push_back(static_cast<char>(SlotCardCode(state, stack, slot)));
        key.push_back('|');
    }
    key.push_back(static_cast<char>(winner));
    if (++boutStarts_[key] >= kCirclingRepeats) {
        circling_ = true;
        EndIfOver(EndAsk::Circling);
        return;
    }
    Next(winner);
}

void WarEngine::ThrowOutTies()
{
    GameState& state = State();
    deps_.stage.Sound(kThrowOutEffect, kNoSound);
    if (deps_.stage.Recording()) {
        // Each card flies off to a corner beyond the window, chosen at random.
        const int right = 2 * state.PileX[kComputerTurned][0];
        const int bottom = state.PileY[kUserStack][0] + 2 * kCardHeight;
        for (const int pile : {kComputerTurned, kUserTurned}) {
            for (int slot = 0; slot < state.PileCount[pile]; ++slot) {
                const int corner = deps_.rng.Below(4);
                const FlightPoint to{corner % 2 == 0 ? -kCardWidth : right,
                                     corner < 2 ? -kCardHeight : bottom};
                FlyFrom(pile, slot, PilePoint(state, pile, slot), to, kNoSound);
            }
        }
    }
    ThrowOut(state);
    Frame();
}

void WarEngine::Next(int seat, bool pause)
{
    if (seat == kComputerSeat)
        OtherTurns(pause);
    else
        YourMove();
}

void WarEngine::YourMove()
{
    State().TurnPlayer = kUser;
    if (!EndIfOver())
        Caption(kCommentYourMove, kButtonYourMove);
}

bool WarEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    if (!deps_.network || dealOver_ || move.kind != static_cast<int>(WarMove::Turn) ||
        !MayTurn(state, kComputerSeat))
        return false;
    if (move.value != SlotCardCode(state, kComputerStack, state.PileCount[kComputerStack] - 1))
        return false;
    const bool answer = state.PileCount[kUserTurned] > state.PileCount[kComputerTurned];
    Turn(kComputerSeat);
    if (answer) {
        BoutComplete();
        return true;
    }
    state.TurnPlayer = kUser;
    if (!EndIfOver())
        YourMove();
    return true;
}

// ---- The uniform move vocabulary ----

std::vector<Action> WarEngine::LegalActions() const
{
    std::vector<Action> actions;
    if (!UserActs())
        return actions;
    const int top = State().PileCount[kUserStack] - 1;
    actions.push_back({ActionKind::PlayCard, kUserStack, top});
    if (BoutStarts() && ComputerPlays() && top >= 2)
        actions.push_back({ActionKind::PlayCard, kUserStack, top, kShuffleFirst});
    return actions;
}

void WarEngine::Apply(const Action& action)
{
    if (action.kind == ActionKind::PlayCard && action.pile == kUserStack &&
        action.slot == State().PileCount[kUserStack] - 1)
        UserTurns(action.value == kShuffleFirst);
}

std::optional<Action> WarEngine::ComputerChoice(Rng&)
{
    if (!UserActs())
        return std::nullopt;
    return Action{ActionKind::PlayCard, kUserStack, State().PileCount[kUserStack] - 1};
}

}  // namespace

std::unique_ptr<GameEngine> MakeDrunkardEngine(const EngineDeps& deps)
{
    return std::make_unique<WarEngine>(deps, kDrunkardRules);
}

std::unique_ptr<GameEngine> MakePassEngine(const EngineDeps& deps)
{
    return std::make_unique<WarEngine>(deps, kPassRules);
}

}  // namespace karvolint::cards::war
