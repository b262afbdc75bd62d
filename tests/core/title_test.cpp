/*
 * Checks how a title is built from the language texts and a TitleInput, and how an IQ maps to a
 * rank position. The texts are numbered, so each expected title reads as the row of text indices
 * BuildTitle chose, with the player's name and any deal number written out between them. The rank
 * cases approach each threshold from both sides and add huge values, negatives and NaN.
 */
#include "core/shell/title.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace karvolint {
namespace {

// Every text n reads "<n>", so a title shows which texts it was built from.
LanguageTexts NumberedTexts()
{
    LanguageTexts texts;
    for (int n = 0; n < kLanguageTextCount; ++n) {
        // Text n reads as its own index in angle brackets, so text 345 becomes "<345>" in the
        // title.
        texts[static_cast<std::size_t>(n)] = "<" + std::to_string(n) + ">";
    }
    return texts;
}

struct TitleRow {
    std::string name;
    TitleInput input;
    std::string expected;
};

// Lets gtest print only the case name for a failing parameter.
void PrintTo(const TitleRow& row, std::ostream* os)
{
    *os << row.name;
}

class TitleTest : public ::testing::TestWithParam<TitleRow> {};

TEST_P(TitleTest, JoinsTheTextsOfEveryElement)
{
    EXPECT_EQ(BuildTitle(NumberedTexts(), GetParam().input), GetParam().expected);
}

// This builds a running game for the player "Ivan" with no deal number. A netRole of -1 leaves the
// fourth text at <22>, while 0 and 1 both put <504> there in the rows below.
TitleInput On(GameId id, GameVariant variant, double iq = 100.0, int netRole = -1)
{
    return {true, id, variant, netRole, "Ivan", iq, std::nullopt};
}

// A patience with the number of its deal.
TitleInput Numbered(GameId id, GameVariant variant, DealNumber number)
{
    TitleInput input = On(id, variant);
    input.dealNumber = number;
    return input;
}

// A false first field gives an empty title. An out-of-range variant drops one text instead of
// replacing it, so that title is one text shorter. A deal number adds <1272> and the number in
// digits, up to 4294967295.
INSTANTIATE_TEST_SUITE_P(
    Games, TitleTest,
    ::testing::Values(
        TitleRow{"NoGame", {false, 18, 3, -1, "Ivan", 100.0, std::nullopt}, ""},
        TitleRow{"WithSignsTransferTwo", On(18, 3), "<257><345><349><22><503>Ivan<1028><1032>"},
        TitleRow{"SimpleDurak", On(0, 0), "<239><345><346><22><503>Ivan<1028><1032>"},
        TitleRow{"Three", On(15, 1), "<254><345><22><22><503>Ivan<1028><1032>"},
        TitleRow{"CzechFirst", On(24, 0), "<263><345><350><22><503>Ivan<1028><1032>"},
        TitleRow{"CzechLast", On(24, 7), "<263><345><357><22><503>Ivan<1028><1032>"},
        TitleRow{"Spider", On(89, 2), "<328><360><22><22><503>Ivan<1028><1032>"},
        TitleRow{"Memory", On(90, 1), "<329><362><22><22><503>Ivan<1028><1032>"},
        TitleRow{"Poker", On(28, 0), "<267><22><22><22><503>Ivan<1028><1032>"},
        TitleRow{"NetworkGame", On(0, 1, 100.0, 1), "<239><345><347><504><503>Ivan<1028><1032>"},
        TitleRow{"FollowingSide", On(0, 1, 100.0, 0), "<239><345><347><504><503>Ivan<1028><1032>"},
        TitleRow{"BadVariantAddsNoText", On(0, 5), "<239><345><22><503>Ivan<1028><1032>"},
        TitleRow{"UnassignedId", On(50, 0), "<22><22><22><503>Ivan<1028><1032>"},
        TitleRow{"KosynkaDealNumber", Numbered(61, 0, 0), "<300><22><22><1272>0<22><503>Ivan<1028><1032>"},
        TitleRow{"SpiderLargestDealNumber", Numbered(89, 1, kLargestDealNumber),
                 "<328><359><22><1272>4294967295<22><503>Ivan<1028><1032>"}),
    [](const ::testing::TestParamInfo<TitleRow>& info) { return info.param.name; });

struct RankRow {
    double iq;
    int q;
};

void PrintTo(const RankRow& row, std::ostream* os)
{
    *os << "IQ " << row.iq;
}

class RankTest : public ::testing::TestWithParam<RankRow> {};

// For example, 190 gives 0 and 189.99 gives 1; 25 gives 6 and 24.999 gives 7. NaN lands on the
// last position, 7.
TEST_P(RankTest, FirstThresholdNotAboveTheTruncatedIq)
{
    EXPECT_EQ(RankPosition(GetParam().iq), GetParam().q);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RankTest,
                         ::testing::Values(RankRow{250.0, 0}, RankRow{190.0, 0}, RankRow{189.99, 1},
                                           RankRow{150.0, 1}, RankRow{130.5, 2}, RankRow{90.0, 3},
                                           RankRow{70.0, 4}, RankRow{69.9, 5}, RankRow{50.0, 5},
                                           RankRow{25.0, 6}, RankRow{24.999, 7}, RankRow{0.0, 7},
                                           RankRow{-0.7, 7}, RankRow{-12.0, 7}, RankRow{-1e300, 7},
                                           RankRow{1e300, 0}, RankRow{std::nan(""), 7}));

TEST(Title, MissingTextsLeaveOnlyTheName)
{
    // With no texts filled in, every piece the title joins is empty, leaving only the name.
    LanguageTexts texts;
    EXPECT_EQ(BuildTitle(texts, On(0, 0)), "Ivan");
}

}  // namespace
}  // namespace karvolint
