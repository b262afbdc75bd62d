/*
 * Runs one deal of Bura or Burkozel on the shared GameState. StartDeal or Resume sets the phase
 * and the leader. The user's moves reach Click and PressButton, either directly or through Apply.
 * The computer's seat moves through ComputerLeads and ComputerAnswers, or through NetReceived when
 * a partner holds it. Every card goes through Lay, which moves it from a hand to a row and records
 * a completed row's combination in AuxCounter. A complete answer goes to Resolve, which scores the
 * trick, empties the rows into the taken piles, refills the hands, picks the next leader and opens
 * the next trick. EndIfOver is asked after each step; once it sets Phase::Over, every further
 * input is ignored.
 */
#include "core/games/cards/bura/engine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/games/cards/bura/computer.h"
#include "core/games/cards/bura/rules.h"
#include "core/games/pile_set.h"
#include "core/persist/position_check.h"
#include "core/persist/statistics.h"
#include "core/sound/effects.h"
#include "core/table/hand_flight.h"
#include "core/table/sort.h"

namespace karvolint::cards::bura {

namespace {

constexpr int kEffectUserCard = 1;
constexpr int kEffectComputerCard = 2;
// Taken cards fly this far past the row of the side that took them.
constexpr int kOffTableRows = 2;
// The only piles this game uses; CheckPosition reports a card in any other pile.
constexpr std::array<int, 7> kCardPiles = {kUserHand, kComputerHand, kLeadRow,  kAnswerRow,
                                           kTalon,    kTaken,        kTakenMore};

class BuraEngine final : public GameEngine {
public:
    // rules_ is derived once from the game id and the settings; SettingsChanged derives it again,
    // so code holding an old BuraRules would miss a settings change.
    explicit BuraEngine(const EngineDeps& deps)
        : deps_(deps), rules_(BuraRulesOf(deps.state.GameId, deps.settings))
    {
    }

    void StartDeal() override;
    void Resume() override;
    bool DealOver() const override { return dealOver_; }
    EngineOutcome Outcome() const override;

    // Only a left-button release plays, and the hit index is taken as the slot of the user's hand.
    void PointerRelease(const PointerEvent& event, int hit) override
    {
        if (event.button == PointerButton::Left)
            Click(hit);
    }
    void PlaySlot(int slot, bool) override { Click(slot); }
    void PressButton() override;
    // Besides the rules, the shown target in AuxState2 is refreshed, since the target depends on
    // the end and overshoot settings.
    void SettingsChanged() override
    {
        rules_ = BuraRulesOf(State().GameId, deps_.settings);
        ShowTarget(rules_, State());
    }

    // The queued moves are handed over and the outbox is left empty, so each move is taken only
    // once.
    std::vector<NetMove> TakeOutbox() override { return std::exchange(outbox_, {}); }
    bool NetReceived(NetMove move) override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override
    {
        return PileSet({kUserHand, kComputerHand, kLeadRow, kAnswerRow, kTalon});
    }

private:
    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }
    // In a network game the partner plays the computer's seat.
    bool ComputerPlays() const { return !deps_.network; }
    // Both are needed: a network connection, and rules that allow network play, which BuraRulesOf
    // grants to Bura only.
    bool Networked() const { return deps_.network && rules_.network; }

    void Click(int slot);
    // The trick on the table: its leader leads, or the user is told to.
    void OpenTrick();
    void ComputerLeads();
    void ComputerAnswers();
    // The user's lead is finished: the computer answers and the trick is resolved, or the partner
    // is waited for.
    void AnswerUsersLead();
    // The computer's exchange with the talon before its move, when its level allows one.
    void MaybeImprove();
    // Lays `player`'s hand slot on `row`, with its flight.
    void Lay(int player, int slot, int row);
    // The complete trick goes to its taker, the hands are refilled and the next trick opens.
    void Resolve();
    void Refill(int taker);
    void DrawFromTalon(int player);
    // The side whose combination wins leads; otherwise `leader` does.
    void ChooseLeader(int leader);
    bool EndIfOver();
    void SortBothHands();
    void Caption(int status, int button);
    void Frame() { deps_.stage.Frame(State()); }
    void BeforeUserMove();
    void Send(int value, BuraMove kind);
    int SlotOfCode(int player, int code) const;

