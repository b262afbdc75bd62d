// Spider played through its engine: which runs may be lifted, what the columns take, the stock
// dealt one card to each column and refused over an empty one, finished runs taken off, the move
// count, the undo that stops at the stock, and the drop geometry of the pointer.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/games/patience/counters.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/patience/spider.h"
#include "core/games/patience/spider_deal.h"
#include "core/persist/statistics.h"
#include "core/table/new_deal.h"
#include "patience_table.h"

namespace karvolint::patience {
namespace {

using testing::PatienceTable;

constexpr const char* kKingToTwo = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S";

// Every column holds a card, so that the stock may be dealt unless a test empties one.
PatienceTable& FullTable(PatienceTable& table)
{
    for (int column = 0; column < kSpiderColumns; ++column)
        table.Pile(column, "9D");
    return table;
}

TEST(SpiderLinkTest, OneSuitInSpiderOrderFromKingDownToAce)
{
    EXPECT_TRUE(SpiderLink(CardFromName("QS"), CardFromName("KS")));
    EXPECT_TRUE(SpiderLink(CardFromName("AS"), CardFromName("2S")));
    EXPECT_FALSE(SpiderLink(CardFromName("KS"), CardFromName("AS")));
    EXPECT_FALSE(SpiderLink(CardFromName("2S"), CardFromName("AS")));
    EXPECT_FALSE(SpiderLink(CardFromName("QH"), CardFromName("KS")));
}

struct DropCase {
    const char* name;
    // Column 0 holds the run (from slot `slot`), column 1 the target.
    const char* run;
    int slot;
    const char* target;
    bool accepted;
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpiderDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(SpiderDrops, TakeARunOfOneSuitOneRankBelowTheirTop)
{
    const DropCase& c = GetParam();
    PatienceTable table(kSpider, kSpiderFourSuits);
    FullTable(table).Pile(kSpiderStock, "").Pile(0, c.run).Pile(1, c.target);
    GameEngine& engine = table.Engine();
    const GameState before = table.State();
    engine.Apply({ActionKind::Drag, 0, c.slot, 1});
    EXPECT_EQ(table.State().PileCount[0] != before.PileCount[0], c.accepted);
    EXPECT_EQ(table.State().PlayerScore[kSpiderMoveCount], c.accepted ? 1 : 0);
    EXPECT_EQ(table.snapshots, c.accepted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderDrops,
                         ::testing::Values(DropCase{"TwoOnAThreeOfAnotherSuit", "9C 2S", 1, "3D", true},
                                           DropCase{"AceOnATwo", "AS", 0, "2H", true},
                                           DropCase{"KingOnAnEmptyColumn", "KS", 0, "", true},
                                           DropCase{"AnyRunOnAnEmptyColumn", "9C 8C", 0, "", true},
                                           DropCase{"KingOnAnAce", "KS", 0, "AS", false},
                                           DropCase{"NothingOnAnAce", "5S", 0, "AH", false},
                                           DropCase{"TwoRanksApart", "5S", 0, "7S", false},
                                           DropCase{"RunOfOneSuit", "KS QS JS", 1, "KH", true},
                                           // In order, but of two suits: not a run that may be lifted.
                                           DropCase{"MixedSuitsStayPut", "KS QH JS", 1, "KD", false}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SpiderStockTest, IsRefusedWhileAColumnIsEmptyAndDealsOneCardToEachColumn)
{
    PatienceTable table(kSpider, kSpiderFourSuits);
    FullTable(table).Pile(9, "").Pile(kSpiderStock, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC");
    GameEngine& engine = table.Engine();
    table.State().UndoAvailable = true;
    const GameState before = table.State();
    engine.Apply({ActionKind::ClickTable, kSpiderStock, 0});
    EXPECT_EQ(table.State().Piles, before.Piles);
    EXPECT_EQ(table.forgottenHistories, 0);

    table.Pile(9, "9D");
    engine.Apply({ActionKind::ClickTable, kSpiderStock, 0});
    for (int column = 0; column < kSpiderColumns; ++column)
        EXPECT_EQ(table.State().PileCount[static_cast<std::size_t>(column)], 2) << column;
    EXPECT_EQ(table.Names(0), "9D 2C");
    EXPECT_EQ(table.Names(9), "9D JC");
    EXPECT_EQ(table.State().PileCount[kSpiderStock], 0);
    EXPECT_EQ(table.snapshots, 0);
    EXPECT_EQ(table.State().PlayerScore[kSpiderMoveCount], 0);
    // Undo would put the dealt cards back into the stock and show what comes next: it stops here.
    EXPECT_FALSE(table.State().UndoAvailable);
    EXPECT_EQ(table.forgottenHistories, 1);
}

TEST(SpiderStockTest, ADealtStockLastsExactlyFiveDeals)
{
    PatienceTable table(kSpider, kSpiderFourSuits);
    DealSession session;
    Rng rng(2);
    NewDeal(table.State(), table.settings, rng, session, NewDealInputs{77});
    GameEngine& engine = table.Engine();
    for (int deal = 1; deal <= 5; ++deal) {
        engine.Apply({ActionKind::ClickTable, kSpiderStock, (deal - 1) * kSpiderColumns});
        EXPECT_EQ(table.State().PileCount[kSpiderStock], kSpiderStockCards - deal * kSpiderColumns);
        EXPECT_EQ(engine.CheckPosition(), "");
    }
    const GameState before = table.State();
    engine.Apply({ActionKind::ClickTable, kSpiderStock, 0});
    EXPECT_EQ(table.State().Piles, before.Piles);
    EXPECT_EQ(table.forgottenHistories, 5) << "the refused sixth click forgets nothing";
}

// A column of `cards` cards: nines of diamonds under a three of diamonds.
std::string LongColumn(int cards)
{
    std::string names;
    for (int k = 1; k < cards; ++k)
        names += "9D ";
    return names + "3D";
}

TEST(SpiderStockTest, NoColumnGrowsPastItsLastSlot)
{
    PatienceTable table(kSpider, kSpiderFourSuits);
    FullTable(table).Pile(kSpiderStock, "").Pile(0, "2S AS").Pile(1, LongColumn(kSlots - 1));
    // Played as in the window, where a deal with no move left goes on.
    GameEngine& engine = table.Engine(true, [](GameState&, Stage&, EndAsk) { return false; });
    engine.Apply({ActionKind::Drag, 0, 0, 1});
    EXPECT_EQ(table.State().PileCount[1], kSlots - 1) << "two cards do not fit on 51";
    table.Pile(1, LongColumn(kSlots - 2));
    engine.Apply({ActionKind::Drag, 0, 0, 1});
    EXPECT_EQ(table.State().PileCount[1], kSlots);

    // A full column cannot take a card from the stock either.
    table.Pile(0, "5C").Pile(kSpiderStock, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC");
    const GameState before = table.State();
    engine.Apply({ActionKind::ClickTable, kSpiderStock, 0});
    EXPECT_EQ(table.State().Piles, before.Piles);
    EXPECT_EQ(table.forgottenHistories, 0);
}

TEST(SpiderRunTest, AFinishedRunLeavesItsColumnAtOnce)
{
    PatienceTable table(kSpider, kSpiderOneSuit);
    std::string column = "9S ";
    column += kKingToTwo;
    FullTable(table).Pile(kSpiderStock, "").Pile(0, column, 1).Pile(1, "AS");
    GameEngine& engine = table.Engine();
    engine.Apply({ActionKind::Drag, 1, 0, 0});
    EXPECT_EQ(table.Names(0), "9S") << "the card under the run is turned up";
    EXPECT_EQ(table.Names(kSpiderRuns), "KS");
    EXPECT_EQ(table.State().PlayerScore[kSpiderRunCount], 1);
    EXPECT_EQ(table.State().PlayerScore[kSpiderMoveCount], 1);
    EXPECT_EQ(table.Names(1), "");
}

TEST(SpiderRunTest, ARunFinishedByTheStockLeavesToo)
{
    PatienceTable table(kSpider, kSpiderOneSuit);
    FullTable(table).Pile(0, kKingToTwo).Pile(kSpiderStock, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S");
    GameEngine& engine = table.Engine();
    engine.Apply({ActionKind::ClickTable, kSpiderStock, 0});
    EXPECT_EQ(table.Names(0), "");
    EXPECT_EQ(table.Names(kSpiderRuns), "KS");
    EXPECT_EQ(table.Names(1), "9D 2S");
}

TEST(SpiderRunTest, AnUnfinishedOrMixedRunStays)
{
    PatienceTable table(kSpider, kSpiderTwoSuits);
    FullTable(table).Pile(kSpiderStock, "").Pile(0, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2H").Pile(1, "AH");
    GameEngine& engine = table.Engine();
    engine.Apply({ActionKind::Drag, 1, 0, 0});
    EXPECT_EQ(table.State().PileCount[0], 13);
    EXPECT_EQ(table.State().PileCount[kSpiderRuns], 0);
}

TEST(SpiderEndTest, TheLastRunWinsTheDeal)
{
    PatienceTable table(kSpider, kSpiderOneSuit);
    table.Pile(kSpiderStock, "").Pile(kSpiderRuns, "KS KS KS KS KS KS KS").Pile(0, kKingToTwo).Pile(1, "AS");
    table.State().PlayerScore[kSpiderRunCount] = 7;
    GameEngine& engine = table.Engine();
    EXPECT_FALSE(engine.DealOver());
    engine.Apply({ActionKind::Drag, 1, 0, 0});
    EXPECT_TRUE(engine.DealOver());
    EXPECT_EQ(engine.Outcome().result, kResultWon);
    EXPECT_EQ(table.State().PileCount[kSpiderRuns], 8);
}

// ---- The pointer ----

// At 800 pixels the columns are 71 wide, 8 apart, from x = 8; a closed card shows 8 pixels, an open
// one 18.
TEST(SpiderPointerTest, AMixedRunIsNotLiftedAndARunOfOneSuitDropsOnTheColumnItIsOver)
{
    PatienceTable table(kSpider, kSpiderTwoSuits);
    FullTable(table).Pile(kSpiderStock, "").Pile(0, "KS QH JH", 0).Pile(2, "8S 7S", 0).Pile(3, "KD 8H", 1);
    table.Engine();
    table.Press(40, 20);
    EXPECT_FALSE(table.pointer.dragging) << "king of spades, queen and jack of hearts";
    table.Press(40, 35);
    ASSERT_TRUE(table.pointer.dragging);
    EXPECT_EQ(table.pointer.runCards, 2);
    table.Release(40, 35);
    EXPECT_EQ(table.snapshots, 0) << "let go where it was lifted: back on its own column";
    EXPECT_EQ(table.Names(0), "KS QH JH");

    // Column 2's run over column 3, whose eight of hearts refuses it, then onto the nine of column 1.
    table.Press(8 + 2 * 79 + 30, 20);
    ASSERT_TRUE(table.pointer.dragging);
    table.Move(8 + 3 * 79 + 30, 40);
    table.Release(8 + 3 * 79 + 30, 40);
    EXPECT_EQ(table.Names(2), "8S 7S");
    table.Press(8 + 2 * 79 + 30, 20);
    table.Move(8 + 1 * 79 + 30, 40);
    table.Release(8 + 1 * 79 + 30, 40);
    EXPECT_EQ(table.Names(1), "9D 8S 7S");
    EXPECT_EQ(table.Names(2), "");
    EXPECT_EQ(table.snapshots, 1);
    EXPECT_EQ(table.State().PlayerScore[kSpiderMoveCount], 1);
}

}  // namespace
}  // namespace karvolint::patience
