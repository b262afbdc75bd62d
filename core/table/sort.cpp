#include "core/table/sort.h"

#include <algorithm>
#include <cstdint>

#include "core/games/catalogue.h"
#include "core/persist/settings.h"

namespace karvolint {

namespace {

// Piles that sorting treats apart.
constexpr int kUserHand = 0;
constexpr int kLastComputerHand = 5;
// The computers' hands sort with the trump of computer 1; the trumps of all computers are equal
// wherever a game tells the user's trump from theirs.
constexpr int kFirstComputer = 1;
// The Durak stash keeps each player's cards at fixed slots, so its holes must stay.
constexpr int kStashPile = 9;
constexpr int kExtraHand = 10;
constexpr int kSortHandsPiles = 11;
// Nine lays its table out in piles 2 to 5 by slot and never sorts them.
constexpr int kNineLastSortedPile = 1;

int TrumpFor(const GameState& state, int pile, const SortOptions& options, const SortRule& rule)
{
    if (state.SharperArrangement)
        return kNoTrump;
    if (pile == kUserHand)
        return options.TrumpView ? state.PlayerTrump[kUser] : kNoTrump;
    return rule.computersWithoutTrump ? kNoTrump : state.PlayerTrump[kFirstComputer];
}

// Moves the cards to the front of the pile, keeping their order; marks travel with their slots.
// Answers the number of cards.
int Compact(GameState& state, int pile)
{
    const Pile& cards = state.Piles[static_cast<std::size_t>(pile)];
    const int count = CountPresent(cards);
    // Nothing to move when the first `count` slots hold the cards already.
    if (std::all_of(cards.begin(), cards.begin() + count, [](const CardSlot& c) { return c.present != 0; }))
        return count;
    int next = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (!SlotPresent(state, pile, i))
            continue;
        if (i != next)
            SwapWithinPile(state, pile, next, i);
        ++next;
    }
    return count;
}

struct CardKey {
    std::uint8_t suit;
    std::uint8_t rank;
};

// The cards in the order in which they are picked: trumps from the highest down, then the other
// suits, grouped by suit or by rank.
int SelectionOrder(std::array<CardKey, kDeckSize>& keys, int trump, bool bySuit, const RankRows& rows,
                   const SortOptions& options)
{
    int n = 0;
    if (trump >= 0 && trump < kSuits) {
        for (auto rank = rows.trumps.rbegin(); rank != rows.trumps.rend(); ++rank)
            keys[static_cast<std::size_t>(n++)] = {static_cast<std::uint8_t>(trump), *rank};
    }
    const auto add = [&](int suit, std::uint8_t rank) {
        if (suit != trump && n < kDeckSize)
            keys[static_cast<std::size_t>(n++)] = {static_cast<std::uint8_t>(suit), rank};
    };
    if (bySuit) {
        for (int suit : options.SuitOrder) {
            for (auto rank = rows.other.rbegin(); rank != rows.other.rend(); ++rank)
                add(suit, *rank);
        }
    } else {
        for (auto rank = rows.other.rbegin(); rank != rows.other.rend(); ++rank) {
            for (int suit : options.SuitOrder)
                add(suit, *rank);
        }
    }
    return n;
}

bool Matches(const GameState& state, int pile, int slot, CardKey key)
{
    const CardSlot& card = PileSlot(state, pile, slot);
    return card.present && card.suit == key.suit && card.rank == key.rank;
}

// Every picked card goes to the cursor, which walks from the front (or, mirrored, from the back)
// of slots first..last. A scan starts at the cursor: the slots behind it are placed already.
void Order(GameState& state, int pile, int first, int last, bool backward, const CardKey* keys, int keyCount,
           bool duplicates)
{
    int cursor = backward ? last : first;
    if (!duplicates) {
        // Each card lies once: where each card lies is looked up instead of scanned for, and the
        // cards end exactly where the scan would put them.
        std::array<std::int8_t, kDeckSize> at;
        at.fill(static_cast<std::int8_t>(kNoSlot));
        for (int i = first; i <= last; ++i) {
            if (SlotPresent(state, pile, i))
                at[static_cast<std::size_t>(SlotCardCode(state, pile, i))] = static_cast<std::int8_t>(i);
        }
        for (int k = 0; k < keyCount; ++k) {
            const int code = CardCode(keys[k].suit, keys[k].rank);
            const int i = at[static_cast<std::size_t>(code)];
            if (i == kNoSlot || (backward ? i > cursor : i < cursor))
                continue;
            if (SlotPresent(state, pile, cursor))
                at[static_cast<std::size_t>(SlotCardCode(state, pile, cursor))] = static_cast<std::int8_t>(i);
            at[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(cursor);
            SwapWithinPile(state, pile, i, backward ? cursor-- : cursor++);
        }
        return;
    }
    for (int k = 0; k < keyCount; ++k) {
        if (backward) {
            for (int i = cursor; i >= first; --i) {
                if (!Matches(state, pile, i, keys[k]))
                    continue;
                SwapWithinPile(state, pile, i, cursor--);
                if (!duplicates)
                    break;
            }
        } else {
            for (int i = cursor; i <= last; ++i) {
                if (!Matches(state, pile, i, keys[k]))
                    continue;
                SwapWithinPile(state, pile, i, cursor++);
                if (!duplicates)
                    break;
            }
        }
    }
}

int JokerSlotOf(const GameState& state, int pile)
{
    for (int i = 0; i < kSlots; ++i) {
        const CardSlot& card = PileSlot(state, pile, i);
        if (card.present && card.suit == kSuitClubs && card.rank == kRankTwo)
            return i;
    }
    return kNoSlot;
}

}  // namespace

SortOptions SortOptionsFrom(const Settings& settings)
{
    SortOptions options;
    options.TrumpLeftOrRight = settings.TrumpLeftOrRight;
    options.TrumpSuitOrOld = settings.TrumpSuitOrOld;
    options.SortSuit = settings.SortSuit;
    options.TrumpView = settings.TrumpView;
    options.PokerJokerZamenyaet = settings.PokerJokerZamenyaet != 0;
    const std::array<int, kSuits> order = {settings.SuitOrder1, settings.SuitOrder2, settings.SuitOrder3,
                                           settings.SuitOrder4};
    std::array<int, kSuits> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == std::array<int, kSuits>{kSuitClubs, kSuitSpades, kSuitDiamonds, kSuitHearts})
        options.SuitOrder = order;
    return options;
}

