/*
 * Checks the settings table against the Settings struct. A default struct must hold each row's
 * default in the block ToBlock builds, and FromBlock must turn that block back into an equal
 * struct. Sampled rows must keep their index, default, max and kind. Access by name, index and
 * SettingId must reach the same member and keep only the low 16 bits, and unknown keys must change
 * nothing. Each ...InUse helper must turn a stored value into one the program can use.
 */
#include "core/persist/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace karvolint {
namespace {

TEST(SettingsTable, FreshStructHoldsTheTableDefaults)
{
    // ToBlock returns an array indexed by each row's table index, which the loop below reads row
    // by row.
    const Settings fresh;
    const SettingsBlock block = ToBlock(fresh);
    for (const SettingInfo& info : kSettingTable) {
        EXPECT_EQ(block[static_cast<std::size_t>(info.index)], info.defaultValue) << info.name;
    }
    // The round trip shows that ToBlock and FromBlock agree on where each member lives in the
    // block.
    EXPECT_EQ(FromBlock(block), fresh);
}

// One expected table row, where kind tells Check rows from Number rows.
struct KnownSetting {
    std::string name;
    int index, defaultValue, max;
    SettingKind kind;
};

// Lets gtest name each parameter by its setting name instead of dumping its bytes.
void PrintTo(const KnownSetting& s, std::ostream* os)
{
    *os << s.name;
}

class KnownSettingTest : public ::testing::TestWithParam<KnownSetting> {};

// Rows spread over the whole table, so that a line slipped out of place shows up as a wrong index.
TEST_P(KnownSettingTest, SitsAtItsDocumentedIndex)
{
    const KnownSetting& k = GetParam();
    // A failed lookup stops the test here, before the row at the expected index is compared field
    // by field.
    ASSERT_EQ(FindSetting(k.name), k.index);
    const SettingInfo& info = kSettingTable[static_cast<std::size_t>(k.index)];
    EXPECT_EQ(info.name, k.name);
    EXPECT_EQ(info.defaultValue, k.defaultValue);
    EXPECT_EQ(info.max, k.max);
    EXPECT_EQ(info.kind, k.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnownSettingTest,
    ::testing::Values(KnownSetting{"SettingsVersion", 0, 720, 1000, SettingKind::Number},
                      KnownSetting{"BackImage", 4, 371, 384, SettingKind::Number},
                      KnownSetting{"WindowWidth", 10, 635, 10000, SettingKind::Number},
                      KnownSetting{"PositionWindowGame", 13, 0, 5000, SettingKind::Check},
                      KnownSetting{"ColorTheme", 15, 17, 18, SettingKind::Number},
                      KnownSetting{"CurrentPlayer", 22, 0, 9, SettingKind::Number},
                      KnownSetting{"PropertiesPage", 25, 0, 22, SettingKind::Number},
                      KnownSetting{"Language", 29, 0, 2, SettingKind::Number},
                      KnownSetting{"ShufflePasses", 41, 600, 10000, SettingKind::Number},
                      KnownSetting{"Reserved54", 54, 0, 0, SettingKind::Number},
                      KnownSetting{"FirstRunDone", 74, 0, 2, SettingKind::Number},
                      KnownSetting{"PokerNachSumma", 112, 1000, 30000, SettingKind::Number},
                      KnownSetting{"HeartsZaderzhka", 149, 0, 3, SettingKind::Number},
                      KnownSetting{"OnMoney", 169, 1, 1, SettingKind::Check},
                      KnownSetting{"SuitOrder4", 173, 3, 3, SettingKind::Number},
                      KnownSetting{"ThousandColor", 213, 1, 1, SettingKind::Number},
                      KnownSetting{"TrumpView", 217, 1, 1, SettingKind::Check},
                      KnownSetting{"Reserved225", 225, 0, 0, SettingKind::Number}));

TEST(SettingsAccess, ByIndexAndByNameReachTheSameMember)
{
    Settings s;
    // Writing by name and reading by index 11 meet on WindowHeight, and writing index 44 and
    // reading by SettingId meet on LastGameId.
    ASSERT_TRUE(SetSetting(s, "WindowHeight", 700));
    EXPECT_EQ(s.WindowHeight, 700);
    EXPECT_EQ(GetSetting(s, 11), 700);
    ASSERT_TRUE(SetSetting(s, 44, 89));
    EXPECT_EQ(s.LastGameId, 89);
    EXPECT_EQ(GetSetting(s, SettingId::LastGameId), 89);
}

TEST(SettingsAccess, KeepsTheLow16BitsAsTheStoreDoes)
{
    Settings s;
    // 70000 is 0x11170, and its low 16 bits are 0x1170, which is 4464.
    SetSetting(s, SettingId::ShufflePasses, 70000);
    EXPECT_EQ(s.ShufflePasses, 4464);
    SetSetting(s, SettingId::ShufflePasses, 0xFFFF);
    // 0xFFFF keeps all 16 bits set and reads back as -1, so the member holds a signed 16-bit
    // value.
    EXPECT_EQ(s.ShufflePasses, -1);
    // A check box follows the stored 16 bits: 0x10000 is stored as 0.
    SetSetting(s, SettingId::Animation, 0x10000);
    EXPECT_FALSE(s.Animation);
    // Any nonzero low 16 bits turn the check on, and reading it back gives 1, not the 2 that was
    // written.
    SetSetting(s, SettingId::Animation, 2);
    EXPECT_TRUE(s.Animation);
    EXPECT_EQ(GetSetting(s, SettingId::Animation), 1);
}

TEST(SettingsAccess, UnknownIndexOrNameChangesNothing)
{
    Settings s;
    const Settings before = s;
    // Indexes run from 0 to kSettingCount - 1, and name lookup is case sensitive, so
    // "currentplayer" misses CurrentPlayer.
    EXPECT_FALSE(SetSetting(s, -1, 5));
    EXPECT_FALSE(SetSetting(s, kSettingCount, 5));
    EXPECT_FALSE(SetSetting(s, "currentplayer", 5));
    EXPECT_EQ(s, before);
    // Reads report an unknown key as an empty optional rather than as some value.
    EXPECT_EQ(GetSetting(s, kSettingCount), std::nullopt);
    EXPECT_EQ(GetSetting(s, "NoSuchSetting"), std::nullopt);
}

struct ClampCase {
    std::string name;
    SettingId id;
    int stored;
    // The helper under test, which reads the stored member and returns the value the program uses.
    int (*inUse)(const Settings&);
    int expected;
};

void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << c.name << "=" << c.stored;
}

class ClampOnUseTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampOnUseTest, GivesAUsableValue)
{
    const ClampCase& c = GetParam();
    Settings s;
    // The raw value goes in through SetSetting, so only its low 16 bits reach the member before
    // the helper clamps it.
    SetSetting(s, c.id, c.stored);
    EXPECT_EQ(c.inUse(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clamps, ClampOnUseTest,
    ::testing::Values(ClampCase{"ColorTheme", SettingId::ColorTheme, 17, ColorThemeInUse, 17},
                      ClampCase{"ColorTheme", SettingId::ColorTheme, 18, ColorThemeInUse, 17},
                      ClampCase{"ColorTheme", SettingId::ColorTheme, -3, ColorThemeInUse, 0},
                      ClampCase{"BackImage", SettingId::BackImage, 0, BackImageInUse, 364},
                      ClampCase{"BackImage", SettingId::BackImage, 384, BackImageInUse, 384},
                      ClampCase{"BackImage", SettingId::BackImage, 999, BackImageInUse, 384},
                      ClampCase{"BackNumber", SettingId::BackImage, 371, BackNumberInUse, 7},
                      ClampCase{"ShufflePasses", SettingId::ShufflePasses, 0, ShufflePassesInUse, 1},
                      ClampCase{"ShufflePasses", SettingId::ShufflePasses, -20, ShufflePassesInUse, 1},
                      ClampCase{"ShufflePasses", SettingId::ShufflePasses, 600, ShufflePassesInUse, 600},
                      ClampCase{"PropertiesPage", SettingId::PropertiesPage, 22, PropertiesPageInUse, 21},
                      ClampCase{"PropertiesPage", SettingId::PropertiesPage, 21, PropertiesPageInUse, 21},
                      ClampCase{"Language", SettingId::Language, 2, LanguageInUse, 2},
                      ClampCase{"Language", SettingId::Language, 9, LanguageInUse, 2}));

}  // namespace
}  // namespace karvolint