    EngineDeps deps_;
    BuraRules rules_;
    // Mirrors Phase::Over in the state; Resume rebuilds it from the phase, and every input handler
    // returns at once while it is set.
    bool dealOver_ = false;
    // Filled only by Send, and only while Networked() holds.
    std::vector<NetMove> outbox_;
};

void BuraEngine::StartDeal()
{
    GameState& state = State();
    outbox_.clear();
    dealOver_ = false;
    // The phase lives in BoutResult and the leader in TurnPlayer, so resetting the phase here
    // leaves the leader of the last game in place.
    SetPhase(state, Phase::Lead);
    state.AuxState1 = 0;
    state.FirstBoutDone = 0;
    // Only the score entries from kHiddenScore upward are zeroed here; the entries below it keep
    // their values.
    for (int entry = kHiddenScore; entry < kPlayers; ++entry)
        state.PlayerScore[static_cast<std::size_t>(entry)] = 0;
    // No row combination is recorded at the start, so HeldCombination sees only the dealt hands.
    state.AuxCounter.fill(0);
    ShowTarget(rules_, state);
    // The last game's real leader leads again unless a combination decides; before any game of the
    // run the user leads.
    const int leader = state.TurnPlayer == kComputer ? kComputer : kUser;
    // The dealt hands may already hold a combination that decides the game, so the leader is
    // chosen and the end is tested before any trick opens.
    ChooseLeader(leader);
    Frame();
    if (!EndIfOver())
        OpenTrick();
}

void BuraEngine::Resume()
{
    GameState& state = State();
    // dealOver_ is not saved with the position; it is rebuilt from the phase.
    dealOver_ = PhaseOf(state) == Phase::Over;
    if (dealOver_)
        return;
    ShowTarget(rules_, state);
    // A position from before the first trick (the restart of a deal) may still carry the last
    // game's counters and leader; it opens as a fresh deal does.
    if (Count(state, kTaken) + Count(state, kTakenMore) == 0 && Count(state, kLeadRow) == 0) {
        for (int entry = kHiddenScore; entry < kPlayers; ++entry)
            state.PlayerScore[static_cast<std::size_t>(entry)] = 0;
        state.AuxCounter.fill(0);
        // Leader(state) maps any stored value other than the computer to the user, so a stray
        // TurnPlayer still yields a side.
        ChooseLeader(Leader(state));
    }
    if (EndIfOver())
        return;
    const int leader = Leader(state);
    // Writing the leader back normalises TurnPlayer to one of the two sides.
    state.TurnPlayer = leader;
    // In the lead phase, the caption follows the leader: the user leads, the partner is awaited,
    // the computer opens a trick on an empty row, or an unfinished lead is closed.
    if (PhaseOf(state) == Phase::Lead) {
        if (leader == kUser)
            Caption(kCommentYourMove, kButtonDone);
        else if (!ComputerPlays())
            Caption(kCommentWaitPartner, kButtonWaitPartner);
        else if (Count(state, kLeadRow) == 0)
            OpenTrick();
        else {
            // The computer lays its whole lead at once; a lead begun by the partner of a broken
            // network game is the computer's to finish.
            SetPhase(state, Phase::Answer);
            // Once the phase is Answer, MayAnswer accepts the user's cards against the cards
            // already on the lead row.
            Caption(kCommentYourAnswer, kButtonYourMove);
        }
        return;
    }
    // The answer: the user's, or the computer's that a saved position left undone.
    if (leader == kComputer)
        Caption(kCommentYourAnswer, kButtonYourMove);
    else
        AnswerUsersLead();
}

// Before the end the outcome is empty; afterwards JudgeBura returns the result that EndIfOver
// stored in AuxState1, because the phase is Over.
EngineOutcome BuraEngine::Outcome() const
{
    if (!dealOver_)
        return {};
    return {true, JudgeBura(rules_, State()).result};
}

// The slot is tried first as a lead, then as an answer; a slot that passes neither test is
// ignored.
void BuraEngine::Click(int slot)
{
    GameState& state = State();
    if (dealOver_)
        return;
    const bool leading = MayLead(rules_, state, kUser, slot);
    if (!leading && !MayAnswer(state, kUser, slot))
        return;
    BeforeUserMove();
    state.FirstBoutDone = 1;
    // The card's code is sent before Lay, because Lay closes up the hand and the slot then holds
    // another card.
    Send(SlotCardCode(state, kUserHand, slot), BuraMove::Play);
    Lay(kUser, slot, leading ? kLeadRow : kAnswerRow);
    if (EndIfOver())
        return;
    // After a lead card the user may add more or press Done; an answer waits until the answer row
    // is as long as the lead row, and then the trick is resolved.
    if (leading)
        Caption(kCommentYourMove, kButtonDone);
    else if (Count(state, kAnswerRow) < Count(state, kLeadRow))
        Caption(kCommentYourAnswer, kButtonYourMove);
    else
        Resolve();
}

// MayFinishLead admits the button only in the lead phase, for the user as leader, with at least
// one card led.
void BuraEngine::PressButton()
{
    if (dealOver_ || !MayFinishLead(State(), kUser))
        return;
    BeforeUserMove();
    Send(kNetButton, BuraMove::Finish);
    // The phase must turn to Answer first, because MayAnswer, as NetReceived uses it for the
    // partner's answer, accepts cards only in that phase.
    SetPhase(State(), Phase::Answer);
    AnswerUsersLead();
}

void BuraEngine::AnswerUsersLead()
{
    if (!ComputerPlays()) {
        Caption(kCommentWaitPartner, kButtonWaitPartner);
        return;
    }
    ComputerAnswers();
    if (!EndIfOver())
        Resolve();
}

void BuraEngine::OpenTrick()
{
    GameState& state = State();
    SetPhase(state, Phase::Lead);
    if (Leader(state) == kUser) {
        Caption(kCommentYourMove, kButtonDone);
        return;
    }
    if (!ComputerPlays()) {
        Caption(kCommentWaitPartner, kButtonWaitPartner);
        return;
    }
    ComputerLeads();
    if (!EndIfOver())
        Caption(kCommentYourAnswer, kButtonYourMove);
}

// The exchange comes before the choice, because it changes the hand that LeadPositions reads.
void BuraEngine::ComputerLeads()
{
    MaybeImprove();
    deps_.stage.Pause(kComputerCardMs);
    // The positions come highest first, so laying one never moves the next.
    for (int position : LeadPositions(rules_, CardsOf(State(), kComputerHand)))
        Lay(kComputer, position, kLeadRow);
    // The computer's lead has no Done press: all its chosen cards are laid at once, and the answer
    // phase follows straight away.
    SetPhase(State(), Phase::Answer);
}

void BuraEngine::ComputerAnswers()
{
    GameState& state = State();
    MaybeImprove();
    deps_.stage.Pause(kComputerCardMs);
    // The positions index this copy of the hand; the live hand closes up after each Lay, so each
    // card is found again by its code instead of being used as a slot.
    const std::vector<CardSlot> hand = CardsOf(state, kComputerHand);
    const std::vector<int> positions =
        AnswerPositions(rules_, TrumpOf(state), hand, CardsOf(state, kLeadRow));
    for (int position : positions) {
        // An answer with no card for a led position is skipped, which leaves the answer row
        // shorter than the lead row.
        if (position == kNoSlot)
            continue;
        const int slot = SlotOfCode(kComputer, CardCode(hand[static_cast<std::size_t>(position)]));
        if (slot != kNoSlot)
            Lay(kComputer, slot, kAnswerRow);
    }
}

void BuraEngine::MaybeImprove()
{
    GameState& state = State();
    if (!ComputerPlays())
        return;
    // Without a running-time callback the minutes count as 0.
    const int minutes = deps_.minutesRunning ? deps_.minutesRunning() : 0;
    if (!MayImprove(rules_, state, minutes, deps_.rng))
        return;
    // The counter belongs to the whole run, not to the deal, so the spacing of the rarer exchange
    // kinds carries over from deal to deal.
    const Improvement kind = NextImprovement(rules_, deps_.run.buraExchanges, deps_.rng);
    // After an exchange the hand is sorted again, so LeadPositions and AnswerPositions still see
    // it highest card first.
    if (Improve(state, kind))
        SortHand(state, kComputerHand, SortOptionsFrom(deps_.settings));
}

void BuraEngine::Lay(int player, int slot, int row)
{
    GameState& state = State();
    const int hand = HandOf(player);
    const int count = Count(state, hand);
    const int place = Count(state, row);
    // A slot outside the hand, or a full row, leaves the position unchanged and silent.
    if (slot < 0 || slot >= count || place >= kSlots)
        return;
    // The flight's image and starting point are taken before the card moves, while the slot still
    // holds it; in the closed game an answer card flies face down.
    if (deps_.stage.Recording()) {
        const bool hidden = row == kAnswerRow && rules_.closed;
        const int image = hidden ? BackImageInUse(deps_.settings)
                                 : SlotImageIndex(state, hand, slot, deps_.settings.DeckStyle);
        FlyCard(deps_.stage, deps_.settings,
                {image, hand, slot, HandPoint(state, deps_.layout, hand, player == kUser, slot),
                 PilePoint(state, row, place), player == kUser ? kEffectUserCard : kEffectComputerCard});
    }
    // The card is appended to the row, and the hand shifts its later cards down by one.
    PileSlot(state, row, place) = PileSlot(state, hand, slot);
    ++PileCountOf(state, row);
    // The hand closes up and stays in its order.
    for (int i = slot; i + 1 < count; ++i)
        PileSlot(state, hand, i) = PileSlot(state, hand, i + 1);
    PileSlot(state, hand, count - 1) = CardSlot{};
    --PileCountOf(state, hand);
    // When the row reaches a full hand, its combination is stored under the player.
    // HeldCombination can then still see the combination after the cards have left the hand; with
    // Bura's hand this happens when all its cards are led.
    if (Count(state, row) == rules_.hand)
        state.AuxCounter[static_cast<std::size_t>(player)] =
            static_cast<int>(CombinationOf(rules_, TrumpOf(state), CardsOf(state, row)));
    Frame();
}

void BuraEngine::Resolve()
{
    GameState& state = State();
    deps_.stage.Pause(kTrickShownMs);
    // The taker is decided before the rows are emptied, since Taker compares them slot by slot.
    const int taker = Taker(rules_, state);
    int led = 0;
    int answered = 0;
    for (const CardSlot& card : CardsOf(state, kLeadRow))
        led += CardPoints(card);
    for (const CardSlot& card : CardsOf(state, kAnswerRow))
        answered += CardPoints(card);
    auto& score = state.PlayerScore;
    // With a lead worth 21 and an answer worth 4, the open game adds 25 to the taker; the closed
    // game adds 21 to the shown score and keeps 4 hidden until EndIfOver reveals it.
    if (rules_.closed) {
        score[static_cast<std::size_t>(taker)] += led;
        score[static_cast<std::size_t>(kHiddenScore + taker)] += answered;
    } else {
        score[static_cast<std::size_t>(taker)] += led + answered;
    }
    // The answered points also go to the taker's answer tally, in the open and the closed game
    // alike.
    score[static_cast<std::size_t>(kAnswerScore + taker)] += answered;
    for (int row : {kLeadRow, kAnswerRow}) {
        for (int slot = 0; slot < Count(state, row); ++slot) {
            if (deps_.stage.Recording()) {
                const FlightPoint from = PilePoint(state, row, slot);
                // Cards fly two card heights past the taker's row, or, without a layout, the same
                // distance up or down from where they lie.
                const int away = kOffTableRows * kCardHeight;
                FlightPoint to = from;
                if (deps_.layout != nullptr)
                    to.y = taker == kUser ? deps_.layout->userRowY + away : deps_.layout->computerRowY - away;
                else
                    to.y += taker == kUser ? away : -away;
                FlyCard(deps_.stage, deps_.settings,
                        {SlotImageIndex(state, row, slot, deps_.settings.DeckStyle), row, slot, from, to,
                         kNoSound});
            }
            // The first taken pile is filled until it holds kSlots - 1 cards; later cards go to
            // the second pile.
            const int pile = Count(state, kTaken) < kSlots - 1 ? kTaken : kTakenMore;
            PileSlot(state, pile, Count(state, pile)) = PileSlot(state, row, slot);
            ++PileCountOf(state, pile);
            PileSlot(state, row, slot) = CardSlot{};
        }
        // The counts are zeroed only after every slot of the row has been moved.
        PileCountOf(state, row) = 0;
    }
    // A row's combination lasts only for its own trick.
    state.AuxCounter.fill(0);
    Frame();
    Refill(taker);
    SortBothHands();
    Frame();
    // The refilled hands may hold a combination that takes the lead from the trick's taker.
    ChooseLeader(taker);
    if (!EndIfOver())
        OpenTrick();
}

void BuraEngine::Refill(int taker)
{
    GameState& state = State();
    // The taker and the other side draw one card each in turn while the talon lasts. With hands of
    // 3, each side short by 2, and 3 cards in the talon, the draws go taker, other side, taker,
    // and the other side stays one card short.
    while (Count(state, kTalon) > 0 &&
           (Count(state, kUserHand) < rules_.hand || Count(state, kComputerHand) < rules_.hand)) {
        for (int player : {taker, Opponent(taker)}) {
            if (Count(state, kTalon) > 0 && Count(state, HandOf(player)) < rules_.hand)
                DrawFromTalon(player);
        }
    }
}

void BuraEngine::DrawFromTalon(int player)
{
    GameState& state = State();
    const int hand = HandOf(player);
    const int slot = Count(state, hand);
    // The talon's top is its last slot; the card is appended to the hand, and Resolve sorts the
    // hands afterwards.
    const int top = Count(state, kTalon) - 1;
    if (deps_.stage.Recording())
        FlyIntoHand(deps_.stage, deps_.settings, state, deps_.layout, kTalon, top, hand, player == kUser);
    PileSlot(state, hand, slot) = PileSlot(state, kTalon, top);
    ++PileCountOf(state, hand);
    PileSlot(state, kTalon, top) = CardSlot{};
    --PileCountOf(state, kTalon);
}

void BuraEngine::ChooseLeader(int leader)
{
    // CompareCombinations yields kNoSlot when either side lacks a combination or the ranks tie,
    // and then the given leader keeps the lead.
    const int winner = CompareCombinations(rules_, State());
    State().TurnPlayer = winner != kNoSlot ? winner : leader;
}

bool BuraEngine::EndIfOver()
{
    // A deal that is already over is never judged again, so the bonus and the hidden points are
    // added only once.
    if (dealOver_)
        return true;
    GameState& state = State();
    const BuraJudgement judgement = JudgeBura(rules_, state);
    if (!judgement.over)
        return false;
    // The side named by the judgement's bonus gets the full target added to its shown score.
    if (judgement.bonus == kUser || judgement.bonus == kComputer)
        state.PlayerScore[static_cast<std::size_t>(judgement.bonus)] += rules_.Target();
    // The hidden points of the closed game are shown now.
    for (int player = 0; player < kSides; ++player) {
        // Folding the hidden points into the shown ones leaves TotalPoints unchanged for each
        // side.
        state.PlayerScore[static_cast<std::size_t>(player)] +=
            state.PlayerScore[static_cast<std::size_t>(kHiddenScore + player)];
        state.PlayerScore[static_cast<std::size_t>(kHiddenScore + player)] = 0;
    }
    // TurnPlayer keeps the leader: the result lives apart from it.
    state.AuxState1 = judgement.result;
    SetPhase(state, Phase::Over);
    dealOver_ = true;
    Frame();
    // A deal-end test that handles the end itself keeps the stage's DealOver from being called.
    if (!deps_.dealEndTest || !deps_.dealEndTest(state, deps_.stage, EndAsk::AfterMove))
        deps_.stage.DealOver();
    return true;
}

void BuraEngine::SortBothHands()
{
    const SortOptions options = SortOptionsFrom(deps_.settings);
    SortHand(State(), kUserHand, options);
    SortHand(State(), kComputerHand, options);
}

void BuraEngine::Caption(int status, int button)
{
    ShowCaption(State(), deps_.stage, status, button);
}

void BuraEngine::BeforeUserMove()
{
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(State());
}

void BuraEngine::Send(int value, BuraMove kind)
{
    if (Networked())
        outbox_.push_back({value, static_cast<int>(kind)});
}

// The first present slot with the code is returned, or kNoSlot when the hand has no such card.
int BuraEngine::SlotOfCode(int player, int code) const
{
    const GameState& state = State();
    const int hand = HandOf(player);
    for (int slot = 0; slot < Count(state, hand); ++slot) {
        if (SlotPresent(state, hand, slot) && SlotCardCode(state, hand, slot) == code)
            return slot;
    }
    return kNoSlot;
}

// The partner plays the computer's seat, so its moves are tested and laid as kComputer; false
// means the move was refused and nothing changed.
bool BuraEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    if (!Networked() || dealOver_)
        return false;
    switch (static_cast<BuraMove>(move.kind)) {
        case BuraMove::Play: {
            // A code outside the deck is refused before any hand is searched.
            if (move.value < 0 || move.value >= kDeckSize)
                return false;
            const int slot = SlotOfCode(kComputer, move.value);
            if (MayLead(rules_, state, kComputer, slot)) {
                // A led card does not resolve anything; the lead stays open until the partner's
                // Finish arrives.
                Lay(kComputer, slot, kLeadRow);
                EndIfOver();
                return true;
            }
            if (!MayAnswer(state, kComputer, slot))
                return false;
            Lay(kComputer, slot, kAnswerRow);
            // The partner's answer resolves the trick once its row is as long as the lead row.
            if (!EndIfOver() && Count(state, kAnswerRow) == Count(state, kLeadRow))
                Resolve();
            return true;
        }
        case BuraMove::Finish:
            // Finish must carry kNetButton as its value and meet the same test as the user's
            // button.
            if (move.value != kNetButton || !MayFinishLead(state, kComputer))
                return false;
            SetPhase(state, Phase::Answer);
            Caption(kCommentYourAnswer, kButtonYourMove);
            return true;
    }
    return false;
}

