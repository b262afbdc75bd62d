/*
 * Drives a deal of 31. The user takes a row card by a click on the selected place or through
 * Apply. The computer then takes a random remaining card after a pause, or, in a network game, the
 * partner's card arrives through NetReceived. Each take moves the card to the end of the taker's
 * hand and sets that player's PlayerScore to the new hand sum. DealOver and Outcome judge both
 * hands afresh on every call and keep no flag, so a restored position that is already decided
 * counts as over.
 */
#include "core/games/cards/thirty_one/engine.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/games/cards/thirty_one/rules.h"
#include "core/games/cards/two_hand_engine.h"
#include "core/games/pile_set.h"
#include "core/persist/statistics.h"
#include "core/table/captions.h"
#include "core/table/card_names.h"
#include "core/table/hand_flight.h"

namespace karvolint::cards::thirty_one {

namespace {

class ThirtyOneEngine final : public TwoHandEngine {
public:
    explicit ThirtyOneEngine(const EngineDeps& deps) : TwoHandEngine(deps) {}

    void StartDeal() override;
    void Resume() override;
    void PointerRelease(const PointerEvent& event, int) override
    {
        // Only a left release takes a card, and it takes the selected place of the row; the hit
        // argument is ignored.
        if (event.button == PointerButton::Left && State().SelectedPile == kRow)
            UserTakes(State().SelectedSlot);
    }
    bool DealOver() const override { return JudgeThirtyOne(State()).over; }
    EngineOutcome Outcome() const override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    bool NetReceived(NetMove move) override;
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override { return PileSet({kUserHand, kComputerHand, kRow}); }

private:
    bool UserActs() const { return !DealOver() && State().TurnPlayer == kUser; }

