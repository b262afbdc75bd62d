/*
 * Tests how game results are counted into a player's counters and IQ, and how percentages, the
 * status line and its smiley faces are built from those counters. The store tests each make a
 * temporary folder, load it once in SetUp, and then check results through a fresh load, as the
 * next start would see them. The IQ and percentage tests are tables: each row gives the inputs and
 * the value expected after one step. The status line tests fill a table of language texts by
 * number and pass counters through a StatusInput that points at the fixture's own settings,
 * statistics and texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/persist/statistics.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp folder, removed in TearDown. SetUp has
// already run LoadAtStart, so memory_ starts as a program start would leave it.
class StatisticsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-statistics-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        store_ = SettingsStore(folder_);
        ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The player's record as the next start reads it.
    StoreMemory Reloaded() const
    {
        // A separate StoreMemory, so nothing held only in memory_ can make a check pass.
        StoreMemory memory;
        EXPECT_TRUE(LoadAtStart(store_, memory).Ok());
        return memory;
    }

    fs::path folder_;
    // Built with an empty path only so the fixture can be constructed; SetUp points it at the real
    // folder before any test body runs.
    SettingsStore store_{fs::path()};
    StoreMemory memory_;
};

// ---- IQ steps ----

struct IqCase {
    const char* name;
    // IqGame takes four values. The two Durak rows differ only in the last value: 3 moves the IQ
    // by 0.2 and 2 moves it by 0.1.
    IqGame game;
    double iq;
    int result;
    double expected;
};

// Lets gtest print a row by its name instead of as raw bytes when a check fails.
void PrintTo(const IqCase& c, std::ostream* os)
{
    *os << c.name;
}

class IqStepTest : public ::testing::TestWithParam<IqCase> {};

TEST_P(IqStepTest, MovesByTheGamesWeightWithinBounds)
{
    const IqCase& c = GetParam();
    // The tolerance is needed because the steps are doubles: 100 plus 0.1 is not exactly 100.1 in
    // binary.
    EXPECT_NEAR(MovedIq(c.iq, IqStep(c.game), c.result), c.expected, 1e-9);
}

// Worked steps: a Bezik win adds 1, and a Durak loss subtracts 0.2 or 0.1 by the last value. Czech
// and Eights with the same values give 0.2 against 0.1. Sapper, draws and uncounted results leave
// the IQ alone. 999 is the ceiling and a loss from 0.1 stops at 0. The lambda names each instance
// after its row, so row names must be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, IqStepTest,
    ::testing::Values(
        IqCase{"BezikWinIsWorthOne", {kBezik, 0, 5, 2}, 100.0, kResultWon, 101.0},
        IqCase{"DurakLossAgainstSuperProfessional", {kDurakSimple, 0, 5, 3}, 100.0, kResultLost, 99.8},
        IqCase{"DurakLossAgainstHighProfessional", {kDurakSimple, 0, 5, 2}, 100.0, kResultLost, 99.9},
        IqCase{"CzechHasTheProfessionalBonus", {kCzech, 0, 5, 3}, 100.0, kResultWon, 100.2},
        IqCase{"EightsHasNoProfessionalBonus", {kEights, 0, 5, 3}, 100.0, kResultWon, 100.1},
        IqCase{"OchkoWin", {kOchko, 0, 5, 3}, 50.0, kResultWon, 50.3},
        IqCase{"SpiderHardestVariant", {kSpider, 2, 5, 2}, 100.0, kResultWon, 100.3},
        IqCase{"SapperDoesNotMove", {kSapper, 0, 5, 2}, 100.0, kResultWon, 100.0},
        IqCase{"DrawLeavesIt", {kBezik, 0, 5, 2}, 100.0, kResultDrawn, 100.0},
        IqCase{"NotCountedLeavesIt", {kBezik, 0, 5, 2}, 100.0, kResultNotCounted, 100.0},
        IqCase{"TopStaysAtTop", {kBezik, 0, 5, 2}, 999.0, kResultWon, 999.0},
        IqCase{"BottomStopsAtZero", {kNine, 0, 5, 2}, 0.1, kResultLost, 0.0}),
    [](const ::testing::TestParamInfo<IqCase>& info) { return std::string(info.param.name); });

TEST(ShownIqTest, TenWinsOfATenthReachTheNextWholeNumber)
{
    double iq = 100.0;
    for (int i = 0; i < 10; ++i)
        iq = MovedIq(iq, IqStep({kDurakSimple, 0, 5, 2}), kResultWon);
    // Ten 0.1 steps from 100 land a hair below 101. ShownIq must lift that sum to 101 while still
    // showing 100.95 as 100, so it neither plainly truncates nor rounds to the nearest.
    ASSERT_LT(iq, 101.0);  // the binary sum falls just short
    EXPECT_EQ(ShownIq(iq), 101);
    EXPECT_EQ(ShownIq(100.95), 100);
    EXPECT_EQ(ShownIq(0.0), 0);
}

// ---- Counting ----

TEST_F(StatisticsStoreTest, CleanDealCountsAndMovesTheIq)
{
    const IqGame game{kBezik, 0, 5, 2};
    // The last argument holds a NetScore pointer (null means no network partner), a number that at
    // 0 makes the deal count nothing (see the assistant test), and a flag that is false in every
    // test here.
    ASSERT_TRUE(CountResult(store_, memory_, game, kResultWon, {nullptr, 1, false}).Ok());
    const StoreMemory next = Reloaded();
    // Counters are wins, losses, draws: the draw test fills the third and an abandoned loss the
    // second.
    EXPECT_EQ(next.statistics[kBezik], (GameCounters{1, 0, 0}));
    EXPECT_DOUBLE_EQ(next.players[0].iq, 101.0);
}

TEST_F(StatisticsStoreTest, ACountedResultIsStoredWholeOrNotAtAll)
{
    // A name one byte longer than its field makes the players header unwritable; the counters must
    // then not reach the file without the IQ either, as one write of both gives.
    memory_.players[0].name = "Elevenchars";
    // The failing call must leave both the counters and the IQ in the file as they were.
    EXPECT_FALSE(CountResult(store_, memory_, {kBezik, 0, 5, 2}, kResultWon, {nullptr, 1, false}).Ok());
    const StoreMemory next = Reloaded();
    EXPECT_EQ(next.statistics[kBezik], (GameCounters{0, 0, 0}));
    EXPECT_DOUBLE_EQ(next.players[0].iq, 100.0);
}

TEST_F(StatisticsStoreTest, DealWithTheAssistantCountsNothingAndKeepsTheIq)
{
    ASSERT_TRUE(CountResult(store_, memory_, {kBezik, 0, 5, 2}, kResultWon, {nullptr, 0, false}).Ok());
    const StoreMemory next = Reloaded();
    EXPECT_EQ(next.statistics[kBezik], (GameCounters{0, 0, 0}));
    EXPECT_DOUBLE_EQ(next.players[0].iq, 100.0);
}

TEST_F(StatisticsStoreTest, NetworkResultCountsForThePlayerAndThePartnerScore)
{
    NetScore score{};
    ASSERT_TRUE(CountResult(store_, memory_, {kDurakSimple, 0, 5, 2}, kResultDrawn, {&score, 1, false}).Ok());
    // A network draw goes into the third slot of the partner score and of the stored counters
    // alike.
    EXPECT_EQ(score, (NetScore{0, 0, 1}));
    EXPECT_EQ(Reloaded().statistics[kDurakSimple], (GameCounters{0, 0, 1}));
}

TEST_F(StatisticsStoreTest, EndedWithoutResultCountsNothing)
{
    // A deal that ended without a result is not a loss: the counters stay at zero.
    ASSERT_TRUE(CountResult(store_, memory_, {kEights, 0, 5, 2}, kResultEnded, {nullptr, 1, false}).Ok());
    EXPECT_EQ(Reloaded().statistics[kEights], (GameCounters{0, 0, 0}));
}

TEST_F(StatisticsStoreTest, ExactCountingCountsAnAbandonedDealAsALossWhateverCleanGame)
{
    // With exact counting on, an abandoned Bezik deal is a loss, so its loss step of 1 takes the
    // IQ from 100 to 99.
    memory_.settings.StatisticaExact = 1;
    ASSERT_TRUE(CountAbandonedDeal(store_, memory_, {kBezik, 0, 5, 2}).Ok());
    const StoreMemory next = Reloaded();
    EXPECT_EQ(next.statistics[kBezik], (GameCounters{0, 1, 0}));
    EXPECT_DOUBLE_EQ(next.players[0].iq, 99.0);
}

TEST_F(StatisticsStoreTest, AbandonedDealsCountOnlyWithExactCountingAndNeverInSpider)
{
    EXPECT_FALSE(AbandonCounts(memory_.settings, kDurakSimple));
    memory_.settings.StatisticaExact = 1;
    EXPECT_TRUE(AbandonCounts(memory_.settings, kDurakSimple));
    EXPECT_FALSE(AbandonCounts(memory_.settings, kSpider));
    EXPECT_FALSE(AbandonCounts(memory_.settings, kMemory));
    // Spider never counts an abandoned deal, yet the call still succeeds and leaves its 500
    // counters as they are.
    ASSERT_TRUE(CountAbandonedDeal(store_, memory_, {kSpider, 0, 5, 2}).Ok());
    EXPECT_EQ(Reloaded().statistics[kSpider], (GameCounters{500, 500, 500}));
}

TEST_F(StatisticsStoreTest, ResettingEveryGameSetsTheIqToExactlyAHundred)
{
    memory_.players[0].iq = 123.7;
    memory_.statistics[3] = {4, 5, 6};
    // Saved first, so the reset must clear values held in the file and not only in memory.
    ASSERT_TRUE(store_.SaveStatistics(memory_).Ok());
    // The last argument is the current game. AllGames clears every game, shown here on game 3, and
    // sets the IQ to exactly 100, hence EXPECT_EQ rather than a tolerance.
    ASSERT_TRUE(ResetPlayerStatistics(store_, memory_, StatisticsReset::AllGames, 3).Ok());
    const StoreMemory next = Reloaded();
    EXPECT_EQ(next.players[0].iq, 100.0);
    EXPECT_EQ(next.statistics[3], (GameCounters{0, 0, 0}));
}

TEST_F(StatisticsStoreTest, ResettingTheCurrentGameKeepsTheOthersAndTheIq)
{
    memory_.players[0].iq = 123.5;
    memory_.statistics[3] = {4, 5, 6};
    memory_.statistics[4] = {1, 2, 3};
    ASSERT_TRUE(store_.SaveStatistics(memory_).Ok());
    // CurrentGame clears game 3 alone; game 4's counters and the IQ survive.
    ASSERT_TRUE(ResetPlayerStatistics(store_, memory_, StatisticsReset::CurrentGame, 3).Ok());
    const StoreMemory next = Reloaded();
    EXPECT_EQ(next.players[0].iq, 123.5);
    EXPECT_EQ(next.statistics[3], (GameCounters{0, 0, 0}));
    EXPECT_EQ(next.statistics[4], (GameCounters{1, 2, 3}));
}

// ---- Percentages ----

struct PercentCase {
    const char* name;
    std::array<int, 3> values;
    std::array<const char*, 3> shown;
};

void PrintTo(const PercentCase& c, std::ostream* os)
{
    *os << c.name;
}

class PercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTest, ShowsTheShareRoundedFromIntegerTenths)
{
    const PercentCase& c = GetParam();
    // PercentTenths turns three counts into integer tenths of a percent of their sum, and
    // FormatTenths prints each one.
    const std::array<long long, 3> tenths = PercentTenths(c.values);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(FormatTenths(tenths[i]), c.shown[i]) << "value " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PercentTest,
    ::testing::Values(PercentCase{"Thirds", {1, 1, 1}, {"33.3", "33.3", "33.3"}},
                      PercentCase{"TwoThirdsRoundsUp", {2, 1, 0}, {"66.7", "33.3", "0"}},
                      PercentCase{"SevenTenths", {7, 3, 0}, {"70", "30", "0"}},
                      PercentCase{"AnEighth", {1, 7, 0}, {"12.5", "87.5", "0"}},
                      PercentCase{"ADroppedFiveDoesNotRoundUp", {1, 1999, 0}, {"0", "99.9", "0"}},
                      PercentCase{"NothingPlayed", {0, 0, 0}, {"0", "0", "0"}}),
    [](const ::testing::TestParamInfo<PercentCase>& info) { return std::string(info.param.name); });

TEST(FormatTenthsTest, WritesTheShortestDecimal)
{
    // A whole value drops its ".0" (330 gives "33"), a value below one keeps the leading 0, and a
    // negative value keeps its sign.
    EXPECT_EQ(FormatTenths(7), "0.7");
    EXPECT_EQ(FormatTenths(330), "33");
    EXPECT_EQ(FormatTenths(1000), "100");
    EXPECT_EQ(FormatTenths(-15), "-1.5");
}

// ---- The status line ----

class StatusLineTest : public ::testing::Test {
protected:
    // Only the texts the tests read are filled. Going by the opponent tests, 363 + n is an
    // opponent's style n, 369 + n adds level n, and 1022 + n is used when every opponent shares
    // style n.
    void SetUp() override
    {
        texts_[373] = "W:";
        texts_[374] = " L:";
        texts_[375] = " D:";
        texts_[376] = "Opp: ";
        texts_[363 + 5] = "Pro";
        texts_[363 + 0] = "Child";
        texts_[369 + 3] = ", super";
        texts_[1020] = "Opps: ";
        texts_[1021] = "mixed";
        texts_[1022 + 5] = "all pros";
        texts_[501] = "Score:";
        texts_[502] = "Record:";
        // StatusInput holds pointers into this fixture, so the settings, counters and texts each
        // test changes are what RefreshStatusLine sees.
        input_.settings = &settings_;
        input_.statistics = &statistics_;
        input_.texts = &texts_;
        input_.gameOnTable = true;
        input_.windowWidth = 800;
    }

    Settings settings_;
    StatisticsBlock statistics_{};
    LanguageTexts texts_;
    StatusInput input_;
};

TEST_F(StatusLineTest, DurakShowsWinsDrawsLossesOfAllGamesAndTheIq)
{
    // With counters combined, game 0 (3,1,2) and game 30 (1,1,0) sum to 4, 2, 2. The Spider 500s
    // are left out of the sum.
    statistics_[0] = {3, 1, 2};
    statistics_[30] = {1, 1, 0};
    statistics_[kSpider] = {500, 500, 500};
    input_.iq = 7.5;
    const StatusLine line = RefreshStatusLine(input_);
    EXPECT_EQ(line.texts[2], "W:4 D:2 L:2");
    // IQ 7.5 is shown as 7, right-aligned so that the digits fill four places after "IQ".
    EXPECT_EQ(line.texts[1], "IQ   7");
    EXPECT_EQ(line.widths[1], 46);
    EXPECT_EQ(line.widths[2], 254);
    EXPECT_EQ(line.widths[3], 61);
    // Panel 0 gets what is left of 800, which is 431. The 69 taken off is 8 more than panel 3's
    // own width of 61.
    EXPECT_EQ(line.widths[0], 800 - 46 - 254 - 69);
    ASSERT_TRUE(line.facesShown);
    EXPECT_EQ(line.faces, (std::array<int, 2>{kFaceHappy, kFaceSad}));
    // The first face sits 1 pixel right of the start of panel 2, and the second 18 pixels before
    // its end.
    EXPECT_EQ(line.faceX, (std::array<int, 2>{line.widths[0] + 46 + 1, line.widths[0] + 46 + 254 - 18}));
}

TEST_F(StatusLineTest, OtherGamesShowTheirOwnWinsAndLossesInPercent)
{
    // Separate and percent counting show Bezik's counters alone: 1 of 3 is 33.3% for wins and for
    // losses. The draw is not in the text, and the equal shares give even faces on both sides.
    settings_.StatisticaSeparate = 1;
    settings_.StatisticaPercent = 1;
    statistics_[kBezik] = {1, 1, 1};
    input_.gameId = kBezik;
    input_.iq = 55.0;
    const StatusLine line = RefreshStatusLine(input_);
    EXPECT_EQ(line.texts[2], "W:33.3%" + std::string(8, ' ') + " L:33.3%");
    EXPECT_EQ(line.texts[1], "IQ  55");
    // Percent mode widens the counts panel from 254 to 304.
    EXPECT_EQ(line.widths[2], 304);
    EXPECT_EQ(line.faces, (std::array<int, 2>{kFaceEven, kFaceEven}));
}

TEST_F(StatusLineTest, LargeCountsWidenTheCountsPanel)
{
    statistics_[0] = {150, 1200, 0};
    // The same counts widen the panel by a different amount per language: 18 pixels with Language
    // 0 and 9 with Language 1.
    EXPECT_EQ(RefreshStatusLine(input_).widths[2], 254 + 6 + 2 * 6);
    settings_.Language = 1;
    EXPECT_EQ(RefreshStatusLine(input_).widths[2], 254 + 3 + 2 * 3);
}

TEST_F(StatusLineTest, SpiderShowsScoreAndRecordWithoutFaces)
{
    settings_.StatisticaSeparate = 1;
    input_.gameId = kSpider;
    input_.gameVariant = 1;
    input_.computerScore = 480;
    statistics_[kSpider] = {500, 321, 500};
    const StatusLine line = RefreshStatusLine(input_);
    // Spider shows the computer's score and the record from the second counter, each padded, with
    // 18 spaces between them and no faces.
    EXPECT_EQ(line.texts[2], "Score:  480" + std::string(18, ' ') + "Record:  321");
    EXPECT_FALSE(line.facesShown);
}

TEST_F(StatusLineTest, CountsPastTheLimitAreShownAsZeroAndResetTheStatistics)
{
    // 10000 is past the limit, so the line shows zeros and raises resetStatistics. Clearing the
    // counters themselves is left to the caller.
    settings_.StatisticaSeparate = 1;
    statistics_[0] = {10000, 2, 1};
    const StatusLine line = RefreshStatusLine(input_);
    EXPECT_TRUE(line.resetStatistics);
    EXPECT_EQ(line.texts[2], "W:0 D:0 L:0");
}

TEST_F(StatusLineTest, WithoutStatisticsOnlyTheOpponentAndTheLastPanelRemain)
{
    // With statistics off, panels 1 and 2 take no width and panel 0 gets 800 − 69.
    settings_.Statistica = false;
    settings_.Level1 = 3;
    const StatusLine line = RefreshStatusLine(input_);
    EXPECT_EQ(line.widths[1], 0);
    EXPECT_EQ(line.widths[2], 0);
    EXPECT_EQ(line.widths[0], 800 - 69);
    EXPECT_FALSE(line.facesShown);
    EXPECT_EQ(line.texts[0], "Opp: Pro, super");
}

TEST_F(StatusLineTest, OpponentPanelNamesSeveralOpponents)
{
    // Two extra opponents that share the default style give the shared text, one differing style
    // gives "mixed", and a single opponent gives its own style. With a network score set, the
    // opponent text is empty.
    input_.extraPlayers = 2;
    EXPECT_EQ(RefreshStatusLine(input_).texts[0], "Opps: all pros");
    settings_.StyleGame3 = 0;
    EXPECT_EQ(RefreshStatusLine(input_).texts[0], "Opps: mixed");
    settings_.StyleGame1 = 0;
    input_.extraPlayers = 0;
    EXPECT_EQ(RefreshStatusLine(input_).texts[0], "Opp: Child");
    NetScore score{};
    input_.netScore = &score;
    EXPECT_EQ(RefreshStatusLine(input_).texts[0], "");
}

TEST_F(StatusLineTest, ResultBoxCountsTheNetworkScoreWhileConnected)
{
    statistics_[0] = {3, 1, 2};
    // Offline the first value is game 0's wins. Connected, it is the NetScore's first two values,
    // with text 801 as the first label.
    EXPECT_EQ(ResultBoxScore(input_).first, 3);
    NetScore score{5, 6, 7};
    input_.netScore = &score;
    const ResultScore net = ResultBoxScore(input_);
    EXPECT_EQ(net.first, 5);
    EXPECT_EQ(net.second, 6);
    EXPECT_EQ(net.firstLabel, 801);
}

}  // namespace
}  // namespace karvolint

namespace karvolint {
namespace {

// Faces are grouped by value: happy from kFaceHappy up to kFaceSad, sad from there up to
// kFaceEven.
TEST(FacesAtTickTest, EvenCountsStayNeutralAndTheAnimatedSmileyDrawsWithinItsGroups)
{
    StatusLine line;
    line.faces = {kFaceEven, kFaceEven};
    // A fixed seed makes the random draws repeat from run to run.
    Rng rng(3);
    EXPECT_EQ(FacesAtTick(line, true, rng), (std::array<int, 2>{kFaceEven, kFaceEven}));

    line.wins = 4;
    line.losses = 1;
    line.faces = {kFaceHappy, kFaceSad};
    // Without animation the faces come back exactly as stored.
    EXPECT_EQ(FacesAtTick(line, false, rng), line.faces);
    for (int tick = 0; tick < 50; ++tick) {
        const std::array<int, 2> faces = FacesAtTick(line, true, rng);
        EXPECT_GE(faces[0], kFaceHappy);
        EXPECT_LT(faces[0], kFaceSad);
        EXPECT_GE(faces[1], kFaceSad);
        EXPECT_LT(faces[1], kFaceEven);
    }
    // The losing side gets the sad face.
    line.wins = 0;
    // With no wins the first face moves into the sad group although faces[0] still says happy, so
    // the choice follows the counts rather than the stored faces.
    EXPECT_GE(FacesAtTick(line, true, rng)[0], kFaceSad);
}

}  // namespace
}  // namespace karvolint