int SortHand(GameState& state, int pile, const SortOptions& options)
{
    const GameEntry* entry = FindGame(state.GameId);
    const SortRule& rule = entry != nullptr ? entry->sort : kPlainSort;
    if (rule.handsOnly && pile > kNineLastSortedPile)
        return 0;
    const int trump = TrumpFor(state, pile, options, rule);
    const int count = pile != kStashPile && !rule.keepsHoles
                          ? Compact(state, pile)
                          : CountPresent(state.Piles[static_cast<std::size_t>(pile)]);
    PileCountOf(state, pile) = count;

    int first = 0;
    if (rule.markedStayInFront) {
        for (int i = 0; i < count; ++i)
            first += SlotMarkAt(state, pile, i) ? 1 : 0;
    }
    if ((pile >= kUserHand && pile <= kLastComputerHand) || pile == kExtraHand) {
        const bool user = pile == kUserHand;
        const RankRows& rows = options.TrumpSuitOrOld == kSortByGameRank ? *rule.gameRanks : kNaturalRows;
        std::array<CardKey, kDeckSize> keys{};
        const int keyCount = SelectionOrder(keys, trump, user && options.SortSuit, rows, options);
        const bool backward = user && options.TrumpLeftOrRight == 1;
        Order(state, pile, first, count - 1, backward, keys.data(), keyCount, rule.duplicates);
    }
    if (rule.joker && options.PokerJokerZamenyaet && pile < kJokerHands)
        state.JokerSlot[static_cast<std::size_t>(pile)] = JokerSlotOf(state, pile);
    return count;
}

void SortHands(GameState& state, const SortOptions& options)
{
    for (int pile = 0; pile < kSortHandsPiles; ++pile)
        SortHand(state, pile, options);
}

}  // namespace karvolint
