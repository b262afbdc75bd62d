#include "core/table/cards.h"

#include <algorithm>
#include <utility>

#include "core/games/game_ids.h"
#include "core/table/state.h"

namespace karvolint {

namespace {

// Fixed deck sizes by game: each row gives the cards of a run of game ids.
}  // namespace

Deck::Deck()
{
    for (int code = 0; code < kDeckSize; ++code)
        slots[static_cast<std::size_t>(code)] = CardFromCode(code);
}

namespace {

// Exchanges the last `cards` slots with the `cards` slots ending at `end`, pairing them from the end.
template <typename Slots>
void ExchangeBlock(Slots& slots, int end, int cards)
{
    constexpr int kLast = kDeckSize - 1;
    for (int k = 0; k < cards; ++k)
        std::swap(slots[static_cast<std::size_t>(kLast - k)], slots[static_cast<std::size_t>(end - k)]);
}

// The passes of the shuffle on the slot numbers rather than on the cards: exchanging single bytes
// with a block size known at compile time keeps the largest shuffle the settings allow within a
// few milliseconds.
//
// The positions come from the generator four at a time: each of the four states is one multiply-add
// of the state before them, so they do not wait on each other, and the chain of states (the slow
// part, a multiply at every draw) is walked a quarter as often. The draws and their order are the
// generator's own, one before the first step and one after each.
template <int kCards>
void ShufflePositions(std::array<std::uint8_t, kDeckSize>& order, Rng& rng, int passes)
{
    constexpr std::uint64_t a1 = Rng::kMultiplier;
    constexpr std::uint64_t c1 = 1;
    constexpr std::uint64_t a2 = a1 * a1;
    constexpr std::uint64_t c2 = a1 * c1 + 1;
    constexpr std::uint64_t a3 = a2 * a1;
    constexpr std::uint64_t c3 = a1 * c2 + 1;
    constexpr std::uint64_t a4 = a3 * a1;
    constexpr std::uint64_t c4 = a1 * c3 + 1;
    static_assert(kDeckSize % 4 == 0, "a pass is a whole number of batches");
    const auto below = [](std::uint64_t state) {
        return static_cast<int>(static_cast<std::uint32_t>((state >> 32) & 0x7FFFFFFFu) %
                                static_cast<std::uint32_t>(kDeckSize));
    };

    constexpr int kLast = kDeckSize - 1;
    // With single cards every step exchanges the last slot, so it is kept out of the array.
    std::uint8_t last = order[kLast];
    const auto step = [&](int position) {
        if constexpr (kCards == 1) {
            if (position != kLast)
                std::swap(last, order[static_cast<std::size_t>(position)]);
        } else {
            ExchangeBlock(order, std::max(position, kCards - 1), kCards);
        }
    };

    std::uint64_t state = a1 * rng.State() + c1;  // the draw before the first step
    const int steps = passes * kDeckSize;
    for (int k = 0; k < steps; k += 4) {
        const std::uint64_t s1 = a1 * state + c1;
        const std::uint64_t s2 = a2 * state + c2;
        const std::uint64_t s3 = a3 * state + c3;
        const std::uint64_t s4 = a4 * state + c4;
        step(below(state));
        step(below(s1));
        step(below(s2));
        step(below(s3));
        state = s4;
    }
    if constexpr (kCards == 1)
        order[kLast] = last;
    rng.SetState(state);
}

}  // namespace

void ShuffleStep(Deck& deck, int position, int cards)
{
    cards = std::clamp(cards, 1, kMaxShuffleBlock + 1);
    ExchangeBlock(deck.slots, std::clamp(position, cards - 1, kDeckSize - 1), cards);
}

void ShuffleDeck(Deck& deck, Rng& rng, std::int64_t seed, int shuffleBlock, int shufflePasses)
{
    rng.Seed(seed);
    const int passes = std::max(shufflePasses, 1);
    std::array<std::uint8_t, kDeckSize> order;
    for (int i = 0; i < kDeckSize; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    switch (std::clamp(shuffleBlock, 0, kMaxShuffleBlock)) {
        case 0:
            ShufflePositions<1>(order, rng, passes);
            break;
        case 1:
            ShufflePositions<2>(order, rng, passes);
            break;
        case 2:
            ShufflePositions<3>(order, rng, passes);
            break;
        default:
            ShufflePositions<4>(order, rng, passes);
            break;
    }
    const Deck before = deck;
    for (int i = 0; i < kDeckSize; ++i) {
        CardSlot& slot = deck.slots[static_cast<std::size_t>(i)];
        slot = before.slots[order[static_cast<std::size_t>(i)]];
        slot.present = 1;
    }
}

void CutDeck(Deck& deck, int lowestRank)
{
    for (CardSlot& slot : deck.slots) {
        if (slot.rank < lowestRank)
            slot.present = 0;
    }
}

CardSlot DrawCard(Deck& deck)
{
    for (CardSlot& slot : deck.slots) {
        if (slot.present) {
            slot.present = 0;
            return {slot.suit, slot.rank, 1};
        }
    }
    const CardSlot first = deck.slots[0];
    return {first.suit, first.rank, 0};
}

bool DealCard(GameState& state, int pile, int slot)
{
    // Dealing from an empty deck would put a second copy of an existing card on the table.
    const CardSlot card = DrawCard(state.Deck);
    if (!card.present)
        return false;
    PileSlot(state, pile, slot) = card;
    return true;
}

namespace {

bool OnTable(int pile, int slot)
{
    return pile >= 0 && pile < kPiles && slot >= 0 && slot < kSlots;
}

}  // namespace

bool MoveCard(GameState& state, int toPile, int toSlot, int fromPile, int fromSlot)
{
    if (!OnTable(toPile, toSlot) || !OnTable(fromPile, fromSlot))
        return false;
    // A card moved onto its own slot stays there; copying and then emptying the source would
    // lose it.
    if (toPile == fromPile && toSlot == fromSlot)
        return true;
    CardSlot& from = PileSlot(state, fromPile, fromSlot);
    PileSlot(state, toPile, toSlot) = from;
    from.present = 0;
    return true;
}

void SwapSlots(GameState& state, int pileA, int slotA, int pileB, int slotB)
{
    std::swap(PileSlot(state, pileA, slotA), PileSlot(state, pileB, slotB));
}

void SwapWithinPile(GameState& state, int pile, int slotA, int slotB)
{
    std::swap(PileSlot(state, pile, slotA), PileSlot(state, pile, slotB));
    std::swap(SlotMarkAt(state, pile, slotA), SlotMarkAt(state, pile, slotB));
}

}  // namespace karvolint
