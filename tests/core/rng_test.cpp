#include "core/table/rng.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

namespace karvolint {
namespace {

// The first values after seeding, worked out from the recurrence:
//
// Seed 0: the state becomes 0 x 22695477 + 1 = 1.
//   1 x 22695477 + 1 = 22695478 = 0x00000000'015A4E36: bits 32..62 are 0.
//   22695478 x 22695477 + 1 = 515084698953007 = 0x0001D477'8082A52F: bits 32..62 are 0x1D477 = 119927.
//   0x0001D4778082A52F x 22695477 + 1 = 0x279'B8A11678'AAE684BC; modulo 2^64 the high half is
//   0xB8A11678, and without bit 63 that is 0x38A11678 = 950081144.
// Seed 1: 1 x 22695477 + 1 = 22695478, the state seed 0 reaches after one value, so seed 1 gives
//   the values of seed 0 shifted by one.
// Seed 12345: 12345 x 22695477 + 1 = 280175663566, modulo 2^32 1002789326 (0x3BC5A5CE).
struct SeedCase {
    std::int64_t seed;
    std::uint64_t stateAfterSeeding;
    std::array<std::int32_t, 3> values;
};

void PrintTo(const SeedCase& c, std::ostream* os)
{
    *os << "seed " << c.seed;
}

class RngSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(RngSeedTest, GivesTheFirstValuesOfTheRecurrence)
{
    const SeedCase& c = GetParam();
    Rng rng(c.seed);
    EXPECT_EQ(rng.State(), c.stateAfterSeeding);
    for (std::int32_t expected : c.values)
        EXPECT_EQ(rng.Next(), expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RngSeedTest,
                         ::testing::Values(SeedCase{0, 1, {0, 119927, 950081144}},
                                           SeedCase{1, 22695478, {119927, 950081144, 759785117}},
                                           SeedCase{12345, 1002789326, {5298941, 781822323, 2110127236}},
                                           // A negative seed wraps like the unsigned product.
                                           SeedCase{-1, 4272271820, {22575549, 1183508847, 1851565537}}));

TEST(RngTest, ReseedingStartsTheSameSequenceAgain)
{
    Rng rng(77);
    const std::int32_t first = rng.Next();
    rng.Next();
    rng.Seed(77);
    EXPECT_EQ(rng.Next(), first);
}

TEST(RngTest, BelowTakesTheNextValueModuloTheBound)
{
    // Seed 0 gives 0, 119927, 950081144: modulo 52 that is 0, 15 and 12.
    Rng rng(0);
    EXPECT_EQ(rng.Below(52), 0);
    EXPECT_EQ(rng.Below(52), 15);
    EXPECT_EQ(rng.Below(52), 12);
}

TEST(RngTest, BelowAnEmptyRangeIsZeroAndDrawsNothing)
{
    Rng rng(5);
    const std::uint64_t before = rng.State();
    EXPECT_EQ(rng.Below(0), 0);
    EXPECT_EQ(rng.Below(-3), 0);
    EXPECT_EQ(rng.State(), before);
}

TEST(RngTest, ValuesStayWithinThirtyOneBits)
{
    Rng rng(987654321);
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t v = rng.Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, Rng::kMaxValue);
    }
}

// For each kind, the draws r = 0..12 that answer yes.
constexpr std::array<std::array<bool, 13>, kRandomChanceKinds> kChanceYes = {{
    {false, false, true, false, false, true, false, false, false, false, false, false, false},
    {false, false, true, false, false, true, false, false, true, false, false, false, false},
    {false, false, true, false, false, true, false, false, true, false, false, true, false},
    {true, false, true, true, false, true, true, false, true, true, false, true, true},
}};

TEST(RandomChanceTest, AnswersByTheDrawOfThirteen)
{
    std::array<bool, 13> seen{};
    for (std::int64_t seed = 0; seed < 400; ++seed) {
        for (int kind = 0; kind < kRandomChanceKinds; ++kind) {
            Rng probe(seed);
            const int r = probe.Below(13);
            seen[static_cast<std::size_t>(r)] = true;
            Rng rng(seed);
            EXPECT_EQ(RandomChance(rng, kind),
                      kChanceYes[static_cast<std::size_t>(kind)][static_cast<std::size_t>(r)])
                << "kind " << kind << ", r " << r;
            EXPECT_EQ(rng.State(), probe.State()) << "one draw per chance";
        }
    }
    for (int r = 0; r < 13; ++r)
        EXPECT_TRUE(seen[static_cast<std::size_t>(r)]) << "no seed drew " << r;
}

TEST(RandomChanceTest, AnUnknownKindSaysNoButStillDraws)
{
    for (int kind : {-1, 4, 100}) {
        Rng rng(3);
        Rng probe(3);
        probe.Next();
        EXPECT_FALSE(RandomChance(rng, kind));
        EXPECT_EQ(rng.State(), probe.State());
    }
}

}  // namespace
}  // namespace karvolint
