/*
 * Tests the result box, the About box and the players table with its name and password dialog.
 * Each test builds a dialog from the small text table of SomeTexts and the test's own data, then
 * drives it through its accessors and slots. Each test then checks widget states, geometry, the
 * dialog result and the message numbers it reports. The players tests share a temporary settings
 * folder that SetUp creates and fills with one extra player, and that TearDown deletes.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/dialogs/Aboutunit.h"
#include "app/dialogs/Endunit.h"
#include "app/dialogs/Tablenameunit.h"
#include "core/shell/contact.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

// A small text table: the win caption at 509, a file error at 512, the score labels at 801 and
// 802, OK at 499, and five button captions.
LanguageTexts SomeTexts()
{
    LanguageTexts texts;
    texts[509] = "You won!";
    texts[512] = "Cannot create the file.";
    texts[801] = "Wins:";
    texts[802] = "Losses:";
    // With i from 0 to 4 this fills keys 803..807 with "B0".."B4".
    for (int i = 0; i < 5; ++i)
        texts[static_cast<std::size_t>(803 + i)] = "B" + std::to_string(i);
    texts[499] = "OK";
    return texts;
}

// ---- The result box ----

struct NetRoleCase {
    // Becomes the test's suffix through PrintTo and the name generator below.
    const char* name;
    // Copied into GameMessage::netRole.
    int netRole;
    // The expected enabled state of tool buttons 0..4, in order.
    std::array<bool, 5> enabled;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const NetRoleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResultButtonsTest : public ::testing::TestWithParam<NetRoleCase> {};

// A result message (4) in result mode. Only the role varies, so any difference in the enabled
// buttons comes from netRole alone, while OK stays shown in every role.
TEST_P(ResultButtonsTest, FollowTheNetworkRole)
{
    const NetRoleCase& c = GetParam();
    GameMessage content;
    content.message = 4;
    content.resultMode = true;
    content.netRole = c.netRole;
    TFormEnd box(SomeTexts(), content);
    ASSERT_TRUE(box.ResultMode());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box.ToolButton(i)->isEnabled(), c.enabled[static_cast<std::size_t>(i)]) << "button " << i;
    EXPECT_FALSE(box.OkButton()->isHidden());
}

// Local (-1) enables all five buttons, Server (1) disables 1 and 2, and Client (0) disables 0..2.
// Buttons 3 and 4 stay enabled in all three.
INSTANTIATE_TEST_SUITE_P(Roles, ResultButtonsTest,
                         ::testing::Values(NetRoleCase{"Local", -1, {true, true, true, true, true}},
                                           NetRoleCase{"Server", 1, {true, false, false, true, true}},
                                           NetRoleCase{"Client", 0, {false, false, false, true, true}}),
                         [](const ::testing::TestParamInfo<NetRoleCase>& info) {
                             // Gives names such as
                             // Roles/ResultButtonsTest.FollowTheNetworkRole/Server.
                             return std::string(info.param.name);
                         });

TEST(ResultBoxTest, ShowsTheScoreAndTheNotCountedPicture)
{
    GameMessage content;
    content.message = 4;
    content.resultMode = true;
    content.prefix = QStringLiteral("Ann: ");
    // Pairs the text keys 801 and 802 with the values 12 and 7, which the victory and loss labels
    // are expected to show as plain numbers.
    content.score = {801, 12, 802, 7};
    content.notCounted = true;
    TFormEnd box(SomeTexts(), content);
    // The prefix comes before the caption the box shows for message 4, "You won!" in this table.
    EXPECT_EQ(box.Panel1()->text(), QStringLiteral("Ann: You won!"));
    EXPECT_EQ(box.LabelPointsVictory()->text(), QStringLiteral("12"));
    EXPECT_EQ(box.LabelPointsLoss()->text(), QStringLiteral("7"));
    EXPECT_FALSE(box.ImageStatistica()->isHidden());
    // The same content with notCounted cleared must hide the picture, so the flag alone decides
    // it.
    content.notCounted = false;
    TFormEnd counted(SomeTexts(), content);
    EXPECT_TRUE(counted.ImageStatistica()->isHidden());
}

// Message 7 falls outside 0..6, so the box is a plain message: no tool buttons, only OK, and the
// caption from windowCaption.
TEST(ResultBoxTest, PlainMessageHasOnlyOkAndTheWindowCaption)
{
    GameMessage content;
    content.message = 7;
    content.resultMode = true;  // ignored: only messages 0..6 are results
    content.windowCaption = QStringLiteral("Durak");
    TFormEnd box(SomeTexts(), content);
    EXPECT_FALSE(box.ResultMode());
    EXPECT_EQ(box.ToolButton(0), nullptr);
    EXPECT_EQ(box.height(), 113);
    EXPECT_EQ(box.Panel1()->y(), 20);
    // Integer division: 113 / 2 is 56.
    EXPECT_EQ(box.Panel1()->height(), 113 / 2);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Durak"));
    // The OK button's centre sits on the box's horizontal centre.
    EXPECT_EQ(box.OkButton()->x() + box.OkButton()->width() / 2, box.width() / 2);
    // Colour theme 3 makes the box 8 pixels wider and 2 taller. The panel keeps a 14-pixel margin
    // inside the width.
    content.colorTheme = 3;
    TFormEnd themed(SomeTexts(), content);
    EXPECT_EQ(themed.width(), box.width() + 8);
    EXPECT_EQ(themed.height(), 115);
    EXPECT_EQ(themed.Panel1()->width(), themed.width() - 14);
}

// openGame reports whether a game was opened. A false result must leave the box shown and the
// choice unchanged.
TEST(ResultBoxTest, OpenKeepsTheBoxOpenWhenCancelled)
{
    bool opened = false;
    int asked = 0;
    GameMessage content;
    content.message = 5;
    content.resultMode = true;
    content.openGame = [&] {
        ++asked;
        return opened;
    };
    TFormEnd box(SomeTexts(), content);
    box.show();
    box.ToolButton(2)->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(box.isVisible());
    // 0 here is also the choice button 0 sets, so visibility is what shows that nothing was
    // chosen.
    EXPECT_EQ(box.EndChoice(), 0);
    opened = true;
    box.ToolButton(2)->click();
    EXPECT_FALSE(box.isVisible());
    // Once openGame returns true, the same click closes the box and records choice 2.
    EXPECT_EQ(box.EndChoice(), 2);
}

TEST(ResultBoxTest, ButtonsSetTheirEndChoice)
{
    GameMessage content;
    content.message = 6;
    content.resultMode = true;
    int helped = 0;
    content.showHelp = [&helped] { ++helped; };
    // Pairs of button index and expected choice. Each pass builds a new box because the click
    // hides the one before.
    for (const auto& [index, choice] : std::array<std::pair<int, int>, 3>{{{0, 0}, {1, 1}, {4, 4}}}) {
        TFormEnd box(SomeTexts(), content);
        box.show();
        box.ToolButton(index)->click();
        EXPECT_EQ(box.EndChoice(), choice);
        EXPECT_FALSE(box.isVisible());
    }
    TFormEnd box(SomeTexts(), content);
    box.show();
    // Button 3 only calls showHelp and leaves the box open.
    box.ToolButton(3)->click();
    EXPECT_EQ(helped, 1);
    EXPECT_TRUE(box.isVisible());
}

// ---- The About box ----

TEST(AboutBoxTest, SpeaksTheLanguageAndLinksTheHelp)
{
    const QUrl help = QUrl::fromLocalFile(QStringLiteral("/opt/karvolint/Help/karvolint_eng.chm"));
    TFormAbout english(SomeTexts(), 1, 17, help);
    EXPECT_EQ(english.windowTitle(), QStringLiteral("About Karvolint"));
    EXPECT_EQ(english.Description()->width(), 190);
    EXPECT_EQ(english.Maker()->text(), QStringLiteral("The Karvolint developers"));
    EXPECT_EQ(english.WebLink()->Target(), help);
    EXPECT_EQ(english.WebLink()->cursor().shape(), Qt::PointingHandCursor);
    // The mail link is null exactly when kContactAddress is empty.
    EXPECT_EQ(english.MailLink() == nullptr, std::string(kContactAddress).empty());
    TFormAbout russian(SomeTexts(), 0, 3, help);
    // The Russian description is 72 pixels wider, yet the box grows by only 8.
    EXPECT_EQ(russian.Description()->width(), 262);
    EXPECT_EQ(russian.width(), english.width() + 8);
    EXPECT_EQ(russian.Maker()->text(), QStringLiteral("Разработчики Karvolint"));
}

// ---- The players table ----

class PlayersDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer of
        // pattern, which then holds the created folder's name.
        std::string pattern = (fs::temp_directory_path() / "karvolint-players-app-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        store_ = SettingsStore(folder_);
        // Loads the fresh folder's defaults into memory_, then adds Anna in slot 1 with password
        // "pw". Writing her to the store lets the dialogs find her.
        ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
        memory_.players[1] = {true, "Anna", "pw", 100.0};
        ASSERT_TRUE(store_.WritePlayers(memory_).Ok());
    }
    // Deletes the folder and everything written into it.
    void TearDown() override { fs::remove_all(folder_); }

    // Each message number a dialog reports is appended to messages_, so a test can compare the
    // whole sequence.
    ShowMessage Recorder()
    {
        return [this](int message) { messages_.push_back(message); };
    }

    fs::path folder_;
    // Starts with an empty path and is replaced in SetUp once the folder exists.
    SettingsStore store_{fs::path()};
    StoreMemory memory_;
    LanguageTexts texts_ = SomeTexts();
    std::vector<int> messages_;
};

TEST_F(PlayersDialogTest, ListsThePlayersAndSelectsThePlayerInUse)
{
    // true here enables Cancel; the last test passes false.
    TFormTableName table(store_, memory_, texts_, true, Recorder());
    EXPECT_EQ(table.Grid()->item(0, 0)->text(), QStringLiteral("Player"));
    EXPECT_EQ(table.Grid()->item(1, 0)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(table.Grid()->item(2, 0), nullptr);
    // Row 0 holds the default player, who is in use, so the selection starts there.
    EXPECT_EQ(table.Grid()->currentRow(), 0);
    EXPECT_TRUE(table.CancelButton()->isEnabled());
}

TEST_F(PlayersDialogTest, ButtonsOutsideTheNameColumnGiveMessage18)
{
    TFormTableName table(store_, memory_, texts_, true, Recorder());
    table.Grid()->setCurrentCell(1, 3);
    table.DeleteSelected();
    table.RenameSelected();
    table.ChooseSelected();
    table.Grid()->setCurrentCell(0, 0);
    table.DeleteSelected();
    // Column 3 gives 18 for delete, rename and choose alike. Deleting row 0, the player in use,
    // gives 31.
    EXPECT_EQ(messages_, (std::vector<int>{18, 18, 18, 31}));
}

TEST_F(PlayersDialogTest, ChoosingAnotherPlayerAsksForHisPasswordAndSwitches)
{
    TFormTableName table(store_, memory_, texts_, true, Recorder());
    std::vector<PasswordMode> modes;
    // Runs a real password dialog in place of the table's own runner and returns its answer only
    // if it was accepted.
    table.SetPasswordRunner([&](PasswordMode mode, int slot) -> std::optional<PasswordAnswer> {
        modes.push_back(mode);
        TFormName dialog(store_, memory_, texts_, mode, slot, Recorder());
        EXPECT_TRUE(dialog.NameField()->isHidden());
        dialog.PasswordField()->setText(QStringLiteral("no"));
        dialog.Confirm();
        // A wrong password empties the field and reports no message, since messages_ ends up
        // holding only 19.
        EXPECT_TRUE(dialog.PasswordField()->text().isEmpty());
        dialog.PasswordField()->setText(QStringLiteral("pw"));
        dialog.Confirm();
        // An accepted dialog becomes the optional answer the table uses to switch players.
        return dialog.result() == QDialog::Accepted ? std::optional(dialog.Answer()) : std::nullopt;
    });
    table.Grid()->setCurrentCell(1, 0);
    table.ChooseSelected();
    EXPECT_EQ(modes, (std::vector<PasswordMode>{PasswordMode::ChoosePlayer}));
    EXPECT_EQ(messages_, (std::vector<int>{19}));
    EXPECT_EQ(memory_.settings.CurrentPlayer, 1);
    EXPECT_TRUE(table.NewDealNeeded());
    EXPECT_EQ(table.result(), QDialog::Accepted);
}

TEST_F(PlayersDialogTest, NewPlayerDialogShowsBothFieldsAndRefusesATakenName)
{
    TFormName dialog(store_, memory_, texts_, PasswordMode::NewPlayer, 0, Recorder());
    EXPECT_FALSE(dialog.NameField()->isHidden());
    EXPECT_FALSE(dialog.PasswordField()->isHidden());
    EXPECT_EQ(dialog.NameField()->maxLength(), 10);
    EXPECT_EQ(dialog.PasswordField()->maxLength(), 6);
    EXPECT_EQ(dialog.PasswordField()->echoMode(), QLineEdit::Password);
    dialog.NameField()->setText(QStringLiteral("Anna"));
    dialog.PasswordField()->setText(QStringLiteral("x"));
    // "Anna" is taken, so this confirm reports 32 and leaves the dialog open.
    dialog.Confirm();
    dialog.NameField()->setText(QStringLiteral("Борис"));
    dialog.Confirm();
    EXPECT_EQ(messages_, (std::vector<int>{32}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The new player takes slot 2, the one after Anna's.
    EXPECT_EQ(memory_.settings.CurrentPlayer, 2);
}

TEST_F(PlayersDialogTest, RenamingTheDefaultPlayerHidesThePassword)
{
    TFormName dialog(store_, memory_, texts_, PasswordMode::RenamePlayer, 0, Recorder());
    EXPECT_EQ(dialog.NameField()->text(), QStringLiteral("Player"));
    EXPECT_TRUE(dialog.PasswordField()->isHidden());
    dialog.NameField()->clear();
    dialog.Confirm();
    // An empty name is refused with message 14.
    EXPECT_EQ(messages_, (std::vector<int>{14}));
}

TEST_F(PlayersDialogTest, AtStartTheTableCannotBeCancelledWithoutAChoice)
{
    TFormTableName table(store_, memory_, texts_, false, Recorder());
    EXPECT_FALSE(table.CancelButton()->isEnabled());
    table.show();
    // reject() does not close the table when it was opened with false, but close() does, and
    // ClosedWithoutChoice reports it.
    table.reject();
    EXPECT_TRUE(table.isVisible());
    table.close();
    EXPECT_TRUE(table.ClosedWithoutChoice());
}

}  // namespace
}  // namespace karvolint
