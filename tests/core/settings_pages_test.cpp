/*
 * Checks the model behind the settings dialog. That model has fixed pages of options, a tree of
 * nodes over the pages, rules for which options are enabled, number fields that clamp what is
 * typed, and the plans that OK and Cancel produce. Values flow from Settings through
 * ValuesFromSettings into an OptionValues array indexed by option number. Tests change entries
 * through At and hand the array to PlanApply with the set of shown pages and a defaults box. They
 * then read back the ordered SettingWrite list. Option numbers come from OptionOf, so most tests
 * depend on that mapping first.
 */
#include "core/shell/settings_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/games/game_ids.h"
#include "core/shell/help.h"
#include "core/table/cards.h"

namespace karvolint {
namespace {

using S = SettingId;

// A setting with no option records a failure but still returns option 0. That lets the calling
// test run on and report any further mismatches.
int Option(S id)
{
    const std::optional<int> option = OptionOf(id);
    EXPECT_TRUE(option.has_value()) << SettingAt(id).name;
    return option.value_or(0);
}

// Returns a reference so a test can change one control in place by setting rather than by option
// number.
int& At(OptionValues& values, S id)
{
    return values[static_cast<std::size_t>(Option(id))];
}

// Builds the shown-pages mask for PlanApply and PlanCancel. Pages not listed stay false, and
// PlanApply writes nothing for them unless all defaults are asked for.
std::array<bool, kSettingsPageCount> Shown(std::initializer_list<int> pages)
{
    std::array<bool, kSettingsPageCount> shown{};
    for (int page : pages)
        shown[static_cast<std::size_t>(page)] = true;
    return shown;
}

// ---- The pages and their options ----

struct PageRow {
    int page;
    int caption;
    int optionCount;
    S firstSetting;
    std::string_view topic;
};

class PageLayoutTest : public ::testing::TestWithParam<PageRow> {};

// Besides the page's own table, the caption must also come back through the tree's node for the
// page. That keeps the page table and the tree in step.
TEST_P(PageLayoutTest, HoldsItsOptionsInOrderWithItsCaptionAndTopic)
{
    const PageRow& row = GetParam();
    const PageInfo& page = SettingsPage(row.page);
    EXPECT_EQ(page.caption, row.caption);
    EXPECT_EQ(page.helpTopic, row.topic);
    EXPECT_EQ(SettingsPageTopic(row.page), row.topic);
    const std::span<const OptionInfo> options = PageOptions(row.page);
    // Asserting the count first means front() is read only on a non-empty list. Page 16 has no
    // options, so its firstSetting is never compared.
    ASSERT_EQ(static_cast<int>(options.size()), row.optionCount);
    if (!options.empty()) {
        EXPECT_EQ(options.front().setting, row.firstSetting);
    }
    for (const OptionInfo& option : options)
        EXPECT_EQ(option.page, row.page) << SettingAt(option.setting).name;
    EXPECT_EQ(NodeCaption(NodeOfPage(row.page)), row.caption);
}

// Captions run 820 to 841 but skip 828. NodeCaption gives 828 to the games parent node tested
// further down.
INSTANTIATE_TEST_SUITE_P(TwentyOnePages, PageLayoutTest,
                         ::testing::Values(PageRow{0, 820, 15, S::DeckStyle, help_topic::kCards},
                                           PageRow{1, 821, 1, S::Background, help_topic::kBackground},
                                           PageRow{2, 822, 1, S::BackImage, help_topic::kBack},
                                           PageRow{3, 823, 4, S::Effect, help_topic::kSound},
                                           PageRow{4, 824, 4, S::Statistica, help_topic::kStatistics},
                                           PageRow{5, 825, 2, S::Chat, help_topic::kNetwork},
                                           PageRow{6, 826, 10, S::SizeWindowGame, help_topic::kGeneral},
                                           PageRow{7, 827, 12, S::PomoshnikSide, help_topic::kAssistant},
                                           PageRow{8, 829, 35, S::StyleGame1, help_topic::kDurak},
                                           PageRow{9, 830, 4, S::BelkaPodschetOchkov, help_topic::kBelka},
                                           PageRow{10, 831, 12, S::BuraGame, help_topic::kBura},
                                           PageRow{11, 832, 11, S::BurkozelGame, help_topic::kBurkozel},
                                           PageRow{12, 833, 22, S::KingGame1, help_topic::kKing},
                                           PageRow{13, 834, 1, S::KosynkaSdavatKarty, help_topic::kKosynka},
                                           PageRow{14, 835, 6, S::OchkoDobirat, help_topic::kOchko},
                                           PageRow{15, 836, 13, S::PokerJokerZamenyaet, help_topic::kPoker},
                                           PageRow{16, 837, 0, S::SettingsVersion, help_topic::kPreferans},
                                           PageRow{17, 838, 1, S::SaperDamaLezhit, help_topic::kSapper},
                                           PageRow{18, 839, 3, S::TuzatuSbrosKart, help_topic::kTousAtouts},
                                           PageRow{19, 840, 39, S::ThousandLevel, help_topic::kThousand},
                                           PageRow{20, 841, 4, S::HeartsDinamo, help_topic::kHearts}));

// Walks every option once in option order. Pages must never decrease, and every range must sit
// inside its setting's own maximum. The multiset counts how many options name each setting.
TEST(SettingsOptionsTest, TwoHundredOptionsEachWithinItsSettingAndOnlyTheFoolPairSharesOne)
{
    std::multiset<S> settings;
    int expectedPage = 0;
    for (const OptionInfo& option : SettingsOptions()) {
        const SettingInfo& setting = SettingAt(option.setting);
        settings.insert(option.setting);
        EXPECT_GE(option.page, expectedPage) << "pages in order";
        expectedPage = option.page;
        EXPECT_GE(option.min, 0) << setting.name;
        EXPECT_LE(option.max, setting.max) << setting.name;
        EXPECT_LE(option.min, option.max) << setting.name;
        if (option.pageDefault) {
            EXPECT_GE(*option.pageDefault, option.min) << setting.name;
            EXPECT_LE(*option.pageDefault, option.max) << setting.name;
        }
        if (option.control == OptionControl::Radio || option.control == OptionControl::Opponent) {
            // A radio group or opponent row has one item for each value from 0 to max, so a stored
            // value is always an item index.
            EXPECT_EQ(option.itemCount, option.max + 1) << setting.name;
        }
    }
    EXPECT_EQ(settings.size(), static_cast<std::size_t>(kSettingsOptionCount));
    for (S id : settings)
        EXPECT_EQ(settings.count(id), id == S::FirstMoveFool ? 2u : 1u) << SettingAt(id).name;
    // Only the deck sizes and the table's own switch of "1000" lack a page default.
    std::vector<S> withoutDefault;
    for (const OptionInfo& option : SettingsOptions())
        if (!option.pageDefault)
            withoutDefault.push_back(option.setting);
    // Compared as a vector, so the three must also come in option order.
    EXPECT_EQ(withoutDefault, (std::vector<S>{S::DeckSize, S::OchkoDeckSize, S::ThousandMarriagePanel}));
}

// Page defaults are the dialog's own and differ in places from a fresh file's.
TEST(SettingsOptionsTest, PageDefaultsDifferFromFreshDefaultsWhereTheDialogSaysSo)
{
    struct Row {
        S id;
        int pageDefault;
    };
    for (const Row& row : {Row{S::ColorTheme, 0}, Row{S::ThousandLevel, 2}, Row{S::ThousandPenalties3, 0},
                           Row{S::ThousandPenalties5, 0}, Row{S::ThousandDistribution6, 1},
                           Row{S::PokerNachSumma, 1000}, Row{S::BackImage, 371}, Row{S::KingGame15, 0}}) {
        const OptionInfo& option = SettingsOption(Option(row.id));
        ASSERT_TRUE(option.pageDefault.has_value()) << SettingAt(row.id).name;
        EXPECT_EQ(*option.pageDefault, row.pageDefault) << SettingAt(row.id).name;
    }
}

// Every option: a value stored in the file is shown by its control and written back unchanged.
class OptionRoundTripTest : public ::testing::TestWithParam<int> {};

TEST_P(OptionRoundTripTest, StoredValueComesBackFromItsControlUnchanged)
{
    const int number = GetParam();
    const OptionInfo& option = SettingsOption(number);
    // A std::set drops repeats. For an option with min 0 and max 1 the midpoint is 0, so the
    // samples are just {0, 1}.
    std::set<int> samples = {option.min, option.max, (option.min + option.max) / 2};
    if (option.pageDefault)
        samples.insert(*option.pageDefault);
    if (option.control == OptionControl::DeckSize)
        samples = {20, 24, 36, 52};
    for (int stored : samples) {
        Settings settings;
        // SetSetting must accept the sample before the round trip means anything, so a rejected
        // value stops this case.
        ASSERT_TRUE(SetSetting(settings, static_cast<int>(option.setting), stored));
        // A King with every deal off is not a value the dialog keeps; the other deals stay on.
        ApplyRequest request;
        request.controls = ValuesFromSettings(settings);
        // The control shows exactly the stored value, before any apply-time correction.
        EXPECT_EQ(request.controls[static_cast<std::size_t>(number)], stored)
            << SettingAt(option.setting).name;
        // Only this option's page is shown, so the plan holds writes for that page alone.
        request.shown = Shown({option.page});
        const ApplyPlan plan = PlanApply(request);
        // Writes are searched by setting index rather than position, because a page's writes start
        // wherever its page begins.
        const auto write = std::find_if(plan.writes.begin(), plan.writes.end(), [&](const SettingWrite& w) {
            return w.index == static_cast<int>(option.setting);
        });
        ASSERT_NE(write, plan.writes.end()) << SettingAt(option.setting).name;
        EXPECT_EQ(write->value, stored) << SettingAt(option.setting).name;
    }
}

// One case per option number, from 0 up to kSettingsOptionCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryOption, OptionRoundTripTest, ::testing::Range(0, kSettingsOptionCount));

// ---- Which options enable which ----

struct DependencyRow {
    S controlling;
    int value;
    S dependent;
    bool enabled;
};

void PrintTo(const DependencyRow& row, std::ostream* os)
{
    *os << SettingAt(row.controlling).name << "=" << row.value << " -> " << SettingAt(row.dependent).name;
}

class DependencyTest : public ::testing::TestWithParam<DependencyRow> {};

TEST_P(DependencyTest, FollowsItsControllingOption)
{
    const DependencyRow& row = GetParam();
    // Starts from a fresh file's values and changes only the controlling option. Any other
    // difference therefore comes from that one change.
    OptionValues values = ValuesFromSettings(Settings{});
    At(values, row.controlling) = row.value;
    // A third argument of -1 gives the plain answer, with no network side in play.
    EXPECT_EQ(OptionEnabled(Option(row.dependent), values, -1), row.enabled);
    // The connecting side of a network game changes no game's rules; the serving side does.
    if (SettingsOption(Option(row.dependent)).page >= kFirstGamePage) {
        EXPECT_FALSE(OptionEnabled(Option(row.dependent), values, 0));
        EXPECT_EQ(OptionEnabled(Option(row.dependent), values, 1), row.enabled);
    }
}

// Most rules come as a pair, one value on each side of the switch. The last row checks that
// turning Animation off leaves an unrelated option, DeckStyle, enabled.
INSTANTIATE_TEST_SUITE_P(
    Rules, DependencyTest,
    ::testing::Values(
        DependencyRow{S::Animation, 1, S::AnimationSpeed, true},
        DependencyRow{S::Animation, 0, S::AnimationSpeed, false},
        DependencyRow{S::Effect, 1, S::Voice, false}, DependencyRow{S::Effect, 2, S::Voice, true},
        DependencyRow{S::Effect, 3, S::Sex, true}, DependencyRow{S::Effect, 0, S::Sex, false},
        DependencyRow{S::Minimize, 3, S::HotKey, true}, DependencyRow{S::Minimize, 2, S::HotKey, false},
        DependencyRow{S::PomoshnikStick, 0, S::PomoshnikAlignVertical, false},
        DependencyRow{S::PomoshnikStick, 1, S::PomoshnikAlignVertical, true},
        DependencyRow{S::StyleGame1, 5, S::Level1, true}, DependencyRow{S::StyleGame1, 4, S::Level1, false},
        DependencyRow{S::StyleGame1, 4, S::LevelSharper1, true},
        DependencyRow{S::StyleGame3, 5, S::LevelSharper3, false},
        DependencyRow{S::StyleGame3, 4, S::Level2, true},
        DependencyRow{S::FirstMove, 0, S::FirstMoveFool, true},
        DependencyRow{S::FirstMove, 1, S::FirstMoveFool, false},
        DependencyRow{S::BuraCombinations, 2, S::BuraStarshinstvoKombinasy, true},
        DependencyRow{S::BuraCombinations, 1, S::BuraPobedaStarsheiKombinasy, false},
        DependencyRow{S::BurkozelCombinations, 2, S::BurkozelPobedaStarsheiKombinasy, true},
        DependencyRow{S::BurkozelCombinations, 0, S::BurkozelStarshinstvoKombinasy, false},
        DependencyRow{S::BuraEnd, 0, S::BuraPerebor, true},
        DependencyRow{S::BuraEnd, 1, S::BuraPerebor, false},
        DependencyRow{S::PokerJokerZamenyaet, 1, S::PokerJokerPobeda, true},
        DependencyRow{S::PokerJokerZamenyaet, 0, S::PokerJokerPobeda, false},
        DependencyRow{S::ThousandReshuffle1, 1, S::ThousandReshuffle1Value, true},
        DependencyRow{S::ThousandReshuffle2, 0, S::ThousandReshuffle2Value, false},
        DependencyRow{S::ThousandPenalties1, 1, S::ThousandPenalties1Value, true},
        DependencyRow{S::Animation, 0, S::DeckStyle, true}));

TEST(SettingsDependencyTest, OnlyTheButtonsOfExistingOpponentsAreOffered)
{
    // In these samples an opponent number up to the second argument exists, and one past it does
    // not. For example, 3 with 2 is false.
    EXPECT_TRUE(OpponentExists(0, 0));
    EXPECT_FALSE(OpponentExists(1, 0));
    EXPECT_TRUE(OpponentExists(2, 2));
    EXPECT_FALSE(OpponentExists(3, 2));
    EXPECT_TRUE(OpponentExists(4, 4));
    // Level4 belongs to opponent 3 in group 1, while the LevelSharper options form group 2.
    EXPECT_EQ(OpponentOf(Option(S::Level4)), 3);
    EXPECT_EQ(OpponentGroupOf(Option(S::Level4)), 1);
    EXPECT_EQ(OpponentGroupOf(Option(S::LevelSharper5)), 2);
}

// ---- The tree ----

TEST(SettingsTreeTest, NodesSkipTheGamesParentAndAStoredNodeBeyondTheTreeOpensTheLast)
{
    // Page 7 keeps node 7, but page 8 lands on node 9. From page 8 on, each node is one higher
    // than its page, since the node between them is the games parent.
    EXPECT_EQ(NodeOfPage(7), 7);
    EXPECT_EQ(NodeOfPage(8), 9);
    EXPECT_EQ(NodeOfPage(20), 21);
    EXPECT_EQ(PageOfNode(9), 8);
    EXPECT_EQ(PageOfNode(kGamesNode), settings_page::kDurak) << "the parent node shows the first game";
    EXPECT_EQ(NodeCaption(kGamesNode), 828);
    // The page-to-node mapping must invert exactly for every page.
    for (int page = 0; page < kSettingsPageCount; ++page)
        EXPECT_EQ(PageOfNode(NodeOfPage(page)), page);
    Settings settings;
    // A stored page outside 0..21 is clamped. 22 and 999 open node 21, and -4 opens node 0.
    for (const auto& [stored, node] : {std::pair{0, 0}, std::pair{12, 12}, std::pair{21, 21},
                                       std::pair{22, 21}, std::pair{999, 21}, std::pair{-4, 0}}) {
        settings.PropertiesPage = static_cast<std::int16_t>(stored);
        EXPECT_EQ(OpeningNode(settings), node) << stored;
    }
}

// ---- Number fields ----

struct TypedRow {
    S id;
    std::string text;
    int value;
};

class NumberFieldTest : public ::testing::TestWithParam<TypedRow> {};

TEST_P(NumberFieldTest, ClampsWhatIsTyped)
{
    const TypedRow& row = GetParam();
    EXPECT_EQ(TypedValue(SettingsOption(Option(row.id)), row.text), row.value);
}

// Text above the maximum is clamped, even 99999999999, which does not fit an int. Empty text gives
// a fixed value per option, such as 1, 100 or 0. Below the minimum, "0" for ShufflePasses becomes
// 1, yet "5" for PokerNachSumma stays 5 until applied.
INSTANTIATE_TEST_SUITE_P(
    Clamps, NumberFieldTest,
    ::testing::Values(TypedRow{S::ShufflePasses, "", 1}, TypedRow{S::ShufflePasses, "0", 1},
                      TypedRow{S::ShufflePasses, "250", 250}, TypedRow{S::ShufflePasses, "10001", 10000},
                      TypedRow{S::ShufflePasses, "99999999999", 10000}, TypedRow{S::PokerNachSumma, "", 100},
                      TypedRow{S::PokerNachSumma, "5", 5}, TypedRow{S::PokerNachSumma, "16384", 16383},
                      TypedRow{S::PokerNachSumma, "30000", 16383}, TypedRow{S::PokerNachVel, "0", 1},
                      TypedRow{S::PokerNachVel, "1001", 1000}, TypedRow{S::PokerShag, "", 1},
                      TypedRow{S::PokerKratnost1, "21", 20}, TypedRow{S::PokerKratnost6, "", 0},
                      TypedRow{S::PokerKratnost6, "7", 7}));

TEST(NumberFieldTest, StartingMoneyBelowItsMinimumIsRaisedWhenApplied)
{
    const OptionInfo& money = SettingsOption(Option(S::PokerNachSumma));
    // While typing, 5 is kept. Applying raises it to the minimum of 100, and a value already in
    // range passes through unchanged.
    EXPECT_EQ(AppliedValue(money, 5), 100);
    EXPECT_EQ(AppliedValue(money, 16383), 16383);
    Settings settings;
    ApplyRequest request;
    request.controls = ValuesFromSettings(settings);
    At(request.controls, S::PokerNachSumma) = 5;
    request.shown = Shown({settings_page::kPoker});
    const ApplyPlan plan = PlanApply(request);
    // writes[4] is the fifth poker-page option in option order, which is PokerNachSumma. It
    // carries the raised 100, not the 5 in the control.
    EXPECT_EQ(plan.writes[4], (SettingWrite{static_cast<int>(S::PokerNachSumma), 100}));
}

TEST(NumberFieldTest, APasteKeepsOnlyTheDigits)
{
    // Every non-digit is dropped, including spaces, the minus sign, letters of any script and
    // newlines. A text with no digits becomes empty.
    EXPECT_EQ(DigitsOf("1 200"), "1200");
    EXPECT_EQ(DigitsOf("-35x7\n"), "357");
    EXPECT_EQ(DigitsOf("пять"), "");
    EXPECT_EQ(TypedValue(SettingsOption(Option(S::PokerNachVel)), DigitsOf("12 руб.")), 12);
}

// ---- King ----

TEST(KingDealsTest, NeverAllEighteenOffAndThePresetsSetAllEighteen)
{
    OptionValues values = ValuesFromSettings(Settings{});
    // The eighteen King deal options are consecutive, starting at KingGame1's option number.
    const int first = Option(S::KingGame1);
    const auto deals = [&] {
        std::string marks;
        for (int deal = 0; deal < 18; ++deal)
            marks += values[static_cast<std::size_t>(first + deal)] ? '1' : '0';
        return marks;
    };
    // Preset true switches on deals 1–6 and 15–18. Preset false switches on deals 1–14.
    PresetKingDeals(values, true);
    EXPECT_EQ(deals(), "111111000000001111");
    PresetKingDeals(values, false);
    EXPECT_EQ(deals(), "111111111111110000");
    for (int deal = 0; deal < 18; ++deal)
        values[static_cast<std::size_t>(first + deal)] = 0;
    // With every deal cleared, only the first is turned back on.
    KeepOneKingDeal(values);
    EXPECT_EQ(deals(), "100000000000000000");

    // The same rule when the dialog is applied with every box clear.
    ApplyRequest request;
    request.controls = values;
    request.controls[static_cast<std::size_t>(first)] = 0;
    request.shown = Shown({settings_page::kKing});
    const ApplyPlan plan = PlanApply(request);
    // 22 writes is the King page's full option count. The first deal is written as 1 although its
    // control was cleared, so apply keeps one deal on.
    ASSERT_EQ(plan.writes.size(), 22u);
    EXPECT_EQ(plan.writes[0], (SettingWrite{static_cast<int>(S::KingGame1), 1}));
    EXPECT_EQ(plan.writes[1], (SettingWrite{static_cast<int>(S::KingGame2), 0}));
}

// ---- Defaults and what OK writes ----

TEST(ApplyPlanTest, WritesOnlyTheShownPagesOneWritePerOptionInOptionOrder)
{
    Settings settings;
    settings.Effect = 3;
    settings.SaperDamaLezhit = 4;
    ApplyRequest request;
    request.controls = ValuesFromSettings(settings);
    // Page 17 is the sapper page. Sound's four options plus its one make the five writes expected
    // below, in page order.
    request.shown = Shown({settings_page::kSound, 17});
    const ApplyPlan plan = PlanApply(request);
    const std::vector<SettingWrite> expected = {{static_cast<int>(S::Effect), 3},
                                                {static_cast<int>(S::Voice), 0},
                                                {static_cast<int>(S::Sex), 0},
                                                {static_cast<int>(S::SoundMessage), 0},
                                                {static_cast<int>(S::SaperDamaLezhit), 4}};
    EXPECT_EQ(plan.writes, expected);
    // Both flags stay false because neither the assistant page nor the general page was shown.
    EXPECT_FALSE(plan.refreshAssistant);
    EXPECT_FALSE(plan.generalShown);

    // The Durak page writes its 35 options: the pair "Из-под дурака" / "Под дурака" twice.
    request.shown = Shown({settings_page::kDurak});
    At(request.controls, S::FirstMoveFool) = 1;
    const ApplyPlan durak = PlanApply(request);
    ASSERT_EQ(durak.writes.size(), 35u);
    // The two options for FirstMoveFool sit at positions 18 and 19 of the Durak page. Both write
    // the one control value, 1.
    EXPECT_EQ(durak.writes[18], (SettingWrite{static_cast<int>(S::FirstMoveFool), 1}));
    EXPECT_EQ(durak.writes[19], (SettingWrite{static_cast<int>(S::FirstMoveFool), 1}));

    // The empty page is shown and writes nothing.
    request.shown = Shown({settings_page::kPreferans});
    // The Preferans page has no options, so showing it adds nothing.
    EXPECT_TRUE(PlanApply(request).writes.empty());
}

TEST(ApplyPlanTest, DefaultBoxesPutPageDefaultsInTheOpenPageOrInEveryPage)
{
    Settings settings;
    settings.Effect = 3;
    settings.SoundMessage = 2;
    settings.ColorTrump = 6;
    settings.DeckSize = 52;
    settings.ThousandMarriagePanel = false;
    const OptionValues controls = ValuesFromSettings(settings);

    // OpenPage resets only the given page's options to their page defaults. ColorTrump lies on
    // another page and keeps 6, and None returns the controls untouched.
    const OptionValues openPage = WithDefaults(controls, DefaultsBox::OpenPage, settings_page::kSound);
    EXPECT_EQ(openPage[static_cast<std::size_t>(Option(S::Effect))], 0);
    EXPECT_EQ(openPage[static_cast<std::size_t>(Option(S::SoundMessage))], 0);
    EXPECT_EQ(openPage[static_cast<std::size_t>(Option(S::ColorTrump))], 6) << "another page keeps its value";
    EXPECT_EQ(WithDefaults(controls, DefaultsBox::None, settings_page::kSound), controls);

    ApplyRequest request;
    request.controls = controls;
    request.defaults = DefaultsBox::AllPages;
    // AllPages writes every option even though no page was marked shown, and it raises both flags.
    const ApplyPlan plan = PlanApply(request);
    ASSERT_EQ(plan.writes.size(), static_cast<std::size_t>(kSettingsOptionCount)) << "pages never shown too";
    EXPECT_TRUE(plan.refreshAssistant);
    EXPECT_TRUE(plan.generalShown);
    const auto written = [&](S id) {
        for (const SettingWrite& w : plan.writes)
            if (w.index == static_cast<int>(id))
                return w.value;
        return -1;
    };
    // ColorTrump goes from 6 to its page default 3. DeckSize and ThousandMarriagePanel have no
    // page default, so they keep their values, 52 and 0.
    EXPECT_EQ(written(S::ColorTrump), 3);
    EXPECT_EQ(written(S::ColorTheme), 0);
    EXPECT_EQ(written(S::DeckSize), 52) << "the deck size keeps its button";
    EXPECT_EQ(written(S::ThousandMarriagePanel), 0) << "the table's switch stays as it is";
    EXPECT_EQ(written(S::ThousandLevel), 2);

    // The open page's defaults count for that page only, and only when it was shown.
    request.defaults = DefaultsBox::OpenPage;
    request.openPage = settings_page::kAssistant;
    request.shown = Shown({settings_page::kAssistant, settings_page::kSound});
    const ApplyPlan open = PlanApply(request);
    // 16 writes are the sound page's 4 followed by the assistant page's 12. Sound was shown but is
    // not the open page, so Effect keeps 3. writes[13], an assistant-page option, takes
    // ColorTrump's default 3.
    ASSERT_EQ(open.writes.size(), 16u);
    EXPECT_EQ(open.writes[0], (SettingWrite{static_cast<int>(S::Effect), 3}));
    EXPECT_EQ(open.writes[13], (SettingWrite{static_cast<int>(S::ColorTrump), 3}));
}

TEST(ApplyPlanTest, AChangedNumberOfPlayersAsksForANewDurakDeal)
{
    // The first two arguments are compared. Any difference asks for a new deal, but only for a
    // Durak game with something on the table.
    EXPECT_TRUE(NewDealAfterApply(0, 2, 0, true));
    EXPECT_TRUE(NewDealAfterApply(3, 0, kRoad, true));
    EXPECT_FALSE(NewDealAfterApply(1, 1, 0, true)) << "unchanged";
    EXPECT_FALSE(NewDealAfterApply(0, 2, kCzech, true)) << "not a Durak game";
    EXPECT_FALSE(NewDealAfterApply(0, 2, 0, false)) << "nothing on the table";
}

// ---- The cards page's sample hand ----

TEST(SampleHandTest, ShowsTheChosenDesignInTheChosenOrder)
{
    OptionValues values = ValuesFromSettings(Settings{});
    const std::vector<int> plain = SampleHand(values);
    ASSERT_EQ(plain.size(), 6u);
    for (int image : plain)
        EXPECT_EQ(image / kSlots, 1) << "the Russian design by default";
    At(values, S::TrumpLeftOrRight) = 1;
    // Switching TrumpLeftOrRight gives exactly the reverse order of the same six images.
    std::vector<int> flipped = SampleHand(values);
    std::reverse(flipped.begin(), flipped.end());
    EXPECT_EQ(flipped, plain) << "higher cards on the other side";
    At(values, S::DeckStyle) = 4;
    for (int image : SampleHand(values))
        EXPECT_EQ(image / kSlots, 4);
}

// ---- "Отмена" ----

TEST(CancelPlanTest, PutsBackTheChoicesThatActedAtOnce)
{
    Settings opened;
    opened.ColorTheme = 4;
    opened.ColorTrump = 1;
    opened.Background = 2;
    opened.BackImage = 370;
    // Records the values at the dialog's opening for the choices that act at once, so Cancel can
    // put them back.
    const AtOnceChoices remembered = RememberAtOnce(opened);

    Settings now = opened;
    now.ColorTrump = 7;
    now.ColorOtboi = 0;
    now.Background = 9;
    now.BackImage = 380;
    const CancelPlan both =
        PlanCancel(remembered, now, Shown({settings_page::kBackground, settings_page::kBack}));
    Settings restored = now;
    // Replaying the restore list on the current values must give back the opening Settings
    // exactly. That includes ColorTrump and ColorOtboi, whose pages were not shown.
    for (const SettingWrite& w : both.restore)
        SetSetting(restored, w.index, w.value);
    EXPECT_EQ(restored, opened);
    EXPECT_FALSE(both.themeChanged);
    // The immediate writes cover only the changed picture settings on the shown Background and
    // Back pages, in option order.
    EXPECT_EQ(both.writes, (std::vector<SettingWrite>{{static_cast<int>(S::Background), 2},
                                                      {static_cast<int>(S::BackImage), 370}}));

    now.ColorTheme = 11;
    const CancelPlan theme = PlanCancel(remembered, now, Shown({settings_page::kGeneral}));
    // A changed ColorTheme is reported through themeChanged. With only the general page shown, no
    // picture writes are made.
    EXPECT_TRUE(theme.themeChanged);
    EXPECT_TRUE(theme.writes.empty()) << "the pictures' pages were not shown";
}

}  // namespace
}  // namespace karvolint
