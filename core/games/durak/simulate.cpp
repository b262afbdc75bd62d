/*
 * Plays many Durak deals automatically through the same flow functions that handle the user's
 * clicks. A SeatPlayer chooses each action for the user's seat according to its SeatPolicy, and
 * the other seats act through the flow itself. After every action the state can be checked with
 * CheckInvariants, plus the Pokerfool exchange check, and a set of state fingerprints measures
 * progress so that circling deals are cut off as stalls. Deals that break or stall are counted
 * separately; the rest are scored as won, lost or drawn in the SimulationReport.
 */
#include "core/games/durak/simulate.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_set>

#include "core/games/durak/computer.h"
#include "core/games/durak/deal.h"
#include "core/games/durak/first_attacker.h"
#include "core/games/durak/flow.h"
#include "core/games/durak/flow_bluff_exchange.h"
#include "core/persist/statistics.h"
#include "core/table/card_names.h"
#include "core/table/new_deal.h"

namespace karvolint::durak {

namespace {

// The piles where a card of a Durak deal lies; the others hold copies or marks.
constexpr std::array<int, 13> kCardPiles = {
    0, 1, 2, 3, 4, 5, AttackRow, CoverRow, Talon, Stash, BeatenAttack, BeatenCover, SecondDeck};
// Piles whose cards lie in slots 0 .. count - 1 without holes.
constexpr std::array<int, 11> kPackedPiles = {
    0, 1, 2, 3, 4, 5, AttackRow, CoverRow, Talon, BeatenAttack, BeatenCover};
// A deal longer than this is a stall even if it keeps changing.
constexpr int kMostActionsPerDeal = 20000;
// Note keeps only the first ten problem texts; later violations and stalls are still counted.
constexpr std::size_t kProblemsKept = 10;
// The random policy now and then tries something the rules may refuse, one time in this many.
constexpr int kOddActionOdds = 8;
// The random policy takes an enabled drop-down command of Believe or Pokerfool one time in this many.
constexpr int kDropDownOdds = 4;

// The kinds of input the simulated user can give. Apply maps each one onto a flow call.
enum class ActionKind : std::uint8_t {
    Click,
    RightClick,
    ShiftClick,
    Press,
    // A click on a table row; `slot` is the CoverRow slot hit, kNoSlot for none.
    TableClick,
    // The drop-down items "Выбрать" and "Менять".
    Choose,
    Change,
};

struct Action {
    // A default Action is a press with no slot.
    ActionKind kind = ActionKind::Press;
    int slot = kNoSlot;
};

// Builds the text for traces and problem notes. A card slot is named from the user's hand in the
// state passed in.
std::string Describe(const GameState& state, const Action& action)
{
    const auto card = [&state](int slot) {
        if (slot == kTalonTopSlot)
            return std::string("talon top");
        return CardName(PileSlot(state, HandPile(kUser), slot));
    };
    switch (action.kind) {
        case ActionKind::Click:
            return "click " + card(action.slot);
        case ActionKind::RightClick:
            return "right-click " + card(action.slot);
        case ActionKind::ShiftClick:
            return "shift-click " + card(action.slot);
        case ActionKind::TableClick:
            return action.slot == kNoSlot ? "table click" : "click cover " + std::to_string(action.slot);
        case ActionKind::Choose:
            return "choose";
        case ActionKind::Change:
            return "change";
        case ActionKind::Press:
            break;
    }
    return "press";
}

// A one-line summary of the table, every hand's size, the talon size and the status and button
// codes.
std::string Rows(const GameState& state)
{
    const auto names = [&state](int pile) {
        std::string text;
        for (int i = 0; i < RowCount(state, pile); ++i)
            text += (i ? " " : "") + CardName(PileSlot(state, pile, i));
        return text;
    };
    std::string text = "turn " + std::to_string(state.TurnPlayer) + " attack [" + names(AttackRow) +
                       "] cover [" + names(CoverRow) + "] hands";
    for (int p = 0; p < kPlayers; ++p)
        text += " " + std::to_string(HandCount(state, p));
    return text + " talon " + std::to_string(RowCount(state, Talon)) + " status " +
           std::to_string(state.StatusCode) + "/" + std::to_string(state.ButtonCode);
}

// Everything an action can change, folded into one number: an action that leaves it alone made no
// progress.
std::uint64_t Fingerprint(const GameState& state, bool over)
{
    // The over flag seeds the hash, so the same table before and after the deal ends gives
    // different fingerprints.
    std::uint64_t hash = over ? 1 : 0;
    const auto mix = [&hash](int value) {
        // Each value is offset by 7 and folded in by multiply-then-xor, so the order of values
        // matters.
        hash = hash * 1099511628211ULL ^ static_cast<std::uint64_t>(value + 7);
    };
    // Every pile's count is mixed, but card identities only from the table rows and the user's
    // hand.
    for (int count : state.PileCount)
        mix(count);
    for (int pile : {AttackRow, CoverRow, HandPile(kUser)}) {
        for (int i = 0; i < RowCount(state, pile); ++i)
            mix(SlotCardCode(state, pile, i));
    }
    for (int value : {state.TurnPlayer, state.Defender, state.LayPending, state.ShiftMode, state.BoutResult,
                      state.StatusCode, state.ButtonCode, state.ChoiceState})
        mix(value);
    return hash;
}

// Plays the user's seat. Random tries anything, including refused moves; Greedy plays its lowest
// legal card; any other policy asks the computer's own choice functions.
class SeatPlayer {
public:
    // Only a reference to the Rng is kept, so the Rng must outlive the player. context_ carries
    // the computer functions' state between calls.
    SeatPlayer(SeatPolicy policy, Rng& rng) : policy_(policy), rng_(rng) {}

