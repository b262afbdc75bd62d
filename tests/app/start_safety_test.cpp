// The start of the window on a damaged or unusable store: the restored bounds stay on the screen,
// a store made anew is reported with the place of the damaged copy, and a store that cannot be used
// is reported in the system's language.

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "app/shell/Mainunit.h"
#include "app/shell/store_notice.h"
#include "app/shell/window_geometry.h"
#include "core/persist/store.h"
#include "core/shell/shell_texts.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

struct FitCase {
    const char* name;
    QRect wanted;
    QRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class FitIntoAreaTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitIntoAreaTest, KeepsTheWindowOnTheArea)
{
    // A screen of 1280 x 800 whose top 30 pixels hold a panel; the window is at least 632 x 471.
    EXPECT_EQ(FitIntoArea(GetParam().wanted, QRect(0, 30, 1280, 770), QSize(632, 471)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, FitIntoAreaTest,
    ::testing::Values(FitCase{"FitsAsItIs", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
                      FitCase{"LargestStoredSize", QRect(0, 0, 32767, 32767), QRect(0, 30, 1280, 770)},
                      FitCase{"OffTheRightAndBottom", QRect(1200, 700, 800, 600), QRect(480, 200, 800, 600)},
                      FitCase{"OffTheLeftAndTop", QRect(-5000, -40, 700, 500), QRect(0, 30, 700, 500)},
                      FitCase{"NeverBelowTheSmallestTable", QRect(10, 40, 100, 100),
                              QRect(10, 40, 632, 471)}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

class StartSafetyTest : public ::testing::Test {
protected:
    // A player who has chosen Russian, so that the system locale does not decide the language.
    void StoreSettings(std::initializer_list<std::pair<SettingId, int>> values)
    {
        windowFolders_.Preset({{SettingId::Language, 0}, {SettingId::FirstRunDone, 1}});
        windowFolders_.Preset(values);
    }

    testing::WindowFolders windowFolders_;
    StartFolders& folders_ = windowFolders_.folders;
};

TEST_F(StartSafetyTest, AStoredWindowOfThirtyTwoThousandPixelsOpensWithinTheScreen)
{
    StoreSettings({{SettingId::SizeWindowGame, 1},
                   {SettingId::PositionWindowGame, 1},
                   {SettingId::WindowWidth, 32767},
                   {SettingId::WindowHeight, 32767},
                   {SettingId::WindowLeft, 32767},
                   {SettingId::WindowTop, 32767}});
    TFormMain window(folders_);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.width(), std::max(available.width(), window.minimumWidth()));
    EXPECT_LE(window.height(), std::max(available.height(), window.minimumHeight()));
    EXPECT_TRUE(available.contains(window.geometry().topLeft()))
        << window.geometry().x() << "," << window.geometry().y();
}

TEST_F(StartSafetyTest, ADamagedStoreIsMadeAnewAndTheUserToldWhereTheOldOneIs)
{
    std::ofstream(folders_.dataFolder / "properties.dat", std::ios::binary) << "not a store";
    TFormMain window(folders_);
    auto* notice = window.findChild<QMessageBox*>(kStoreRecreatedNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains(
        QString::fromStdString((folders_.dataFolder / "properties.dat.bad").string())))
        << notice->text().toStdString();
    const std::string_view message = ShellMessage(ShellText::StoreRecreated, SystemLanguage());
    const std::string_view opening = message.substr(0, message.find("%1"));
    EXPECT_TRUE(
        notice->text().startsWith(QString::fromUtf8(opening.data(), static_cast<qsizetype>(opening.size()))));
    EXPECT_EQ(window.findChild<QMessageBox*>(kStoreRecreatedNotice), notice);
}

TEST_F(StartSafetyTest, AWholeStoreIsNoNews)
{
    StoreSettings({});
    TFormMain window(folders_);
    EXPECT_EQ(window.findChild<QMessageBox*>(kStoreRecreatedNotice), nullptr);
}

TEST_F(StartSafetyTest, AStoreThatCannotBeUsedIsReportedInTheSystemsLanguage)
{
    // A plain file where the data folder should be: nothing can be read or written.
    const std::filesystem::path blocked = folders_.dataFolder / "blocked";
    std::ofstream(blocked) << "x";
    folders_.dataFolder = blocked / "Karvolint 7.2";
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    TFormMain window(folders_);
    const std::string_view message = ShellMessage(ShellText::StoreProblem, SystemLanguage());
    const std::string_view opening = message.substr(0, message.find("%1"));
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(opening.data(), static_cast<qsizetype>(opening.size()))))
        << shown.toStdString();
}

}  // namespace
}  // namespace karvolint
