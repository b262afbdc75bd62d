// The Kosynka and Spider layouts: how many cards each pile gets and which lie face up.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/games/catalogue.h"
#include "core/games/patience/kosynka_deal.h"
#include "core/games/patience/spider_deal.h"
#include "core/table/new_deal.h"

namespace karvolint::patience {
namespace {

std::unique_ptr<GameState> Deal(GameId game, int variant, int seed)
{
    // A fresh state with the game and variant set goes through NewDeal with default settings, a
    // default Rng and the seed carried in NewDealInputs.
    auto state = std::make_unique<GameState>();
    state->GameId = game;
    state->GameVariant = variant;
    Settings settings;
    Rng rng;
    DealSession session;
    NewDeal(*state, settings, rng, session, NewDealInputs{seed});
    return state;
}

int FaceUp(const GameState& state, int pile)
{
    // Counts, over all kSlots slots of the pile, those whose mark is nonzero; these tests read a
    // nonzero mark as a face-up card.
    int count = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        count += SlotMarkAt(state, pile, slot) != 0 ? 1 : 0;
    return count;
}

TEST(KosynkaDealTest, LaysSevenColumnsWithTheirTopCardsUpAndAStockOf24)
{
    const auto state = Deal(kScarf, 0, 3);
    for (int column = kKosynkaFirstColumn; column <= kKosynkaLastColumn; ++column) {
        // The column's place in the row plus one: the first gets one card, the next two and so on,
        // with only its top slot, cards - 1, marked up.
        const int cards = column - kKosynkaFirstColumn + 1;
        EXPECT_EQ(state->PileCount[static_cast<std::size_t>(column)], cards);
        EXPECT_EQ(FaceUp(*state, column), 1);
        EXPECT_EQ(SlotMarkAt(*state, column, cards - 1), 1);
    }
    // The stock holds kKosynkaStockCards cards, all face down.
    EXPECT_EQ(state->PileCount[kKosynkaStock], kKosynkaStockCards);
    EXPECT_EQ(FaceUp(*state, kKosynkaStock), 0);
    // Piles 1 to 6 get no cards in the deal.
    for (int pile : {1, 2, 3, 4, 5, 6})
        EXPECT_EQ(state->PileCount[static_cast<std::size_t>(pile)], 0);
}

struct SpiderCase {
    int variant;
    // How many cards of each suit the whole deal holds, counted over the columns and the stock.
    std::map<int, int> suits;
};

class SpiderDealTest : public ::testing::TestWithParam<SpiderCase> {};

TEST_P(SpiderDealTest, LaysTenColumnsAndAStockOfFiftyInTheVariantsSuits)
{
    const SpiderCase& c = GetParam();
    const auto state = Deal(kSpider, c.variant, 5);
    std::map<int, int> suits;
    for (int column = 0; column < kSpiderColumns; ++column) {
        // The first four columns get six cards and the other six five: 24 + 30 = 54, which with
        // the stock of fifty makes 104.
        const int cards = column < 4 ? 6 : 5;
        EXPECT_EQ(state->PileCount[static_cast<std::size_t>(column)], cards) << column;
        EXPECT_EQ(FaceUp(*state, column), 1);
        EXPECT_EQ(SlotMarkAt(*state, column, cards - 1), 1);
        for (int slot = 0; slot < cards; ++slot)
            ++suits[SlotSuit(*state, column, slot)];
    }
    EXPECT_EQ(state->PileCount[kSpiderStock], kSpiderStockCards);
    for (int slot = 0; slot < kSpiderStockCards; ++slot) {
        // Every stock slot holds a card.
        EXPECT_TRUE(SlotPresent(*state, kSpiderStock, slot)) << slot;
        ++suits[SlotSuit(*state, kSpiderStock, slot)];
    }
    EXPECT_EQ(FaceUp(*state, kSpiderStock), 0);
    EXPECT_EQ(state->PileCount[kSpiderRuns], 0);
    EXPECT_EQ(suits, c.suits);
}

// One suit gives 104 spades, two suits 52 each of spades and hearts, four suits 26 of each.
INSTANTIATE_TEST_SUITE_P(
    Variants, SpiderDealTest,
    ::testing::Values(SpiderCase{kSpiderOneSuit, {{kSuitSpades, 104}}},
                      SpiderCase{kSpiderTwoSuits, {{kSuitSpades, 52}, {kSuitHearts, 52}}},
                      SpiderCase{
                          kSpiderFourSuits,
                          {{kSuitClubs, 26}, {kSuitSpades, 26}, {kSuitDiamonds, 26}, {kSuitHearts, 26}}}),
    [](const ::testing::TestParamInfo<SpiderCase>& info) {
        // Each test is named after the variant's number.
        return "Variant" + std::to_string(info.param.variant);
    });

}  // namespace
}  // namespace karvolint::patience
