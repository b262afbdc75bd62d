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

// Where each card comes in the selection order (its first key), or kNotPicked. Hands are sorted
// after nearly every move, with the same few trumps and options all deal long (the user's hand one
// way, the computers' another), so the last orders built are kept.
constexpr std::uint8_t kNotPicked = 0xFF;
using SelectionIndex = std::array<std::uint8_t, kDeckSize>;

const SelectionIndex& SelectionIndexOf(int trump, bool bySuit, const RankRows& rows,
                                       const SortOptions& options)
{
    struct Cached {
        bool valid = false;
        int trump = 0;
        bool bySuit = false;
        RankRows rows{};
        std::array<int, kSuits> suitOrder{};
        SelectionIndex index{};
    };
    constexpr int kKept = 4;
    thread_local std::array<Cached, kKept> kept;
    thread_local int next = 0;
    for (const Cached& cached : kept) {
        if (cached.valid && cached.trump == trump && cached.bySuit == bySuit &&
            cached.suitOrder == options.SuitOrder && cached.rows.other == rows.other &&
            cached.rows.trumps == rows.trumps)
            return cached.index;
    }
    Cached& cached = kept[static_cast<std::size_t>(next)];
    next = (next + 1) % kKept;
    std::array<CardKey, kDeckSize> keys{};
    const int keyCount = SelectionOrder(keys, trump, bySuit, rows, options);
    cached.index.fill(kNotPicked);
    for (int k = 0; k < keyCount; ++k) {
        const CardKey key = keys[static_cast<std::size_t>(k)];
        std::uint8_t& at = cached.index[static_cast<std::size_t>(CardCode(key.suit, key.rank))];
        if (at == kNotPicked)
            at = static_cast<std::uint8_t>(k);
    }
    cached.valid = true;
    cached.trump = trump;
    cached.bySuit = bySuit;
    cached.rows = rows;
    cached.suitOrder = options.SuitOrder;
    return cached.index;
}

// Every picked card goes to the cursor, which walks from the front (or, mirrored, from the back)
// of slots first..last: the cards are picked in the selection order, each card swapped with the
// one at the cursor. Cards that the order does not pick stay behind the cursor, in the order the
// swaps leave them. Each card lies once, so the cards of the pile are taken in order of their place
// in the selection instead of walking every key of the deck.
void OrderSingle(GameState& state, int pile, int first, int last, bool backward, const SelectionIndex& index)
{
    struct Picked {
        std::uint8_t place;
        std::uint8_t code;
    };
    std::array<Picked, kSlots> picked;
    std::array<std::int8_t, kDeckSize> at;  // read only for cards present in the range
    std::uint64_t seen = 0;
    int count = 0;
    for (int i = first; i <= last; ++i) {
        if (!SlotPresent(state, pile, i))
            continue;
        const int code = SlotCardCode(state, pile, i);
        at[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(i);
        // A damaged pile may hold a card twice; like every card, it is picked once.
        const std::uint64_t bit = std::uint64_t{1} << code;
        const std::uint8_t place = index[static_cast<std::size_t>(code)];
        if (place != kNotPicked && (seen & bit) == 0)
            picked[static_cast<std::size_t>(count++)] = {place, static_cast<std::uint8_t>(code)};
        seen |= bit;
    }
    std::sort(picked.begin(), picked.begin() + count,
              [](const Picked& a, const Picked& b) { return a.place < b.place; });
    int cursor = backward ? last : first;
    for (int k = 0; k < count; ++k) {
        const int code = picked[static_cast<std::size_t>(k)].code;
        const int i = at[static_cast<std::size_t>(code)];
        if (backward ? i > cursor : i < cursor)
            continue;
        if (SlotPresent(state, pile, cursor))
            at[static_cast<std::size_t>(SlotCardCode(state, pile, cursor))] = static_cast<std::int8_t>(i);
        at[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(cursor);
        SwapWithinPile(state, pile, i, backward ? cursor-- : cursor++);
    }
}

// The same walk for piles that may hold a card more than once: every copy of a picked card is
// gathered before the next key.
void OrderWithCopies(GameState& state, int pile, int first, int last, bool backward, const CardKey* keys,
                     int keyCount)
{
    int cursor = backward ? last : first;
    for (int k = 0; k < keyCount; ++k) {
        if (backward) {
            for (int i = cursor; i >= first; --i) {
                if (Matches(state, pile, i, keys[k]))
                    SwapWithinPile(state, pile, i, cursor--);
            }
        } else {
            for (int i = cursor; i <= last; ++i) {
                if (Matches(state, pile, i, keys[k]))
                    SwapWithinPile(state, pile, i, cursor++);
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
        const bool bySuit = user && options.SortSuit;
        const bool backward = user && options.TrumpLeftOrRight == 1;
        if (rule.duplicates) {
            std::array<CardKey, kDeckSize> keys{};
            const int keyCount = SelectionOrder(keys, trump, bySuit, rows, options);
            OrderWithCopies(state, pile, first, count - 1, backward, keys.data(), keyCount);
        } else {
            OrderSingle(state, pile, first, count - 1, backward,
                        SelectionIndexOf(trump, bySuit, rows, options));
        }
    }
    // The joker follows its card through the sort. Only a hand dealt the joker holds one: a two of
    // clubs drawn later is an ordinary card.
    if (rule.joker && options.PokerJokerZamenyaet && pile < kJokerHands &&
        state.JokerSlot[static_cast<std::size_t>(pile)] != kNoSlot)
        state.JokerSlot[static_cast<std::size_t>(pile)] = JokerSlotOf(state, pile);
    return count;
}

void SortHands(GameState& state, const SortOptions& options)
{
    for (int pile = 0; pile < kSortHandsPiles; ++pile)
        SortHand(state, pile, options);
}

}  // namespace karvolint