// ---- The uniform move vocabulary ----

std::vector<Action> BuraEngine::LegalActions() const
{
    std::vector<Action> actions;
    if (dealOver_)
        return actions;
    const GameState& state = State();
    for (int slot = 0; slot < Count(state, kUserHand); ++slot) {
        if (MayLead(rules_, state, kUser, slot) || MayAnswer(state, kUser, slot))
            actions.push_back({ActionKind::PlayCard, kUserHand, slot});
    }
    if (MayFinishLead(state, kUser))
        actions.push_back({ActionKind::PressButton});
    return actions;
}

// Other action kinds, and cards from any pile but the user's hand, are ignored.
void BuraEngine::Apply(const Action& action)
{
    if (action.kind == ActionKind::PlayCard && action.pile == kUserHand)
        Click(action.slot);
    else if (action.kind == ActionKind::PressButton)
        PressButton();
}

// Plays the user's seat with the computer's own choosers, so that a plan spread over several cards
// can be followed one card per call.
std::optional<Action> BuraEngine::ComputerChoice(Rng&)
{
    if (LegalActions().empty())
        return std::nullopt;
    const GameState& state = State();
    const bool leading = PhaseOf(state) == Phase::Lead;
    const int row = leading ? kLeadRow : kAnswerRow;
    // The computer's plan is made on the whole hand, before any card of it went to the row: the
    // row's cards go back into a copy of the hand, sorted as the hand was.
    auto whole = std::make_unique<GameState>(state);
    // The user's cards already on the row go back into the copied hand, and a sort puts it into
    // its earlier order.
    for (const CardSlot& card : CardsOf(state, row)) {
        PileSlot(*whole, kUserHand, Count(*whole, kUserHand)) = card;
        ++PileCountOf(*whole, kUserHand);
    }
    SortHand(*whole, kUserHand, SortOptionsFrom(deps_.settings));
    const std::vector<CardSlot> hand = CardsOf(*whole, kUserHand);
    std::vector<CardSlot> plan;
    if (leading) {
        for (int position : LeadPositions(rules_, hand))
            plan.push_back(hand[static_cast<std::size_t>(position)]);
    } else {
        for (int position : AnswerPositions(rules_, TrumpOf(state), hand, CardsOf(state, kLeadRow))) {
            if (position != kNoSlot)
                plan.push_back(hand[static_cast<std::size_t>(position)]);
        }
    }
    // The number of cards already laid picks the next card of the plan. With a two-card lead plan
    // and one card laid, next is 1, the second card; with both laid, next is 2, the plan is done,
    // and the button is pressed.
    const auto next = static_cast<std::size_t>(Count(state, row));
    if (next < plan.size()) {
        const int slot = SlotOfCode(kUser, CardCode(plan[next]));
        if (slot != kNoSlot && (MayLead(rules_, state, kUser, slot) || MayAnswer(state, kUser, slot)))
            return Action{ActionKind::PlayCard, kUserHand, slot};
    }
    if (MayFinishLead(state, kUser))
        return Action{ActionKind::PressButton};
    // When the plan's card is no longer legal and the button is not allowed, the first legal move
    // is taken; the empty case was excluded at the start.
    return LegalActions().front();
}

