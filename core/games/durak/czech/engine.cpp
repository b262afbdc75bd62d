#include "core/games/durak/czech/engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/durak/czech/computer.h"
#include "core/games/durak/czech/match.h"
#include "core/games/durak/czech/rules.h"
#include "core/persist/settings.h"
#include "core/sound/effects.h"
#include "core/table/card_names.h"
#include "core/table/hand_flight.h"
#include "core/table/sort.h"

namespace karvolint::durak::czech {

namespace {

constexpr int kComputer = 1;
// The card sounds: one while the user plays, another for the computer's cards.
constexpr int kEffectUserCard = 1;
constexpr int kEffectOtherCard = 2;
// The piles where a card of the deal lies; the log and the cheat log hold copies.
constexpr std::array<int, 4> kCardPiles = {HandPile(kUser), HandPile(kComputer), Line, Talon};
// The sharper never logs more swaps than this.
constexpr int kMostCheats = 5;

class CzechEngine final : public GameEngine {
public:
    explicit CzechEngine(const EngineDeps& deps)
        : deps_(deps),
          rules_(CzechRulesOf(deps.state, deps.settings)),
          sort_(SortOptionsFrom(deps.settings)),
          cardsInPlay_(CardsInPlay(deps.state.GameId, deps.state.GameVariant, deps.settings))
    {
    }

    void StartDeal() override;
    void Resume() override;
    bool DealOver() const override { return dealOver_; }
    EngineOutcome Outcome() const override;

    void PointerRelease(const PointerEvent& event, int hit) override
    {
        if (event.button == PointerButton::Left)
            UserPlays(hit);
    }
    void PlaySlot(int slot, bool) override { UserPlays(slot); }
    void PressButton() override;
    void ChooseSuit(int suit) override;

    std::vector<NetMove> TakeOutbox() override { return std::exchange(outbox_, {}); }
    bool NetReceived(NetMove move) override;

    void SettingsChanged() override
    {
        rules_ = CzechRulesOf(deps_.state, deps_.settings);
        sort_ = SortOptionsFrom(deps_.settings);
    }

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    std::string CheckPosition() const override;

    std::bitset<kPiles> ShownPiles() const override
    {
        std::bitset<kPiles> piles;
        for (int pile : kCardPiles)
            piles.set(static_cast<std::size_t>(pile));
        return piles;
    }

private:
    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }
    // The partner of a network game sits in the computer's seat and plays his own cards.
    bool ComputerPlays() const { return !deps_.network; }
    bool UserToMove() const { return !dealOver_ && State().TurnPlayer == kUser; }

    // ---- The steps of a deal ----

    // Goes on until the user must act: the computer's moves, then the user's captions, or the wait
    // for the partner.
    void Continue();
    void UserPlays(int slot);
    // Lays hand slot `slot` of `player` on the line, with its flight and sound; the card's effect.
    CardEffect Play(int player, int slot);
    // What the card just played does; the deal-end test has been passed.
    void AfterEffect(int player, CardEffect effect);
    // `player` draws up to `cards` cards.
    void DrawFor(int player, int cards);
    // The player to move draws one card of his own accord.
    void DrawOwn(int player);
    void OrderSuit(int player, int suit);
    void PassTurn(int from);
    // The player keeps the turn for another move.
    void MoveAgain() { DrawsThisMove(State()) = 0; }
    // One move of the computer: a card, or draws and a pass.
    void ComputerMove();
    // The computer's first card of a deal: its last card, at once.
    void ComputerLeads();
    // The deal-end test after a card or a pass; true when the deal is over. The deal's points go
    // into the match's scores before the test is asked.
    bool EndIfOver();

    // ---- What the user sees ----

    void ShowUserTurn();
    void Caption(int status, int button);
    void Frame();
    // A hand's order follows from its cards (and, for the user's, the suit to follow), so a hand
    // is marked when they change and sorted only where its order is seen: in a picture, in the
    // computer's choice and when a command has been applied. Long runs of draws cost one sort.
    void Unsorted(int player) { unsorted_[static_cast<std::size_t>(player)] = true; }
    void SortHand(int player);
    void SortHands();
    // The computer's card: its last playable one as its hand is sorted, kNoSlot for none.
    int ComputerCardSlot();
    FlightPoint HandPlace(int player, int slot) const
    {
        return HandPoint(State(), deps_.layout, HandPile(player), player == kUser, slot);
    }
    FlightPoint PilePlace(int pile, int slot) const { return PilePoint(State(), pile, slot); }
    void Fly(int image, int fromPile, int fromSlot, FlightPoint from, FlightPoint to, int effect)
    {
        FlyCard(deps_.stage, deps_.settings, {image, fromPile, fromSlot, from, to, effect});
    }

