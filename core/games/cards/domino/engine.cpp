/*
 * Runs a deal of Domino for the user, the computer or a network partner in the computer's seat.
 * The user's card clicks and the one button go through UserPlays and PressButton; ComputerTurn
 * lays and draws for the computer until it can do neither, and BackToUser then hands the turn
 * back. TurnPlayer in the state says whose turn it is, and every move ends with EndIfOver, so the
 * deal stops as soon as JudgeDomino calls it over. Each laid card also goes onto the played pile,
 * which CheckPosition requires to match the line slot by slot.
 */
#include "core/games/cards/domino/engine.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/games/cards/domino/rules.h"
#include "core/games/cards/two_hand_engine.h"
#include "core/games/pile_set.h"
#include "core/persist/statistics.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"
#include "core/table/card_names.h"
#include "core/table/hand_flight.h"
#include "core/table/sort.h"

namespace karvolint::cards::domino {

namespace {

// A computer's turn ends after this many steps at the most; the talon and the hands are far smaller.
constexpr int kMostComputerSteps = 2 * kDeckSize;

class DominoEngine final : public HandPlayEngine {
public:
    explicit DominoEngine(const EngineDeps& deps) : HandPlayEngine(deps) {}

    void StartDeal() override;
    void Resume() override;
    void PressButton() override;
    bool DealOver() const override { return JudgeDomino(State()).over; }
    EngineOutcome Outcome() const override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    bool NetReceived(NetMove move) override;
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({kUserHand, kComputerHand, kTalon, kLine});
    }

private:
    bool UserActs() const { return !DealOver() && State().TurnPlayer == kUser; }