    void UserTakes(int place);
    // Moves the card at `place` of the row to the end of `player`'s hand, face up, with its flight.
    void Take(int player, int place);
    // The computer's card after the user's (or, in a network game, the wait for the partner's).
    void ComputerTurn();
    void BackToUser();
};

void ThirtyOneEngine::StartDeal()
{
    GameState& state = State();
    // Drops moves still queued from an earlier deal.
    outbox_.clear();
    // Starts PlayerScore from the hands as they are, so scores and sums agree, as CheckPosition
    // requires.
    state.PlayerScore[kUser] = HandSum(state, kUser);
    state.PlayerScore[kComputer] = HandSum(state, kComputer);
    // The turn comes from the deal: DealThirtyOne keeps the computer's turn when it already had
    // it.
    if (state.TurnPlayer == kComputer)
        ComputerTurn();
    else
        BackToUser();
}

void ThirtyOneEngine::Resume()
{
    GameState& state = State();
    if (DealOver())
        return;
    // With the partner to move, only the wait caption shows; the partner's card comes later
    // through NetReceived.
    if (state.TurnPlayer == kComputer && !ComputerPlays()) {
        Caption(kCommentWaitPartner);
        return;
    }
    // A position saved while the computer was about to take its card is taken up at the user's turn.
    BackToUser();
}

EngineOutcome ThirtyOneEngine::Outcome() const
{
    const ThirtyOneJudgement judgement = JudgeThirtyOne(State());
    return {judgement.over, judgement.result};
}

void ThirtyOneEngine::UserTakes(int place)
{
    // A click out of turn, or on a place already emptied, changes nothing.
    if (!UserActs() || !MayTake(State(), place))
        return;
    BeforeUserMove();
    // The card code is read before Take empties the place.
    Send(SlotCardCode(State(), kRow, place), static_cast<int>(ThirtyOneMove::Take));
    Take(kUser, place);
    // When the user's card ends the deal, the computer does not move.
    if (!EndIfOver())
        ComputerTurn();
}

void ThirtyOneEngine::Take(int player, int place)
{
    GameState& state = State();
    const int hand = HandOf(player);
    // The new card goes to the slot just past the hand's count, at the end of the packed hand.
    const int slot = state.PileCount[static_cast<std::size_t>(hand)];
    if (!MayTake(state, place) || slot >= kSlots)
        return;
    if (deps_.stage.Recording()) {
        const int image = SlotImageIndex(state, kRow, place, deps_.settings.DeckStyle);
        // The hand's spread is the one it takes with the new card.
        ++PileCountOf(state, hand);
        const FlightPoint to = HandPoint(state, deps_.layout, hand, player == kUser, slot);
        --PileCountOf(state, hand);
        FlyCard(deps_.stage, deps_.settings,
                {image, kRow, place, PilePoint(state, kRow, place), to,
                 player == kUser ? kEffectUserCard : kEffectComputerCard});
    }
    PileSlot(state, hand, slot) = PileSlot(state, kRow, place);
    // Only this place is emptied and the other row cards do not shift. Taking place 5 leaves
    // places 6 to 19 at their indexes.
    PileSlot(state, kRow, place) = CardSlot{};
    ++PileCountOf(state, hand);
    --PileCountOf(state, kRow);
    state.PlayerScore[static_cast<std::size_t>(player)] = HandSum(state, player);
    Frame();
}

void ThirtyOneEngine::ComputerTurn()
{
    // The turn is set first, so a network wait, or a position saved now, shows the computer to
    // move.
    State().TurnPlayer = kComputer;
    if (!ComputerPlays()) {
        Caption(kCommentWaitPartner);
        return;
    }
    deps_.stage.Pause(kComputerCardMs);
    Take(kComputer, ComputerPlace(State(), deps_.rng));
    // The computer's take is judged through BackToUser, which checks for the end before the user's
    // caption.
    BackToUser();
}

void ThirtyOneEngine::BackToUser()
{
    State().TurnPlayer = kUser;
    // The user's caption shows only when neither hand has decided the deal.
    if (!EndIfOver())
        Caption(kCommentYourMove);
}

bool ThirtyOneEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    // Rejects moves outside a network game, after the end, out of turn, of another kind, or with a
    // code outside the pack.
    if (!deps_.network || DealOver() || state.TurnPlayer != kComputer ||
        move.kind != static_cast<int>(ThirtyOneMove::Take) || move.value < 0 || move.value >= kDeckSize)
        return false;
    // Looks for the row place that holds the sent code. A code that is already taken or put aside
    // matches nothing and returns false.
    for (int place = 0; place < kRowPlaces; ++place) {
        if (MayTake(state, place) && SlotCardCode(state, kRow, place) == move.value) {
            Take(kComputer, place);
            BackToUser();
            return true;
        }
    }
    return false;
}

// ---- The uniform move vocabulary ----

std::vector<Action> ThirtyOneEngine::LegalActions() const
{
    std::vector<Action> actions;
    // Actions exist only on the user's turn: one ClickTable per row place that still holds a card,
    // so after three takes there are 17.
    if (!UserActs())
        return actions;
    for (int place = 0; place < kRowPlaces; ++place) {
        if (MayTake(State(), place))
            actions.push_back({ActionKind::ClickTable, kRow, place});
    }
    return actions;
}

void ThirtyOneEngine::Apply(const Action& action)
{
    // Actions of any other kind, or on another pile, are ignored.
    if (action.kind == ActionKind::ClickTable && action.pile == kRow)
        UserTakes(action.slot);
}

std::optional<Action> ThirtyOneEngine::ComputerChoice(Rng& rng)
{
    // Picks for the user's seat by the same uniform rule the computer uses.
    if (!UserActs())
        return std::nullopt;
    const int place = ComputerPlace(State(), rng);
    if (place == kNoSlot)
        return std::nullopt;
    return Action{ActionKind::ClickTable, kRow, place};
}

std::string ThirtyOneEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of 31";
    std::uint64_t seen = 0;
    int cards = 0;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        // Only the two hands, the row and the put-aside pile may hold cards.
        const bool cardPile = pile == kUserHand || pile == kComputerHand || pile == kRow || pile == kPutAside;
        if (!cardPile && count != 0)
            return "pile " + std::to_string(pile) + " holds cards in 31";
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        // The row is not packed, because taken places stay empty. Every other pile must be packed.
        const bool packed = pile != kRow;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!SlotPresent(state, pile, slot))
                continue;
            if (packed && slot >= count)
                return "pile " + std::to_string(pile) + " has a card beyond its count";
            if (pile == kRow && slot >= kRowPlaces)
                return "the row has a card beyond its twenty places";
            // Ranks up to kHighestRank belong in the hands or the row; higher ranks belong only in
            // the put-aside pile.
            const bool low = SlotRank(state, pile, slot) <= kHighestRank;
            if (low != (pile != kPutAside))
                return "card " + CardName(PileSlot(state, pile, slot)) + " lies in the wrong pile";
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, pile, slot);
            if ((seen & bit) != 0)
                return "card " + CardName(PileSlot(state, pile, slot)) + " lies twice";
            seen |= bit;
            ++cards;
        }
    }
    // All kDeckSize cards of the pack must be found exactly once.
    if (cards != kDeckSize)
        return std::to_string(cards) + " cards where " + std::to_string(kDeckSize) + " were dealt";
    for (int player : {kUser, kComputer}) {
        if (state.PlayerScore[static_cast<std::size_t>(player)] != HandSum(state, player))
            return "the sum of a hand differs from its points";
    }
    // The players take in turn, so the hands differ by at most one card.
    const int taken = state.PileCount[kUserHand] - state.PileCount[kComputerHand];
    if (taken < -1 || taken > 1)
        return "the hands differ by " + std::to_string(taken) + " cards";
    // The deal ends at the first hand that reaches 31, so both hands cannot be there.
    if (HandSum(state, kUser) >= kWinningSum && HandSum(state, kComputer) >= kWinningSum)
        return "both hands have reached 31";
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeThirtyOneEngine(const EngineDeps& deps)
{
    return std::make_unique<ThirtyOneEngine>(deps);
}

}  // namespace karvolint::cards::thirty_one
