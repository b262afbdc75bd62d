/*
 * Makes the computer's choices in Bura and Burkozel: which hand positions it leads, which it
 * answers a lead with, and when and how it swaps hand cards with the talon. Hands and leads are
 * vectors of cards, and results are indexes into them, with kNoSlot for none. Hand improvement is
 * a chain. MayImprove decides whether to improve, NextImprovement picks a kind and advances the
 * caller's counter, and Improve swaps cards in the state.
 */
#include "core/games/cards/bura/computer.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace karvolint::cards::bura {

namespace {

// Improvement is considered only while the computer holds exactly this many cards.
constexpr int kImprovingHand = 3;
constexpr int kMinutesBeforeImproving = 1;

// Compares each listed position with the first. The callers check the hand size before naming
// positions.
bool OneSuit(const std::vector<CardSlot>& hand, std::initializer_list<int> positions)
{
    const int suit = hand[static_cast<std::size_t>(*positions.begin())].suit;
    return std::all_of(positions.begin(), positions.end(),
                       [&](int p) { return hand[static_cast<std::size_t>(p)].suit == suit; });
}

bool OneRank(const std::vector<CardSlot>& hand, std::initializer_list<int> positions)
{
    const int rank = hand[static_cast<std::size_t>(*positions.begin())].rank;
    return std::all_of(positions.begin(), positions.end(),
                       [&](int p) { return hand[static_cast<std::size_t>(p)].rank == rank; });
}

// The positions chosen, laid from the highest down.
std::vector<int> Laid(std::initializer_list<int> positions)
{
    // Sorted highest first: {0, 1, 2} is laid as {2, 1, 0}.
    std::vector<int> laid(positions);
    std::sort(laid.begin(), laid.end(), std::greater<>());
    return laid;
}

// A full hand of one suit (or of one rank, when byRank) leads all three cards. Otherwise a
// same-suit pair at 0,1 or 1,2 is led, else position 0 alone. Suits H, S, S lead {2, 1}.
std::vector<int> BuraLead(const BuraRules& rules, const std::vector<CardSlot>& hand)
{
    const int n = static_cast<int>(hand.size());
    if (n == kBuraHand && (OneSuit(hand, {0, 1, 2}) || (rules.byRank && OneRank(hand, {0, 1, 2}))))
        return Laid({0, 1, 2});
    if (n >= 2 && OneSuit(hand, {0, 1}))
        return Laid({0, 1});
    if (n >= 3 && OneSuit(hand, {1, 2}))
        return Laid({1, 2});
    return {0};
}

// Tries, in order: four of a suit, four of a rank, three of a suit at 0..2 or 1..3, the leftmost
// adjacent same-suit pair, positions 0 and 3 together, and finally position 0 alone.
std::vector<int> BurkozelLead(const BuraRules& rules, const std::vector<CardSlot>& hand)
{
    const int n = static_cast<int>(hand.size());
    if (n == kBurkozelHand && OneSuit(hand, {0, 1, 2, 3}))
        return Laid({0, 1, 2, 3});
    if (n == kBurkozelHand && rules.byRank && OneRank(hand, {0, 1, 2, 3}))
        return Laid({0, 1, 2});
    if (n >= 3 && OneSuit(hand, {0, 1, 2}))
        return Laid({0, 1, 2});
    if (n >= 4 && OneSuit(hand, {1, 2, 3}))
        return Laid({1, 2, 3});
    // Suits C, H, H, S find the pair at 1 and 2 and lead {2, 1}.
    for (int first = 0; first + 1 < n; ++first) {
        if (OneSuit(hand, {first, first + 1}))
            return Laid({first, first + 1});
    }
    if (n >= 4 && OneSuit(hand, {0, 3}))
        return Laid({0, 3});
    return {0};
}

// Talon slots from 1 up (the bottom card stays), the first whose card passes `test`.
template <typename Test>
int TalonFind(const GameState& state, Test test)
{
    // Starts at slot 1, so the bottom card at slot 0 is never handed out.
    for (int slot = 1; slot < Count(state, kTalon); ++slot) {
        if (SlotPresent(state, kTalon, slot) && test(PileSlot(state, kTalon, slot)))
            return slot;
    }
    return kNoSlot;
}

// Hand slot `slot` of the computer changes place with the first talon card that passes `test`.
template <typename Test>
bool Exchange(GameState& state, int slot, Test test)
{
    const int found = TalonFind(state, test);
    if (found == kNoSlot)
        return false;
    // A swap in place: the hand and talon counts do not change.
    std::swap(PileSlot(state, kComputerHand, slot), PileSlot(state, kTalon, found));
    return true;
}

}  // namespace

