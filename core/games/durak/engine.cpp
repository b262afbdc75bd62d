/*
 * Puts the Durak round flow behind the GameEngine interface. Pointer events, slot plays, the
 * button and the drop-down items become TableRelease, DropHandCard, PressMove and item calls on
 * one FlowContext. LegalActions and ComputerChoice list and pick moves for the user's seat from
 * that same state. The flow is rebuilt in place from the stored deps whenever settings change, and
 * it keeps what lasts a whole deal. StartDeal must open each deal, because it records the card
 * count and clears the exchanged cards that CheckPosition compares against. CardsOnTable and
 * CheckInvariants walk the same pile list, so a count taken by one matches what the other checks.
 */
#include "core/games/durak/engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "core/games/durak/computer.h"
#include "core/games/durak/first_attacker.h"
#include "core/games/durak/flow.h"
#include "core/games/durak/flow_bluff_exchange.h"
#include "core/games/durak/flow_steps.h"
#include "core/persist/statistics.h"
#include "core/table/card_names.h"

namespace karvolint::durak {

namespace {

// The piles where a card of a Durak deal lies; the others hold copies or marks.
constexpr std::array<int, 13> kCardPiles = {
    0, 1, 2, 3, 4, 5, AttackRow, CoverRow, Talon, Stash, BeatenAttack, BeatenCover, SecondDeck};
// Piles whose cards lie in slots 0 .. count - 1 without holes.
constexpr std::array<int, 11> kPackedPiles = {
    0, 1, 2, 3, 4, 5, AttackRow, CoverRow, Talon, BeatenAttack, BeatenCover};
// The pointer may move this far (across and down together) between press and release of a click.
constexpr int kClickTolerance = 4;

// Legal actions and the computer's choice are given for the user's seat (kUser) only.
class DurakEngine final : public GameEngine {
public:
    // The flow is built at once, so flow_ is engaged from here on and the members dereference it
    // without a check.
    explicit DurakEngine(const EngineDeps& deps) : deps_(deps) { flow_.emplace(Make()); }

    void StartDeal() override
    {
        // Exchanges are counted per deal, so the list starts empty.
        exchanged_.clear();
        // Taken before durak::StartDeal can move anything. CheckPosition later expects this total,
        // less the cards exchanged.
        dealtCards_ = CardsOnTable(flow_->state);
        // The first attacker is read back from the state, where the deal already decided it,
        // rather than chosen again. This also picks the trump slot to show.
        durak::StartDeal(*flow_, ShownFirstAttacker(flow_->state, flow_->rules, flow_->settings.FirstMove));
    }

    bool DealOver() const override { return flow_->dealOver; }

    EngineOutcome Outcome() const override
    {
        if (!flow_->dealOver)
            return {};
        // The plain end test gives the base result. The two flow flags below then override it in
        // order, so circling wins over a full-hand taker.
        EngineOutcome outcome{true, BasicDurakDealOver(flow_->rules, flow_->state).result};
        // The seat that took a full hand loses: the user taking it is a loss, and any other seat
        // taking it is a win for the user.
        if (flow_->fullHandTaker != kNoSlot)
            outcome.result = flow_->fullHandTaker == kUser ? kResultLost : kResultWon;
        if (flow_->circled)
            outcome.result = kResultDrawn;
        return outcome;
    }

    void PointerRelease(const PointerEvent& event, int hit) override
    {
        // A hit on a table row is sent as a row slot together with the row pile. Any other hit
        // goes as a plain slot.
        TableClick click;
        const int pile = flow_->state.SelectedPile;
        click.tableRow = pile == AttackRow || pile == CoverRow;
        click.slot = click.tableRow ? kNoSlot : hit;
        click.rowPile = click.tableRow ? pile : kNoSlot;
        click.rowSlot = click.tableRow ? hit : kNoSlot;
        click.rightButton = event.button == PointerButton::Right;
        click.shift = event.shift;
        TableRelease(*flow_, click);
    }

    void PressHandCard(PointerState& pointer, const PointerEvent& event, int slot) override
    {
        GameState& state = flow_->state;
        if (flow_->dealOver)
            return;
        // The card is lifted at once; whether the press becomes a drag or a click is told by the
        // release.
        state.SelectedPile = HandPile(kUser);
        state.SelectedSlot = slot;
        // StartDrag finds the source card through the selection, which is cleared straight after
        // so that no selection outlives the press.
        const bool lifted = StartDrag(state, pointer, event.x, event.y, true);
        state.SelectedPile = kNoSlot;
        state.SelectedSlot = kNoSlot;
        // The press point is kept only when a card was lifted, and DropHandCard measures the
        // release against it.
        if (lifted) {
            pressX_ = event.x;
            pressY_ = event.y;
        }
    }

