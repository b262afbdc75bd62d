/*
 * Picks a computer defender's cover for one attacking card and plans the defence against every
 * uncovered attacking card at once. CoverCard tries its steps in a fixed order and returns at the
 * first one that answers; the Hand view lets a dry pass exclude hand slots it has already
 * promised. DefendAll calls CoverCard twice over a copy of the position: a dry pass with
 * reservations, then a laying pass that applies each step to the copy and sorts it again.
 * ApplyDefendPlan replays the steps on the real position and finds each card again by identity if
 * sorting moved it.
 */
#include "core/games/durak/cheat.h"
#include "core/games/durak/computer.h"

namespace karvolint::durak {

namespace {

// The end-game cover looks at the user's hand while the talon holds fewer cards than this.
constexpr int kEndgameTalon = 5;
// Above this many talon cards a trump attack is taken rather than covered with a higher trump.
constexpr int kKeepTrumpsTalon = 9;
// The trump cover of a non-trump attack: freely at this talon size or below, and up to the
// second size when the user holds more cards than kUserManyCards.
constexpr int kTrumpCoverTalon = 3;
constexpr int kTrumpCoverLargerTalon = 8;
constexpr int kUserManyCards = 6;
// The end-game cover takes at once when the user holds more than this many cards.
constexpr int kUserFewCards = 2;
// Reverse lays a random card two times in three.
constexpr int kReverseChances = 3;

// A read-only view of one player's hand; a null `reserved` excludes no slot, so Usable then
// depends on MayUse alone.
struct Hand {
    const DurakRules& rules;
    const GameState& state;
    int player;
    const Reserved* reserved;

