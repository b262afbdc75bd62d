// The end of a solved patience in the window: Kosynka counts a win and celebrates before the result
// box; Spider counts no win and leaves the IQ alone, shows message 2 at every win, and keeps the
// fewest moves of each variant as its record, celebrating only a new one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/games/deal_end.h"
#include "core/games/patience/deal_end.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/patience/spider_deal.h"
#include "core/persist/statistics.h"
#include "patience_table.h"

namespace karvolint::patience {
namespace {

namespace fs = std::filesystem;
using testing::PatienceTable;

// Each test gets its own temporary folder and a store loaded from it. end_ is declared after
// store_ and memory_, so both exist when it is built from them. Its Hook is what the engine calls
// when a deal ends, which is how a solved deal reaches memory_ and the store.
class PatienceEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint_patience_end_XXXXXX").string();
        // mkdtemp fills in the XXXXXX of pattern in place through data(). A null return means no
        // folder was made, and the ASSERT stops the setup there.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        store_ = SettingsStore(folder_);
        // Loading from an empty folder gives memory_ its starting counters and the default player
        // with IQ 100. The tests below measure their changes from these values.
        ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A Spider deal one drop from its end, after `moves` moves.
    GameEngine& SpiderOneDropFromTheEnd(PatienceTable& table, int moves)
    {
        // The stock is empty and seven runs are already home. Column 0 holds king down to two of
        // spades and column 1 the lone ace, so dragging the ace from column 1 onto column 0
        // completes the eighth run.
        table.Pile(kSpiderStock, "")
            .Pile(kSpiderRuns, "KS KS KS KS KS KS KS")
            .Pile(0, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S")
            .Pile(1, "AS");
        // The run counter has to agree with the seven kings put in the runs pile.
        table.State().PlayerScore[kSpiderRunCount] = 7;
        table.State().PlayerScore[kSpiderMoveCount] = moves;
        table.State().CleanGame = 1;
        return table.Engine(true, end_.Hook());
    }

    static int Count(const std::vector<CueKind>& kinds, CueKind kind)
    {
        // std::count returns the iterator's difference type, so it is narrowed to int for
        // comparison with plain numbers.
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }

    fs::path folder_;
    SettingsStore store_{fs::path()};
    StoreMemory memory_;
    DealEnd end_{store_, memory_};
};

TEST_F(PatienceEndTest, ASolvedKosynkaCountsAWinAndCelebratesBeforeTheResultBox)
{
    PatienceTable table(kScarf);
    table.Pile(kKosynkaStock, "4C", kSlots).Pile(6, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH").Pile(13, "KH");
    table.State().CleanGame = 1;
    GameEngine& engine = table.Engine(true, end_.Hook());
    engine.Apply({ActionKind::DoubleClick, 13, 0});
    EXPECT_TRUE(engine.DealOver());
    const std::vector<CueKind> kinds = table.Kinds();
    // At least two cues are needed, because the test reads the last two.
    ASSERT_GE(kinds.size(), 2u);
    // The celebration comes second to last, just before the result box.
    EXPECT_EQ(kinds[kinds.size() - 2], CueKind::Victory);
    EXPECT_EQ(kinds.back(), CueKind::Message);
    EXPECT_EQ(table.stage.Cues().back().As<MessageCue>().text, kFirstResultMessage + kResultWon);
    EXPECT_EQ(memory_.statistics[kScarf], (GameCounters{1, 0, 0}));
    // A Kosynka win raises the default IQ of 100.0 by 0.1.
    EXPECT_NEAR(memory_.players[0].iq, 100.1, 1e-9);
}

TEST_F(PatienceEndTest, ASolvedSpiderKeepsItsMovesAsTheRecordAndCountsNoWin)
{
    const GameCounters fresh = memory_.statistics[kSpider];
    // A zero record means none yet, so the starting one-suit record must be a real one. Its
    // replacement by 42 below then shows a lower move count winning.
    ASSERT_GT(fresh[kSpiderOneSuit], 0);
    PatienceTable table(kSpider, kSpiderOneSuit);
    // After 41 moves, the drag below is move 42, and 42 is what becomes the record.
    GameEngine& engine = SpiderOneDropFromTheEnd(table, 41);
    engine.Apply({ActionKind::Drag, 1, 0, 0});
    ASSERT_TRUE(engine.DealOver());
    EXPECT_EQ(table.stage.Cues().back().As<MessageCue>().text, kSolvedMessage);
    EXPECT_EQ(Count(table.Kinds(), CueKind::Victory), 1) << "a new record is celebrated";
    EXPECT_EQ(memory_.statistics[kSpider][kSpiderOneSuit], 42);
    // Only the variant being played has its record touched.
    EXPECT_EQ(memory_.statistics[kSpider][kSpiderTwoSuits], fresh[kSpiderTwoSuits]);
    EXPECT_DOUBLE_EQ(memory_.players[0].iq, 100.0);
    // A second load from the same folder proves the record was written to the store, not only to
    // memory.
    StoreMemory reloaded;
    ASSERT_TRUE(LoadAtStart(store_, reloaded).Ok());
    EXPECT_EQ(reloaded.statistics[kSpider][kSpiderOneSuit], 42);
}

TEST_F(PatienceEndTest, ASpiderWinWithMoreMovesKeepsTheRecordAndShowsTheMessageWithoutCelebration)
{
    // The 50 moves plus the final drag make 51, which is more than the stored 30.
    memory_.statistics[kSpider][kSpiderFourSuits] = 30;
    PatienceTable table(kSpider, kSpiderFourSuits);
    GameEngine& engine = SpiderOneDropFromTheEnd(table, 50);
    engine.Apply({ActionKind::Drag, 1, 0, 0});
    ASSERT_TRUE(engine.DealOver());
    EXPECT_EQ(table.stage.Cues().back().As<MessageCue>().text, kSolvedMessage);
    EXPECT_EQ(Count(table.Kinds(), CueKind::Victory), 0);
    EXPECT_EQ(memory_.statistics[kSpider][kSpiderFourSuits], 30);
}

TEST_F(PatienceEndTest, ASpiderRecordOfNothingIsNoRecordYet)
{
    // With the record at zero, 99 moves plus the drag gives 100, which is stored and celebrated as
    // the first record.
    memory_.statistics[kSpider][kSpiderTwoSuits] = 0;
    PatienceTable table(kSpider, kSpiderTwoSuits);
    GameEngine& engine = SpiderOneDropFromTheEnd(table, 99);
    engine.Apply({ActionKind::Drag, 1, 0, 0});
    EXPECT_EQ(memory_.statistics[kSpider][kSpiderTwoSuits], 100);
    EXPECT_EQ(Count(table.Kinds(), CueKind::Victory), 1);
}

}  // namespace
}  // namespace karvolint::patience