    bool DropHandCard(PointerState& pointer, const PointerEvent& event) override
    {
        GameState& state = flow_->state;
        HandDrop drop;
        drop.slot = pointer.sourceSlot;
        drop.x = event.x;
        drop.y = event.y;
        drop.cardX = pointer.drag.x;
        drop.cardY = pointer.drag.y;
        drop.shift = event.shift;
        // The card is returned to its slot before the click test, so it lies there in both
        // outcomes. The distance is summed over both axes: a press at (100, 50) and a release at
        // (102, 51) give 3, within kClickTolerance, so false reports a click and nothing is
        // dropped.
        ReturnRun(state, pointer);
        // A press and release in about one place is a click on the card.
        if (std::abs(event.x - pressX_) + std::abs(event.y - pressY_) <= kClickTolerance)
            return false;
        // A real drop is made by the flow from the recorded pointer and card positions.
        durak::DropHandCard(*flow_, drop);
        return true;
    }

    void PlaySlot(int slot, bool shift) override
    {
        // A plain hand-slot click, with no right button and not on a table row.
        TableClick click;
        click.slot = slot;
        click.shift = shift;
        TableRelease(*flow_, click);
    }

    void PressButton() override { PressMove(*flow_); }

    bool ItemEnabled(DropDownItem item) const override
    {
        // Any item other than Choose is treated as Change.
        return item == DropDownItem::Choose ? ChooseItemEnabled(*flow_) : ChangeItemEnabled(*flow_);
    }

    void RunItem(DropDownItem item) override
    {
        if (item == DropDownItem::Choose) {
            ChooseItem(*flow_);
            return;
        }
        // The cards given up in Pokerfool's exchange leave the game for good.
        if (ChangeItemEnabled(*flow_)) {
            // The chosen cards are read before ChangeItem acts, and only when the change would
            // run, so a refused change records nothing.
            for (const CardSlot& card : ChosenForExchange())
                exchanged_.push_back(card);
        }
        ChangeItem(*flow_);
    }

    // The outbox is swapped for an empty one, so each queued move is handed out once.
    std::vector<NetMove> TakeOutbox() override { return std::exchange(flow_->outbox, {}); }
    bool NetReceived(NetMove move) override { return durak::NetReceived(*flow_, move); }

    void SettingsChanged() override
    {
        // The flow copies its rules and sort order from the settings when it is made; what lives
        // beyond one step is carried over.
        FlowContext next = Make();
        // Anything not copied here, such as the state, rng and stage references, comes fresh from
        // Make.
        next.dealOver = flow_->dealOver;
        next.outbox = std::move(flow_->outbox);
        next.partnerExchanges = flow_->partnerExchanges;
        next.circles = std::move(flow_->circles);
        next.circled = flow_->circled;
        next.fullHandTaker = flow_->fullHandTaker;
        // The computer's memory of the deal survives the rebuild too.
        next.computer = flow_->computer;
        flow_.emplace(std::move(next));
    }

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng& rng) override;
    int HeldBackSuit() const override { return flow_->state.PlayerTrump[kUser]; }

    std::bitset<kPiles> ShownPiles() const override
    {
        // Set are the hands of the seated players, the two table rows and the talon, plus the
        // stash only when Zanachka is above zero.
        std::bitset<kPiles> piles;
        for (int p = 0; p < flow_->rules.Players(); ++p)
            piles.set(static_cast<std::size_t>(HandPile(p)));
        for (int pile : {AttackRow, CoverRow, Talon})
            piles.set(static_cast<std::size_t>(pile));
        if (flow_->settings.Zanachka > 0)
            piles.set(Stash);
        return piles;
    }

    std::string CheckPosition() const override;

private:
    FlowContext Make() const
    {
        // MakeFlowContext leaves the network flag, the layout and the hooks empty. They are filled
        // from the deps here so that every rebuilt flow has them.
        FlowContext flow = MakeFlowContext(deps_.state, deps_.settings, deps_.rng, deps_.stage, deps_.run);
        flow.network = deps_.network;
        flow.layout = deps_.layout;
        flow.beforeUserMove = deps_.beforeUserMove;
        flow.dealEndTest = deps_.dealEndTest;
        return flow;
    }