    int Count() const { return HandCount(state, player); }
    const CardSlot& Card(int slot) const { return PileSlot(state, HandPile(player), slot); }
    bool Usable(int slot) const
    {
        return MayUse(rules, state, player, slot) &&
               (reserved == nullptr || !(*reserved)[static_cast<std::size_t>(slot)]);
    }
    int LastUsable() const
    {
        // Scans from the top down, so it returns the highest usable slot; CoverCard compares this
        // with Count() - 1 to learn whether the last slot itself is usable.
        for (int i = Count() - 1; i >= 0; --i) {
            if (Usable(i))
                return i;
        }
        return kNoCard;
    }
};

bool UserHoldsRank(const GameState& state, int rank)
{
    for (int i = 0; i < HandCount(state, kUser); ++i) {
        if (SlotPresent(state, HandPile(kUser), i) && SlotRank(state, HandPile(kUser), i) == rank)
            return true;
    }
    return false;
}

// A default decision: slot kNoCard, no bluff, no cheat.
CoverDecision Take()
{
    return {};
}

CoverDecision Lay(int slot)
{
    CoverDecision decision;
    decision.slot = slot;
    return decision;
}

CoverDecision LayUnchecked(int slot, bool bluff)
{
    CoverDecision decision;
    decision.slot = slot;
    // With slot kNoCard, neither flag is set, so the result acts as a plain take.
    decision.unchecked = slot != kNoCard;
    decision.bluff = bluff && slot != kNoCard;
    return decision;
}

// Step 1: with two players near the end, cover with a card of a rank the user does not hold, so
// that he cannot throw in on it.
std::optional<CoverDecision> EndgameCover(const GameState& state, const DurakRules& rules, const Hand& hand,
                                          CardSlot attack)
{
    if (rules.Players() != 2 || RowCount(state, Talon) >= kEndgameTalon || Uncovered(state) != 1)
        return std::nullopt;
    const int trump = state.PlayerTrump[static_cast<std::size_t>(hand.player)];
    const int userCards = HandCount(state, kUser);
    // Starts false for an empty hand, so an empty hand never counts as all trumps.
    bool allTrumps = hand.Count() > 0;
    for (int i = 0; i < hand.Count(); ++i)
        allTrumps = allTrumps && hand.Card(i).suit == trump;
    // Takes at once when every own card is a trump, the user holds three or more cards, the user's
    // slot 0 card is a trump, and own slot 0 outranks it.
    if (allTrumps && userCards > kUserFewCards) {
        const CardSlot userFirst = PileSlot(state, HandPile(kUser), 0);
        if (hand.Card(0).rank > userFirst.rank && userFirst.suit == trump)
            return Take();
    }
    // Scans from the last slot down and lays the first usable card that beats and whose rank the
    // user lacks; nullopt lets CoverCard go on to its later steps.
    for (int i = hand.Count() - 1; i >= 0; --i) {
        const CardSlot& card = hand.Card(i);
        if (hand.Usable(i) && !UserHoldsRank(state, card.rank) &&
            BeatsFor(rules, state, hand.player, attack, card))
            return Lay(i);
    }
    return std::nullopt;
}

// Step 6: the weakest higher card of the attack's suit.
std::optional<CoverDecision> SuitCover(const GameState& state, const DurakRules& rules, const Hand& hand,
                                       CardSlot attack, bool bluff)
{
    const int trump = state.PlayerTrump[static_cast<std::size_t>(hand.player)];
    // Only the first usable card of the attack's suit with a higher rank, scanning from the last
    // slot down, is considered; every branch below returns, so no other candidate is ever tried.
    for (int i = hand.Count() - 1; i >= 0; --i) {
        const CardSlot& card = hand.Card(i);
        if (!hand.Usable(i) || card.suit != attack.suit || card.rank <= attack.rank)
            continue;
        // Spades attacked under SpadesOnlyBySpades are covered without asking BeatsFor.
        if (rules.variant.beating == BeatingRule::SpadesOnlyBySpades && attack.suit == kSuitSpades)
            return Lay(i);
        // A trump attack with more than nine talon cards is taken rather than covered.
        if (RowCount(state, Talon) > kKeepTrumpsTalon && attack.suit == trump)
            return Take();
        // A bluff lays the candidate face down without checking that it beats.
        if (bluff) {
            CoverDecision decision = Lay(i);
            decision.bluff = true;
            return decision;
        }
        // A candidate that fails BeatsFor ends in a take; other cards are not tried.
        if (!BeatsFor(rules, state, hand.player, attack, card))
            return Take();
        return Lay(i);
    }
    return std::nullopt;
}

// Step 10: the lowest trump, near the end or while the user holds many cards.
CoverDecision TrumpCover(const GameState& state, const DurakRules& rules, const Hand& hand, CardSlot attack)
{
    const int trump = state.PlayerTrump[static_cast<std::size_t>(hand.player)];
    int lowest = kNoCard;
    // Strictly lower ranks replace the choice, so among equal lowest trumps the earliest slot is
    // kept.
    for (int i = 0; i < hand.Count(); ++i) {
        const CardSlot& card = hand.Card(i);
        if (card.present && card.suit == trump && hand.Usable(i) &&
            (lowest == kNoCard || card.rank < hand.Card(lowest).rank))
            lowest = i;
    }
    const int talon = RowCount(state, Talon);
    bool use = lowest != kNoCard;
    // Example: non-trump attack, talon 6, user holding 7 cards: 6 <= 8 and 7 > 6, so the trump is
    // used; with the user holding 5 cards it is not. A trump attack skips these limits.
    if (use && attack.suit != trump)
        use = talon <= kTrumpCoverTalon ||
              (talon <= kTrumpCoverLargerTalon && HandCount(state, kUser) > kUserManyCards);
    if (use && BeatsFor(rules, state, hand.player, attack, hand.Card(lowest)))
        return Lay(lowest);
    // Reverse lays its highest usable slot unchecked instead of taking; with no usable slot this
    // acts as a take.
    if (rules.variant.reverse)
        return LayUnchecked(hand.LastUsable(), false);
    return Take();
}

}  // namespace

// Among equal lowest ranks the earliest slot wins.
int LowestTrump(const DurakRules& rules, const GameState& state, int player)
{
    const int trump = state.PlayerTrump[static_cast<std::size_t>(player)];
    int lowest = kNoCard;
    for (int i = 0; i < HandCount(state, player); ++i) {
        const CardSlot& card = PileSlot(state, HandPile(player), i);
        if (card.suit != trump || !MayUse(rules, state, player, i))
            continue;
        if (lowest == kNoCard || card.rank < SlotRank(state, HandPile(player), lowest))
            lowest = i;
    }
    return lowest;
}

int LastOpenCard(const DurakRules& rules, const GameState& state, int player)
{
    for (int i = HandCount(state, player) - 1; i >= 0; --i) {
        if (MayUse(rules, state, player, i))
            return i;
    }
    return kNoCard;
}

CoverDecision CoverCard(const GameState& state, const DurakRules& rules, int player, int attackSlot, Rng& rng,
                        const ComputerContext& context, const Reserved* reserved)
{
    // An out-of-range player or attack slot is answered with a take.
    if (player < 0 || player >= rules.Players() || attackSlot < 0 || attackSlot >= RowCount(state, AttackRow))
        return Take();
    const Hand hand{rules, state, player, reserved};
    if (hand.Count() == 0)
        return Take();
    const CardSlot attack = PileSlot(state, AttackRow, attackSlot);
    if (auto endgame = EndgameCover(state, rules, hand, attack))
        return *endgame;

    // The draw is taken on every call that gets past the end-game step. It runs over 0..3 while
    // the talon holds cards and over 0..1 once it is empty, so the bluff chance is one in four or
    // one in two.
    const int draw = rng.Below(RowCount(state, Talon) > 0 ? 4 : 2);
    const bool bluff = rules.variant.beating == BeatingRule::MayBluff && draw == 1 && Uncovered(state) == 1 &&
                       hand.Count() > 1;

    // Below(3) < 2 gives two chances in three. The scan starts at a random slot and wraps, so the
    // first usable slot from there is laid; with none, the later steps follow.
    if (rules.variant.reverse && rng.Below(kReverseChances) < 2) {
        const int start = rng.Below(hand.Count());
        for (int k = 0; k < hand.Count(); ++k) {
            const int slot = (start + k) % hand.Count();
            if (hand.Usable(slot))
                return LayUnchecked(slot, false);
        }
    }

    const int last = hand.LastUsable();
    // The sharper's swap always exchanges the last hand slot, so it is tried only when that slot
    // is usable. The card laid is the one swapped in.
    if (last == hand.Count() - 1 &&
        rules.options.opponents[static_cast<std::size_t>(player)].style == kStyleSharper) {
        if (auto swap = SharperCheat(state, rules, player, attack)) {
            CoverDecision decision = Lay(swap->handSlot);
            decision.cheat = swap;
            return decision;
        }
    }

    if (auto suit = SuitCover(state, rules, hand, attack, bluff))
        return *suit;

    // The professional cheats only when no bluff was drawn and the last slot is usable, since its
    // swap also exchanges the last slot.
    if (!bluff && last == hand.Count() - 1) {
        if (auto swap = ProfessionalCheat(state, rules, player, attack, context)) {
            CoverDecision decision = Lay(swap->handSlot);
            decision.cheat = swap;
            return decision;
        }
    }

    // Spades under SpadesOnlyBySpades with no higher spade in hand cannot be covered.
    if (rules.variant.beating == BeatingRule::SpadesOnlyBySpades && attack.suit == kSuitSpades)
        return Take();

    // Lays the highest usable card face down; a kNoCard here acts as a take.
    if (bluff)
        return LayUnchecked(last, true);

    return TrumpCover(state, rules, hand, attack);
}

DefendPlan DefendAll(const GameState& state, const DurakRules& rules, int player, Rng& rng,
                     const ComputerContext& context, const SortOptions& sort)
{
    DefendPlan plan;
    GameState sim = state;
    // Cover slots below `first` are already covered, so the uncovered attacking cards run from
    // `first` up to `attacking - 1`.
    const int first = RowCount(sim, CoverRow);
    const int attacking = RowCount(sim, AttackRow);
    const int hand = HandPile(player);

    // The dry pass: each card promised once. Its cheats are carried out for real.
    Reserved reserved{};
    int found = 0;
    for (int k = first; k < attacking; ++k) {
        const CoverDecision decision = CoverCard(sim, rules, player, k, rng, context, &reserved);
        // The cheat is applied to the copy so that later calls see the swapped hand; its step only
        // cheats and lays nothing.
        if (decision.cheat) {
            ApplyCheat(sim, *decision.cheat);
            plan.steps.push_back({decision.cheat});
        }
        if (decision.slot == kNoCard)
            break;
        reserved[static_cast<std::size_t>(decision.slot)] = true;
        ++found;
    }
    // Example: three attacking cards, one already covered, a cover found for only one of the other
    // two: 1 < 2, so the defender takes. Cheat-only steps already recorded stay in the plan.
    if (found < attacking - first) {
        plan.result = kTakes;
        return plan;
    }

    bool allBeat = true;
    int laid = 0;
    for (int k = first; k < attacking; ++k) {
        // No reservations here, and the generator draws again, so the answers can differ from the
        // dry pass.
        const CoverDecision decision = CoverCard(sim, rules, player, k, rng, context);
        DefendStep step;
        if (decision.cheat) {
            ApplyCheat(sim, *decision.cheat);
            step.cheat = decision.cheat;
        }
        if (decision.slot == kNoCard) {
            // The answers of the second pass can differ from the dry pass; a card left uncovered
            // cannot be skipped, since each cover lies on its own attacking card, so the defender
            // takes what lies on the table.
            if (step.cheat)
                plan.steps.push_back(step);
            plan.result = kTakes;
            return plan;
        }
        step.lays = true;
        step.handSlot = decision.slot;
        // The card is recorded by identity so that ApplyDefendPlan can find it again after the
        // hand has been sorted.
        step.card = PileSlot(sim, hand, decision.slot);
        step.coverSlot = k;
        step.bluff = decision.bluff;
        // Unchecked covers such as Reverse's random card may not beat; allBeat records whether
        // every laid card does.
        allBeat = allBeat && BeatsFor(rules, sim, player, PileSlot(sim, AttackRow, k), step.card);
        plan.steps.push_back(step);
        // Laying and sorting the copy at once makes the next CoverCard call see the hand as the
        // engine will, so later hand slots match.
        ApplyDefendPlan(sim, DefendPlan{kAllCovered, {step}}, player, sort);
        ++laid;
    }
    plan.result = kAllCovered;
    // Under Reverse, a laid card that does not beat turns the result into a take, although its
    // steps stay in the plan.
    if (rules.variant.reverse && !(allBeat && laid == found))
        plan.result = kTakes;
    return plan;
}

void ApplyDefendPlan(GameState& state, const DefendPlan& plan, int player, const SortOptions& sort)
{
    const int hand = HandPile(player);
    for (const DefendStep& step : plan.steps) {
        if (step.cheat)
            ApplyCheat(state, *step.cheat);
        if (!step.lays)
            continue;
        int slot = step.handSlot;
        // If the recorded slot no longer holds the card, the hand is searched. With two identical
        // cards from two decks, the last match is taken.
        if (slot < 0 || slot >= kSlots || !SlotPresent(state, hand, slot) ||
            !SameCard(PileSlot(state, hand, slot), step.card)) {
            slot = kNoCard;
            for (int i = 0; i < HandCount(state, player); ++i) {
                if (SlotPresent(state, hand, i) && SameCard(PileSlot(state, hand, i), step.card))
                    slot = i;
            }
        }
        // A card is laid only onto the next free cover slot; a step whose cover slot is not the
        // current CoverRow count is skipped.
        if (slot == kNoCard || step.coverSlot != RowCount(state, CoverRow))
            continue;
        MoveCard(state, CoverRow, step.coverSlot, hand, slot);
        // Mark 1 records a face-down bluff cover; any other cover is marked 0.
        SlotMarkAt(state, CoverRow, step.coverSlot) = step.bluff ? 1 : 0;
        PileCountOf(state, CoverRow) = step.coverSlot + 1;
        SlotMarkAt(state, hand, slot) = 0;
        // Sorting after each card keeps the hand in the same order DefendAll used when it recorded
        // the following steps.
        SortHand(state, hand, sort);
    }
}

}  // namespace karvolint::durak