    void BeforeUserMove();
    void Send(int value, CzechMove kind);
    int MinutesRunning() const { return deps_.minutesRunning ? deps_.minutesRunning() : 0; }

    EngineDeps deps_;
    CzechRules rules_;
    SortOptions sort_;
    int cardsInPlay_ = 0;
    bool dealOver_ = false;
    std::vector<NetMove> outbox_;
    std::array<bool, 2> unsorted_{};
};

// ---- The deal ----

void CzechEngine::StartDeal()
{
    GameState& state = State();
    dealOver_ = false;
    outbox_.clear();
    StartNewMatchIfDecided(state);
    state.PlayerTrump.fill(kNoTrump);
    state.ChoiceState = kNoOrder;
    DrawsThisMove(state) = 0;
    UserHasMoved(state) = 0;
    state.FirstBoutDone = 0;
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        state.TurnPlayer = kUser;
    state.Defender = OtherPlayer(state.TurnPlayer);
    Unsorted(kUser);
    Unsorted(kComputer);
    if (state.TurnPlayer == kComputer && ComputerPlays())
        ComputerLeads();
    Continue();
}

void CzechEngine::Resume()
{
    // A position taken up may come with its hands in any order.
    Unsorted(kUser);
    Unsorted(kComputer);
    // A deal whose last card has gone is over. One where nobody can move any more still waits for
    // the pass that ends it and counts its points, as it would have without the break.
    const DealJudgement judgement = JudgeDeal(rules_, State());
    dealOver_ = judgement.over && !judgement.blocked;
    if (!dealOver_)
        Continue();
}

EngineOutcome CzechEngine::Outcome() const
{
    if (!dealOver_)
        return {};
    const DealJudgement judgement = JudgeDeal(rules_, State());
    return {true, judgement.over ? judgement.result : kResultDrawn};
}

void CzechEngine::Continue()
{
    while (!dealOver_) {
        if (State().TurnPlayer == kUser) {
            SortHands();
            ShowUserTurn();
            return;
        }
        if (!ComputerPlays()) {
            SortHands();
            Caption(kCommentWaitPartner, kButtonWaitPartner);
            return;
        }
        ComputerMove();
    }
    SortHands();
}

void CzechEngine::ComputerLeads()
{
    GameState& state = State();
    SortHand(kComputer);
    const int last = state.PileCount[HandPile(kComputer)] - 1;
    if (!MayPlay(rules_, state, kComputer, last))
        return;
    deps_.stage.Pause(kComputerLeadMs);
    const CardEffect effect = Play(kComputer, last);
    if (!EndIfOver())
        AfterEffect(kComputer, effect);
}

void CzechEngine::ComputerMove()
{
    GameState& state = State();
    if (DrawsFirst(rules_, deps_.rng))
        DrawOwn(kComputer);
    int slot = kNoSlot;
    SortHand(kComputer);
    if (const std::optional<CheatSwap> swap = SharperSwap(rules_, state, kComputer)) {
        ApplyCheat(state, *swap);
        Unsorted(kComputer);
        slot = swap->handSlot;
    } else {
        slot = ComputerCardSlot();
    }
    while (slot == kNoSlot) {
        if (!MayDraw(rules_, state)) {
            PassTurn(kComputer);
            return;
        }
        DrawOwn(kComputer);
        slot = ComputerCardSlot();
    }
    deps_.stage.Pause(kComputerCardMs);
    const CardEffect effect = Play(kComputer, slot);
    if (!EndIfOver())
        AfterEffect(kComputer, effect);
}

void CzechEngine::UserPlays(int slot)
{
    GameState& state = State();
    if (dealOver_ || !MayPlay(rules_, state, kUser, slot))
        return;
    BeforeUserMove();
    UserHasMoved(state) = 1;
    Send(SlotCardCode(state, HandPile(kUser), slot), CzechMove::Play);
    const CardEffect effect = Play(kUser, slot);
    if (!EndIfOver())
        AfterEffect(kUser, effect);
    Continue();
}

CardEffect CzechEngine::Play(int player, int slot)
{
    GameState& state = State();
    const int line = state.PileCount[Line];
    const CardSlot previous = line > 0 ? PileSlot(state, Line, line - 1) : CardSlot{};
    const CardSlot card = PileSlot(state, HandPile(player), slot);
    state.ChoiceState = kNoOrder;
    DrawsThisMove(state) = 0;
    // A computer's card seems to leave from anywhere in its row, so that its place tells the user
    // nothing of its rank. The draw is made whether or not anything is recorded, so that a game
    // replays alike with and without a window.
    const int shownSlot = player == kUser ? slot : deps_.rng.Below(state.PileCount[HandPile(player)]);
    if (deps_.stage.Recording()) {
        const int image = SlotImageIndex(state, HandPile(player), slot, deps_.settings.DeckStyle);
        Fly(image, HandPile(player), shownSlot, HandPlace(player, shownSlot), PilePlace(Line, line),
            player == kUser ? kEffectUserCard : kEffectOtherCard);
    }
    const int suitBefore = SuitToFollow(state);
    LayOnLine(state, player, slot);
    // A hand that loses a card stays in order, but the user's shows the suit to follow first, so
    // his order changes with it.
    if (SuitToFollow(state) != suitBefore)
        Unsorted(kUser);
    Frame();
    return EffectOf(rules_.variant, card, previous);
}

void CzechEngine::AfterEffect(int player, CardEffect effect)
{
    GameState& state = State();
    switch (effect.kind) {
        case EffectKind::OpponentDraws:
            DrawFor(OtherPlayer(player), effect.draws);
            MoveAgain();
            return;
        case EffectKind::MovesAgain:
            MoveAgain();
            return;
        case EffectKind::OrdersSuit:
            if (player == kUser || !ComputerPlays()) {
                state.ChoiceState = kOrderOpen;
                return;
            }
            if (const int suit = OrderedSuit(rules_, state, player, deps_.rng, MinutesRunning());
                suit != kNoTrump) {
                OrderSuit(player, suit);
                return;
            }
            PassTurn(player);
            return;
        case EffectKind::TurnPasses:
            PassTurn(player);
            return;
    }
}

void CzechEngine::DrawFor(int player, int cards)
{
    GameState& state = State();
    const bool recording = deps_.stage.Recording();
    for (int k = 0; k < cards; ++k) {
        if (state.PileCount[Talon] == 0 && RebuildTalon(state))
            Frame();
        const int top = state.PileCount[Talon] - 1;
        if (top < 0)
            break;
        const int image = player == kUser ? SlotImageIndex(state, Talon, top, deps_.settings.DeckStyle)
                                          : BackImageInUse(deps_.settings);
        const FlightPoint from = PilePlace(Talon, top);
        const int slot = DrawFromTalon(state, player);
        if (slot == kNoSlot)
            break;
        if (recording)
            Fly(image, Talon, top, from, HandPlace(player, slot), kNoSound);
    }
    Unsorted(player);
    Frame();
}

void CzechEngine::DrawOwn(int player)
{
    State().ChoiceState = kNoOrder;
    DrawFor(player, 1);
    ++DrawsThisMove(State());
}

void CzechEngine::OrderSuit(int player, int suit)
{
    GameState& state = State();
    const bool changed = suit != SuitToFollow(state);
    state.ChoiceState = kNoOrder;
    SetSuitToFollow(state, suit);
    // Every order of the computer is shown; the user's and the partner's only when they change the
    // suit.
    if (changed || (player == kComputer && ComputerPlays())) {
        deps_.stage.Sound(kOrderEffect, kNoSound);
        deps_.stage.BlinkSuit(suit, kOrderBlinkPhases, kOrderBlinkMs);
    }
    if (changed)
        Unsorted(kUser);
    Frame();
    if (rules_.variant.ordererMovesAgain)
        MoveAgain();
    else
        PassTurn(player);
}

void CzechEngine::PassTurn(int from)
{
    GameState& state = State();
    state.ChoiceState = kNoOrder;
    state.TurnPlayer = OtherPlayer(from);
    state.Defender = from;
    DrawsThisMove(state) = 0;
    EndIfOver();
}

bool CzechEngine::EndIfOver()
{
    GameState& state = State();
    if (dealOver_)
        return true;
    const DealJudgement judgement = JudgeDeal(rules_, state);
    if (!judgement.over)
        return false;
    AddDealScore(state, ScoreOf(rules_, state, judgement));
    state.ChoiceState = kNoOrder;
    dealOver_ = true;
    SortHands();
    if (!deps_.dealEndTest || !deps_.dealEndTest(state, deps_.stage, EndAsk::AfterMove))
        deps_.stage.DealOver();
    return true;
}

// ---- The user's commands ----

void CzechEngine::PressButton()
{
    GameState& state = State();
    if (!UserToMove())
        return;
    // The button passes while an order waits (but for "Пентагон", where the orderer moves again
    // and may draw instead) and once nothing more may be drawn; otherwise it draws a card.
    const bool passes = (OrderOpen(state) && !rules_.variant.ordererMovesAgain) || !MayDraw(rules_, state);
    BeforeUserMove();
    if (passes) {
        Send(kNetButton, CzechMove::Pass);
        PassTurn(kUser);
    } else {
        Send(kNetButton, CzechMove::Draw);
        DrawOwn(kUser);
    }
    Continue();
}

void CzechEngine::ChooseSuit(int suit)
{
    if (!UserToMove() || !OrderOpen(State()) || suit < 0 || suit >= kSuits)
        return;
    BeforeUserMove();
    Send(suit, CzechMove::Order);
    OrderSuit(kUser, suit);
    Continue();
}

bool CzechEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    if (!deps_.network || dealOver_ || state.TurnPlayer != kComputer)
        return false;
    const bool mustOrder = OrderOpen(state) && !rules_.variant.ordererMovesAgain;
    switch (static_cast<CzechMove>(move.kind)) {
        case CzechMove::Play: {
            if (move.value < 0 || move.value >= kDeckSize)
                return false;
            const int hand = HandPile(kComputer);
            int slot = kNoSlot;
            for (int i = 0; i < state.PileCount[static_cast<std::size_t>(hand)] && slot == kNoSlot; ++i) {
                if (SlotPresent(state, hand, i) && SlotCardCode(state, hand, i) == move.value)
                    slot = i;
            }
            if (!MayPlay(rules_, state, kComputer, slot))
                return false;
            const CardEffect effect = Play(kComputer, slot);
            if (!EndIfOver())
                AfterEffect(kComputer, effect);
            break;
        }
        case CzechMove::Draw:
            if (mustOrder || !MayDraw(rules_, state))
                return false;
            DrawOwn(kComputer);
            break;
        case CzechMove::Pass:
            if (!mustOrder && MayDraw(rules_, state))
                return false;
            PassTurn(kComputer);
            break;
        case CzechMove::Order:
            if (!OrderOpen(state) || move.value < 0 || move.value >= kSuits)
                return false;
            OrderSuit(kComputer, move.value);
            break;
        default:
            return false;
    }
    Continue();
    return true;
}