// The checks run in order and the first problem found is returned as text; an empty string means
// the position passed every check.
std::string BuraEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no side of the game";
    if (state.BoutResult < static_cast<int>(Phase::Lead) || state.BoutResult > static_cast<int>(Phase::Over))
        return "BoutResult " + std::to_string(state.BoutResult) + " is no phase of a trick";
    // Counts, holes and doubled cards by the game's pile rules; then every card of the pack in play.
    if (std::optional<std::string> problem = karvolint::CheckPosition(state))
        return *problem;
    int cards = 0;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        const bool used = std::find(kCardPiles.begin(), kCardPiles.end(), pile) != kCardPiles.end();
        if (!used && count != 0)
            return "pile " + std::to_string(pile) + " holds cards in this game";
        cards += count;
    }
    // Every dealt card must lie in one of the game's piles, each exactly once, as the general
    // check before it requires.
    if (cards != kDealtCards)
        return std::to_string(cards) + " cards where " + std::to_string(kDealtCards) + " were dealt";
    const int led = Count(state, kLeadRow);
    const int answered = Count(state, kAnswerRow);
    if (Count(state, kUserHand) > rules_.hand || Count(state, kComputerHand) > rules_.hand ||
        led > rules_.hand)
        return "more cards in a hand or in the lead than the game deals";
    // An answer may never outnumber the lead, and the lead phase has no answer cards at all.
    if (answered > led || (PhaseOf(state) == Phase::Lead && answered != 0))
        return "the answer row holds " + std::to_string(answered) + " cards to a lead of " +
               std::to_string(led);
    // A finished game may carry the bonus target in its scores, which the taken cards do not hold,
    // so the remaining checks are skipped for it.
    if (PhaseOf(state) == Phase::Over)
        return {};
    // Between tricks, while the talon still has cards, Refill leaves both hands full.
    if (led == 0 && Count(state, kTalon) > 0 &&
        (Count(state, kUserHand) != rules_.hand || Count(state, kComputerHand) != rules_.hand))
        return "a hand is not full while the talon holds cards";
    int taken = 0;
    for (int pile : {kTaken, kTakenMore}) {
        for (const CardSlot& card : CardsOf(state, pile))
            taken += CardPoints(card);
    }
    // Shown and hidden points together must equal the points of all the taken cards, because
    // Resolve adds exactly those.
    if (TotalPoints(state, kUser) + TotalPoints(state, kComputer) != taken)
        return "the points " + std::to_string(TotalPoints(state, kUser)) + " and " +
               std::to_string(TotalPoints(state, kComputer)) + " differ from the taken cards' " +
               std::to_string(taken);
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeBuraEngine(const EngineDeps& deps)
{
    return std::make_unique<BuraEngine>(deps);
}

}  // namespace karvolint::cards::bura
