/*
 * Ranks five-card poker hands and settles the showdown, with an optional joker that joker mode
 * leaves out of the counting. EvaluateHand runs its tests in a fixed order (the flush family, four
 * of a rank, pairs and threes, a joker straight, a plain run), and the first that matches sets the
 * category, the key slots and the marks of the combination's cards. SubstituteJoker reads the
 * joker-mode value of the other four cards and rewrites the joker as the card that helps them
 * most. CompareHands then evaluates both hands with every slot counted and decides by category
 * number, then optionally by who holds a joker, then by ranks within the category.
 */
#include "core/games/cards/poker/hands.h"

#include <algorithm>
#include <functional>

namespace karvolint::cards::poker {

namespace {

// Five consecutive ranks make a run; the last windows stop at the ace.
constexpr int kRunLength = 5;
// From this start the window is cut at the ace and holds only four ranks; WindowHolding stops
// after it.
constexpr int kLastWindowStart = kRankAce - kRunLength + 2;

bool Counts(const PokerHand& hand, bool jokerMode, int slot)
{
    // Only joker mode with a joker present drops a slot, so such a hand is judged on four counted
    // cards; otherwise all five slots count.
    return !(jokerMode && hand.HasJoker() && slot == hand.jokerSlot);
}

int RankAt(const PokerHand& hand, int slot)
{
    return hand.cards[static_cast<std::size_t>(slot)].rank;
}

bool HoldsRank(const PokerHand& hand, bool jokerMode, int rank)
{
    for (int i = 0; i < kHandCards; ++i) {
        if (Counts(hand, jokerMode, i) && RankAt(hand, i) == rank)
            return true;
    }
    return false;
}

// Some counted card starts a run of five ranks going down through the hand.
bool HoldsRun(const PokerHand& hand, bool jokerMode)
{
    for (int i = 0; i < kHandCards; ++i) {
        if (!Counts(hand, jokerMode, i))
            continue;
        bool run = true;
        for (int step = 1; step < kRunLength && run; ++step)
            run = HoldsRank(hand, jokerMode, RankAt(hand, i) - step);
        if (run)
            return true;
    }
    return false;
}

// The first window of five ranks that holds exactly `wanted` distinct ranks of the counted cards,
// or kNoSlot.
int WindowHolding(const PokerHand& hand, bool jokerMode, int wanted)
{
    for (int start = 0; start <= kLastWindowStart; ++start) {
        int distinct = 0;
        for (int rank = start; rank < start + kRunLength && rank <= kRankAce; ++rank)
            distinct += HoldsRank(hand, jokerMode, rank) ? 1 : 0;
        // Exactly, not at least: with the joker left out, four distinct ranks inside five
        // consecutive ones leave one gap for it. Example: counted ranks 5, 6, 8, 9; the window
        // from 4 holds three of them, the one from 5 holds four, so 5 is returned.
        if (distinct == wanted)
            return start;
    }
    return kNoSlot;
}

void MarkAll(HandValue& value)
{
    value.marks.fill(true);
}

// The first counted, unmarked slot whose rank comes again among the other counted, unmarked cards;
// `others` is how often it comes again.
int FirstGroup(const PokerHand& hand, bool jokerMode, const HandValue& value, int& others)
{
    for (int i = 0; i < kHandCards; ++i) {
        if (!Counts(hand, jokerMode, i) || value.marks[static_cast<std::size_t>(i)])
            continue;
        others = 0;
        for (int j = 0; j < kHandCards; ++j) {
            if (j != i && Counts(hand, jokerMode, j) && !value.marks[static_cast<std::size_t>(j)] &&
                RankAt(hand, j) == RankAt(hand, i))
                ++others;
        }
        if (others > 0)
            return i;
    }
    others = 0;
    return kNoSlot;
}

void MarkRank(const PokerHand& hand, bool jokerMode, int rank, HandValue& value)
{
    for (int i = 0; i < kHandCards; ++i) {
        if (Counts(hand, jokerMode, i) && RankAt(hand, i) == rank)
            value.marks[static_cast<std::size_t>(i)] = true;
    }
}

// The flush tests: the neighbouring pairs of the same suit, the joker's pairs skipped.
bool FlushFound(const PokerHand& hand, bool jokerMode, HandValue& value)
{
    int pairs = 0;
    for (int i = 0; i + 1 < kHandCards; ++i) {
        // A neighbour pair that touches the left-out joker is skipped rather than compared.
        if (!Counts(hand, jokerMode, i) || !Counts(hand, jokerMode, i + 1))
            continue;
        if (hand.cards[static_cast<std::size_t>(i)].suit == hand.cards[static_cast<std::size_t>(i + 1)].suit)
            ++pairs;
    }
    // All four neighbour pairs can match only when no slot was skipped, so all five cards share a
    // suit.
    if (pairs == kHandCards - 1) {
        MarkAll(value);
        if (HoldsRun(hand, jokerMode))
            value.category = HoldsRank(hand, jokerMode, kRankAce) ? kRoyalFlush : kStraightFlush;
        else
            value.category = kFlush;
        return true;
    }
    // A joker in the first or last slot costs one pair, so three matching pairs mean the other
    // four cards share a suit.
    if (pairs == kHandCards - 2 && jokerMode && hand.HasJoker()) {
        MarkAll(value);
        // Four distinct counted ranks within five consecutive ones let the joker complete the
        // straight flush.
        if (WindowHolding(hand, jokerMode, kHandCards - 1) != kNoSlot) {
            const bool royal =
                HoldsRank(hand, jokerMode, kRankAce) ||
                (HoldsRank(hand, jokerMode, kRankKing) && HoldsRank(hand, jokerMode, kRankQueen) &&
                 HoldsRank(hand, jokerMode, kRankJack) && HoldsRank(hand, jokerMode, kRankTen));
            value.category = royal ? kRoyalFlush : kStraightFlush;
        } else {
            value.category = kFlush;
        }
        return true;
    }
    return false;
}

// Four cards of a rank among all five slots, the joker included.
bool FourFound(const PokerHand& hand, bool jokerMode, HandValue& value)
{
    const bool jokerLeftOut = jokerMode && hand.HasJoker();
    for (int rank = 0; rank < kRanks; ++rank) {
        int count = 0;
        int first = kNoSlot;
        for (int i = 0; i < kHandCards; ++i) {
            // The joker's slot is counted here even in joker mode, so the joker's own rank can
            // make up the fourth card.
            if (RankAt(hand, i) == rank) {
                ++count;
                if (first == kNoSlot && Counts(hand, jokerMode, i))
                    first = i;
            }
        }
        if (count < 4)
            continue;
        const bool includesJoker = jokerLeftOut && RankAt(hand, hand.jokerSlot) == rank;
        MarkRank(hand, jokerMode, rank, value);
        // A hand with no joker left out gives four of a kind; four counted cards plus a joker of
        // another rank give five; a joker of this rank among the four leaves three counted cards,
        // stored in secondKey like any three.
        if (!jokerLeftOut) {
            value.category = kFourOfAKind;
            value.firstKey = first;
        } else if (!includesJoker) {
            value.category = kFiveOfAKind;
            value.firstKey = first;
            MarkAll(value);
        } else {
            value.category = kThreeOfAKind;
            value.secondKey = first;
        }
        return true;
    }
    return false;
}

bool GroupsFound(const PokerHand& hand, bool jokerMode, HandValue& value)
{
    int others = 0;
    const int first = FirstGroup(hand, jokerMode, value, others);
    if (first == kNoSlot)
        return false;
    // FourFound has already taken every rank held four times, so others is 1 for a pair or 2 for a
    // three.
    const bool firstIsPair = others == 1;
    MarkRank(hand, jokerMode, RankAt(hand, first), value);
    // The file keeps one convention: firstKey names a slot of a pair, four or five, and secondKey
    // a slot of a three.
    if (firstIsPair)
        value.firstKey = first;
    else
        value.secondKey = first;
    // The first group's cards are now marked, so this search can only find a different rank.
    const int second = FirstGroup(hand, jokerMode, value, others);
    if (second == kNoSlot) {
        value.category = firstIsPair ? kOnePair : kThreeOfAKind;
        return true;
    }
    MarkRank(hand, jokerMode, RankAt(hand, second), value);
    // Pair then pair is two pairs; pair then three is a full house with the three in secondKey;
    // three then pair moves the pair into firstKey.
    if (firstIsPair && others == 1) {
        value.category = kTwoPairs;
        value.secondKey = second;
    } else if (firstIsPair) {
        value.category = kFullHouse;
        value.secondKey = second;
    } else {
        value.category = kFullHouse;
        value.firstKey = second;
    }
    return true;
}

std::array<int, kHandCards> RanksDescending(const PokerHand& hand)
{
    std::array<int, kHandCards> ranks{};
    for (int i = 0; i < kHandCards; ++i)
        ranks[static_cast<std::size_t>(i)] = RankAt(hand, i);
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    return ranks;
}

// The ranks of the cards outside the combination, highest first.
std::array<int, kHandCards> LooseRanks(const PokerHand& hand, const HandValue& value, int& count)
{
    // The places of the combination's cards stay below every rank, at the end.
    std::array<int, kHandCards> ranks{};
    // -1 sorts below every rank, so the combination's places fall to the end and count limits the
    // comparison to real loose cards.
    ranks.fill(-1);
    count = 0;
    for (int i = 0; i < kHandCards; ++i) {
        if (!value.marks[static_cast<std::size_t>(i)]) {
            ranks[static_cast<std::size_t>(i)] = RankAt(hand, i);
            ++count;
        }
    }
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    return ranks;
}

int KeyRank(const PokerHand& hand, int slot)
{
    return slot == kNoSlot ? -1 : RankAt(hand, slot);
}

// Negative when the user's list is lower, positive when higher, 0 when equal.
int CompareLists(const std::array<int, kHandCards>& a, const std::array<int, kHandCards>& b, int count)
{
    // Example: 9, 7, 3 against 9, 5, 4 returns 7 - 5 = 2.
    for (int i = 0; i < count; ++i) {
        if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)])
            return a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)];
    }
    return 0;
}