// ---- The uniform move vocabulary ----

std::vector<Action> CzechEngine::LegalActions() const
{
    std::vector<Action> actions;
    if (!UserToMove())
        return actions;
    const GameState& state = State();
    for (int slot = 0; slot < state.PileCount[HandPile(kUser)]; ++slot) {
        if (MayPlay(rules_, state, kUser, slot))
            actions.push_back({ActionKind::PlayCard, HandPile(kUser), slot});
    }
    if (OrderOpen(state)) {
        for (int suit = 0; suit < kSuits; ++suit)
            actions.push_back({ActionKind::ChooseSuit, kNoSlot, kNoSlot, suit});
    }
    // The button always does something: it draws, or it passes.
    actions.push_back({ActionKind::PressButton});
    return actions;
}

void CzechEngine::Apply(const Action& action)
{
    switch (action.kind) {
        case ActionKind::PlayCard:
            if (action.pile == HandPile(kUser))
                UserPlays(action.slot);
            return;
        case ActionKind::PressButton:
            PressButton();
            return;
        case ActionKind::ChooseSuit:
            ChooseSuit(action.value);
            return;
        case ActionKind::ClickTable:
        case ActionKind::DropDown:
        case ActionKind::Drag:
        case ActionKind::DoubleClick:
        case ActionKind::PanelButton:
            return;
    }
}