std::vector<int> LeadPositions(const BuraRules& rules, const std::vector<CardSlot>& hand)
{
    if (hand.empty())
        return {};
    return rules.hand == kBurkozelHand ? BurkozelLead(rules, hand) : BuraLead(rules, hand);
}

std::vector<int> AnswerPositions(const BuraRules& rules, int trump, const std::vector<CardSlot>& hand,
                                 const std::vector<CardSlot>& lead)
{
    // Covers each led card with the highest-position unused card of its suit that beats it. A
    // trump covers a non-trump lead when trumps are played. If any led card stays uncovered, every
    // choice is dropped, and each led card gets the lowest-point card left. If the hand is shorter
    // than the lead, some entries stay kNoSlot.
    const int n = static_cast<int>(lead.size());
    const int cards = static_cast<int>(hand.size());
    // The led cards from the weakest up.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Since a comes before b when b outranks a, the weakest led card comes first and takes its
    // cover first. The stable sort keeps equal cards in lead order.
    std::stable_sort(order.begin(), order.end(), [&lead](int a, int b) {
        return Outranks(lead[static_cast<std::size_t>(b)], lead[static_cast<std::size_t>(a)]);
    });
    std::vector<int> answer(static_cast<std::size_t>(n), kNoSlot);
    std::vector<bool> chosen(static_cast<std::size_t>(cards), false);
    const auto choose = [&](int led, auto test) {
        // Scans from the last position down, so among fitting cards the highest position is taken.
        for (int p = cards - 1; p >= 0; --p) {
            if (!chosen[static_cast<std::size_t>(p)] && test(hand[static_cast<std::size_t>(p)])) {
                chosen[static_cast<std::size_t>(p)] = true;
                answer[static_cast<std::size_t>(led)] = p;
                return;
            }
        }
    };
    for (int led : order) {
        const CardSlot card = lead[static_cast<std::size_t>(led)];
        choose(led, [&](CardSlot c) { return c.suit == card.suit && Beats(rules, trump, card, c); });
    }
    if (!rules.withoutTrump) {
        for (int led : order) {
            if (answer[static_cast<std::size_t>(led)] == kNoSlot &&
                lead[static_cast<std::size_t>(led)].suit != trump)
                choose(led, [trump](CardSlot c) { return c.suit == trump; });
        }
    }
    // A partial cover is not kept: either every led card is covered or the computer discards.
    if (std::find(answer.begin(), answer.end(), kNoSlot) == answer.end())
        return answer;
    // It cannot take the trick: it gives away as few points as it can.
    std::fill(answer.begin(), answer.end(), kNoSlot);
    std::fill(chosen.begin(), chosen.end(), false);
    for (int led = 0; led < n; ++led) {
        int best = kNoSlot;
        // The strict comparison means that, among cards of equal points, the highest position
        // wins.
        for (int p = cards - 1; p >= 0; --p) {
            if (!chosen[static_cast<std::size_t>(p)] &&
                (best == kNoSlot || CardPoints(hand[static_cast<std::size_t>(p)]) <
                                        CardPoints(hand[static_cast<std::size_t>(best)])))
                best = p;
        }
        if (best != kNoSlot)
            chosen[static_cast<std::size_t>(best)] = true;
        answer[static_cast<std::size_t>(led)] = best;
    }
    return answer;
}

