/*
 * Drives Nine through TwoSeatEngine. A card the user plays is sent to the partner and laid on its
 * suit's row. The computer's or partner's turn follows, and then the turn returns to the user. The
 * computer answers after a pause with ComputerCardSlot's choice, or passes when it has none. A
 * partner's moves arrive in NetReceived and are checked with the same MayPlay. TurnPlayer and
 * dealOver_ gate every user action, and FirstBoutDone records whether the nine of diamonds is
 * down.
 */
#include "core/games/cards/nine/engine.h"

#include <algorithm>

#include "core/games/cards/nine/nine_rules.h"
#include "core/games/cards/small/two_seat_engine.h"
#include "core/games/pile_set.h"
#include "core/persist/statistics.h"

namespace karvolint::nine {

namespace {

using cards::kButtonPass;
using cards::kCommentYourMove;
using cards::kComputerCardMs;
// The whole pack is dealt, so the census expects exactly this many cards across the hands and
// rows.
constexpr int kDealtCards = 36;
constexpr int kComputerSeat = cards::kOtherSeat;

int HandOf(int seat)
{
    return seat == kUser ? kUserHand : kComputerHand;
}

class NineEngine final : public cards::TwoSeatEngine {
public:
    using TwoSeatEngine::TwoSeatEngine;

    void StartDeal() override;
    void Resume() override;
    void PressButton() override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    bool NetReceived(NetMove move) override;
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({kUserHand, kComputerHand, RowOf(0), RowOf(1), RowOf(2), RowOf(3)});
    }

private:
    EngineOutcome Judge() const override;
    bool UserActs() const { return !dealOver_ && State().TurnPlayer == kUser; }

    void UserPlays(int slot) override;
    // Lays `seat`'s card with its flight.
    void Play(int seat, int slot);
    // The computer's (or the partner's) turn after the user's move.
    void OtherTurn();
    void BackToUser();
};

void NineEngine::StartDeal()
{
    GameState& state = State();
    dealOver_ = false;
    outbox_.clear();
    state.FirstBoutDone = 0;
    // When the computer's seat begins, it opens before the user's first turn. In a network game
    // the deal waits for the partner instead.
    if (state.TurnPlayer == kComputerSeat) {
        // The holder of the nine of diamonds opens; a computer opens at once.
        if (!ComputerPlays()) {
            WaitForPartner();
            return;
        }
        Play(kComputerSeat, ComputerCardSlot(state, kComputerHand));
    }
    BackToUser();
}

void NineEngine::Resume()
{
    if (TakeUpEnded())
        return;
    // On the partner's turn in a network game nothing happens until the partner's move arrives.
    if (State().TurnPlayer != kUser && !ComputerPlays()) {
        WaitForPartner();
        return;
    }
    // A position saved while the computer was about to answer is taken up at the user's turn; the
    // computer opens first if the deal had not begun.
    if (State().TurnPlayer != kUser && State().FirstBoutDone == 0) {
        StartDeal();
        return;
    }
    BackToUser();
}

EngineOutcome NineEngine::Judge() const
{
    if (State().PileCount[kUserHand] == 0)
        return {true, kResultWon};
    if (State().PileCount[kComputerHand] == 0)
        return {true, kResultLost};
    return {};
}

void NineEngine::UserPlays(int slot)
{
    // MayPlay is checked before anything is sent, so an illegal click leaves both the state and
    // the partner untouched.
    if (!UserActs() || !MayPlay(State(), kUserHand, slot))
        return;
    BeforeUserMove();
    // The card code is read before Play moves the card to its row.
    Send(static_cast<int>(NineMove::Play), SlotCardCode(State(), kUserHand, slot));
    Play(kUser, slot);
    // The computer answers only when the user's card did not end the deal.
    if (!EndIfOver())
        OtherTurn();
}

void NineEngine::PressButton()
{
    // The pass is there only for a user without a card to play.
    if (!UserActs() || HandCanPlay(State(), kUserHand))
        return;
    BeforeUserMove();
    Send(static_cast<int>(NineMove::Pass), 0);
    OtherTurn();
}

void NineEngine::Play(int seat, int slot)
{
    GameState& state = State();
    const int hand = HandOf(seat);
    const CardSlot card = PileSlot(state, hand, slot);
    // The target row and place both follow from the card itself, so the flight lands where
    // PlayToRow puts it.
    FlyFrom(hand, slot, HandPoint(state, deps_.layout, hand, seat == kUser, slot),
            PilePoint(state, RowOf(card.suit), PlaceOf(card)), cards::CardEffect(seat));
    PlayToRow(state, hand, slot);
    Frame();
}

void NineEngine::OtherTurn()
{
    // The turn is handed to the computer seat first, so a partner wait happens on the partner's
    // turn.
    State().TurnPlayer = kComputerSeat;
    if (!ComputerPlays()) {
        WaitForPartner();
        return;
    }
    deps_.stage.Pause(kComputerCardMs);
    // With no playable card the computer passes silently, and the turn goes back to the user.
    if (const int slot = ComputerCardSlot(State(), kComputerHand); slot != kNoSlot) {
        Play(kComputerSeat, slot);
        if (EndIfOver())
            return;
    }
    BackToUser();
}

void NineEngine::BackToUser()
{
    State().TurnPlayer = kUser;
    // The pass caption shows on every user turn; PressButton itself refuses the pass while the
    // user holds a playable card.
    if (!EndIfOver())
        Caption(kCommentYourMove, kButtonPass);
}

bool NineEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    // Partner moves are accepted only in a network game, during a live deal and on the partner's
    // turn.
    if (!deps_.network || dealOver_ || state.TurnPlayer != kComputerSeat)
        return false;
    switch (static_cast<NineMove>(move.kind)) {
        case NineMove::Play: {
            // The code must lie within the pack before it is looked up in the partner's hand.
            if (move.value < 0 || move.value >= kDeckSize)
                return false;
            int slot = kNoSlot;
            // slot stays kNoSlot when the partner's hand lacks that card.
            for (int i = 0; i < state.PileCount[kComputerHand] && slot == kNoSlot; ++i)
                slot = SlotCardCode(state, kComputerHand, i) == move.value ? i : kNoSlot;
            if (!MayPlay(state, kComputerHand, slot))
                return false;
            Play(kComputerSeat, slot);
            if (!EndIfOver())
                BackToUser();
            return true;
        }
        case NineMove::Pass:
            // A partner's pass is taken only with value 0, and only when his hand has nothing to
            // play.
            if (move.value != 0 || HandCanPlay(state, kComputerHand))
                return false;
            BackToUser();
            return true;
    }
    return false;
}