    void UserPlays(int slot) override;
    // Lays `player`'s hand slot at the end of the line (and its copy on the played cards).
    void Lay(int player, int slot);
    // Moves the talon's top card into `player`'s hand.
    void Draw(int player);
    // The computer's turn: it lays, draws and passes by the same checks as the user.
    void ComputerTurn();
    // The turn comes to the user (after the computer's pass or the partner's).
    void BackToUser();
    void UserCaption();
    void Send(int value, DominoMove kind) { TwoHandEngine::Send(value, static_cast<int>(kind)); }
};

void DominoEngine::StartDeal()
{
    GameState& state = State();
    // outbox_ is emptied so that nothing from an earlier deal is sent along with this deal's
    // moves.
    outbox_.clear();
    SetDrewThisTurn(state, false);
    // TurnPlayer, already set when the deal starts, decides who opens the deal.
    if (state.TurnPlayer == kComputer)
        ComputerTurn();
    else
        BackToUser();
}

void DominoEngine::Resume()
{
    if (DealOver())
        return;
    if (State().TurnPlayer == kComputer) {
        // When ComputerPlays is false, the computer's seat is not played here, so the engine shows
        // the waiting caption and waits for moves to arrive through NetReceived.
        if (!ComputerPlays()) {
            Caption(kCommentWaitPartner, kButtonWaitPartner);
            return;
        }
        // A position saved while the computer was about to play is taken up at the user's turn.
        BackToUser();
        return;
    }
    UserCaption();
}

EngineOutcome DominoEngine::Outcome() const
{
    const DominoJudgement judgement = JudgeDomino(State());
    return {judgement.over, judgement.result};
}

void DominoEngine::UserPlays(int slot)
{
    if (!UserActs() || !MayLay(State(), kUser, slot))
        return;
    BeforeUserMove();
    // The card's code is read before Lay takes it out of the hand, because afterwards the slot no
    // longer holds that card.
    Send(SlotCardCode(State(), kUserHand, slot), DominoMove::Lay);
    Lay(kUser, slot);
    // The turn stays with the user after a lay; it passes to the other side only when the user
    // passes.
    if (!EndIfOver())
        UserCaption();
}

void DominoEngine::PressButton()
{
    if (!UserActs())
        return;
    GameState& state = State();
    // Drawing comes before passing, so the one button passes only once drawing is no longer
    // allowed, as the label chosen in UserCaption shows.
    if (MayDraw(state, kUser)) {
        BeforeUserMove();
        Send(kNetButton, DominoMove::Draw);
        Draw(kUser);
        if (!EndIfOver())
            UserCaption();
        return;
    }
    if (!MayPass(state, kUser))
        return;
    BeforeUserMove();
    Send(kNetButton, DominoMove::Pass);
    ComputerTurn();
}

void DominoEngine::Lay(int player, int slot)
{
    GameState& state = State();
    const int hand = HandOf(player);
    // The line's count before the lay is the slot the card goes to: with three cards in slots 0 to
    // 2, the new one lands in slot 3.
    const int line = state.PileCount[kLine];
    // The flight is animated only while the stage is recording; the state changes below happen
    // either way.
    if (deps_.stage.Recording()) {
        const int image = SlotImageIndex(state, hand, slot, deps_.settings.DeckStyle);
        FlyCard(deps_.stage, deps_.settings,
                {image, hand, slot, HandPoint(state, deps_.layout, hand, player == kUser, slot),
                 PilePoint(state, kLine, line), player == kUser ? kEffectUserCard : kEffectComputerCard});
    }
    const CardSlot card = PileSlot(state, hand, slot);
    PileSlot(state, kLine, line) = card;
    ++PileCountOf(state, kLine);
    const int played = state.PileCount[kPlayed];
    // The copy on the played pile stops at kSlots cards; CheckPosition then reports that the
    // played cards do not copy the line.
    if (played < kSlots) {
        PileSlot(state, kPlayed, played) = card;
        ++PileCountOf(state, kPlayed);
    }
    // The card is taken out of the hand only after both copies have been made from its slot.
    TakeOutOfHand(state, hand, slot);
    SetDrewThisTurn(state, false);
    Frame();
}

void DominoEngine::Draw(int player)
{
    GameState& state = State();
    const int hand = HandOf(player);
    DrawTalonTop(deps_, hand, player == kUser);
    // The hand is sorted again after each draw, so the slots can change between draws.
    SortHand(state, hand, SortOptionsFrom(deps_.settings));
    SetDrewThisTurn(state, true);
    Frame();
}

void DominoEngine::ComputerTurn()
{
    GameState& state = State();
    // The turn is set to the computer first, so that a partner's moves are accepted by NetReceived
    // while this turn waits.
    state.TurnPlayer = kComputer;
    SetDrewThisTurn(state, false);
    if (!ComputerPlays()) {
        Caption(kCommentWaitPartner, kButtonWaitPartner);
        return;
    }
    // Each step lays the computer's chosen card if it has one, and draws otherwise; when it can do
    // neither, it passes by breaking out of the loop.
    for (int step = 0; step < kMostComputerSteps; ++step) {
        // The end is checked before every step, so a deal decided by the user's last move stops
        // here at once.
        if (EndIfOver())
            return;
        if (const int slot = ComputerCardSlot(state, kComputer); slot != kNoSlot) {
            deps_.stage.Pause(kComputerCardMs);
            Lay(kComputer, slot);
        } else if (MayDraw(state, kComputer)) {
            deps_.stage.Pause(kComputerCardMs);
            Draw(kComputer);
        } else {
            break;
        }
    }
    // This call is also reached when the step limit runs out, so the turn always comes back to the
    // user.
    BackToUser();
}

void DominoEngine::BackToUser()
{
    State().TurnPlayer = kUser;
    SetDrewThisTurn(State(), false);
    if (!EndIfOver())
        UserCaption();
}

void DominoEngine::UserCaption()
{
    const GameState& state = State();
    int button = kButtonPass;
    // The label tells the user what the button will do: a playable card in hand means a move is
    // possible, otherwise the button draws or passes.
    if (HoldsPlayable(state, kUser))
        button = kButtonYourMove;
    else if (MayDraw(state, kUser))
        button = kButtonDraw;
    Caption(kCommentYourMove, button);
}

bool DominoEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    // A partner's move counts only in a network game, while the deal is still running and the
    // computer's seat has the turn; otherwise it is refused with false.
    if (!deps_.network || DealOver() || state.TurnPlayer != kComputer)
        return false;
    switch (static_cast<DominoMove>(move.kind)) {
        case DominoMove::Lay: {
            // A code outside the deck is refused before the computer's hand is searched.
            if (move.value < 0 || move.value >= kDeckSize)
                return false;
            // The partner's card is found by its code in the computer's hand; a code that no slot
            // holds, or a card that may not be laid, is refused.
            for (int slot = 0; slot < state.PileCount[kComputerHand]; ++slot) {
                if (SlotCardCode(state, kComputerHand, slot) == move.value) {
                    if (!MayLay(state, kComputer, slot))
                        return false;
                    Lay(kComputer, slot);
                    // After the partner lays or draws, the turn stays with the partner; only the
                    // pass in DominoMove::Pass hands it back.
                    EndIfOver();
                    return true;
                }
            }
            return false;
        }
        case DominoMove::Draw:
            if (move.value != kNetButton || !MayDraw(state, kComputer))
                return false;
            Draw(kComputer);
            EndIfOver();
            return true;
        case DominoMove::Pass:
            if (move.value != kNetButton || !MayPass(state, kComputer))
                return false;
            BackToUser();
            return true;
    }
    return false;
}