bool MayImprove(const BuraRules& rules, const GameState& state, int minutesRunning, Rng& rng)
{
    // Needs the first bout done, more than kMinutesBeforeImproving minutes of play and a hand of
    // kImprovingHand cards. Then it succeeds with the chance rules.level.
    if (state.FirstBoutDone == 0 || minutesRunning <= kMinutesBeforeImproving ||
        Count(state, kComputerHand) != kImprovingHand)
        return false;
    return RandomChance(rng, rules.level);
}

Improvement NextImprovement(const BuraRules& rules, int& counter, Rng& rng)
{
    // The first draw happens on every call, so the generator advances alike whether or not it is
    // replaced below.
    int kind = rng.Below(kImprovementKinds);
    if (counter != 0)
        kind = rng.Below(kCommonImprovements);
    // The counter cycles 0, 1, ..., turn-1, 0. Only at 0 may a kind beyond the common ones be
    // picked.
    const int turn = rules.toEndOfTalon ? kImprovementKinds : kCommonImprovements;
    counter = (counter + 1) % turn;
    return static_cast<Improvement>(kind);
}

bool Improve(GameState& state, Improvement kind)
{
    const int cards = Count(state, kComputerHand);
    if (cards == 0)
        return false;
    const int trump = TrumpOf(state);
    const auto card = [&state](int slot) { return PileSlot(state, kComputerHand, slot); };
    const auto isTrump = [trump](CardSlot c) { return c.suit == trump; };
    bool changed = false;
    switch (kind) {
        case Improvement::FirstSuit:
        // From the last slot down to 1, the first card off slot 0's suit is swapped for a talon
        // card of that suit (above ten for the High kind). A failed swap moves on to the next
        // lower slot.
        case Improvement::FirstSuitHigh: {
            const int suit = card(0).suit;
            const bool high = kind == Improvement::FirstSuitHigh;
            for (int slot = cards - 1; slot > 0 && !changed; --slot) {
                if (card(slot).suit != suit)
                    changed = Exchange(state, slot, [&](CardSlot c) {
                        return c.suit == suit && (!high || c.rank > kRankTen);
                    });
            }
            break;
        }
        case Improvement::TwoTrumps:
        case Improvement::AllTrumps: {
            // `left` drops on every non-trump tried, even when no trump is found, so TwoTrumps
            // makes at most two attempts.
            int left = kind == Improvement::TwoTrumps ? 2 : cards;
            for (int slot = 0; slot < cards && left > 0; ++slot) {
                if (isTrump(card(slot)))
                    continue;
                changed = Exchange(state, slot, isTrump) || changed;
                --left;
            }
            break;
        }
        case Improvement::ThirdSuit: {
            // A trump in slot 2 or a short hand leaves the hand untouched.
            if (cards < 3 || isTrump(card(2)))
                break;
            const int suit = card(2).suit;
            for (int slot = 0; slot < 2; ++slot) {
                if (card(slot).suit != suit)
                    changed = Exchange(state, slot, [suit](CardSlot c) { return c.suit == suit; }) || changed;
            }
            break;
        }
        case Improvement::AllAces:
            for (int slot = 0; slot < cards; ++slot) {
                if (card(slot).rank != kRankAce)
                    changed = Exchange(state, slot, [](CardSlot c) { return c.rank == kRankAce; }) || changed;
            }
            break;
        case Improvement::TrumpAceAndAce: {
            if (!(card(0).rank == kRankAce && isTrump(card(0))))
                changed = Exchange(state, 0, [&](CardSlot c) { return c.rank == kRankAce && isTrump(c); });
            // Slot 1 is read after the first swap, which changed only slot 0.
            if (cards > 1 && card(1).rank != kRankAce)
                changed = Exchange(state, 1, [](CardSlot c) { return c.rank == kRankAce; }) || changed;
            break;
        }
    }
    return changed;
}

}  // namespace karvolint::cards::bura
