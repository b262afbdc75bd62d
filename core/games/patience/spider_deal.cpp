#include "core/games/patience/spider_deal.h"

#include <vector>

namespace karvolint::patience {

namespace {

constexpr int kColumnCards = 5;
constexpr int kMixPasses = 2;
// Columns 0 and 1 take their sixth card from the work pile, columns 2 and 3 from the stock.
constexpr int kFirstExtraSlot = kSpiderColumns * kColumnCards;
constexpr int kLongColumns = 4;

// The cards of the work pile whose suit the variant plays, in slot order.
std::vector<CardSlot> CardsOfVariant(const GameState& state, int variant)
{
    std::vector<CardSlot> cards;
    for (const CardSlot& card : state.Piles[kSpiderRuns]) {
        const bool played = variant == kSpiderOneSuit ? card.suit == kSuitSpades
                            : variant == kSpiderTwoSuits
                                ? card.suit == kSuitSpades || card.suit == kSuitHearts
                                : true;
        if (card.present && played)
            cards.push_back(card);
    }
    return cards;
}

}  // namespace

void DealSpider(GameState& state, DealContext& context)
{
    DealRun(state, kSpiderRuns, 0, kDeckSize);
    // Copies of the variant's suits fill a pack of 52 in the stock, and the work pile becomes a
    // second copy of that pack.
    const std::vector<CardSlot> cards = CardsOfVariant(state, state.GameVariant);
    Pile& stock = state.Piles[kSpiderStock];
    for (std::size_t slot = 0; slot < stock.size() && !cards.empty(); ++slot)
        stock[slot] = cards[slot % cards.size()];
    state.Piles[kSpiderRuns] = stock;

    for (int pass = 0; pass < kMixPasses; ++pass) {
        for (int slot = 0; slot < kSlots; ++slot)
            SwapSlots(state, kSpiderRuns, slot, kSpiderStock, context.rng.Below(kSlots));
    }

    for (int column = 0; column < kSpiderColumns; ++column) {
        for (int k = 0; k < kColumnCards; ++k)
            MoveCard(state, column, k, kSpiderRuns, column * kColumnCards + k);
    }
    for (int column = 0; column < kLongColumns; ++column) {
        const int from = column < 2 ? kSpiderRuns : kSpiderStock;
        MoveCard(state, column, kColumnCards, from, kFirstExtraSlot + column % 2);
    }
    state.Piles[kSpiderRuns].fill(CardSlot{});
    for (int column = 0; column < kSpiderColumns; ++column) {
        const int top = column < kLongColumns ? kColumnCards : kColumnCards - 1;
        SlotMarkAt(state, column, top) = 1;
    }
    state.PlayerScore[kSpiderRunCount] = 0;
    state.PlayerScore[kSpiderMoveCount] = 0;
}

}  // namespace karvolint::patience
