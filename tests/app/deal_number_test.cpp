// The number of a patience deal in the window: the dialog takes a number or says why it cannot, the
// title names the deal on the table, and the number entered deals that very deal again.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "app/dialogs/Dealnumberunit.h"
#include "app/shell/Mainunit.h"
#include "core/games/catalogue.h"
#include "core/persist/language.h"
#include "core/table/new_deal.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

// A menu caption as the user reads it, without its accelerator mark.
QString Plain(const QAction* action)
{
    // Every '&' is removed, so a caption written as "&Deal Number..." compares as "Deal
    // Number...".
    return QString(action->text()).remove(QLatin1Char('&'));
}

// ---- The dialog ----

struct EntryCase {
    // The name labels the case in the test's name and in gtest's output.
    const char* name;
    // Text as UTF-8 that replaces whatever the dialog offered in its edit.
    const char* typed;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class DealNumberRefusal : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DealNumberRefusal, SaysWhyAndStaysOpenWithoutANumber)
{
    const LanguageTexts texts = LoadLanguage(KARVOLINT_SOURCE_DIR, kLanguageEnglish);
    // The dialog opens offering deal 5, which the typed text then overwrites.
    TFormDealNumber dialog(texts, 5u);
    dialog.show();
    dialog.Edit()->setText(QString::fromUtf8(GetParam().typed));
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.isVisible()) << "a refused number closes nothing";
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Number(), std::nullopt);
    EXPECT_TRUE(dialog.Refusal()->isVisible());
    // However the entry fails, the refusal names the largest number accepted, so the user learns
    // the range.
    EXPECT_TRUE(dialog.Refusal()->text().contains(QStringLiteral("4294967295")))
        << dialog.Refusal()->text().toStdString();
    // The next attempt starts without the last refusal.
    QTest::keyClick(dialog.Edit(), Qt::Key_1);
    EXPECT_FALSE(dialog.Refusal()->isVisible());
}

// The refusals: not digits, nothing, a sign, 4294967296 (one past the largest number) and digits
// followed by a letter.
INSTANTIATE_TEST_SUITE_P(Entries, DealNumberRefusal,
                         ::testing::Values(EntryCase{"Word", "abc"}, EntryCase{"Empty", ""},
                                           EntryCase{"Negative", "-3"}, EntryCase{"TooLarge", "4294967296"},
                                           EntryCase{"DigitsAndLetters", "12x"}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// The Russian texts show that the title comes from the language files.
TEST(DealNumberDialog, OffersTheDealOnTheTableAndTakesANumber)
{
    const LanguageTexts texts = LoadLanguage(KARVOLINT_SOURCE_DIR, kLanguageRussian);
    TFormDealNumber dialog(texts, 1765950123u);
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("1765950123"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Номер расклада"));
    dialog.show();
    // Spaces around the number are accepted, and the largest number itself is not refused.
    dialog.Edit()->setText(QStringLiteral(" 4294967295 "));
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Number(), kLargestDealNumber);
}

// ---- The window ----

class DealNumberWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Preset runs before the window is made, so the window starts in English with these
        // settings already stored.
        folders_.Preset({{SettingId::Language, kLanguageEnglish}, {SettingId::FirstRunDone, 1}});
        window_ = std::make_unique<TFormMain>(folders_.folders);
    }

    // What the cli deals for the number: a fresh table and the settings of a fresh store.
    static std::array<Pile, kPiles> Fresh(GameId game, DealNumber number)
    {
        auto state = std::make_unique<GameState>();
        state->GameId = game;
        Settings settings;
        Rng rng;
        DealSession session;
        // An EXPECT inside this static helper still counts against the test that calls it.
        EXPECT_TRUE(NewDeal(*state, settings, rng, session, NewDealInputs{number}).dealt);
        return state->Piles;
    }

    testing::WindowFolders folders_;
    std::unique_ptr<TFormMain> window_;
};

TEST_F(DealNumberWindow, DealsTheNumberedDealAgainAndNamesItInTheTitle)
{
    // Chosen above 2147483647, so the deal number must travel as unsigned all the way to the deal.
    constexpr DealNumber kNumber = 4000000001u;
    window_->MenuItem(menu::MMScarf)->trigger();
    ASSERT_EQ(window_->State().GameId, kScarf);
    ASSERT_TRUE(window_->MenuItem(menu::MDealNumber)->isEnabled());
    EXPECT_EQ(Plain(window_->MenuItem(menu::MDealNumber)), QStringLiteral("Deal Number..."));

    window_->DealByNumber(kNumber);
    // Only the piles are compared, not the whole state.
    EXPECT_TRUE(window_->State().Piles == Fresh(kScarf, kNumber)) << "the window deals what the cli deals";
    EXPECT_TRUE(window_->windowTitle().contains(QStringLiteral("Deal 4000000001")))
        << window_->windowTitle().toStdString();
    EXPECT_FALSE(window_->Session().CanUndo()) << "the numbered deal starts a new history";

    // A plain new deal drops the number from the title; dealing the number again must then give
    // the same piles.
    window_->MenuItem(menu::MNewGame)->trigger();
    EXPECT_FALSE(window_->windowTitle().contains(QStringLiteral("Deal 4000000001")));
    window_->DealByNumber(kNumber);
    EXPECT_TRUE(window_->State().Piles == Fresh(kScarf, kNumber)) << "the same number, the same deal";
}

TEST_F(DealNumberWindow, AGameWithoutNumbersOffersNoneAndIgnoresOne)
{
    // This game has no numbered deals: the menu item is disabled, and DealByNumber(77) changes
    // neither the piles nor the title.
    window_->MenuItem(menu::MMThrowUp_s)->trigger();
    ASSERT_EQ(window_->State().GameId, kDurakSimple);
    EXPECT_FALSE(window_->MenuItem(menu::MDealNumber)->isEnabled());
    const auto piles = window_->State().Piles;
    const QString title = window_->windowTitle();
    window_->DealByNumber(77);
    EXPECT_TRUE(window_->State().Piles == piles);
    EXPECT_EQ(window_->windowTitle(), title);
}

}  // namespace
}  // namespace karvolint
