// The number of a patience deal: the number a person types is read or refused, the same number
// deals the same cards whatever was dealt before and whatever the shuffle settings, and the session
// knows the number of the deal on the table.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/games/catalogue.h"
#include "core/games/patience/spider_deal.h"
#include "core/games/table_session.h"
#include "core/persist/snapshot.h"
#include "core/table/deal_number.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

// ---- Reading a typed number ----

struct TypedCase {
    const char* name;
    const char* typed;
    std::optional<DealNumber> number;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedDealNumber : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedDealNumber, IsReadOrRefused)
{
    EXPECT_EQ(ParseDealNumber(GetParam().typed), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedDealNumber,
    ::testing::Values(
        TypedCase{"Zero", "0", 0u}, TypedCase{"Plain", "1765950123", 1765950123u},
        TypedCase{"Largest", "4294967295", kLargestDealNumber}, TypedCase{"SpacesAround", "  42\t", 42u},
        TypedCase{"LeadingZeros", "007", 7u}, TypedCase{"OneTooLarge", "4294967296", std::nullopt},
        TypedCase{"ManyDigits", "99999999999999999999999", std::nullopt},
        TypedCase{"Empty", "", std::nullopt}, TypedCase{"OnlySpaces", "   ", std::nullopt},
        TypedCase{"Negative", "-1", std::nullopt}, TypedCase{"Plus", "+5", std::nullopt},
        TypedCase{"Letters", "abc", std::nullopt}, TypedCase{"TrailingLetter", "12a", std::nullopt},
        TypedCase{"SpaceInside", "1 2", std::nullopt}, TypedCase{"Fraction", "3.5", std::nullopt}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

TEST(DealNumberOfSeed, KeepsTheBitsTheGeneratorUses)
{
    EXPECT_EQ(DealNumberOfSeed(1765950123), 1765950123u);
    EXPECT_EQ(DealNumberOfSeed(0x100000000LL + 5), 5u);
    EXPECT_EQ(DealNumberOfSeed(-1), kLargestDealNumber);
}

// ---- The same number, the same deal ----

struct GameCase {
    const char* name;
    GameId game;
    GameVariant variant;
};

void PrintTo(const GameCase& c, std::ostream* os)
{
    *os << c.name;
}

// The cards and their open or closed marks, pile by pile.
struct Dealt {
    std::array<Pile, kPiles> piles;
    std::array<PileMarks, kPiles> marks;

    bool operator==(const Dealt&) const = default;
};

Dealt DealtOf(const GameState& state)
{
    return {state.Piles, state.SlotMark};
}

// A deal as the cli deals it: a fresh state with the settings of a fresh store.
Dealt Fresh(const GameCase& c, std::int64_t seed)
{
    auto state = std::make_unique<GameState>();
    state->GameId = c.game;
    state->GameVariant = c.variant;
    Settings settings;
    Rng rng;
    DealSession session;
    EXPECT_TRUE(NewDeal(*state, settings, rng, session, NewDealInputs{seed}).dealt);
    return DealtOf(*state);
}

class NumberedDeal : public ::testing::TestWithParam<GameCase> {};

TEST_P(NumberedDeal, TheSameNumberDealsTheSameCardsInTheWindowAndInTheCli)
{
    const GameCase& c = GetParam();
    constexpr DealNumber kNumber = 1765950123;
    // The window's table has dealt before, with shuffle settings of its own.
    auto state = std::make_unique<GameState>();
    Settings settings;
    settings.ShuffleBlock = 3;
    settings.ShufflePasses = 7;
    TableLayout layout;
    Rng rng(99);
    TableSession session(*state, settings, layout, rng);
    LayoutInputs window;
    window.window = WindowFromOuterSize(800, 600);
    session.ChooseGame(c.game, c.variant, ScoreReset::None);
    ASSERT_TRUE(session.Deal({12345}, window).dealt);
    ASSERT_TRUE(session.Deal({kNumber}, window).dealt);
    EXPECT_EQ(session.DealNumberOnTable(), kNumber);
    EXPECT_TRUE(DealtOf(*state) == Fresh(c, kNumber)) << "the window and the cli deal different cards";
    // A seed beyond 32 bits is the deal of its low bits; another number is another deal.
    EXPECT_TRUE(Fresh(c, 0x100000000LL + kNumber) == Fresh(c, kNumber));
    EXPECT_FALSE(Fresh(c, kNumber + 1) == Fresh(c, kNumber));
}

INSTANTIATE_TEST_SUITE_P(Games, NumberedDeal,
                         ::testing::Values(GameCase{"Kosynka", kScarf, 0},
                                           GameCase{"SpiderOneSuit", kSpider, patience::kSpiderOneSuit},
                                           GameCase{"SpiderTwoSuits", kSpider, patience::kSpiderTwoSuits},
                                           GameCase{"SpiderFourSuits", kSpider, patience::kSpiderFourSuits}),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

// ---- What the session knows of the number ----

class DealNumberSession : public ::testing::Test {
public:
    DealNumberSession() { window_.window = WindowFromOuterSize(800, 600); }

    void Deal(GameId game, std::int64_t seed)
    {
        session_.ChooseGame(game, 0, ScoreReset::None);
        ASSERT_TRUE(session_.Deal({seed}, window_).dealt);
    }

    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    Settings settings_;
    TableLayout layout_;
    Rng rng_{3};
    LayoutInputs window_;
    TableSession session_{*state_, settings_, layout_, rng_};
};

TEST_F(DealNumberSession, OnlyAGameThatNumbersItsDealsHasANumber)
{
    Deal(kScarf, 0x100000000LL + 77);
    EXPECT_TRUE(session_.NumberedDeals());
    EXPECT_EQ(session_.DealNumberOnTable(), 77u);
    Deal(kDurakSimple, 78);
    EXPECT_FALSE(session_.NumberedDeals());
    EXPECT_EQ(session_.DealNumberOnTable(), std::nullopt);
}

TEST_F(DealNumberSession, AnotherGameForgetsTheNumber)
{
    Deal(kScarf, 77);
    session_.ChooseGame(kSpider, 0, ScoreReset::None);
    EXPECT_EQ(session_.DealNumberOnTable(), std::nullopt) << "nothing of Spider is dealt yet";
}

TEST_F(DealNumberSession, ASavedGameKeepsTheNumberWholeAndAnOlderFileHasNone)
{
    // The halves go through the record's 16-bit fields: numbers with either half's top bit set.
    for (const DealNumber number :
         {DealNumber{0}, DealNumber{77}, DealNumber{0x80008000u}, kLargestDealNumber}) {
        Deal(kSpider, number);
        const SnapshotBytes saved = WriteSnapshot(*state_);
        Deal(kScarf, 5);
        ASSERT_EQ(ReadSnapshot(saved, *state_), std::nullopt);
        EXPECT_EQ(session_.DealNumberOnTable(), number);
    }
    // A file written before deals kept their numbers: no number, rather than a wrong one.
    Deal(kScarf, 9);
    KeepDealNumber(*state_, std::nullopt);
    const SnapshotBytes older = WriteSnapshot(*state_);
    Deal(kScarf, 10);
    ASSERT_EQ(ReadSnapshot(older, *state_), std::nullopt);
    EXPECT_EQ(session_.DealNumberOnTable(), std::nullopt);
}

}  // namespace
}  // namespace karvolint
