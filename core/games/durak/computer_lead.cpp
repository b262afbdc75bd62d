/*
 * Picks the slot a computer player leads, or adds to an opening attack, or kNoCard when it may
 * not. LeadCard works out whether the table is at a first lead or a further opening card, may lead
 * the talon's top card, and otherwise asks ByStyle. ByStyle maps the opponent's style to one of
 * the scans and falls back to LastOpenCard. The scans check cards with MayUse, and LeadCard checks
 * the chosen slot with MayLead or MayThrowIn.
 */
#include "core/games/durak/computer.h"

namespace karvolint::durak {

namespace {

// Armenian: the talon's top card is led one time in three.
constexpr int kTalonLeadChances = 3;

// A negative trump means there is no trump suit, and then no card counts as trump.
bool IsTrump(CardSlot card, int trump)
{
    return trump >= 0 && card.suit == trump;
}

// Tedious: the first card in hand order among those of the hand's highest open rank, which is the
// card the lead rule accepts.
int HighestRankCard(const DurakRules& rules, const GameState& state, int player)
{
    int best = kNoCard;
    for (int i = 0; i < HandCount(state, player); ++i) {
        if (!MayUse(rules, state, player, i))
            continue;
        // The strict comparison keeps the earlier slot on equal ranks, and with no open card the
        // result stays kNoCard.
        if (best == kNoCard || SlotRank(state, HandPile(player), i) > SlotRank(state, HandPile(player), best))
            best = i;
    }
    return best;
}

int RandomOpenCard(const DurakRules& rules, const GameState& state, int player, Rng& rng)
{
    const int count = HandCount(state, player);
    // Starting at a random slot and wrapping round gives each open card a chance: with count 5 and
    // start 3, the slots tried are 3, 4, 0, 1, 2.
    const int start = rng.Below(count);
    for (int k = 0; k < count; ++k) {
        const int slot = (start + k) % count;
        if (MayUse(rules, state, player, slot))
            return slot;
    }
    return kNoCard;
}

// The enthusiast leads a non-trump that has an open non-trump partner of its rank.
int PairedCard(const DurakRules& rules, const GameState& state, int player, int trump)
{
    const int hand = HandPile(player);
    // Both scans run from the last slot down, so the highest slot that has an open non-trump
    // partner wins.
    for (int i = HandCount(state, player) - 1; i >= 0; --i) {
        const CardSlot& card = PileSlot(state, hand, i);
        if (IsTrump(card, trump) || !MayUse(rules, state, player, i))
            continue;
        for (int j = HandCount(state, player) - 1; j >= 0; --j) {
            const CardSlot& partner = PileSlot(state, hand, j);
            if (j != i && partner.rank == card.rank && !IsTrump(partner, trump) &&
                MayUse(rules, state, player, j))
                return i;
        }
    }
    return kNoCard;
}

// The aggressor leads its strongest open non-trump, never its last card.
int StrongestNonTrump(const DurakRules& rules, const GameState& state, int player, int trump)
{
    // The bound count-1 leaves the last slot out, so a one-card hand yields kNoCard.
    for (int i = 0; i < HandCount(state, player) - 1; ++i) {
        const CardSlot& card = PileSlot(state, HandPile(player), i);
        if (!IsTrump(card, trump) && MayUse(rules, state, player, i))
            return i;
    }
    return kNoCard;
}

int ByStyle(const GameState& state, const DurakRules& rules, int player, Rng& rng,
            const ComputerContext& context)
{
    // The styles judge trumps by the user's suit, which in Two-trump Durak is not the computer's.
    const int trump = state.PlayerTrump[kUser];
    const int last = LastOpenCard(rules, state, player);
    const bool closedCards = rules.variant.closedCards;
    switch (rules.options.opponents[static_cast<std::size_t>(player)].style) {
        case kStyleChild:
            return closedCards ? last : RandomOpenCard(rules, state, player, rng);
        case kStyleSucker: {
            if (closedCards)
                return last;
            bool nonTrump = false;
            for (int i = 0; i < HandCount(state, player); ++i)
                nonTrump = nonTrump || !IsTrump(PileSlot(state, HandPile(player), i), trump);
            // The reseed happens only on this path, so later draws from rng then follow the
            // clock's seconds.
            if (HandCount(state, player) >= 2 && nonTrump) {
                rng.Seed(context.clockSeconds);
                return RandomOpenCard(rules, state, player, rng);
            }
            return last;
        }
        case kStyleEnthusiast: {
            const int paired = PairedCard(rules, state, player, trump);
            return paired != kNoCard ? paired : last;
        }
        case kStyleAggressor: {
            const int strongest = StrongestNonTrump(rules, state, player, trump);
            return strongest != kNoCard ? strongest : last;
        }
        default:
            return last;
    }
}

}  // namespace

int LeadCard(const GameState& state, const DurakRules& rules, int player, Rng& rng,
             const ComputerContext& context)
{
    if (player < 0 || player >= rules.Players())
        return kNoCard;
    // Three opens with several cards; each of them is chosen as a lead.
    const bool opening = RowCount(state, AttackRow) == 0;
    // With an OpeningSize of 3 and two uncovered attacks, another card is sought; with three
    // attacks, or once any cover lies, nothing is led.
    const bool furtherOpening = RowCount(state, CoverRow) == 0 && RowCount(state, AttackRow) > 0 &&
                                RowCount(state, AttackRow) < OpeningSize(rules, state);
    if (!opening && !furtherOpening)
        return kNoCard;
    if (furtherOpening) {
        const int slot = ByStyle(state, rules, player, rng, context);
        // A style's choice that the throw-in rule rejects yields no card, with no fallback here.
        return MayThrowIn(rules, state, player, slot) ? slot : kNoCard;
    }
    const int talon = RowCount(state, Talon);
    // The talon lead needs at least two talon cards and a top card outside the leader's own trump,
    // and then it wins one roll in kTalonLeadChances.
    if (rules.variant.leadFromTalon && talon > 1 &&
        !IsTrump(LastCardOf(state, Talon), state.PlayerTrump[static_cast<std::size_t>(player)]) &&
        rng.Below(kTalonLeadChances) == 0)
        return kTalonTopSlot;
    // This check comes after the talon lead, which needs no hand card.
    if (HandCount(state, player) == 0)
        return kNoCard;
    if (rules.variant.leadHighestRank)
        return HighestRankCard(rules, state, player);
    const int slot = ByStyle(state, rules, player, rng, context);
    // A style slot that fails MayLead falls back to the last open card.
    return MayLead(rules, state, player, slot) ? slot : LastOpenCard(rules, state, player);
}

}  // namespace karvolint::durak