int CompareEqualCategories(const PokerHand& user, const HandValue& u, const PokerHand& computer,
                           const HandValue& c)
{
    switch (u.category) {
        case kOnePair: {
            // The pair's rank decides first; only on equal pairs do the loose cards count, highest
            // first.
            if (const int d = KeyRank(user, u.firstKey) - KeyRank(computer, c.firstKey); d != 0)
                return d;
            int uCount = 0;
            int cCount = 0;
            const auto uLoose = LooseRanks(user, u, uCount);
            const auto cLoose = LooseRanks(computer, c, cCount);
            return CompareLists(uLoose, cLoose, std::min(uCount, cCount));
        }
        case kTwoPairs: {
            const int uHigh = std::max(KeyRank(user, u.firstKey), KeyRank(user, u.secondKey));
            const int cHigh = std::max(KeyRank(computer, c.firstKey), KeyRank(computer, c.secondKey));
            if (uHigh != cHigh)
                return uHigh - cHigh;
            const int uLow = std::min(KeyRank(user, u.firstKey), KeyRank(user, u.secondKey));
            const int cLow = std::min(KeyRank(computer, c.firstKey), KeyRank(computer, c.secondKey));
            if (uLow != cLow)
                return uLow - cLow;
            int uCount = 0;
            int cCount = 0;
            const auto uLoose = LooseRanks(user, u, uCount);
            const auto cLoose = LooseRanks(computer, c, cCount);
            return CompareLists(uLoose, cLoose, std::min(uCount, cCount));
        }
        case kThreeOfAKind:
            // Only the three's rank is compared; the loose cards are never consulted.
            return KeyRank(user, u.secondKey) - KeyRank(computer, c.secondKey);
        case kFullHouse:
            // The three decides first, then the pair.
            if (const int d = KeyRank(user, u.secondKey) - KeyRank(computer, c.secondKey); d != 0)
                return d;
            return KeyRank(user, u.firstKey) - KeyRank(computer, c.firstKey);
        case kFourOfAKind:
            return KeyRank(user, u.firstKey) - KeyRank(computer, c.firstKey);
        default:
            // High card, straights, flushes and five of a kind compare all five ranks highest
            // first; a 9-high straight against an 8-high one returns 1.
            return CompareLists(RanksDescending(user), RanksDescending(computer), kHandCards);
    }
}

}  // namespace