std::optional<Action> CzechEngine::ComputerChoice(Rng&)
{
    if (!UserToMove())
        return std::nullopt;
    const GameState& state = State();
    if (OrderOpen(state)) {
        const int suit = MostHeldSuit(state, kUser);
        if (suit != kNoTrump)
            return Action{ActionKind::ChooseSuit, kNoSlot, kNoSlot, suit};
        return Action{ActionKind::PressButton};
    }
    const int slot = LastPlayableSlot(rules_, state, kUser);
    if (slot != kNoSlot)
        return Action{ActionKind::PlayCard, HandPile(kUser), slot};
    return Action{ActionKind::PressButton};
}

std::string CzechEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Czech";
    if (state.ChoiceState != kNoOrder && state.ChoiceState != kOrderOpen)
        return "ChoiceState " + std::to_string(state.ChoiceState) + " is no phase of an order";
    std::uint64_t seen = 0;
    int cards = 0;
    for (int pile : {HandPile(kUser), HandPile(kComputer), Line, Talon, PlayLog, CheatLog}) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        for (int slot = 0; slot < count; ++slot) {
            if (!SlotPresent(state, pile, slot))
                return "pile " + std::to_string(pile) + " has a hole at slot " + std::to_string(slot);
            if (pile == PlayLog || pile == CheatLog)
                continue;
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, pile, slot);
            if ((seen & bit) != 0)
                return "card " + CardName(PileSlot(state, pile, slot)) + " lies twice";
            seen |= bit;
            ++cards;
        }
    }
    if (cards != cardsInPlay_)
        return std::to_string(cards) + " cards where " + std::to_string(cardsInPlay_) + " were dealt";
    if (std::string line = CheckLine(state); !line.empty())
        return line;
    if (state.PileCount[CheatLog] > kMostCheats)
        return "the sharper has cheated " + std::to_string(state.PileCount[CheatLog]) + " times";
    return {};
}