    // `repeated`: the position has been seen before in this deal. The computer's choices can go
    // round in a circle (sixes that only an ace beats, aces that must be led); a person would try
    // something else, and so does this player.
    Action Choose(const FlowContext& flow, bool repeated);

private:
    std::vector<int> Legal(const FlowContext& flow, bool attacking) const;
    int Lowest(const FlowContext& flow, const std::vector<int>& slots) const;

    SeatPolicy policy_;
    Rng& rng_;
    ComputerContext context_;
};

// When attacking, a card must be legal to lead (empty attack row) or to throw in. When defending,
// it must cover or transfer. Talon-top leading is added as kTalonTopSlot.
std::vector<int> SeatPlayer::Legal(const FlowContext& flow, bool attacking) const
{
    const GameState& state = flow.state;
    std::vector<int> slots;
    for (int slot = 0; slot < HandCount(state, kUser); ++slot) {
        bool ok = false;
        if (attacking)
            ok = RowCount(state, AttackRow) == 0 ? MayLead(flow.rules, state, kUser, slot).Allowed()
                                                 : MayThrowIn(flow.rules, state, kUser, slot).Allowed();
        else
            ok = MayCover(flow.rules, state, kUser, slot) || MayTransfer(flow.rules, state, kUser, slot);
        if (ok)
            slots.push_back(slot);
    }
    if (attacking && RowCount(state, AttackRow) == 0 && MayLead(flow.rules, state, kUser, kTalonTopSlot))
        slots.push_back(kTalonTopSlot);
    return slots;
}

// Trumps are keyed kRanks higher, so any trump sorts above every non-trump and ranks order within
// each group. kTalonTopSlot is skipped but returned when it is the only choice; an empty list
// gives kNoSlot.
int SeatPlayer::Lowest(const FlowContext& flow, const std::vector<int>& slots) const
{
    int best = kNoSlot;
    int bestKey = 0;
    const int trump = flow.state.PlayerTrump[kUser];
    for (int slot : slots) {
        if (slot == kTalonTopSlot)
            continue;
        const CardSlot card = PileSlot(flow.state, HandPile(kUser), slot);
        const int key = (card.suit == trump ? kRanks : 0) + card.rank;
        if (best == kNoSlot || key < bestKey) {
            best = slot;
            bestKey = key;
        }
    }
    return best != kNoSlot || slots.empty() ? best : slots.front();
}

Action SeatPlayer::Choose(const FlowContext& flow, bool repeated)
{
    const GameState& state = flow.state;
    const DurakRules& rules = flow.rules;
    const int attacking = RowCount(state, AttackRow);
    const int covers = RowCount(state, CoverRow);
    const int defender = NextPlayer(rules, state, state.TurnPlayer);
    // The user attacks on his own turn, or, with more than two players, whenever he is not the
    // defender and may throw in.
    const bool attacks = state.TurnPlayer == kUser || (rules.Players() > 2 && defender != kUser);
    const bool opening = rules.variant.openWithThree && covers == 0 && attacking > 0 &&
                         attacking < OpeningSize(rules, state) && attacks;
    // With a lay pending on the attacking side, the press comes first.
    if (attacks && state.LayPending == 1)
        return {ActionKind::Press};
    const std::vector<int> legal = Legal(flow, attacks);
    // In a repeated position, non-random policies click a random legal card half the time.
    // Otherwise they press, unless a lead or the opening must be played, which falls through to
    // their normal choice.
    if (repeated && policy_ != SeatPolicy::Random) {
        if (!legal.empty() && rng_.Below(2) == 0)
            return {ActionKind::Click,
                    legal[static_cast<std::size_t>(rng_.Below(static_cast<int>(legal.size())))]};
        if (!(attacks && attacking == 0) && !opening)
            return {ActionKind::Press};
    }
    // The Random policy tries in turn: a drop-down command, a table click, an odd click on a
    // random hand slot, then a random legal card, and finally a press.
    if (policy_ == SeatPolicy::Random) {
        if (ChooseItemEnabled(flow) && rng_.Below(kDropDownOdds) == 0)
            return {ActionKind::Choose};
        if (ChangeItemEnabled(flow) && rng_.Below(kDropDownOdds) == 0)
            return {ActionKind::Change};
        if (rng_.Below(kOddActionOdds) == 0 && covers > 0)
            return {ActionKind::TableClick, rng_.Below(covers)};
        if (rng_.Below(kOddActionOdds) == 0 && HandCount(state, kUser) > 0) {
            const int slot = rng_.Below(HandCount(state, kUser));
            constexpr std::array<ActionKind, 4> kOdd = {ActionKind::RightClick, ActionKind::ShiftClick,
                                                        ActionKind::Click, ActionKind::TableClick};
            return {kOdd[static_cast<std::size_t>(rng_.Below(static_cast<int>(kOdd.size())))], slot};
        }
        const bool mustPlay = (attacks && attacking == 0) || opening;
        // When a card must be played, a legal one is always clicked; otherwise it is a coin flip
        // against pressing.
        if (!legal.empty() && (mustPlay || rng_.Below(2) == 0))
            return {ActionKind::Click,
                    legal[static_cast<std::size_t>(rng_.Below(static_cast<int>(legal.size())))]};
        return {ActionKind::Press};
    }
    if (policy_ == SeatPolicy::Greedy) {
        // The defender must play while uncovered attacks remain.
        const bool mustPlay = (attacks && attacking == 0) || opening || (!attacks && covers < attacking);
        const int slot = Lowest(flow, legal);
        // When play is optional, the lowest card is kept back if it is a trump.
        if (slot != kNoSlot &&
            (mustPlay || PileSlot(state, HandPile(kUser), slot).suit != state.PlayerTrump[kUser])) {
            // A card that can only pass the bout on is clicked plainly; one that covers, with Shift.
            const bool coversIt = !attacks && MayCover(rules, state, kUser, slot);
            return {coversIt ? ActionKind::ShiftClick : ActionKind::Click, slot};
        }
        return {ActionKind::Press};
    }
    // The computer's own choices for the user's seat.
    Rng& rng = rng_;
    int slot = kNoCard;
    if (attacks) {
        if (attacking == 0)
            slot = LeadCard(state, rules, kUser, rng, context_);
        else if (opening)
            slot = LeadCard(state, rules, kUser, rng, context_);
        else if (covers == attacking)
            slot = ThrowInCard(state, rules, kUser, rng);
        else
            slot = ThrowInMore(state, rules, kUser);
        const bool allowed = std::find(legal.begin(), legal.end(), slot) != legal.end();
        if (!allowed && (attacking == 0 || opening) && !legal.empty())
            slot = legal.front();
        return slot == kNoCard ? Action{ActionKind::Press} : Action{ActionKind::Click, slot};
    }
    // A defender whose attacks are all covered has nothing to do but press.
    if (covers >= attacking)
        return {ActionKind::Press};
    // A transfer is tried before a cover, and each is taken only if the rules allow it.
    const int transfer = TransferCard(state, rules, kUser);
    if (transfer != kNoCard && MayTransfer(rules, state, kUser, transfer))
        return {ActionKind::Click, transfer};
    const CoverDecision cover = CoverCard(state, rules, kUser, covers, rng, context_);
    // Cheating covers offered by CoverCard are never played from this seat.
    if (cover.slot != kNoCard && !cover.cheat && MayCover(rules, state, kUser, cover.slot))
        return {ActionKind::ShiftClick, cover.slot};
    return {ActionKind::Press};
}

// Turns an Action into the flow call a real click or command would make. A table click on a cover
// slot names CoverRow as its pile.
void Apply(FlowContext& flow, const Action& action)
{
    switch (action.kind) {
        case ActionKind::Press:
            PressMove(flow);
            return;
        case ActionKind::TableClick:
            TableRelease(flow, TableClick{kNoSlot, false, false, true,
                                          action.slot == kNoSlot ? kNoSlot : CoverRow, action.slot});
            return;
        case ActionKind::Choose:
            ChooseItem(flow);
            return;
        case ActionKind::Change:
            ChangeItem(flow);
            return;
        case ActionKind::RightClick:
            TableRelease(flow, TableClick{action.slot, true, false, false});
            return;
        case ActionKind::ShiftClick:
            TableRelease(flow, TableClick{action.slot, false, true, false});
            return;
        case ActionKind::Click:
            TableRelease(flow, TableClick{action.slot, false, false, false});
            return;
    }
}

// The cards the user has chosen for Pokerfool's exchange, as they lie in his hand.
std::vector<CardSlot> ChosenForExchange(const GameState& state)
{
    // Nothing is returned unless at least one card is chosen. Chosen cards are the marked
    // ChallengeMarks slots among the first kExchangeSlots hand slots.
    std::vector<CardSlot> cards;
    if (flow_steps::ChosenCards(state) == 0)
        return cards;
    for (int slot = 0; slot < flow_steps::kExchangeSlots && slot < HandCount(state, kUser); ++slot) {
        if (SlotMarkAt(state, ChallengeMarks, slot) != 0 && SlotPresent(state, HandPile(kUser), slot))
            cards.push_back(PileSlot(state, HandPile(kUser), slot));
    }
    return cards;
}

// The invariants, and that no card given up in an exchange has come back (one deck only: with two,
// the other copy may lie anywhere).
std::string CheckExchanged(const GameState& state, const DurakRules& rules,
                           const std::vector<CardSlot>& exchanged, int cardsInPlay)
{
    std::string problem = CheckInvariants(state, rules, cardsInPlay);
    // The returned-card search runs only after the invariants pass, with exchanged cards present
    // and one deck.
    if (!problem.empty() || exchanged.empty() || rules.variant.talon == TalonRule::TwoDecks)
        return problem;
    // Searches every slot of every real card pile, not just the counted ones.
    for (int pile : kCardPiles) {
        for (int i = 0; i < kSlots; ++i) {
            if (!SlotPresent(state, pile, i))
                continue;
            for (const CardSlot& card : exchanged) {
                if (SameCard(PileSlot(state, pile, i), card))
                    return "exchanged card " + CardName(card) + " is back in pile " + std::to_string(pile);
            }
        }
    }
    return {};
}

void Note(SimulationReport& report, std::string problem)
{
    // Problems beyond kProblemsKept are dropped silently.
    if (report.problems.size() < kProblemsKept)
        report.problems.push_back(std::move(problem));
}

}  // namespace

// Counts the present cards in all real card piles, which is the number of cards in the deal, not
// just those on the table.
int CardsOnTable(const GameState& state)
{
    int cards = 0;
    for (int pile : kCardPiles)
        cards += CountPresent(state.Piles[static_cast<std::size_t>(pile)]);
    return cards;
}

std::string CheckInvariants(const GameState& state, const DurakRules& rules, int cardsInPlay)
{
    // Covers can never outnumber attacks, since each cover lies on its own attack.
    if (RowCount(state, CoverRow) > RowCount(state, AttackRow))
        return "CoverRow holds more cards than AttackRow";
    if (RowCount(state, AttackRow) > TableLimit(rules, state))
        return std::to_string(RowCount(state, AttackRow)) + " attacking cards over the table limit";
    // One pass over every slot: the cards, their duplicates, and the packed piles' counts.
    const bool twoDecks = rules.variant.talon == TalonRule::TwoDecks;
    std::array<bool, kDeckSize> seen{};
    int cards = 0;
    for (int pile : kCardPiles) {
        // Stash and SecondDeck may have holes, so their counts are not compared with their slots.
        const bool packed = std::find(kPackedPiles.begin(), kPackedPiles.end(), pile) != kPackedPiles.end();
        const int count = RowCount(state, pile);
        if (packed && (count < 0 || count > kSlots))
            return "the count of pile " + std::to_string(pile) + " is out of range";
        for (int i = 0; i < kSlots; ++i) {
            const bool present = SlotPresent(state, pile, i);
            // In a packed pile a card must lie in exactly the slots below the count.
            if (packed && present != (i < count))
                return "the count of pile " + std::to_string(pile) + " differs from its cards at slot " +
                       std::to_string(i);
            if (!present)
                continue;
            ++cards;
            const auto code = static_cast<std::size_t>(SlotCardCode(state, pile, i));
            // A code outside the deck means the slot is marked present but holds no valid card.
            if (code >= seen.size())
                return "pile " + std::to_string(pile) + " holds no card at slot " + std::to_string(i);
            // With two decks every card has a twin, so duplicates are allowed.
            if (seen[code] && !twoDecks)
                return "card " + CardName(PileSlot(state, pile, i)) + " lies twice";
            seen[code] = true;
        }
    }
    // The total must match the count taken right after the deal, less any cards exchanged away.
    if (cards != cardsInPlay)
        return std::to_string(cards) + " cards where " + std::to_string(cardsInPlay) + " were dealt";
    return {};
}

SimulationReport SimulateDurak(const SimulationOptions& options)
{
    SimulationReport report;
    Settings settings = options.settings;
    // The player count is given as a number of extra players beyond two.
    SetSetting(settings, SettingId::ExtraPlayers, options.players - 2);
    auto state = std::make_unique<GameState>();
    Rng dealRng(options.seed);
    // The deal and flow generators share a seed, and the seat player's generator uses the next
    // seed, so a run repeats exactly for the same options.
    Rng flowRng(options.seed);
    Rng seatRng(options.seed + 1);
    DealSession session;
    DiscardCounter discards;
    Stage stage;
    SeatPlayer seat(options.policy, seatRng);
    for (int deal = 0; deal < options.deals; ++deal) {
        state->GameId = options.game;
        state->GameVariant = options.subVariant;
        state->KeepLeader = 0;
        state->TurnPlayer = kTurnUndecided;
        // A deal that cannot be dealt ends the whole run; later deals are not attempted.
        if (!NewDeal(*state, settings, dealRng, session, NewDealInputs{options.seed + deal, false, false})
                 .dealt)
            break;
        FlowContext flow = MakeFlowContext(*state, settings, flowRng, stage, discards);
        // Measured right after the deal, before any play, as the card total every later check
        // expects.
        const int cardsInPlay = CardsOnTable(*state);
        StartDeal(flow, ShownFirstAttacker(*state, flow.rules, settings.FirstMove));
        ++report.deals;
        // The starting position counts as seen, so returning to it is not progress.
        std::unordered_set<std::uint64_t> seen{Fingerprint(*state, flow.dealOver)};
        int idle = 0;
        int actions = 0;
        bool broken = false;
        // Pokerfool's exchanged cards leave the game; each must be gone for good.
        std::vector<CardSlot> exchanged;
        while (!flow.dealOver) {
            const Action action = seat.Choose(flow, idle > 0);
            if (options.trace)
                options.trace("deal " + std::to_string(deal) + ": " + Describe(*state, action));
            // The chosen cards are read before Apply, because the exchange moves them out of the
            // hand.
            const std::vector<CardSlot> leaving = action.kind == ActionKind::Change && ChangeItemEnabled(flow)
                                                      ? ChosenForExchange(*state)
                                                      : std::vector<CardSlot>{};
            Apply(flow, action);
            ++actions;
            exchanged.insert(exchanged.end(), leaving.begin(), leaving.end());
            if (options.trace)
                options.trace("  " + Rows(*state));
            // Each exchanged card lowers the expected card total by one.
            if (const std::string problem =
                    options.checkInvariants ? CheckExchanged(*state, flow.rules, exchanged,
                                                             cardsInPlay - static_cast<int>(exchanged.size()))
                                            : std::string();
                !problem.empty()) {
                ++report.violations;
                Note(report,
                     "deal " + std::to_string(deal) + ": " + problem + " after " + Describe(*state, action));
                broken = true;
                break;
            }
            // Progress is a position not seen before in this deal; going round in a circle is none.
            idle = seen.insert(Fingerprint(*state, flow.dealOver)).second ? 0 : idle + 1;
            // A deal stalls either by circling too long or by running past kMostActionsPerDeal
            // actions in total.
            if (idle >= kStallActions || actions >= kMostActionsPerDeal) {
                ++report.stalls;
                Note(report, "deal " + std::to_string(deal) + " stalled: " + Rows(*state));
                broken = true;
                break;
            }
        }
        report.actions += actions;
        // Broken deals count their actions but are scored as neither won, lost nor drawn.
        if (broken)
            continue;
        const BasicDealEnd end = BasicDurakDealOver(flow.rules, *state);
        int result = end.result;
        // A take that overfilled a hand decides the deal: the user loses if he was the taker and
        // wins otherwise.
        if (flow.fullHandTaker != kNoSlot)
            result = flow.fullHandTaker == kUser ? kResultLost : kResultWon;
        // A circled deal is a draw, even over the full-hand result.
        if (flow.circled)
            result = kResultDrawn;
        if (result == kResultWon)
            ++report.won;
        else if (result == kResultLost)
            ++report.lost;
        else
            ++report.drawn;
    }
    return report;
}

}  // namespace karvolint::durak