PokerHand HandOf(const GameState& state, int pile, int jokerSlot)
{
    PokerHand hand;
    for (int i = 0; i < kHandCards; ++i)
        hand.cards[static_cast<std::size_t>(i)] = PileSlot(state, pile, i);
    // An out-of-range slot, such as a negative one, becomes kNoSlot.
    hand.jokerSlot = jokerSlot >= 0 && jokerSlot < kHandCards ? jokerSlot : kNoSlot;
    return hand;
}

HandValue EvaluateHand(const PokerHand& hand, bool jokerMode)
{
    HandValue value;
    // Once a test matches, no later test runs, so the joker straight is tried only when no flush,
    // four or group was found.
    if (FlushFound(hand, jokerMode, value) || FourFound(hand, jokerMode, value) ||
        GroupsFound(hand, jokerMode, value))
        return value;
    if (hand.HasJoker()) {
        // The straight marks only the counted cards inside the window, the joker's slot staying
        // unmarked.
        if (const int start = WindowHolding(hand, jokerMode, kHandCards - 1); start != kNoSlot) {
            for (int rank = start; rank < start + kRunLength; ++rank)
                MarkRank(hand, jokerMode, rank, value);
            value.category = kStraight;
            return value;
        }
    }
    if (HoldsRun(hand, jokerMode)) {
        MarkAll(value);
        value.category = kStraight;
    }
    return value;
}