// ---- The uniform move vocabulary ----

std::vector<Action> NineEngine::LegalActions() const
{
    if (!UserActs())
        return {};
    std::vector<Action> actions =
        HandActions(kUserHand, [this](int slot) { return MayPlay(State(), kUserHand, slot); });
    // The pass is there only for a user without a card to play.
    if (actions.empty())
        actions.push_back({ActionKind::PressButton});
    return actions;
}

void NineEngine::Apply(const Action& action)
{
    if (action.kind == ActionKind::PlayCard && action.pile == kUserHand)
        UserPlays(action.slot);
    else if (action.kind == ActionKind::PressButton)
        PressButton();
}

std::optional<Action> NineEngine::ComputerChoice(Rng&)
{
    if (!UserActs())
        return std::nullopt;
    // The computer's own card choice is applied to the user's hand; with no slot it presses the
    // pass button.
    const int slot = ComputerCardSlot(State(), kUserHand);
    if (slot == kNoSlot)
        return Action{ActionKind::PressButton};
    return Action{ActionKind::PlayCard, kUserHand, slot};
}

std::string NineEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputerSeat)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Nine";
    std::string problem = cards::CheckCardCensus(state,
                                                 {{kUserHand, true},
                                                  {kComputerHand, true},
                                                  {RowOf(0), false},
                                                  {RowOf(1), false},
                                                  {RowOf(2), false},
                                                  {RowOf(3), false}},
                                                 kDealtCards);
    if (!problem.empty())
        return problem;
    // Each row holds its own suit at the cards' own places, in one run through its nine.
    for (int suit = 0; suit < kSuits; ++suit) {
        const int row = RowOf(suit);
        // low starts past every place and high below every place, so an empty row leaves high at
        // -1 and skips the run check.
        int low = kRowPlaces;
        int high = -1;
        for (int place = 0; place < kSlots; ++place) {
            if (!SlotPresent(state, row, place))
                continue;
            const CardSlot& card = PileSlot(state, row, place);
            if (card.suit != suit || PlaceOf(card) != place)
                return "row " + std::to_string(row) + " holds a card out of its place";
            low = std::min(low, place);
            high = std::max(high, place);
        }
        // A row must reach across the nine's place with no gap: high - low + 1 must equal the
        // count. Cards at places 3, 4 and 5 with a count of 3 pass; places 3 and 5 with a count of
        // 2 span 3 and fail.
        if (high >= 0 && (low > kNinePlace || high < kNinePlace || high - low + 1 != state.PileCount[row]))
            return "row " + std::to_string(row) + " is not one run through its nine";
    }
    // FirstBoutDone must be 1 exactly when the nine of diamonds lies in its row.
    const bool opened = SlotPresent(state, RowOf(kSuitDiamonds), kNinePlace);
    if (opened != (state.FirstBoutDone == 1))
        return "the opening flag disagrees with the nine of diamonds";
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeNineEngine(const EngineDeps& deps)
{
    return std::make_unique<NineEngine>(deps);
}

}  // namespace karvolint::nine
