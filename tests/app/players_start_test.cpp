// Players as a new user meets them in the window: a new profile keeps the language and the window
// size he works in, and a profile confirmed at start finds his own last game on the table.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/dialogs/Nameunit.h"
#include "app/dialogs/Tablenameunit.h"
#include "app/shell/Mainunit.h"
#include "core/games/catalogue.h"
#include "core/persist/language.h"
#include "core/persist/players.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

using testing::WindowFolders;

constexpr int kTagPlayers = 1;

// Answers the players table and the password dialog as the user would, whichever is on top when
// the event loop turns: `onTable` acts in the table, the password dialog gets `name` and `password`.
class DialogDriver {
public:
    DialogDriver(std::function<void(TFormTableName&)> onTable, QString name, QString password)
        : onTable_(std::move(onTable)), name_(std::move(name)), password_(std::move(password))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Act(); });
        timer_.start();
    }

    bool TableSeen() const { return tableSeen_; }

private:
    void Act()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (auto* password = qobject_cast<TFormName*>(top)) {
            if (auto* name = password->findChild<QLineEdit*>(QStringLiteral("EditName")); name && !name->isHidden())
                name->setText(name_);
            password->findChild<QLineEdit*>(QStringLiteral("EditPassword"))->setText(password_);
            password->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        } else if (auto* table = qobject_cast<TFormTableName*>(top)) {
            if (!std::exchange(tableSeen_, true))
                onTable_(*table);
        } else if (auto* dialog = qobject_cast<QDialog*>(top)) {
            // A message the test did not expect: it fails the test instead of waiting for a user.
            ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className() << ": "
                          << (qobject_cast<QMessageBox*>(dialog) ? qobject_cast<QMessageBox*>(dialog)->text()
                                                                 : dialog->windowTitle())
                                 .toStdString();
            dialog->reject();
        }
    }

    QTimer timer_;
    std::function<void(TFormTableName&)> onTable_;
    QString name_;
    QString password_;
    bool tableSeen_ = false;
};

class PlayersStartTest : public ::testing::Test {
protected:
    WindowFolders folders_;
};

TEST_F(PlayersStartTest, ANewProfileKeepsTheLanguageAndTheWindowSize)
{
    folders_.Preset({{SettingId::Language, kLanguageEnglish}, {SettingId::FirstRunDone, 1}});
    TFormMain window(folders_.folders);
    window.show();
    window.resize(900, 650);
    QApplication::processEvents();
    const QString durak = window.MenuItem(menu::MMDurak)->text();

    const DialogDriver driver(
        [](TFormTableName& table) { table.findChild<QPushButton*>(QStringLiteral("ButtonNew"))->click(); },
        QStringLiteral("Vera"), QStringLiteral("v"));
    window.FormsOpen(kTagPlayers);
    ASSERT_TRUE(driver.TableSeen());

    EXPECT_EQ(window.CurrentSettings().CurrentPlayer, 1);
    EXPECT_EQ(window.CurrentSettings().Language, kLanguageEnglish);
    EXPECT_EQ(window.MenuItem(menu::MMDurak)->text(), durak);
    EXPECT_EQ(window.size(), QSize(900, 650));
}

// The default player played "Погонный" last, Vera "Японский" / "Переводной"; Vera was in use when
// the program closed and confirms herself at start.
TEST_F(PlayersStartTest, AProfileConfirmedAtStartGetsItsOwnStoredGame)
{
    {
        SettingsStore store(folders_.folders.dataFolder);
        StoreMemory memory;
        ASSERT_TRUE(LoadAtStart(store, memory).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::Language, kLanguageRussian).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::FirstRunDone, 1).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::LastGameId, 18).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::LastGameVariant, 3).Ok());
        ASSERT_TRUE(ApplyPasswordEntry(store, memory, PasswordMode::NewPlayer, 0, {"Vera", "v"}).store.Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::LastGameId, 1).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::LastGameVariant, 2).Ok());
    }
    TFormMain window(folders_.folders);
    window.show();
    const DialogDriver driver(
        [](TFormTableName& table) {
            QTableWidget* grid = table.Grid();
            for (int row = 0; row < grid->rowCount(); ++row)
                if (grid->item(row, 0) && grid->item(row, 0)->text() == QStringLiteral("Vera"))
                    grid->setCurrentCell(row, 0);
            table.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        },
        QString(), QStringLiteral("v"));
    window.ChoosePlayerAtStart();
    ASSERT_TRUE(driver.TableSeen());
    EXPECT_EQ(window.CurrentSettings().CurrentPlayer, 1);
    EXPECT_EQ(window.State().GameId, 1);
    EXPECT_EQ(window.State().GameVariant, 2);

    window.DealStoredGame();
    EXPECT_TRUE(window.State().GameOnTable);
    EXPECT_EQ(window.State().GameId, 1);
    EXPECT_EQ(window.State().GameVariant, 2);
}

}  // namespace
}  // namespace karvolint
