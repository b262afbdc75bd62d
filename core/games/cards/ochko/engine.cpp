/*
 * Runs one deal of Ochko as a GameEngine, with its phase (UserDraws, then ComputerDrew, then
 * Decided) kept in the game state. Every move arrives as a panel button, pressed directly or
 * through Apply, whether it comes from LegalActions or ComputerChoice. Each button first checks
 * the phase: Draw takes the talon's last card, Stand runs the computer's whole planned draw and
 * moves to ComputerDrew, and Show decides the deal. All card movement goes through TakeFromTalon
 * or SwapInAces, and both recount the totals and draw a frame. CheckPosition checks the same state
 * against the deal's rules.
 */
#include "core/games/cards/ochko/engine.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/games/cards/deals.h"
#include "core/games/cards/ochko/computer.h"
#include "core/games/cards/ochko/rules.h"
#include "core/games/pile_set.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"
#include "core/table/card_names.h"
#include "core/table/hand_flight.h"

namespace karvolint::cards::ochko {

namespace {

// The only piles that may hold cards; CheckPosition reports cards in any other pile.
constexpr std::array<int, 3> kCardPiles = {kUserHand, kComputerHand, kTalon};

int HandOf(int player)
{
    return player == kUser ? kUserHand : kComputerHand;
}

class OchkoEngine final : public GameEngine {
public:
    // The rules are read from the settings once here, and again only when SettingsChanged is
    // called.
    explicit OchkoEngine(const EngineDeps& deps) : deps_(deps), rules_(OchkoRulesOf(deps.settings)) {}

    void StartDeal() override;
    void Resume() override;
    bool DealOver() const override { return PhaseOf(State()) == Phase::Decided; }
    EngineOutcome Outcome() const override;

    void PressPanelButton(int button, int item) override;
    void SettingsChanged() override { rules_ = OchkoRulesOf(deps_.settings); }

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    std::string CheckPosition() const override;

    std::bitset<kPiles> ShownPiles() const override { return PileSet({kUserHand, kComputerHand, kTalon}); }

private:
    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }

    // Drawing needs all three: the user's phase, a hand below the rules' card limit, and a
    // non-empty talon. ShowTurn uses this to close the draw, and LegalActions uses it to offer
    // Draw.
    bool MayDraw() const
    {
        const GameState& state = State();
        return PhaseOf(state) == Phase::UserDraws && state.PileCount[kUserHand] < rules_.MostUserCards() &&
               state.PileCount[kTalon] > 0;
    }
    void Draw();
    void Stand();
    void Show();
    // The computer's cards after the user stands, by its plan.
    void ComputerDraws();
    // Moves talon slot `from` to the end of `player`'s hand, the talon closing up, with its flight.
    void TakeFromTalon(int player, int from);
    void SwapInAces();
    // The cards are shown: the deal is decided and its end is asked.
    void Decide();
    void ShowTurn();
    void Caption(int status);
    void Frame();
    void BeforeUserMove();

