/*
 * Checks the Durak variant table and the step from saved settings to game options. Each row of
 * kDurakVariants must carry its own index as id, and VariantOf answers ids outside the table with
 * the row of id 0. The sub-variants offered and the deal exchanges are pinned for particular game
 * ids, and DurakOptionsFrom must pull out-of-range settings back into range. MakeDurakRules is
 * checked to force the child style on every computer for one game while leaving the styles alone
 * for another.
 */
#include <gtest/gtest.h>

#include "core/games/durak/variants.h"
#include "core/persist/settings.h"
#include "core/table/cards.h"

namespace karvolint::durak {
namespace {

TEST(DurakVariants, RowsAreIndexedByTheirGame)
{
    for (int id = 0; id < kDurakGames; ++id)
        EXPECT_EQ(kDurakVariants[static_cast<std::size_t>(id)].id, id);
    EXPECT_EQ(VariantOf(-1).id, 0);
    EXPECT_EQ(VariantOf(25).id, 0);
}

TEST(DurakVariants, SubVariantsOffered)
{
    // Every game below 15 offers each sub-variant from 0 up to kSubVariants, and none of them
    // offers 4.
    for (int id = 0; id < 15; ++id) {
        for (int v = 0; v < kSubVariants; ++v)
            EXPECT_TRUE(VariantOf(id).Offers(v)) << id << "/" << v;
        EXPECT_FALSE(VariantOf(id).Offers(4)) << id;
    }
    EXPECT_FALSE(VariantOf(15).Offers(kPlain));
    EXPECT_TRUE(VariantOf(15).Offers(kThrowIn));
    EXPECT_FALSE(VariantOf(15).Offers(kTransfer));
    EXPECT_FALSE(VariantOf(23).Offers(kPlain));
    EXPECT_TRUE(VariantOf(23).Offers(kTransfer));
    EXPECT_FALSE(VariantOf(23).Offers(kTransferAfterCovers));
    EXPECT_TRUE(VariantOf(24).Offers(7));
}

TEST(DurakVariants, DealExchangesStopAtTheirGames)
{
    EXPECT_TRUE(VariantOf(20).changeTrumpAtDeal);
    EXPECT_FALSE(VariantOf(21).changeTrumpAtDeal);
    EXPECT_TRUE(VariantOf(21).trumpLimit);
    EXPECT_FALSE(VariantOf(22).trumpLimit);
    EXPECT_FALSE(VariantOf(24).stash);
    EXPECT_TRUE(VariantOf(23).stash);
}

// Each field is pulled into range: 37 cards become 36, 4 become 20, 9 extra players become 4,
// style 40 becomes professional and a negative sharper level becomes 0.
TEST(DurakVariants, OptionsFromADamagedSettingsRecordStayInRange)
{
    Settings settings;
    settings.DeckSize = 37;
    settings.ExtraPlayers = 9;
    settings.StyleGame2 = 40;
    settings.LevelSharper1 = -3;
    const DurakOptions options = DurakOptionsFrom(settings);
    EXPECT_EQ(options.DeckSize, 36);
    EXPECT_EQ(options.ExtraPlayers, 4);
    EXPECT_EQ(options.opponents[2].style, kStyleProfessional);
    EXPECT_EQ(options.opponents[1].sharper, 0);
    settings.DeckSize = 4;
    EXPECT_EQ(DurakOptionsFrom(settings).DeckSize, 20);
}

TEST(DurakVariants, ReverseMakesEveryComputerAChild)
{
    DurakOptions options;
    options.opponents[1].style = kStyleProfessional;
    EXPECT_EQ(MakeDurakRules(2, kThrowIn, options).options.opponents[1].style, kStyleChild);
    EXPECT_EQ(MakeDurakRules(0, kThrowIn, options).options.opponents[1].style, kStyleProfessional);
    EXPECT_EQ(MakeDurakRules(0, kThrowIn, options).LowestRank(), kRankSix);
}

}  // namespace
}  // namespace karvolint::durak