// ---- What the user sees ----

void CzechEngine::ShowUserTurn()
{
    const GameState& state = State();
    const int button = MayDraw(rules_, state) ? kButtonDraw : kButtonPass;
    if (!OrderOpen(state))
        Caption(kCommentYourMove, button);
    else if (rules_.variant.ordererMovesAgain)
        Caption(kCommentOrderAndMoveAgain, button);
    else
        Caption(kCommentOrderSuit, kButtonPass);
}

void CzechEngine::Caption(int status, int button)
{
    ShowCaption(State(), deps_.stage, status, button);
}

void CzechEngine::Frame()
{
    if (!deps_.stage.Recording())
        return;
    SortHands();
    deps_.stage.Frame(State());
}

void CzechEngine::SortHand(int player)
{
    auto& unsorted = unsorted_[static_cast<std::size_t>(player)];
    if (!unsorted)
        return;
    karvolint::SortHand(State(), HandPile(player), sort_);
    unsorted = false;
}

void CzechEngine::SortHands()
{
    SortHand(kUser);
    SortHand(kComputer);
}

int CzechEngine::ComputerCardSlot()
{
    // Without a fitting card the order does not matter, and a computer that draws card after card
    // is spared a sort for each of them.
    if (!HoldsFittingCard(rules_.variant, State(), kComputer))
        return kNoSlot;
    SortHand(kComputer);
    return LastPlayableSlot(rules_, State(), kComputer);
}

void CzechEngine::BeforeUserMove()
{
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(State());
}

void CzechEngine::Send(int value, CzechMove kind)
{
    if (deps_.network)
        outbox_.push_back({value, static_cast<int>(kind)});
}

}  // namespace

std::unique_ptr<GameEngine> MakeCzechEngine(const EngineDeps& deps)
{
    return std::make_unique<CzechEngine>(deps);
}

}  // namespace karvolint::durak::czech