    EngineDeps deps_;
    OchkoRules rules_;
};

// Totals are recounted before EndsAtOnce, because the dealt cards alone may decide the deal; then
// Decide runs and no turn is shown.
void OchkoEngine::StartDeal()
{
    GameState& state = State();
    SetPhase(state, Phase::UserDraws);
    state.FirstBoutDone = 0;
    RecountTotals(rules_, state);
    if (EndsAtOnce(rules_, state)) {
        Decide();
        return;
    }
    ShowTurn();
}

// Totals are rebuilt from the hands, and the turn is shown only while the deal is still open.
void OchkoEngine::Resume()
{
    RecountTotals(rules_, State());
    if (!DealOver())
        ShowTurn();
}

EngineOutcome OchkoEngine::Outcome() const
{
    if (!DealOver())
        return {};
    return {true, ShowdownResult(rules_, State())};
}

// A button value outside the three cases does nothing.
void OchkoEngine::PressPanelButton(int button, int)
{
    switch (static_cast<OchkoButton>(button)) {
        case OchkoButton::Draw:
            Draw();
            return;
        case OchkoButton::Stand:
            Stand();
            return;
        case OchkoButton::Show:
            Show();
            return;
    }
}

// The talon's last slot is the card drawn, so the talon needs no closing up.
void OchkoEngine::Draw()
{
    if (!MayDraw())
        return;
    BeforeUserMove();
    State().FirstBoutDone = 1;
    TakeFromTalon(kUser, State().PileCount[kTalon] - 1);
    ShowTurn();
}

// The computer finishes all its drawing before the phase changes, so Show becomes legal only after
// its cards are in its hand.
void OchkoEngine::Stand()
{
    if (PhaseOf(State()) != Phase::UserDraws)
        return;
    BeforeUserMove();
    ComputerDraws();
    SetPhase(State(), Phase::ComputerDrew);
    ShowTurn();
}

void OchkoEngine::Show()
{
    if (PhaseOf(State()) != Phase::ComputerDrew)
        return;
    BeforeUserMove();
    Decide();
}

// Without a minutes source the running time counts as 0, which fails the two-minute test for a
// hidden plan. The plan count advances for every Plan rule, the ace swap included. Cards are drawn
// again and again from the same slot, because the talon closes up. For example, with from 3 and
// cards 2, the second draw takes the card that moved down into slot 3. The loop ends early once
// the talon no longer reaches that slot or ComputerStops holds.
void OchkoEngine::ComputerDraws()
{
    GameState& state = State();
    const int minutes = deps_.minutesRunning ? deps_.minutesRunning() : 0;
    const DrawPlan plan = PlanComputerDraw(rules_, state, {minutes, deps_.run.ochkoPlans}, deps_.rng);
    if (plan.rule == DrawRule::Plan)
        deps_.run.ochkoPlans = NextPlanCount(deps_.run.ochkoPlans);
    if (plan.swapAces) {
        SwapInAces();
        return;
    }
    for (int k = 0; k < plan.cards && plan.from < state.PileCount[kTalon]; ++k) {
        deps_.stage.Pause(kComputerDrawMs);
        TakeFromTalon(kComputer, plan.from);
        if (ComputerStops(state))
            break;
    }
}

// The card goes into the hand's next free slot, which equals the hand's count. A bad talon slot or
// a full hand is ignored silently. The flight is recorded before the move, while the card still
// lies in the talon.
void OchkoEngine::TakeFromTalon(int player, int from)
{
    GameState& state = State();
    const int hand = HandOf(player);
    const int slot = state.PileCount[static_cast<std::size_t>(hand)];
    const int talon = state.PileCount[kTalon];
    if (from < 0 || from >= talon || slot >= kSlots)
        return;
    if (deps_.stage.Recording())
        FlyIntoHand(deps_.stage, deps_.settings, state, deps_.layout, kTalon, from, hand, player == kUser);
    PileSlot(state, hand, slot) = PileSlot(state, kTalon, from);
    ++PileCountOf(state, hand);
    // Shifting down and clearing the last slot keeps the talon without holes, which CheckPosition
    // requires.
    for (int i = from; i + 1 < talon; ++i)
        PileSlot(state, kTalon, i) = PileSlot(state, kTalon, i + 1);
    PileSlot(state, kTalon, talon - 1) = CardSlot{};
    --PileCountOf(state, kTalon);
    RecountTotals(rules_, state);
    Frame();
}

// Up to kDealtCards talon aces swap places with the computer's first hand slots, in talon order,
// so neither pile's count changes. With one ace in the talon, only hand slot 0 is swapped.
void OchkoEngine::SwapInAces()
{
    GameState& state = State();
    int handSlot = 0;
    for (int slot = 0; slot < state.PileCount[kTalon] && handSlot < kDealtCards; ++slot) {
        if (SlotRank(state, kTalon, slot) != kRankAce)
            continue;
        std::swap(PileSlot(state, kTalon, slot), PileSlot(state, kComputerHand, handSlot));
        ++handSlot;
    }
    RecountTotals(rules_, state);
    Frame();
}

// The phase is set before the frame, so the shown cards appear decided. The stage's DealOver is
// called unless a deal-end test exists and returns true.
void OchkoEngine::Decide()
{
    GameState& state = State();
    SetPhase(state, Phase::Decided);
    Caption(kNoCaption);
    Frame();
    if (!deps_.dealEndTest || !deps_.dealEndTest(state, deps_.stage, EndAsk::AfterMove))
        deps_.stage.DealOver();
}

void OchkoEngine::ShowTurn()
{
    CloseDraw(State(), !MayDraw());
    Caption(PhaseOf(State()) == Phase::UserDraws ? kCommentYourMove : kCommentComputerDrew);
}

void OchkoEngine::Caption(int status)
{
    // The action button is not shown in Ochko; its caption is left as it is.
    ShowCaption(State(), deps_.stage, status, kNoCaption);
}

void OchkoEngine::Frame()
{
    deps_.stage.Frame(State());
}

void OchkoEngine::BeforeUserMove()
{
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(State());
}

// ---- The uniform move vocabulary ----

std::vector<Action> OchkoEngine::LegalActions() const
{
    std::vector<Action> actions;
    const auto button = [&actions](OchkoButton b) {
        actions.push_back({ActionKind::PanelButton, kNoSlot, kNoSlot, static_cast<int>(b)});
    };
    // Stand is always legal in the user's phase, even when Draw is not; a decided deal offers no
    // moves.
    switch (PhaseOf(State())) {
        case Phase::UserDraws:
            if (MayDraw())
                button(OchkoButton::Draw);
            button(OchkoButton::Stand);
            break;
        case Phase::ComputerDrew:
            button(OchkoButton::Show);
            break;
        case Phase::Decided:
            break;
    }
    return actions;
}

// Actions of any other kind are ignored.
void OchkoEngine::Apply(const Action& action)
{
    if (action.kind == ActionKind::PanelButton)
        PressPanelButton(action.value, kNoSlot);
}

std::optional<Action> OchkoEngine::ComputerChoice(Rng&)
{
    // In the user's seat the computer plays it safe: it draws up to 17 and then stands.
    constexpr int kStandAt = 17;
    // Show is the default, so the ComputerDrew phase needs no assignment.
    OchkoButton choice = OchkoButton::Show;
    switch (PhaseOf(State())) {
        case Phase::UserDraws:
            choice =
                MayDraw() && State().PlayerScore[kUser] < kStandAt ? OchkoButton::Draw : OchkoButton::Stand;
            break;
        case Phase::ComputerDrew:
            break;
        case Phase::Decided:
            return std::nullopt;
    }
    return Action{ActionKind::PanelButton, kNoSlot, kNoSlot, static_cast<int>(choice)};
}

std::string OchkoEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.BoutResult < static_cast<int>(Phase::UserDraws) ||
        state.BoutResult > static_cast<int>(Phase::Decided))
        return "BoutResult " + std::to_string(state.BoutResult) + " is no phase of Ochko";
    // Each card code sets one bit of this mask, so a second card with the same code is caught. The
    // checks run in order: phase, pile counts and holes, duplicates, card total, hand sizes,
    // totals. The first failure returns its message, and an empty string means the position is
    // consistent.
    std::uint64_t seen = 0;
    int cards = 0;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        const bool used = std::find(kCardPiles.begin(), kCardPiles.end(), pile) != kCardPiles.end();
        if (!used && count != 0)
            return "pile " + std::to_string(pile) + " holds cards in Ochko";
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        for (int slot = 0; slot < count; ++slot) {
            if (!SlotPresent(state, pile, slot))
                return "pile " + std::to_string(pile) + " has a hole at slot " + std::to_string(slot);
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, pile, slot);
            if ((seen & bit) != 0)
                return "card " + CardName(PileSlot(state, pile, slot)) + " lies twice";
            seen |= bit;
            ++cards;
        }
    }
    if (cards != OchkoDeckInUse(deps_.settings))
        return std::to_string(cards) + " cards where " + std::to_string(OchkoDeckInUse(deps_.settings)) +
               " were dealt";
    const int user = state.PileCount[kUserHand];
    const int computer = state.PileCount[kComputerHand];
    // The computer's bound matches the draw planner, which caps a plan at rules_.draws cards on
    // top of the dealt ones.
    if (user < kDealtCards || user > rules_.MostUserCards())
        return "the user holds " + std::to_string(user) + " cards";
    if (computer < kDealtCards || computer > kDealtCards + rules_.draws)
        return "the computer holds " + std::to_string(computer) + " cards";
    if (state.PlayerScore[kUser] != HandTotal(rules_, state, kUser) ||
        state.PlayerScore[kComputer] != HandTotal(rules_, state, kComputer))
        return "the totals " + std::to_string(state.PlayerScore[kUser]) + " and " +
               std::to_string(state.PlayerScore[kComputer]) + " differ from the hands";
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeOchkoEngine(const EngineDeps& deps)
{
    return std::make_unique<OchkoEngine>(deps);
}

}  // namespace karvolint::cards::ochko
