// The deals of the card games outside the Durak family: who moves first, the combination-free
// hands of Bura, the widow of King's trump games, Domino's chain, and the cap on Poker money.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/games/cards/deals.h"
#include "core/games/catalogue.h"
#include "core/table/card_names.h"
#include "core/table/new_deal.h"

namespace karvolint::cards {
namespace {

// Pile 8, whose first card the Bura test expects to set the user's trump suit.
constexpr int kTalon = 8;

class CardDealTest : public ::testing::Test {
protected:
    // Each deal starts from a fresh state, Rng and session with the turn undecided, so the deal
    // itself must choose who moves first; the seed reaches it through NewDealInputs.
    std::unique_ptr<GameState> Deal(GameId game, int seed)
    {
        auto state = std::make_unique<GameState>();
        state->GameId = game;
        state->TurnPlayer = kTurnUndecided;
        Rng rng;
        DealSession session;
        EXPECT_TRUE(NewDeal(*state, settings_, rng, session, NewDealInputs{seed}).dealt);
        return state;
    }

    Settings settings_;
};

// The computer, pile 1, leads only when the user's first card ranks strictly lower; equal ranks
// leave the lead with the user.
TEST_F(CardDealTest, EightsLetsTheComputerLeadWhenTheUsersFirstCardIsLower)
{
    for (int seed = 1; seed <= 10; ++seed) {
        const auto state = Deal(kEights, seed);
        const bool lower = SlotRank(*state, 0, 0) < SlotRank(*state, 1, 0);
        EXPECT_EQ(state->TurnPlayer, lower ? 1 : 0) << seed;
    }
}

// The same rule as Eights, applied to slot 17 of each hand.
TEST_F(CardDealTest, DrunkardComparesTheLastCards)
{
    for (int seed = 1; seed <= 10; ++seed) {
        const auto state = Deal(kDrunkard, seed);
        const bool lower = SlotRank(*state, 0, 17) < SlotRank(*state, 1, 17);
        EXPECT_EQ(state->TurnPlayer, lower ? 1 : 0) << seed;
    }
}

// Whichever of piles 0 and 1 holds the nine of diamonds must lead, and the deal counter reads 1
// after this first deal.
TEST_F(CardDealTest, NineIsLedByTheHolderOfTheNineOfDiamonds)
{
    const CardSlot nine = CardFromName("9D");
    for (int seed = 1; seed <= 10; ++seed) {
        const auto state = Deal(kNine, seed);
        int holder = -1;
        for (int pile : {0, 1}) {
            for (int slot = 0; slot < state->PileCount[static_cast<std::size_t>(pile)]; ++slot) {
                if (SameCard(PileSlot(*state, pile, slot), nine))
                    holder = pile;
            }
        }
        EXPECT_EQ(state->TurnPlayer, holder) << seed;
        EXPECT_EQ(state->DealNumber, 1);
    }
}

// With seed 4, pile 11 holds one card and pile 9 that same card again.
TEST_F(CardDealTest, DominoRepeatsItsOpeningCardAtTheStartOfTheChain)
{
    const auto state = Deal(kDomino, 4);
    EXPECT_EQ(state->PileCount[9], 1);
    EXPECT_EQ(state->PileCount[11], 1);
    EXPECT_EQ(PileSlot(*state, 11, 0), PileSlot(*state, 9, 0));
}

// With BuraNewSdacha at 1, each hand must hold exactly three different ranks, over twenty seeds.
TEST_F(CardDealTest, BuraWithoutCombinationsDealsHandsOfDifferentRanks)
{
    settings_.BuraNewSdacha = 1;
    for (int seed = 1; seed <= 20; ++seed) {
        const auto state = Deal(kBura, seed);
        for (int pile : {0, 1}) {
            std::set<int> ranks;
            for (int slot = 0; slot < state->PileCount[static_cast<std::size_t>(pile)]; ++slot)
                ranks.insert(SlotRank(*state, pile, slot));
            EXPECT_EQ(ranks.size(), 3u) << seed;
        }
        EXPECT_EQ(state->PlayerTrump[0], SlotSuit(*state, kTalon, 0));
    }
}

// The score is set before dealing, which the Deal helper has no way to do; four hands of three and
// a widow of 20 in pile 9 are then expected.
TEST_F(CardDealTest, KingsTrumpGamesDealThreeEachAndAWidowOfTwenty)
{
    auto state = std::make_unique<GameState>();
    state->GameId = kKing;
    state->PlayerScore[0] = 15;
    Rng rng;
    DealSession session;
    ASSERT_TRUE(NewDeal(*state, settings_, rng, session, NewDealInputs{3}).dealt);
    for (int pile = 0; pile < 4; ++pile)
        EXPECT_EQ(state->PileCount[static_cast<std::size_t>(pile)], 3);
    EXPECT_EQ(state->PileCount[9], 20);
}

// Three hands of seven, a widow of three in pile 6 with every card marked 1, and ExtraPlayers at
// 1.
TEST_F(CardDealTest, ThousandDealsSevenEachAndAWidowLyingFaceDown)
{
    const auto state = Deal(kThousand, 8);
    for (int pile = 0; pile < 3; ++pile)
        EXPECT_EQ(state->PileCount[static_cast<std::size_t>(pile)], 7);
    EXPECT_EQ(state->PileCount[6], 3);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(SlotMarkAt(*state, 6, slot), 1);
    EXPECT_EQ(state->ExtraPlayers, 1);
}

// The default sum is 1000; a requested 30000 is cut to kPokerLargestStartingMoney, and twice that
// must stay within 32767, the largest signed 16-bit value.
TEST(PokerMoneyTest, TheStartingSumIsCappedSoThatBothPlayersMoneyFits)
{
    Settings settings;
    EXPECT_EQ(PokerStartingMoney(settings), 1000);
    settings.PokerNachSumma = 30000;
    EXPECT_EQ(PokerStartingMoney(settings), kPokerLargestStartingMoney);
    EXPECT_LE(2 * PokerStartingMoney(settings), 32767);
}

}  // namespace
}  // namespace karvolint::cards
