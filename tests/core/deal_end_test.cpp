/*
 * Checks how a deal ends. Two parameter tables drive the pure functions: rows of card names are
 * laid into a DurakPosition and DurakDealFinding must report whether the deal is over and with
 * which result, and NextDurakLeader must pick the next turn player and keepLeader flag. A fixture
 * with its own temporary settings store runs DealEnd through its hook or Check, then Answer and,
 * against a card sharper, the cheat check. The tests read the cues recorded on a Stage and the
 * counters in StoreMemory or reloaded from the store. Last, DealEndBranchOf is probed for several
 * game ids.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/games/deal_end.h"
#include "core/games/durak/deal_end.h"
#include "durak_position.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;
using durak::testing::DurakPosition;

// ---- The Durak results table ----

struct ResultCase {
    const char* name;
    // Game id handed to DurakPosition; the point-Durak rows use 16, all others 0.
    GameId game;
    int players;
    // Hands as space-separated card names, empty for none; computer2 is dealt only when players is
    // above 2.
    const char* user;
    const char* computer1;
    const char* computer2;
    // Cards on the attack pile and cards left in the talon, in the same name format.
    const char* attack;
    const char* talon;
    bool shustry;
    bool lastCardGame;
    // Stored into state.TurnPlayer, and scores into PlayerScore[0] and [1], before the finding is
    // asked.
    int turnPlayer;
    std::array<int, 2> scores;
    bool over;
    // Compared only when over is true, so open-deal rows carry 0.
    int result;
};

void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DurakResultTest, FindsTheUsersResult)
{
    const ResultCase& c = GetParam();
    DurakPosition position(c.game, durak::kThrowIn, c.players);
    // Trump is hearts in every row, so a spade meets a spade by rank alone: KS beats QS and keeps
    // the deal open, 9S cannot and the deal is over.
    position.Hand(0, c.user).Hand(1, c.computer1).Attack(c.attack).TalonCards(c.talon).Trump(kSuitHearts);
    if (c.players > 2)
        position.Hand(2, c.computer2);
    GameState& state = position.State();
    state.TurnPlayer = c.turnPlayer;
    state.PlayerScore[0] = c.scores[0];
    state.PlayerScore[1] = c.scores[1];
    Settings settings;
    settings.Shustry = c.shustry;
    settings.LastCardGame = c.lastCardGame;
    const DealFinding finding = durak::DurakDealFinding(state, {&settings, -1, 0});
    EXPECT_EQ(finding.over, c.over);
    if (c.over) {
        EXPECT_EQ(finding.result, c.result);
    }
}

constexpr std::array<int, 2> kNoScores{0, 0};

// TalonKeepsTheDealOpen and ShustryEndsWhileTheTalonHoldsCards differ only in Shustry: with it
// set, talon cards no longer keep the deal open. In the LastCardGame rows all hands are empty and
// TurnPlayer decides: 0 wins, 1 or 2 loses. In the point rows the scores decide whatever the hands
// hold: 10 to 3 wins for a user still holding two cards.
INSTANTIATE_TEST_SUITE_P(
    Table, DurakResultTest,
    ::testing::Values(ResultCase{"UserOutComputerHoldsTwo", 0, 2, "", "7S 8S", "", "", "", false, false, 0,
                                 kNoScores, true, kResultWon},
                      ResultCase{"ComputersLastCardCanStillBeat", 0, 2, "", "KS", "", "QS", "", false, false,
                                 0, kNoScores, false, 0},
                      ResultCase{"ComputersLastCardCannotBeat", 0, 2, "", "9S", "", "QS", "", false, false, 0,
                                 kNoScores, true, kResultWon},
                      ResultCase{"UserHoldsCardsComputerOut", 0, 2, "7S 8S", "", "", "", "", false, false, 0,
                                 kNoScores, true, kResultLost},
                      ResultCase{"UsersLastCardCanStillBeat", 0, 2, "KS", "", "", "QS", "", false, false, 1,
                                 kNoScores, false, 0},
                      ResultCase{"UsersLastCardCannotBeat", 0, 2, "9C", "", "", "QS", "", false, false, 1,
                                 kNoScores, true, kResultLost},
                      ResultCase{"BothOutIsADraw", 0, 2, "", "", "", "", "", false, false, 1, kNoScores, true,
                                 kResultDrawn},
                      ResultCase{"TalonKeepsTheDealOpen", 0, 2, "", "7S", "", "", "6H 7C", false, false, 0,
                                 kNoScores, false, 0},
                      ResultCase{"ShustryEndsWhileTheTalonHoldsCards", 0, 2, "", "7S", "", "", "6H 7C",
                                 true, false, 0, kNoScores, true, kResultWon},
                      ResultCase{"NoDrawsUserAttackedLast", 0, 2, "", "", "", "", "", false, true, 0,
                                 kNoScores, true, kResultWon},
                      ResultCase{"NoDrawsComputerAttackedLast", 0, 2, "", "", "", "", "", false, true, 1,
                                 kNoScores, true, kResultLost},
                      ResultCase{"NoDrawsSecondComputerAttackedLast", 0, 3, "", "", "", "", "", false, true,
                                 2, kNoScores, true, kResultLost},
                      ResultCase{"ThreePlayersUserAndAComputerHoldCards", 0, 3, "7S", "", "8S", "", "", false,
                                 false, 0, kNoScores, false, 0},
                      ResultCase{"ThreePlayersUserOutFirst", 0, 3, "", "7S", "8S", "", "", false, false, 0,
                                 kNoScores, true, kResultWon},
                      ResultCase{"PointDurakHigherScoreWinsDespiteCards",
                                 16,
                                 2,
                                 "7S 8S",
                                 "",
                                 "",
                                 "",
                                 "",
                                 false,
                                 false,
                                 0,
                                 {10, 3},
                                 true,
                                 kResultWon},
                      ResultCase{"PointDurakLowerScoreLoses",
                                 16,
                                 2,
                                 "",
                                 "7S 8S",
                                 "",
                                 "",
                                 "",
                                 false,
                                 false,
                                 0,
                                 {1, 4},
                                 true,
                                 kResultLost},
                      ResultCase{"PointDurakEqualScoresDraw",
                                 16,
                                 2,
                                 "",
                                 "7S 8S",
                                 "",
                                 "",
                                 "",
                                 false,
                                 false,
                                 0,
                                 {4, 4},
                                 true,
                                 kResultDrawn}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// One row of the next-leader table: expected holds the turn player and keepLeader flag
// NextDurakLeader must return.
struct LeaderCase {
    const char* name;
    int result;
    int players;
    int firstMoveFool;
    durak::NextLeader expected;
};

void PrintTo(const LeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextLeaderTest : public ::testing::TestWithParam<LeaderCase> {};

TEST_P(NextLeaderTest, FollowsTheResult)
{
    const LeaderCase& c = GetParam();
    const durak::NextLeader leader = durak::NextDurakLeader(c.result, c.players, c.firstMoveFool);
    EXPECT_EQ(leader.turnPlayer, c.expected.turnPlayer);
    EXPECT_EQ(leader.keepLeader, c.expected.keepLeader);
}

// A win gives player 0 the lead and a two-player loss player 1; with four players a loss goes to
// player 1 when firstMoveFool is 0 and to player 3, the last, when it is 1. A draw leaves the turn
// undecided with keepLeader 0, an ended deal without result undecided with keepLeader 1.
INSTANTIATE_TEST_SUITE_P(
    Table, NextLeaderTest,
    ::testing::Values(LeaderCase{"WinnerLeads", kResultWon, 2, 0, {0, 1}},
                      LeaderCase{"LoserPlayerOneLeads", kResultLost, 2, 1, {1, 1}},
                      LeaderCase{"DrawIsUndecided", kResultDrawn, 2, 0, {kTurnUndecided, 0}},
                      LeaderCase{"ManyPlayersFoolToPlayerOne", kResultLost, 4, 0, {1, 1}},
                      LeaderCase{"ManyPlayersFoolToLastPlayer", kResultLost, 4, 1, {3, 1}},
                      LeaderCase{"EndedWithoutResult", kResultEnded, 2, 0, {kTurnUndecided, 1}}),
    [](const ::testing::TestParamInfo<LeaderCase>& info) { return std::string(info.param.name); });

// ---- The window's end of a deal ----

class DealEndTest : public ::testing::Test {
protected:
    // Each test gets its own store in a fresh temporary folder: mkdtemp rewrites the XXXXXX inside
    // the string's own buffer, so the folder is read back from pattern. CleanGame 1 and
    // GameOnTable make deals counted by default.
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-dealend-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        store_ = SettingsStore(folder_);
        ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
        position_.Trump(kSuitHearts);
        position_.State().CleanGame = 1;
        position_.State().GameOnTable = true;
    }
    // Removes the folder and the store's files after each test.
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<CueKind> Kinds() const
    {
        std::vector<CueKind> kinds;
        for (const Cue& cue : stage_.Cues())
            kinds.push_back(cue.Kind());
        return kinds;
    }
    // Callers must make sure at least one cue was recorded.
    const Cue& Last() const { return stage_.Cues().back(); }

    // Sets the first opponent's style to 4 and its sharper level in memory_, as the card-sharper
    // tests need.
    void SharperOpponent(int level)
    {
        memory_.settings.StyleGame1 = 4;
        memory_.settings.LevelSharper1 = static_cast<std::int16_t>(level);
    }

    // Finds the slot in pile 0 holding the named card, or -1; used once the cheat check has spread
    // the cards into pile 0.
    int SlotOfCard(const char* name)
    {
        const CardSlot card = CardsFromNames(name).front();
        const GameState& state = position_.State();
        for (int slot = 0; slot < state.PileCount[0]; ++slot) {
            if (SameCard(PileSlot(state, 0, slot), card))
                return slot;
        }
        return -1;
    }

    fs::path folder_;
    // Built with an empty path and replaced in SetUp once the folder exists.
    SettingsStore store_{fs::path()};
    StoreMemory memory_;
    DurakPosition position_{0, durak::kThrowIn, 2};
    // The draw callback does nothing; these tests read only cue kinds and fields.
    Stage stage_{[](const GameState&, Scene&) {}};
};

TEST_F(DealEndTest, AWonDealIsCountedSpokenAndShown)
{
    position_.Hand(0, "").Hand(1, "7S 8S");
    DealEnd end(store_, memory_);
    bool opened = false;
    end.openHands = [&opened] { opened = true; };
    const DealEndHook hook = end.Hook();
    // The hook answers AfterMove with true for the finished deal and calls openHands.
    ASSERT_TRUE(hook(position_.State(), stage_, EndAsk::AfterMove));
    EXPECT_TRUE(opened);
    EXPECT_EQ(Kinds(), (std::vector<CueKind>{CueKind::DealOver, CueKind::Frame, CueKind::Caption,
                                             CueKind::Sound, CueKind::Message}));
    // The fourth cue is the sound; text 4 is the message the won cases expect, shown with no
    // prefix.
    EXPECT_EQ(stage_.Cues()[3].As<SoundCue>().phrase, 2);
    EXPECT_EQ(Last().As<MessageCue>().text, 4);
    EXPECT_EQ(Last().As<MessageCue>().prefix, kNoMessagePrefix);
    EXPECT_EQ(Last().As<MessageCue>().resultMode, kMessageResult);
    // A second StoreMemory loaded from the same folder shows the win was written to the store: one
    // win, and the rating moved from 100.0 to 100.1.
    StoreMemory next;
    ASSERT_TRUE(LoadAtStart(store_, next).Ok());
    EXPECT_EQ(next.statistics[0], (GameCounters{1, 0, 0}));
    EXPECT_NEAR(next.players[0].iq, 100.1, 1e-9);
}

TEST_F(DealEndTest, AnOpenDealShowsAndCountsNothing)
{
    position_.Hand(0, "7S").Hand(1, "8S 9S");
    DealEnd end(store_, memory_);
    // An open deal: Check returns false, records no cue and counts nothing.
    EXPECT_FALSE(end.Check(position_.State(), stage_));
    EXPECT_TRUE(stage_.Cues().empty());
    EXPECT_EQ(memory_.statistics[0], (GameCounters{0, 0, 0}));
}

TEST_F(DealEndTest, ADealWithTheAssistantShowsTheNotCountedPicture)
{
    position_.Hand(0, "").Hand(1, "7S 8S");
    // Without a clean game the message uses the not-counted mode, and neither the counters nor the
    // 100.0 rating change.
    position_.State().CleanGame = 0;
    DealEnd end(store_, memory_);
    ASSERT_TRUE(end.Check(position_.State(), stage_));
    EXPECT_EQ(Last().As<MessageCue>().resultMode, kMessageResultNotCounted);
    EXPECT_EQ(memory_.statistics[0], (GameCounters{0, 0, 0}));
    EXPECT_EQ(memory_.players[0].iq, 100.0);
}

TEST_F(DealEndTest, NewGameAnswerFixesTheNextLeader)
{
    position_.Hand(0, "7S 8S").Hand(1, "");
    DealEnd end(store_, memory_);
    ASSERT_TRUE(end.Check(position_.State(), stage_));
    EXPECT_EQ(Last().As<MessageCue>().text, 5);
    // New game returns NewDeal and sets the leader as the two-player loss row of the leader table
    // does, turn to player 1 and keepLeader 1; afterwards no answer is pending.
    EXPECT_EQ(end.Answer(position_.State(), stage_, kEndNewGame), EndFollowUp::NewDeal);
    EXPECT_EQ(position_.State().TurnPlayer, 1);
    EXPECT_EQ(position_.State().KeepLeader, 1);
    EXPECT_FALSE(end.AnswerPending());
}

TEST_F(DealEndTest, TheBoxsOwnCommandsLeaveTheLeaderAlone)
{
    position_.Hand(0, "7S 8S").Hand(1, "");
    position_.State().TurnPlayer = 0;
    DealEnd end(store_, memory_);
    ASSERT_TRUE(end.Check(position_.State(), stage_));
    // Play-again asks nothing of the caller, so Answer returns None and TurnPlayer stays 0.
    EXPECT_EQ(end.Answer(position_.State(), stage_, kEndPlayAgain), EndFollowUp::None);
    EXPECT_EQ(position_.State().TurnPlayer, 0);
}

TEST_F(DealEndTest, TheJoinedNetworkSideLeavesTheLeaderToTheServer)
{
    position_.Hand(0, "").Hand(1, "7S 8S");
    position_.State().TurnPlayer = 1;
    NetScore score{};
    DealEnd end(store_, memory_);
    // With netRole 0 the win goes into the given NetScore, and after new game TurnPlayer keeps its
    // 1: this side does not choose the leader.
    end.netRole = 0;
    end.netScore = &score;
    ASSERT_TRUE(end.Check(position_.State(), stage_));
    EXPECT_EQ(score, (NetScore{1, 0, 0}));
    EXPECT_EQ(end.Answer(position_.State(), stage_, kEndNewGame), EndFollowUp::NewDeal);
    EXPECT_EQ(position_.State().TurnPlayer, 1);
}

TEST_F(DealEndTest, PointDurakStartsTheScoresAgainAfterTheBox)
{
    DurakPosition point(16, durak::kThrowIn, 2);
    point.Hand(0, "").Hand(1, "").Trump(kSuitHearts);
    // Both hands are empty and the scores decide: 7 to 3 shows text 4 as a win does; the answer
    // then zeroes the scores and sets DealNumber from 4 back to 1.
    point.State().PlayerScore = {7, 3, 0, 0, 0, 0};
    point.State().DealNumber = 4;
    DealEnd end(store_, memory_);
    ASSERT_TRUE(end.Check(point.State(), stage_));
    EXPECT_EQ(Last().As<MessageCue>().text, 4);
    EXPECT_EQ(end.Answer(point.State(), stage_, kEndNewGame), EndFollowUp::NewDeal);
    EXPECT_EQ(point.State().PlayerScore[0], 0);
    EXPECT_EQ(point.State().DealNumber, 1);
}

TEST_F(DealEndTest, ALossToACardSharperWaitsForTheCheatCheckAndACatchWinsIt)
{
    SharperOpponent(2);
    // A loss against a sharper with two logged swaps: the loss message shows, nothing is counted
    // yet, and new game leads to CheatCheck.
    position_.Hand(0, "7S 8S").Hand(1, "").Pile(durak::CheatLog, "AS KD");
    DealEnd end(store_, memory_);
    ASSERT_TRUE(end.Check(position_.State(), stage_));
    EXPECT_EQ(Last().As<MessageCue>().text, 5);
    EXPECT_EQ(Last().As<MessageCue>().resultMode, kMessageResult);
    EXPECT_EQ(memory_.statistics[0], (GameCounters{0, 0, 0}));
    ASSERT_EQ(end.Answer(position_.State(), stage_, kEndNewGame), EndFollowUp::CheatCheck);

    // Take empties the stage, so later Last calls see only the cheat check's cues.
    stage_.Take();
    end.StartCheatCheck(position_.State(), stage_);
    EXPECT_TRUE(end.CheatCheckRunning());
    // The check lays 36 cards into pile 0 and sets StatusCode 10; picking a card not in the log
    // returns false and leaves both as they are.
    EXPECT_EQ(position_.State().PileCount[0], 36);
    EXPECT_EQ(position_.State().StatusCode, 10);
    EXPECT_FALSE(end.CheatCheckPick(position_.State(), stage_, SlotOfCard("7C")));
    EXPECT_EQ(position_.State().StatusCode, 10);
    // Picking a logged swap ends the check as a catch: caught message, player 0 to lead, the deal
    // counted as a win, the rating still 100.0 unlike a plain win.
    ASSERT_TRUE(end.CheatCheckPick(position_.State(), stage_, SlotOfCard("KD")));
    EXPECT_EQ(Last().As<MessageCue>().text, kCheatCaughtMessage);
    EXPECT_EQ(position_.State().TurnPlayer, 0);
    EXPECT_EQ(memory_.statistics[0], (GameCounters{1, 0, 0}));
    EXPECT_EQ(memory_.players[0].iq, 100.0);
    // After the catch, new game leads to NewDeal and the check is no longer running.
    EXPECT_EQ(end.Answer(position_.State(), stage_, kEndNewGame), EndFollowUp::NewDeal);
    EXPECT_FALSE(end.CheatCheckRunning());
}

TEST_F(DealEndTest, ThreeMissedGuessesLoseAndShowTheSwappedCards)
{
    SharperOpponent(2);
    // Four swaps are logged; the first two missed picks return false and the third ends the check.
    position_.Hand(0, "7S 8S").Hand(1, "").Pile(durak::CheatLog, "AS KD QC JH");
    DealEnd end(store_, memory_);
    ASSERT_TRUE(end.Check(position_.State(), stage_));
    ASSERT_EQ(end.Answer(position_.State(), stage_, kEndNewGame), EndFollowUp::CheatCheck);
    end.StartCheatCheck(position_.State(), stage_);
    EXPECT_FALSE(end.CheatCheckPick(position_.State(), stage_, SlotOfCard("6C")));
    EXPECT_FALSE(
        end.CheatCheckPick(position_.State(), stage_, SlotOfCard("JH")));  // the fourth swap is not asked
    ASSERT_TRUE(end.CheatCheckPick(position_.State(), stage_, SlotOfCard("9D")));
    EXPECT_EQ(Last().As<MessageCue>().text, kCheatMissedMessage);
    // The missed message shows the first three logged swaps in pile 1, player 1 leads, and the
    // loss is counted with the rating unchanged.
    EXPECT_EQ(durak::testing::PileNames(position_.State(), 1), "AS KD QC");
    EXPECT_EQ(position_.State().TurnPlayer, 1);
    EXPECT_EQ(memory_.statistics[0], (GameCounters{0, 1, 0}));
    EXPECT_EQ(memory_.players[0].iq, 100.0);
}

TEST_F(DealEndTest, NetworkLossesAreCountedAtOnceEvenAgainstASharper)
{
    SharperOpponent(1);
    position_.Hand(0, "7S").Hand(1, "");
    NetScore score{};
    DealEnd end(store_, memory_);
    // With netRole 1 the loss is counted inside Check even against a level 1 sharper, and new game
    // needs no cheat check.
    end.netRole = 1;
    end.netScore = &score;
    ASSERT_TRUE(end.Check(position_.State(), stage_));
    EXPECT_EQ(memory_.statistics[0], (GameCounters{0, 1, 0}));
    EXPECT_EQ(end.Answer(position_.State(), stage_, kEndNewGame), EndFollowUp::NewDeal);
}

TEST(DealEndBranchTest, DurakGamesHaveABranchAndOthersWaitForTheirs)
{
    // Durak ids 0 and 23 and the other games listed have a branch; kThousand and the ids -1 and 98
    // get nullptr.
    EXPECT_NE(DealEndBranchOf(0), nullptr);
    EXPECT_NE(DealEndBranchOf(23), nullptr);
    EXPECT_NE(DealEndBranchOf(kEights), nullptr);
    EXPECT_NE(DealEndBranchOf(kOchko), nullptr);
    EXPECT_NE(DealEndBranchOf(kPoker), nullptr);
    EXPECT_NE(DealEndBranchOf(kBura), nullptr);
    EXPECT_NE(DealEndBranchOf(kBurkozel), nullptr);
    EXPECT_EQ(DealEndBranchOf(kThousand), nullptr);
    EXPECT_EQ(DealEndBranchOf(-1), nullptr);
    EXPECT_EQ(DealEndBranchOf(98), nullptr);
}

}  // namespace
}  // namespace karvolint