int MissingRunRank(const PokerHand& hand)
{
    int lowest = kRankAce;
    for (int i = 0; i < kHandCards; ++i) {
        if (Counts(hand, true, i))
            lowest = std::min(lowest, RankAt(hand, i));
    }
    // Counted cards from the jack up leave the ten as the gap: jack, queen, king and ace with a
    // joker give ten.
    if (lowest >= kRankJack)
        return kRankTen;
    // Otherwise the first missing rank above the lowest counted card is the joker's; counted 5, 6,
    // 8, 9 give 7, and 5, 6, 7, 8 give 9.
    for (int rank = lowest + 1; rank <= kRankAce; ++rank) {
        if (!HoldsRank(hand, true, rank))
            return rank;
    }
    return kRankTen;
}

namespace {

// The slot of the highest card other than the joker.
int HighestBesideJoker(const PokerHand& hand)
{
    int highest = kNoSlot;
    for (int i = 0; i < kHandCards; ++i) {
        // Ties keep the earlier slot.
        if (i != hand.jokerSlot && (highest == kNoSlot || RankAt(hand, i) > RankAt(hand, highest)))
            highest = i;
    }
    return highest;
}

}  // namespace

PokerHand SubstituteJoker(const PokerHand& hand)
{
    if (!hand.HasJoker())
        return hand;
    PokerHand turned = hand;
    // Joker mode leaves the joker out, so this category describes only the other four cards.
    const HandValue others = EvaluateHand(hand, true);
    CardSlot& joker = turned.cards[static_cast<std::size_t>(hand.jokerSlot)];
    auto copyOf = [&](int slot) { joker = hand.cards[static_cast<std::size_t>(slot)]; };
    switch (others.category) {
        case kHighCard:
        case kFlush:
            // A copy of the highest other card, suit included.
            copyOf(HighestBesideJoker(hand));
            break;
        case kOnePair:
            copyOf(others.firstKey);
            break;
        case kTwoPairs:
            // On equal ranks the firstKey pair is copied.
            copyOf(RankAt(hand, others.firstKey) >= RankAt(hand, others.secondKey) ? others.firstKey
                                                                                   : others.secondKey);
            break;
        case kThreeOfAKind: {
            const int threeRank = RankAt(hand, others.secondKey);
            // The first card whose rank differs from the three becomes a copy of it, and that slot
            // is named the joker's.
            for (int i = 0; i < kHandCards; ++i) {
                if (RankAt(hand, i) == threeRank)
                    continue;
                turned.cards[static_cast<std::size_t>(i)] =
                    hand.cards[static_cast<std::size_t>(others.secondKey)];
                turned.jokerSlot = i;
                break;
            }
            break;
        }
        case kStraight:
            // Only the rank changes; the joker keeps its own suit.
            joker.rank = static_cast<std::uint8_t>(MissingRunRank(hand));
            break;
        case kStraightFlush:
        case kRoyalFlush: {
            // Slot 0 or 1, whichever is not the joker, lends its suit, which every counted card of
            // a straight flush shares.
            const int other = hand.jokerSlot == 0 ? 1 : 0;
            joker.suit = hand.cards[static_cast<std::size_t>(other)].suit;
            joker.rank = static_cast<std::uint8_t>(MissingRunRank(hand));
            break;
        }
        // A full house, four or five of a kind leave the hand unchanged.
        default:
            break;
    }
    return turned;
}

Showdown CompareHands(const PokerHand& user, const PokerHand& computer, bool jokerWinsTie)
{
    Showdown showdown;
    // Joker mode is off, so every slot counts with the card it holds.
    showdown.user = EvaluateHand(user, false);
    showdown.computer = EvaluateHand(computer, false);
    const int u = showdown.user.category;
    const int c = showdown.computer.category;
    if (u != c) {
        // Categories are ordered so that a higher number beats a lower one.
        showdown.winner = u > c ? kUserWins : kComputerWins;
        return showdown;
    }
    // This applies only with the option on and exactly one hand holding a joker.
    if (jokerWinsTie && user.HasJoker() != computer.HasJoker()) {
        showdown.winner = user.HasJoker() ? kUserWins : kComputerWins;
        return showdown;
    }
    const int d = CompareEqualCategories(user, showdown.user, computer, showdown.computer);
    // The sign of the difference from CompareEqualCategories picks the winner; zero is a tie.
    showdown.winner = d > 0 ? kUserWins : d < 0 ? kComputerWins : kTie;
    return showdown;
}

}  // namespace karvolint::cards::poker