// ---- The uniform move vocabulary ----

std::vector<Action> DominoEngine::LegalActions() const
{
    std::vector<Action> actions;
    if (!UserActs())
        return actions;
    const GameState& state = State();
    for (int slot = 0; slot < state.PileCount[kUserHand]; ++slot) {
        if (MayLay(state, kUser, slot))
            actions.push_back({ActionKind::PlayCard, kUserHand, slot});
    }
    // Drawing and passing share one button, so the list holds a single PressButton action when
    // either move is allowed.
    if (MayDraw(state, kUser) || MayPass(state, kUser))
        actions.push_back({ActionKind::PressButton});
    return actions;
}

void DominoEngine::Apply(const Action& action)
{
    // Card actions on any pile other than the user's hand are ignored.
    if (action.kind == ActionKind::PlayCard && action.pile == kUserHand)
        UserPlays(action.slot);
    else if (action.kind == ActionKind::PressButton)
        PressButton();
}

std::optional<Action> DominoEngine::ComputerChoice(Rng&)
{
    if (!UserActs())
        return std::nullopt;
    // The user's seat is played with the computer's own choice of card; with no card to lay, the
    // button is pressed, which then draws or passes.
    const int slot = ComputerCardSlot(State(), kUser);
    if (slot != kNoSlot)
        return Action{ActionKind::PlayCard, kUserHand, slot};
    return Action{ActionKind::PressButton};
}

std::string DominoEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Domino";
    // BoutResult may only hold 0 or 1, the mark of whether the deal ended drawn.
    if (state.BoutResult != 0 && state.BoutResult != 1)
        return "BoutResult " + std::to_string(state.BoutResult) + " is no mark of a draw";
    // Every card of the deck must be in the hands, the talon or the line; the played pile is
    // checked as a copy of those cards.
    if (std::string problem =
            CheckCardCensus(state, {kUserHand, kComputerHand, kTalon, kLine}, {kPlayed}, kDeckSize, "Domino");
        !problem.empty())
        return problem;
    const int line = state.PileCount[kLine];
    // The line always holds at least one card, and the played pile must hold exactly as many.
    if (line < 1 || state.PileCount[kPlayed] != line)
        return "the played cards do not copy the line";
    for (int slot = 0; slot < line; ++slot) {
        if (!SameCard(PileSlot(state, kLine, slot), PileSlot(state, kPlayed, slot)))
            return "the played cards do not copy the line at slot " + std::to_string(slot);
        // Each card in the line must touch the rank of the card before it.
        if (slot > 0 && !RanksTouch(SlotRank(state, kLine, slot), SlotRank(state, kLine, slot - 1)))
            return "card " + CardName(PileSlot(state, kLine, slot)) + " does not fit the line";
    }
    return {};
}

}  // namespace

// The engine works on the state and the services passed in through deps.
std::unique_ptr<GameEngine> MakeDominoEngine(const EngineDeps& deps)
{
    return std::make_unique<DominoEngine>(deps);
}

}  // namespace karvolint::cards::domino
