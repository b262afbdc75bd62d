// Help without a browser: F1 and the help commands open the page in the program's own window, which
// goes back, forward and home, lists every page, and follows no link out of the help but the web's.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "app/shell/Mainunit.h"
#include "app/shell/help_window.h"
#include "core/games/catalogue.h"
#include "core/persist/language.h"
#include "core/shell/help.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

using testing::WindowFolders;

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders_.Preset({{SettingId::Language, kLanguageEnglish}, {SettingId::FirstRunDone, 1}});
    }
    WindowFolders folders_;
};

TEST_F(HelpWindowTest, F1OpensTheIndexInTheProgramsOwnWindow)
{
    TFormMain window(folders_.folders);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow* help = window.Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Browser()->source().toLocalFile().endsWith(QStringLiteral("karvolint_eng/index.htm")))
        << help->Browser()->source().toString().toStdString();
    EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());
    // The index lists the start page and every page of the help.
    EXPECT_GT(help->Index()->count(), 10);
    help->close();
}

TEST_F(HelpWindowTest, GoesBackForwardAndHomeAndStaysInsideTheHelp)
{
    TFormMain window(folders_.folders);
    window.ShowHelp(help_topic::kIndex);
    HelpWindow* help = window.Help();
    ASSERT_NE(help, nullptr);
    const QUrl home = help->Browser()->source();
    EXPECT_FALSE(help->BackAction()->isEnabled());

    help->FollowLink(QUrl(QStringLiteral("html/3_1_durak.htm")));
    const QUrl durak = help->Browser()->source();
    EXPECT_TRUE(durak.toLocalFile().endsWith(QStringLiteral("html/3_1_durak.htm")))
        << durak.toString().toStdString();
    EXPECT_TRUE(help->BackAction()->isEnabled());
    help->BackAction()->trigger();
    EXPECT_EQ(help->Browser()->source(), home);
    EXPECT_TRUE(help->ForwardAction()->isEnabled());
    help->ForwardAction()->trigger();
    EXPECT_EQ(help->Browser()->source(), durak);
    help->HomeAction()->trigger();
    EXPECT_EQ(help->Browser()->source(), home);

    // A link out of the help folder, to a local file or a program, is not followed.
    for (const char* link : {"../../CMakeLists.txt", "file:///etc/passwd", "../karvolint_rus/index.htm"}) {
        help->FollowLink(QUrl(QString::fromUtf8(link)));
        EXPECT_EQ(help->Browser()->source(), home) << link;
    }

    // An entry of the index opens its page.
    QListWidgetItem* last = help->Index()->item(help->Index()->count() - 1);
    Q_EMIT help->Index()->itemActivated(last);
    EXPECT_EQ(help->Browser()->source(), last->data(Qt::UserRole).toUrl());
    help->close();
}

TEST_F(HelpWindowTest, TheHelpFollowsTheInterfaceLanguage)
{
    TFormMain window(folders_.folders);
    window.ShowHelp(help_topic::kDurak);
    ASSERT_NE(window.Help(), nullptr);
    EXPECT_TRUE(window.Help()->Browser()->source().toLocalFile().endsWith(
        QStringLiteral("karvolint_eng/html/3_1_durak.htm")));
    window.SubRussianMenuClick(kLanguageGerman);
    window.ShowHelp(help_topic::kDurak);
    EXPECT_TRUE(window.Help()->Browser()->source().toLocalFile().endsWith(
        QStringLiteral("karvolint_ger/html/3_1_durak.htm")));
    EXPECT_EQ(window.Help()->BackAction()->text(), QStringLiteral("Zurück"));
    window.Help()->close();
}

}  // namespace
}  // namespace karvolint
