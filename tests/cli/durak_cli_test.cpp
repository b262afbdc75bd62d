// Contract tests of karvolint-cli durak: its options and the JSON it prints.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

// One case of durak beats: name is the test suffix, arguments follow "durak beats", and beats is
// the expected verdict.
struct BeatsRow {
    const char* name;
    const char* arguments;
    bool beats;
};

// Lets gtest print just the row's name in failure messages instead of the struct's bytes.
void PrintTo(const BeatsRow& row, std::ostream* os)
{
    *os << row.name;
}

class DurakBeatsCli : public ::testing::TestWithParam<BeatsRow> {};

TEST_P(DurakBeatsCli, PrintsTheVerdict)
{
    const CliRun run = RunCli(std::string("durak beats ") + GetParam().arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(json.is_object()) << run.out;
    // The whole output must be the one-key object, with no other keys beside "beats".
    EXPECT_EQ(json, (nlohmann::json{{"beats", GetParam().beats}}));
}

// The same 6S and KS pair in game 12 is refused with the default deck but beats with DeckSize=52.
// With that deck, 2S against KS still does not.
INSTANTIATE_TEST_SUITE_P(
    Games, DurakBeatsCli,
    ::testing::Values(BeatsRow{"PlainSuit", "--game 0 --variant 1 --trump 3 --attack 6S --cover 7S", true},
                      BeatsRow{"PlainTrump", "--game 0 --variant 1 --trump 3 --attack AS --cover 6H", true},
                      BeatsRow{"PlainLower", "--game 0 --variant 1 --trump 3 --attack 7S --cover 6S", false},
                      BeatsRow{"JapaneseTrumpOnSpade",
                               "--game 1 --variant 0 --trump 2 --attack 6S --cover AD", false},
                      BeatsRow{"RoyalSixByKing", "--game 12 --trump 3 --attack 6S --cover KS", false},
                      BeatsRow{"RoyalTwoWithTheFullDeck",
                               "--game 12 --trump 3 --attack 2S --cover KS --set DeckSize=52", false},
                      BeatsRow{"RoyalSixWithTheFullDeck",
                               "--game 12 --trump 3 --attack 6S --cover KS --set DeckSize=52", true},
                      BeatsRow{"WithoutTrump", "--game 17 --trump 3 --attack 6S --cover 6H", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DurakCli, BadArgumentsAreRefusedWithAMessage)
{
    // An unsupported game, a variant game 15 refuses, an unknown suit letter, trump 7, a 99-card
    // deck and an unknown setting.
    for (const char* arguments : {"durak beats --game 24 --trump 3 --attack 6S --cover 7S",
                                  "durak beats --game 15 --variant 0 --trump 3 --attack 6S --cover 7S",
                                  "durak beats --game 0 --trump 3 --attack 6X --cover 7S",
                                  "durak beats --game 0 --trump 7 --attack 6S --cover 7S",
                                  "durak beats --game 0 --trump 3 --attack 6S --cover 7S --set DeckSize=99",
                                  "durak beats --game 0 --trump 3 --attack 6S --cover 7S --set Nothing=1"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

// A position in the format of karvolint-cli deal, written with card names.
struct Position {
    // Defaults describe a two-player position in game 0, variant 1, with player 0 to move against
    // defender 1.
    int game = 0;
    int variant = 1;
    int turnPlayer = 0;
    int defender = 1;
    int trump = 3;
    // Each pile number is paired with its card names, separated by spaces.
    std::vector<std::pair<int, std::string>> piles;

    // Builds the state JSON: each name becomes a card object holding only "card". Players is fixed
    // at 2, firstBoutDone at 1, and all six trumps are set to trump.
    nlohmann::json Json() const
    {
        nlohmann::json pilesJson = nlohmann::json::array();
        for (const auto& [pile, names] : piles) {
            nlohmann::json cards = nlohmann::json::array();
            std::istringstream words(names);
            std::string name;
            while (words >> name)
                cards.push_back({{"card", name}});
            pilesJson.push_back({{"pile", pile}, {"cards", cards}});
        }
        return {{"game", game},
                {"variant", variant},
                {"players", 2},
                {"turnPlayer", turnPlayer},
                {"defender", defender},
                {"firstBoutDone", 1},
                {"trumps", std::vector<int>(6, trump)},
                {"piles", pilesJson}};
    }
};

// Pile numbers for the attack row, the cover row and the talon as the positions below use them.
constexpr int kAttackRow = 6;
constexpr int kCoverRow = 7;
constexpr int kTalon = 8;
// Talons of ten cards that none of the positions below holds elsewhere.
const char* const kTenTalon = "6C 6S JD JC JS QD QC KD KC KS";

// Writes each position to one temporary JSON file per process and runs durak decide on it. The
// file is removed when the fixture is destroyed.
class DurakDecideCli : public ::testing::Test {
protected:
    ~DurakDecideCli() override { std::remove(path_.c_str()); }

    nlohmann::json Decide(const Position& position, const std::string& arguments)
    {
        // The temporary stream is flushed and closed at the end of this statement, before the CLI
        // reads the file.
        std::ofstream(path_) << position.Json().dump();
        const CliRun run = RunCli("durak decide --state " + path_ + " " + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out, nullptr, false);
    }

    // Writes the text unchanged, so malformed JSON can be tested, and returns the run without
    // checking it.
    CliRun DecideRaw(const std::string& json, const std::string& arguments)
    {
        std::ofstream(path_) << json;
        return RunCli("durak decide --state " + path_ + " " + arguments);
    }

    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    std::string path_ = "/tmp/karvolint-durak-decide-" + std::to_string(getpid()) + ".json";
};

// The expected answer of the slot-returning ops. Slot -1 is the answer the take cases below
// expect.
nlohmann::json Slot(int slot)
{
    return {{"slot", slot}};
}

TEST_F(DurakDecideCli, LeadsByStyle)
{
    Position position;
    position.turnPlayer = 1;
    position.defender = 0;
    // Slots count the hand's cards in the order listed. Player 1's slot 4 is QD, slot 1 is AS and
    // slot 5 is 7C.
    position.piles = {{0, "6S 7S"}, {1, "9H AS KC QS QD 7C"}, {kTalon, "6D 6C 7D 8D 8C 8S 9D 9C 9S 10D"}};
    // Only StyleGame1 changes between these three calls, and each value leads a different card.
    EXPECT_EQ(Decide(position, "--op lead --player 1 --set StyleGame1=2"), Slot(4));
    EXPECT_EQ(Decide(position, "--op lead --player 1 --set StyleGame1=3"), Slot(1));
    EXPECT_EQ(Decide(position, "--op lead --player 1"), Slot(5));
}

TEST_F(DurakDecideCli, CoversOrTakes)
{
    Position position;
    position.piles = {{0, "6D"}, {1, "AH 9S 8S 7D"}, {kAttackRow, "7S"}, {kTalon, kTenTalon}};
    // Slot 2 is 8S, the card chosen to cover 7S from this hand.
    EXPECT_EQ(Decide(position, "--op cover --player 1 --set StyleGame1=2"), Slot(2));
    position.piles = {{0, "6D"}, {1, "6H 8D"}, {kAttackRow, "7S"}, {kTalon, kTenTalon}};
    // With only 6H and 8D in hand, covering attack slot 0 gives -1.
    EXPECT_EQ(Decide(position, "--op cover --player 1 --attack-slot 0"), Slot(-1));
}

TEST_F(DurakDecideCli, ProfessionalCheatsOnlyWithItsGatesOpen)
{
    Position position;
    position.piles = {{0, "6D AC"}, {1, "AH 8D 6C"}, {kAttackRow, "7S"}, {kTalon, "QH 6S 8C 9S JD"}};
    // The same position gives -1 unless --minutes is small and --user-moved is set. Then slot 2,
    // 6C, is played.
    EXPECT_EQ(Decide(position, "--op cover --player 1"), Slot(-1));
    EXPECT_EQ(Decide(position, "--op cover --player 1 --minutes 2 --user-moved"), Slot(2));
    // At 61 minutes the answer is -1 again, even with --user-moved set.
    EXPECT_EQ(Decide(position, "--op cover --player 1 --minutes 61 --user-moved"), Slot(-1));
}

TEST_F(DurakDecideCli, DefendsAllOrTakesAll)
{
    Position position;
    position.piles = {{0, "6D"}, {1, "9H 8S 8C"}, {kAttackRow, "7S 7C"}, {kTalon, kTenTalon}};
    // Defend answers with a "result" number instead of a slot: 2 here, and 4 for the three-card
    // attack below.
    EXPECT_EQ(Decide(position, "--op defend --player 1"), (nlohmann::json{{"result", 2}}));
    position.piles = {{0, "6D"}, {1, "AH 8S 8C"}, {kAttackRow, "7S 7C 7D"}, {kTalon, kTenTalon}};
    EXPECT_EQ(Decide(position, "--op defend --player 1"), (nlohmann::json{{"result", 4}}));
}

TEST_F(DurakDecideCli, ThrowsInTransfersAndLeadsTheEndgame)
{
    Position throwIn;
    throwIn.turnPlayer = 1;
    throwIn.defender = 0;
    throwIn.piles = {
        {0, "9S 9D"}, {1, "AH 8H 7C 6D"}, {kAttackRow, "7S"}, {kCoverRow, "8S"}, {kTalon, kTenTalon}};
    // Slot 2 is 7C, whose rank is already on the table (7S).
    EXPECT_EQ(Decide(throwIn, "--op throwin --player 1"), Slot(2));

    // The copy keeps throwIn's turnPlayer 1 and defender 0; only the piles change.
    Position more = throwIn;
    more.piles = {{0, "6D 9D 10D"}, {1, "7H 9C 7C"}, {kAttackRow, "7S"}, {kTalon, kTenTalon}};
    EXPECT_EQ(Decide(more, "--op throwmore --player 1"), Slot(2));

    Position transfer;
    // Transfer is asked under variant 2. Slot 0, 7C, has the attack card's rank.
    transfer.variant = 2;
    transfer.piles = {{0, "6D 9D 10D"}, {1, "7C 7H"}, {kAttackRow, "7S"}, {kTalon, kTenTalon}};
    EXPECT_EQ(Decide(transfer, "--op transfer --player 1"), Slot(0));

    Position endgame;
    endgame.turnPlayer = 1;
    endgame.defender = 0;
    // No talon is listed for the endgame, only the two hands.
    endgame.piles = {{0, "10C 8S"}, {1, "QH 7C"}};
    EXPECT_EQ(Decide(endgame, "--op endgame --player 1"), Slot(0));
}

TEST_F(DurakDecideCli, BadInputIsRefusedWithAMessage)
{
    Position position;
    position.piles = {{0, "6D"}, {1, "9H"}, {kAttackRow, "7S"}};
    // The good position has no talon. Each case keeps all but one input valid, so each refusal
    // comes from the one bad input.
    const std::string good = position.Json().dump();
    Position czech = position;
    // The copy differs only in game number 24.
    czech.game = 24;
    for (const auto& [json, arguments] :
         std::vector<std::pair<std::string, std::string>>{{"{not json", "--op lead --player 1"},
                                                          {good, "--op fly --player 1"},
                                                          {good, "--op lead --player 4"},
                                                          {good, "--op cover --player 1 --attack-slot 3"},
                                                          {good, "--op endgame --player 0"},
                                                          {czech.Json().dump(), "--op lead --player 1"}}) {
        const CliRun run = DecideRaw(json, arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
    // A state file that cannot be read is refused without exit code 0.
    const CliRun missing = RunCli("durak decide --state /nonexistent/position.json --op lead --player 1");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_FALSE(missing.err.empty());
}

}  // namespace