    // The user attacks, or throws in while two others fight.
    bool UserAttacks() const
    {
        const GameState& state = flow_->state;
        // Example: with three seats, TurnPlayer 1 attacks seat 2, so the user throws in and this
        // is true. With two seats only the turn player attacks, so TurnPlayer 1 gives false.
        const int defender = NextPlayer(flow_->rules, state, state.TurnPlayer);
        return state.TurnPlayer == kUser || (flow_->rules.Players() > 2 && defender != kUser);
    }

    // Three's opening cards are still being laid.
    bool Opening(bool attacks) const
    {
        const GameState& state = flow_->state;
        const int attacking = RowCount(state, AttackRow);
        // Example: with an opening size of 3 and one card laid, this is true and the user may not
        // pass. At 3 laid, or once any cover lies, it is false.
        return flow_->rules.variant.openWithThree && RowCount(state, CoverRow) == 0 && attacking > 0 &&
               attacking < OpeningSize(flow_->rules, state) && attacks;
    }

    std::vector<int> LegalSlots(bool attacks) const;
    std::vector<CardSlot> ChosenForExchange() const;

    // A copy of the deps, which Make reads each time the flow is rebuilt.
    EngineDeps deps_;
    // Holds references, so a new one is built in place when the settings change.
    std::optional<FlowContext> flow_;
    // The computer's memory when it plays the user's seat.
    ComputerContext seatComputer_;
    // Pokerfool: the cards exchanged with the talon in this deal; they have left the game.
    std::vector<CardSlot> exchanged_;
    // The cards the deal put on the table; Chukcha's left-over cards are out of play from the start.
    int dealtCards_ = 0;
    // Where the hand card being dragged was pressed.
    int pressX_ = 0;
    int pressY_ = 0;
};

std::vector<int> DurakEngine::LegalSlots(bool attacks) const
{
    const GameState& state = flow_->state;
    const DurakRules& rules = flow_->rules;
    std::vector<int> slots;
    const bool leading = RowCount(state, AttackRow) == 0;
    for (int slot = 0; slot < HandCount(state, kUser); ++slot) {
        bool ok = false;
        // An attacker leads on an empty row and otherwise throws in. A defender's card counts if
        // it either covers or passes the bout on.
        if (attacks)
            ok = leading ? MayLead(rules, state, kUser, slot).Allowed()
                         : MayThrowIn(rules, state, kUser, slot).Allowed();
        else
            ok = MayCover(rules, state, kUser, slot) || MayTransfer(rules, state, kUser, slot);
        if (ok)
            slots.push_back(slot);
    }
    // Where the rules allow leading the talon's top card, it is offered as kTalonTopSlot after the
    // hand slots.
    if (attacks && leading && MayLead(rules, state, kUser, kTalonTopSlot))
        slots.push_back(kTalonTopSlot);
    return slots;
}

std::vector<Action> DurakEngine::LegalActions() const
{
    const GameState& state = flow_->state;
    const DurakRules& rules = flow_->rules;
    std::vector<Action> actions;
    // A finished deal offers nothing, not even the drop-down items.
    if (flow_->dealOver)
        return actions;
    for (DropDownItem item : {DropDownItem::Choose, DropDownItem::Change}) {
        if (ItemEnabled(item))
            actions.push_back({ActionKind::DropDown, kNoSlot, kNoSlot, static_cast<int>(item)});
    }
    // While Pokerfool's cards are chosen the hand only changes its choice and the button waits.
    if (rules.variant.exchangeWithTalon && state.ChoiceState == 1) {
        const int chosen = flow_steps::ChosenCards(state);
        // chosen is counted once, before the loop. Either every slot below both kExchangeSlots and
        // the hand size is offered, or, once kMostExchanged cards are chosen, none is.
        for (int slot = 0; chosen < flow_steps::kMostExchanged && slot < flow_steps::kExchangeSlots &&
                           slot < HandCount(state, kUser);
             ++slot)
            actions.push_back({ActionKind::PlayCard, HandPile(kUser), slot});
        if (chosen == 0)
            actions.push_back({ActionKind::PressButton});
        return actions;
    }
    const bool attacks = UserAttacks();
    if (attacks && state.LayPending == 1) {
        actions.push_back({ActionKind::PressButton});
        return actions;
    }
    for (int slot : LegalSlots(attacks)) {
        actions.push_back({ActionKind::PlayCard, HandPile(kUser), slot});
        // A card that could pass the bout on covers with Shift held.
        if (!attacks && MayCover(rules, state, kUser, slot) && MayTransfer(rules, state, kUser, slot))
            actions.push_back({ActionKind::PlayCard, HandPile(kUser), slot, 0, CardTouch::ShiftClick});
    }
    // Leading on an empty row, or still laying Three's opening cards, allows no pass, so the
    // button is left out.
    const bool mustPlay = (attacks && RowCount(state, AttackRow) == 0) || Opening(attacks);
    if (!mustPlay)
        actions.push_back({ActionKind::PressButton});
    return actions;
}

void DurakEngine::Apply(const Action& action)
{
    // Maps each action onto the same flow entry points the pointer handlers use, so an applied
    // action and a real click take one path.
    switch (action.kind) {
        case ActionKind::PressButton:
            PressMove(*flow_);
            return;
        case ActionKind::PlayCard:
            // The action's pile is not passed: a PlayCard always means a slot of the user's hand,
            // with right-button and Shift touches carried as flags.
            TableRelease(*flow_, TableClick{action.slot, action.touch == CardTouch::RightClick,
                                            action.touch == CardTouch::ShiftClick, false});
            return;
        case ActionKind::ClickTable:
            TableRelease(*flow_, TableClick{kNoSlot, false, false, true, action.pile, action.slot});
            return;
        case ActionKind::DropDown:
            RunItem(static_cast<DropDownItem>(action.value));
            return;
        // These kinds are ignored here.
        case ActionKind::ChooseSuit:
        case ActionKind::Drag:
        case ActionKind::DoubleClick:
        case ActionKind::PanelButton:
            return;
    }
}

std::optional<Action> DurakEngine::ComputerChoice(Rng& rng)
{
    const GameState& state = flow_->state;
    const DurakRules& rules = flow_->rules;
    const int attacking = RowCount(state, AttackRow);
    const int covers = RowCount(state, CoverRow);
    const bool attacks = UserAttacks();
    const auto press = Action{ActionKind::PressButton};
    const auto click = [](int slot, CardTouch touch = CardTouch::Click) {
        return Action{ActionKind::PlayCard, HandPile(kUser), slot, 0, touch};
    };
    // Mirrors LegalActions: with a lay pending, the attacker can only press.
    if (attacks && state.LayPending == 1)
        return press;
    if (attacks) {
        const bool opening = Opening(attacks);
        int slot = kNoCard;
        // A lead and Three's opening use the seat's own memory. When every attacking card is
        // covered a fresh card is thrown in; otherwise ThrowInMore adds to a bout still being
        // covered.
        if (attacking == 0 || opening)
            slot = LeadCard(state, rules, kUser, rng, seatComputer_);
        else if (covers == attacking)
            slot = ThrowInCard(state, rules, kUser, rng);
        else
            slot = ThrowInMore(state, rules, kUser);
        const std::vector<int> legal = LegalSlots(attacks);
        const bool allowed = std::find(legal.begin(), legal.end(), slot) != legal.end();
        // An unplayable lead pick falls back to the first legal slot. A throw-in pick of kNoCard
        // becomes the button.
        if (!allowed && (attacking == 0 || opening) && !legal.empty())
            slot = legal.front();
        return slot == kNoCard ? press : click(slot);
    }
    // Nothing uncovered is left to beat, so the defender presses the button.
    if (covers >= attacking)
        return press;
    // Passing the bout on is tried before covering.
    const int transfer = TransferCard(state, rules, kUser);
    if (transfer != kNoCard && MayTransfer(rules, state, kUser, transfer))
        return click(transfer);
    const CoverDecision cover = CoverCard(state, rules, kUser, covers, rng, seatComputer_);
    // A cover marked as a cheat is never chosen for this seat. ShiftClick makes a card that could
    // also transfer cover instead.
    if (cover.slot != kNoCard && !cover.cheat && MayCover(rules, state, kUser, cover.slot))
        return click(cover.slot, CardTouch::ShiftClick);
    // With no transfer and no cover, the defender presses the button.
    return press;
}

std::vector<CardSlot> DurakEngine::ChosenForExchange() const
{
    const GameState& state = flow_->state;
    std::vector<CardSlot> cards;
    // A slot counts when its ChallengeMarks entry is nonzero and the hand still holds a card
    // there. The walk stops at kExchangeSlots or the hand size, whichever is lower.
    for (int slot = 0; slot < flow_steps::kExchangeSlots && slot < HandCount(state, kUser); ++slot) {
        if (SlotMarkAt(state, ChallengeMarks, slot) != 0 && SlotPresent(state, HandPile(kUser), slot))
            cards.push_back(PileSlot(state, HandPile(kUser), slot));
    }
    return cards;
}

std::string DurakEngine::CheckPosition() const
{
    const GameState& state = flow_->state;
    // Example: 24 cards dealt and 2 exchanged give 22 expected in play.
    const int cardsInPlay = dealtCards_ - static_cast<int>(exchanged_.size());
    std::string problem = CheckInvariants(state, flow_->rules, cardsInPlay);
    // No card given up in an exchange may come back; with two decks the other copy may lie anywhere.
    if (!problem.empty() || exchanged_.empty() || flow_->rules.variant.talon == TalonRule::TwoDecks)
        return problem;
    // Only reached when the plain invariants pass, something was exchanged and a single deck is
    // used.
    for (int pile : kCardPiles) {
        // Every slot of each card pile is searched, not only up to its count, because Stash and
        // SecondDeck are not packed.
        for (int i = 0; i < kSlots; ++i) {
            if (!SlotPresent(state, pile, i))
                continue;
            for (const CardSlot& card : exchanged_) {
                if (SameCard(PileSlot(state, pile, i), card))
                    return "exchanged card " + CardName(card) + " is back in pile " + std::to_string(pile);
            }
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeDurakEngine(const EngineDeps& deps)
{
    return std::make_unique<DurakEngine>(deps);
}

int CardsOnTable(const GameState& state)
{
    int cards = 0;
    // Counts the present slots of every pile in kCardPiles, packed or not. Copies and marks held
    // in other piles are never counted.
    for (int pile : kCardPiles)
        cards += CountPresent(state.Piles[static_cast<std::size_t>(pile)]);
    return cards;
}

std::string CheckInvariants(const GameState& state, const DurakRules& rules, int cardsInPlay)
{
    // Each cover lies over an attacking card, so more covers than attacks means a broken row.
    if (RowCount(state, CoverRow) > RowCount(state, AttackRow))
        return "CoverRow holds more cards than AttackRow";
    if (RowCount(state, AttackRow) > TableLimit(rules, state))
        return std::to_string(RowCount(state, AttackRow)) + " attacking cards over the table limit";
    // The cards, their duplicates, and the packed piles' counts. A packed pile's cards are walked up
    // to its count; that nothing lies beyond it follows from the number of cards it holds.
    const bool twoDecks = rules.variant.talon == TalonRule::TwoDecks;
    // seen holds one bit per card code. A bit already set for a code means the card lies twice,
    // which is allowed only with two decks.
    std::uint64_t seen = 0;
    int cards = 0;
    for (int pile : kCardPiles) {
        const bool packed = std::find(kPackedPiles.begin(), kPackedPiles.end(), pile) != kPackedPiles.end();
        // A packed pile's count is range-checked first, because it bounds the walk below.
        const int count = RowCount(state, pile);
        if (packed && (count < 0 || count > kSlots))
            return "the count of pile " + std::to_string(pile) + " is out of range";
        const Pile& slots = state.Piles[static_cast<std::size_t>(pile)];
        const int walked = packed ? count : kSlots;
        int found = 0;
        for (int i = 0; i < walked; ++i) {
            const CardSlot& card = slots[static_cast<std::size_t>(i)];
            // In a packed pile, an empty slot below its count is a hole. In an unpacked pile it is
            // simply skipped.
            if (card.present == 0) {
                if (packed)
                    return "the count of pile " + std::to_string(pile) + " differs from its cards at slot " +
                           std::to_string(i);
                continue;
            }
            ++found;
            const int code = CardCode(card);
            if (code < 0 || code >= kDeckSize)
                return "pile " + std::to_string(pile) + " holds no card at slot " + std::to_string(i);
            const std::uint64_t bit = std::uint64_t{1} << code;
            if ((seen & bit) != 0 && !twoDecks)
                return "card " + CardName(card) + " lies twice";
            seen |= bit;
        }
        // After a clean walk the present cards below the count equal the count, so any extra
        // present slot lies beyond it. Example: count 3 with cards in slots 0, 1, 2 and 4 walks
        // clean, but CountPresent gives 4.
        if (packed && CountPresent(slots) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards beyond slot " +
                   std::to_string(count);
        cards += found;
    }
    // Compared with the dealt total less the exchanges, so a lost or extra card shows here.
    if (cards != cardsInPlay)
        return std::to_string(cards) + " cards where " + std::to_string(cardsInPlay) + " were dealt";
    return {};
}

}  // namespace karvolint::durak
