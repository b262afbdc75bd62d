// The patience solver: positions written with card names that it proves won or lost, the winning
// lines played through the engine to the win, whole deals solved and played out, and the canonical
// hash that treats equal positions as equal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/games/patience/kosynka_solver.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/patience/solitaire.h"
#include "core/games/patience/solver.h"
#include "core/games/patience/spider_deal.h"
#include "core/games/patience/spider_solver.h"
#include "core/games/patience/winnable_deal.h"
#include "core/table/deal_number.h"
#include "core/table/new_deal.h"
#include "patience_table.h"

namespace karvolint::patience {
namespace {

using testing::PatienceTable;

constexpr int kDrawOneSetting = 0;
constexpr int kDrawThreeSetting = 1;

SolveBudget Nodes(std::int64_t nodes)
{
    SolveBudget budget;
    budget.nodes = nodes;
    return budget;
}

// ---- Kosynka positions ----

// Two twos lie on the aces of the other colour's suits; the three of diamonds that could take the
// two of clubs is the first card of the stock, and the four of spades can take it. Drawing one card
// at a time brings it to the top; drawing three, the five and six of clubs always cover it.
void TwoTwosOnTheirAces(PatienceTable& table)
{
    table.Pile(kKosynkaFirstFoundation, "AS 2S 3S")
        .Pile(kKosynkaFirstFoundation + 1, "AD 2D")
        .Pile(kKosynkaStock, "6C 5C 3D", kSlots)
        .Pile(kKosynkaFirstColumn, "AH 2C", 1)
        .Pile(kKosynkaFirstColumn + 1, "AC 2H", 1)
        .Pile(kKosynkaFirstColumn + 2, "4S");
}

// Three suits are home to their kings; the ace of hearts lies under its two, the other hearts
// closed under their three. The two of hearts needs a black three, and only the foundations hold
// one: the king of clubs and every card down to the three come back from home, alternating with
// the diamonds, to carry it.
void HeartsUnderTheirTwo(PatienceTable& table)
{
    table.Pile(kKosynkaFirstFoundation, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC")
        .Pile(kKosynkaFirstFoundation + 1, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS")
        .Pile(kKosynkaFirstFoundation + 2, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD")
        .Pile(kKosynkaFirstColumn, "AH 2H", 1)
        .Pile(kKosynkaFirstColumn + 1, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H", 10);
}

struct KosynkaCase {
    const char* name;
    void (*position)(PatienceTable&);
    int drawSetting;
    SolveResult result;
};

void PrintTo(const KosynkaCase& c, std::ostream* os)
{
    *os << c.name;
}

class KosynkaSolve : public ::testing::TestWithParam<KosynkaCase> {};

TEST_P(KosynkaSolve, ProvesThePositionAndItsLinePlaysToTheWin)
{
    const KosynkaCase& c = GetParam();
    PatienceTable table(kScarf);
    table.settings.KosynkaSdavatKarty = c.drawSetting;
    c.position(table);
    // The window ends a patience only when it is won; the line may pass positions where the
    // simulations' own list of moves would call the deal blocked.
    table.Engine(true, [](GameState& state, Stage&, EndAsk) { return SolitaireWon(state); });
    const SolveAnswer answer = Solve(table.State(), table.settings, Nodes(1'000'000));
    ASSERT_EQ(answer.result, c.result) << "after " << answer.nodes << " positions";
    if (c.result != SolveResult::Won) {
        EXPECT_TRUE(answer.actions.empty());
        return;
    }
    ASSERT_FALSE(answer.actions.empty());
    std::vector<std::string> words;
    EXPECT_TRUE(PlaysToWin(table.State(), table.settings, answer.actions, &words));
    EXPECT_EQ(words.size(), answer.actions.size());
    // The same line through the table's own engine: every action is taken and the columns end empty.
    GameEngine& engine = table.Current();
    for (const Action& action : answer.actions)
        engine.Apply(action);
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile)
        EXPECT_EQ(table.Names(pile), "") << "column " << pile;
}

INSTANTIATE_TEST_SUITE_P(Kosynka, KosynkaSolve,
                         ::testing::Values(KosynkaCase{"DrawOneReachesTheThree", TwoTwosOnTheirAces,
                                                       kDrawOneSetting, SolveResult::Won},
                                           KosynkaCase{"DrawThreeNeverReachesTheThree", TwoTwosOnTheirAces,
                                                       kDrawThreeSetting, SolveResult::Lost},
                                           KosynkaCase{"CardsComeBackFromHome", HeartsUnderTheirTwo,
                                                       kDrawThreeSetting, SolveResult::Won},
                                           // Turning one card at a time the same cards come back
                                           // one by one, not only under a run: no proof of a loss
                                           // may leave that out.
                                           KosynkaCase{"CardsComeBackFromHomeDrawingOne", HeartsUnderTheirTwo,
                                                       kDrawOneSetting, SolveResult::Won}),
                         [](const ::testing::TestParamInfo<KosynkaCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(KosynkaSolveTest, TwoTwosWithoutABaseAreLost)
{
    PatienceTable table(kScarf);
    table.Pile(kKosynkaFirstColumn, "AH 2C", 1).Pile(kKosynkaFirstColumn + 1, "AC 2H", 1);
    const SolveAnswer answer = Solve(table.State(), table.settings, Nodes(1000));
    EXPECT_EQ(answer.result, SolveResult::Lost);
}

TEST(KosynkaSolveTest, ABudgetTooSmallLeavesTheDealUnknown)
{
    PatienceTable table(kScarf);
    HeartsUnderTheirTwo(table);
    const SolveAnswer answer = Solve(table.State(), table.settings, Nodes(3));
    EXPECT_EQ(answer.result, SolveResult::Unknown);
    EXPECT_TRUE(answer.actions.empty());
}

// ---- Spider positions ----

TEST(SpiderSolveTest, JoinsTheRunsOfOneSuitAndWins)
{
    PatienceTable table(kSpider);
    table.Pile(0, "KS QS JS 10S 9S 8S 7S").Pile(1, "2S 6S 5S 4S 3S", 1).Pile(2, "AS");
    table.Engine(true, [](GameState& state, Stage&, EndAsk) { return SolitaireWon(state); });
    const SolveAnswer answer = Solve(table.State(), table.settings, Nodes(10'000));
    ASSERT_EQ(answer.result, SolveResult::Won);
    GameEngine& engine = table.Current();
    for (const Action& action : answer.actions)
        engine.Apply(action);
    for (int column = 0; column < kSpiderColumns; ++column)
        EXPECT_EQ(table.Names(column), "") << "column " << column;
    EXPECT_EQ(table.Names(kSpiderRuns), "KS");
}

TEST(SpiderSolveTest, NeverCallsADealLost)
{
    // Nothing can move and the stock is empty, but the search leaves some moves out: it cannot
    // prove the loss and says so.
    PatienceTable table(kSpider);
    table.Pile(0, "KS QH").Pile(1, "KH QS");
    const SolveAnswer answer = Solve(table.State(), table.settings, Nodes(10'000));
    EXPECT_EQ(answer.result, SolveResult::Unknown);
}

// ---- Whole deals ----

struct DealCase {
    const char* name;
    GameId game;
    GameVariant variant;
    int drawSetting;
    DealNumber number;
};

void PrintTo(const DealCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolvedDeal : public ::testing::TestWithParam<DealCase> {};

TEST_P(SolvedDeal, ItsLinePlaysThroughTheEngineToTheWin)
{
    const DealCase& c = GetParam();
    PatienceTable table(c.game, c.variant);
    table.settings.KosynkaSdavatKarty = c.drawSetting;
    DealSession session;
    NewDeal(table.State(), table.settings, table.rng, session, NewDealInputs{c.number, false, false});
    const SolveAnswer answer = Solve(table.State(), table.settings, Nodes(2'000'000));
    ASSERT_EQ(answer.result, SolveResult::Won) << "after " << answer.nodes << " positions";
    EXPECT_TRUE(PlaysToWin(table.State(), table.settings, answer.actions, nullptr));
    // A line cut short does not win.
    std::vector<Action> shorter = answer.actions;
    shorter.pop_back();
    EXPECT_FALSE(PlaysToWin(table.State(), table.settings, shorter, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Deals, SolvedDeal,
    ::testing::Values(DealCase{"KosynkaDrawOne", kScarf, 0, kDrawOneSetting, 1},
                      DealCase{"KosynkaDrawThree", kScarf, 0, kDrawThreeSetting, 1},
                      // One depth-first walk in the solver's own order takes millions of positions
                      // to win this one; walks in shaken orders win it in a few hundred thousand.
                      DealCase{"KosynkaDrawThreeOnAShakenWalk", kScarf, 0, kDrawThreeSetting, 82},
                      DealCase{"SpiderOneSuit", kSpider, kSpiderOneSuit, kDrawThreeSetting, 3}),
    [](const ::testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

TEST(KosynkaSolveTest, ADealLostTurningOneCardIsLostTurningThree)
{
    // Deal 3 is lost either way. The three-card search alone needs some 1.6 million positions to
    // prove it; the one-card game, which plays every line of the three-card one, proves it in a few
    // thousand.
    PatienceTable table(kScarf);
    table.settings.KosynkaSdavatKarty = kDrawThreeSetting;
    DealSession session;
    NewDeal(table.State(), table.settings, table.rng, session, NewDealInputs{3, false, false});
    const SolveAnswer answer = Solve(table.State(), table.settings, Nodes(600'000));
    EXPECT_EQ(answer.result, SolveResult::Lost) << "after " << answer.nodes << " positions";
    EXPECT_TRUE(answer.actions.empty());
}

TEST(WinnableDealTest, SkipsTheDealsTheSolverCannotWin)
{
    Settings settings;
    settings.KosynkaSdavatKarty = kDrawOneSetting;
    const auto budget = [] { return Nodes(2'000'000); };
    // Deal 3 is lost turning one card at a time, deal 4 is won.
    EXPECT_EQ(FindWinnableDeal(kScarf, 0, settings, 3, 5, budget), std::optional<DealNumber>(4));
    EXPECT_EQ(FindWinnableDeal(kScarf, 0, settings, 3, 1, budget), std::nullopt);
    EXPECT_EQ(FindWinnableDeal(kDurakSimple, 0, settings, 1, 5, budget), std::nullopt)
        << "no solver for Durak";
}

// ---- The canonical hash ----

TEST(SolverHashTest, KosynkaPositionsThatDifferOnlyInTheColumnsOrderAreEqual)
{
    const KosynkaSolver drawOne(1);
    const KosynkaSolver drawThree(3);
    const auto positionOf = [](const KosynkaSolver& solver, int first, int second, const char* stock,
                               const char* waste) {
        PatienceTable table(kScarf);
        table.Pile(kKosynkaFirstColumn + first, "9D 8S 7H", 1)
            .Pile(kKosynkaFirstColumn + second, "QC JD", 1)
            .Pile(kKosynkaStock, stock, kSlots)
            .Pile(kKosynkaWaste, waste);
        return *solver.FromState(table.State(), nullptr);
    };
    for (const KosynkaSolver* solver : {&drawOne, &drawThree}) {
        const std::uint64_t hash = solver->Hash(positionOf(*solver, 0, 1, "5C 4H 3S 2D", ""));
        EXPECT_EQ(solver->Hash(positionOf(*solver, 6, 2, "5C 4H 3S 2D", "")), hash);
        EXPECT_NE(solver->Hash(positionOf(*solver, 0, 1, "5C 4H 3S", "")), hash);
    }
    // Drawing one at a time, every card of the talon comes round wherever the waste stands.
    EXPECT_EQ(drawOne.Hash(positionOf(drawOne, 0, 1, "5C 4H", "2D 3S")),
              drawOne.Hash(positionOf(drawOne, 0, 1, "5C 4H 3S 2D", "")));
    EXPECT_NE(drawThree.Hash(positionOf(drawThree, 0, 1, "5C 4H 3S", "2D")),
              drawThree.Hash(positionOf(drawThree, 0, 1, "5C 4H 3S 2D", "")));
}

TEST(SolverHashTest, SpiderMovesMadeInEitherOrderMeetInOnePosition)
{
    PatienceTable table(kSpider);
    for (int column = 0; column < kSpiderColumns; ++column)
        table.Pile(column, "9D");
    table.Pile(0, "KH 8S", 1).Pile(1, "QH 7S", 1).Pile(2, "9S").Pile(3, "8D");
    SpiderSolver solver;
    const SpiderSolver::Position start = *solver.FromState(table.State());
    // The eight of spades onto the nine of spades, and the seven of spades onto the eight of
    // diamonds, in both orders.
    const SpiderSolver::Move eight{0, 1, 2};
    const SpiderSolver::Move seven{1, 1, 3};
    SpiderSolver::Position one = start;
    solver.Apply(one, eight, nullptr);
    solver.Apply(one, seven, nullptr);
    SpiderSolver::Position other = start;
    solver.Apply(other, seven, nullptr);
    solver.Apply(other, eight, nullptr);
    EXPECT_EQ(solver.Hash(one), solver.Hash(other));
    EXPECT_NE(solver.Hash(one), solver.Hash(start));

    // The same table with two columns swapped.
    table.Pile(4, "KH 8S", 1).Pile(0, "9D");
    EXPECT_EQ(solver.Hash(*solver.FromState(table.State())), solver.Hash(start));
}

}  // namespace
}  // namespace karvolint::patience
