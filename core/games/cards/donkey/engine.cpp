/*
 * Runs a Donkey deal on TwoSeatEngine. A user click, the computer's random choice and a partner's
 * network move all end in Pass. Pass lays a card on an empty table place or gives one and takes
 * the table card, then sorts and marks both hands, redraws and runs the end test. ToSeat hands
 * over the turn: to a caption for the user, to OtherMoves when the computer plays, or to waiting
 * when a partner sits there.
 */
#include "core/games/cards/donkey/engine.h"

#include "core/games/cards/donkey/donkey_rules.h"
#include "core/games/cards/small/two_seat_engine.h"
#include "core/games/pile_set.h"
#include "core/persist/statistics.h"

namespace karvolint::cards::donkey {

namespace {

constexpr int kComputerSeat = kOtherSeat;

// Builds on TwoSeatEngine for flights, frames, sends and the end test, and leaves every rule to
// donkey_rules.
class DonkeyEngine final : public TwoSeatEngine {
public:
    using TwoSeatEngine::TwoSeatEngine;

    void StartDeal() override;
    void Resume() override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    bool NetReceived(NetMove move) override;
    std::string CheckPosition() const override { return CheckDonkeyPosition(State()); }
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({kUserHand, kComputerHand, kTablePile});
    }

private:
    EngineOutcome Judge() const override
    {
        const DonkeyJudgement judgement = JudgeDonkey(State());
        return {judgement.over, judgement.result};
    }
    bool UserActs() const { return !dealOver_ && State().TurnPlayer == kUser; }
    // Decides which of the two moves a pass makes.
    bool TableEmpty() const { return State().PileCount[kTablePile] == 0; }

    void UserPlays(int slot) override;
    // `seat` passes the card of `slot`: onto the empty table place, or to the other hand in return
    // for the table card. Then the hands are sorted and marked again and the end test runs.
    bool Pass(int seat, int slot);
    // The computer's (or the partner's) move.
    void OtherMoves();
    void ToSeat(int seat);
    void SortAndMarkHands() { SortAndMark(State(), SortOptionsFrom(deps_.settings)); }
};

void DonkeyEngine::StartDeal()
{
    dealOver_ = false;
    outbox_.clear();
    // Sorting and marking come before the first frame, so the dealt hands show already ordered
    // with their fours marked.
    SortAndMarkHands();
    Frame();
    // The user lays first; in a network game the deal may name the partner.
    ToSeat(!ComputerPlays() && State().TurnPlayer == kComputerSeat ? kComputerSeat : kUser);
}

void DonkeyEngine::Resume()
{
    if (TakeUpEnded())
        return;
    if (State().TurnPlayer == kComputerSeat) {
        OtherMoves();
        return;
    }
    ToSeat(kUser);
}

void DonkeyEngine::UserPlays(int slot)
{
    // Clicks out of turn, after the end, or on a marked or empty place do nothing.
    if (!UserActs() || !MayPass(State(), kUser, slot))
        return;
    BeforeUserMove();
    // The card code is read and sent before Pass moves the card, while the slot still holds it.
    Send(static_cast<int>(DonkeyMove::Pass), SlotCardCode(State(), kUserHand, slot));
    // False means the deal goes on, so the turn moves to the seat Pass named.
    if (!Pass(kUser, slot))
        ToSeat(State().TurnPlayer);
}

bool DonkeyEngine::Pass(int seat, int slot)
{
    GameState& state = State();
    const int hand = HandOf(seat);
    const bool user = seat == kUser;
    if (TableEmpty()) {
        // With an empty table, the card flies to the table place and the turn goes to the other
        // seat.
        FlyFrom(hand, slot, HandPoint(state, deps_.layout, hand, user, slot), PilePoint(state, kTablePile, 0),
                CardEffect(seat), user);
        LayOnTable(state, seat, slot);
        state.TurnPlayer = kOtherSeat - seat;
    } else {
        const int other = HandOf(kOtherSeat - seat);
        // The card flies to the place just past the other hand's last card, which is where
        // GiveAndTake puts it.
        FlyFrom(hand, slot, HandPoint(state, deps_.layout, hand, user, slot),
                HandPoint(state, deps_.layout, other, !user, state.PileCount[other]), CardEffect(seat),
                false);
        GiveAndTake(state, seat, slot);
        Frame();
        // The pause keeps the finished exchange on screen before the hands are sorted again.
        deps_.stage.Pause(kTakeMs);
        // The table card goes back to the player who laid it, who moves next.
        state.TurnPlayer = kOtherSeat - seat;
    }
    // Sorting can move cards between slots, so marks are set afresh after every pass.
    SortAndMarkHands();
    Frame();
    // True when the deal has ended, which tells callers not to hand over the turn.
    return EndIfOver();
}

void DonkeyEngine::OtherMoves()
{
    // Without a computer player, the seat waits for the partner's move.
    if (!ComputerPlays()) {
        ToSeat(kComputerSeat);
        return;
    }
    // Every unmarked card is equally likely, since Below answers below the number of choices.
    const int slot = ComputerCardSlot(State(), kComputerSeat, [this](int n) { return deps_.rng.Below(n); });
    if (slot == kNoSlot || !Pass(kComputerSeat, slot))
        ToSeat(State().TurnPlayer);
}

void DonkeyEngine::ToSeat(int seat)
{
    State().TurnPlayer = seat;
    if (seat == kComputerSeat) {
        if (!ComputerPlays())
            WaitForPartner();
        else
            OtherMoves();
        return;
    }
    Caption(kCommentYourMove, kButtonYourMove);
}

bool DonkeyEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    // Moves are refused outside a network game, after the end, when of another kind, or when the
    // value lies outside the deck.
    if (!deps_.network || dealOver_ || move.kind != static_cast<int>(DonkeyMove::Pass) || move.value < 0 ||
        move.value >= kDeckSize)
        return false;
    int slot = kNoSlot;
    // The loop stops at the first slot holding the sent card. If none holds it, slot stays kNoSlot
    // and MayPass refuses it.
    for (int i = 0; i < state.PileCount[kComputerHand] && slot == kNoSlot; ++i)
        slot = SlotCardCode(state, kComputerHand, i) == move.value ? i : kNoSlot;
    if (!MayPass(state, kComputerSeat, slot))
        return false;
    if (!Pass(kComputerSeat, slot))
        ToSeat(state.TurnPlayer);
    return true;
}

// ---- The uniform move vocabulary ----

std::vector<Action> DonkeyEngine::LegalActions() const
{
    // One PlayCard for each place of the user's hand that MayPass allows.
    return HandActions(kUserHand, [this](int slot) { return MayPass(State(), kUser, slot); });
}

void DonkeyEngine::Apply(const Action& action)
{
    // Other action kinds and piles are ignored, and UserPlays checks legality again.
    if (action.kind == ActionKind::PlayCard && action.pile == kUserHand)
        UserPlays(action.slot);
}

std::optional<Action> DonkeyEngine::ComputerChoice(Rng& rng)
{
    if (!UserActs())
        return std::nullopt;
    // The computer's random choice is applied to the user's seat, drawn from the rng passed in.
    const int slot = ComputerCardSlot(State(), kUser, [&rng](int n) { return rng.Below(n); });
    return Action{ActionKind::PlayCard, kUserHand, slot};
}

}  // namespace

std::unique_ptr<GameEngine> MakeDonkeyEngine(const EngineDeps& deps)
{
    return std::make_unique<DonkeyEngine>(deps);
}

}  // namespace karvolint::cards::donkey
