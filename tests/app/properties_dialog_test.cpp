// "Параметры" in the window: a change of the number of players and of the deck reaches the next
// deal, the face design repaints the table at once, "Отмена" puts back the choices that acted at
// once, only the pages shown are written, and the number fields take digits only from a paste.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/dialogs/Pomoshnikunit.h"
#include "app/dialogs/Propertieunit.h"
#include "app/shell/Mainunit.h"
#include "app/table/table_view.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/persist/store.h"
#include "core/shell/settings_pages.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

// Turns a setting into the index the dialog uses to address its control, falling back to 0 when
// OptionOf has none for that setting.
int Option(SettingId id)
{
    return OptionOf(id).value_or(0);
}

class PropertiesDialogTest : public ::testing::Test {
protected:
    // Every test builds its window after this, so each window starts from these stored values:
    // language 1, the first run done and animation off.
    PropertiesDialogTest()
    {
        folders.Preset({{SettingId::Language, 1}, {SettingId::FirstRunDone, 1}, {SettingId::Animation, 0}});
    }

    // Opens the dialog from its menu item, as the user would. EXPECT is used because gtest's
    // ASSERT macros need a void function, so on failure the test goes on and gets nullptr back.
    TPropertiesForm* Open(TFormMain& window)
    {
        window.MenuItem(menu::MProperties)->trigger();
        TPropertiesForm* dialog = window.Properties();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    testing::WindowFolders folders;
};

int CardsDealt(const GameState& state)
{
    // Counts every present slot over all kPiles piles, so a full deal of a 36-card deck gives 36
    // whatever the split between hands, stock and table.
    int cards = 0;
    for (int pile = 0; pile < kPiles; ++pile)
        for (int slot = 0; slot < kSlots; ++slot)
            cards += PileSlot(state, pile, slot).present ? 1 : 0;
    return cards;
}

TEST_F(PropertiesDialogTest, DurakPlayersAndDeckSizeChosenInTheDialogAreInTheNextDeal)
{
    TFormMain window(folders.folders);
    window.MenuItem(menu::MMSimple_s)->trigger();
    // The count below comes after FastForward, so it sees the deal as FastForward leaves it.
    window.Player().FastForward();
    ASSERT_EQ(window.State().ExtraPlayers, 0);
    ASSERT_EQ(CardsDealt(window.State()), 36);

    TPropertiesForm* dialog = Open(window);
    dialog->ShowPage(settings_page::kDurak);
    // Both choices go through the option index, not the SettingId, and only take effect when OK is
    // pressed.
    dialog->ChooseValue(Option(SettingId::ExtraPlayers), 2);
    dialog->ChooseValue(Option(SettingId::DeckSize), 52);
    dialog->PressOk();
    window.Player().FastForward();
    EXPECT_EQ(window.Properties(), nullptr);

    // The number of players changed: a new deal with three players and 52 cards is on the table.
    EXPECT_EQ(window.State().ExtraPlayers, 2);
    EXPECT_EQ(CardsDealt(window.State()), 52);
    const Settings stored = folders.Stored();
    EXPECT_EQ(stored.ExtraPlayers, 2);
    EXPECT_EQ(stored.DeckSize, 52);
    EXPECT_EQ(stored.PropertiesPage, NodeOfPage(settings_page::kDurak)) << "the page is remembered";
    // A second new deal shows that the choice holds for later deals, not only for the deal OK
    // started.
    window.MNewGameClick();
    window.Player().FastForward();
    EXPECT_EQ(window.State().ExtraPlayers, 2);
    EXPECT_EQ(CardsDealt(window.State()), 52);
}

std::vector<int> UserHand(const GameState& state)
{
    // Reads pile 0 in slot order up to PileCount[0]; the order matters because the test compares
    // it with the hand reversed.
    std::vector<int> codes;
    for (int slot = 0; slot < state.PileCount[0]; ++slot)
        codes.push_back(CardCode(PileSlot(state, 0, slot)));
    return codes;
}

TEST_F(PropertiesDialogTest, AnotherFaceDesignAndSortOrderRepaintTheTableAtOnce)
{
    TFormMain window(folders.folders);
    window.MenuItem(menu::MMSimple_s)->trigger();
    window.Player().FastForward();
    // Counts face-up card draw ops in the current scene whose image falls in the block of kSlots
    // images for that design, as image divided by kSlots.
    const auto facesOfDesign = [&](int design) {
        int faces = 0;
        for (const DrawOp& op : window.Table().CurrentScene().ops)
            if (op.kind == DrawKind::Card && op.faceUp)
                faces += op.image / kSlots == design ? 1 : 0;
        return faces;
    };
    ASSERT_GT(facesOfDesign(1), 0);

    std::vector<int> hand = UserHand(window.State());

    TPropertiesForm* dialog = Open(window);
    dialog->ShowPage(settings_page::kCards);
    dialog->ChooseValue(Option(SettingId::DeckStyle), 3);
    dialog->ChooseValue(Option(SettingId::TrumpLeftOrRight), 1);
    // Apply acts at once but leaves the dialog open, so the table is checked while the dialog is
    // still up.
    dialog->PressApply();
    EXPECT_GT(facesOfDesign(3), 0);
    EXPECT_EQ(facesOfDesign(1), 0);
    // Sort order 1 puts the higher cards on the other side, so the same cards are expected in
    // reverse slot order.
    std::reverse(hand.begin(), hand.end());
    EXPECT_EQ(UserHand(window.State()), hand) << "the higher cards stand on the other side";
    // Once nothing is pending, Apply is disabled again.
    EXPECT_FALSE(dialog->ApplyButton()->isEnabled());
    dialog->PressCancel();
    EXPECT_EQ(window.CurrentSettings().DeckStyle, 3) << "what was applied stays";
}

TEST_F(PropertiesDialogTest, CancelPutsBackThePicturesAndColoursChosenWhileItWasOpen)
{
    TFormMain window(folders.folders);
    // Snapshot taken before the dialog opens; Cancel must bring memory and file back to it.
    const Settings before = window.CurrentSettings();
    TPropertiesForm* dialog = Open(window);
    dialog->ShowPage(settings_page::kBackground);
    dialog->ChooseValue(Option(SettingId::Background), 5);
    dialog->ShowPage(settings_page::kBack);
    dialog->ChooseValue(Option(SettingId::BackImage), 380);
    dialog->ShowPage(settings_page::kAssistant);
    dialog->ChooseValue(Option(SettingId::ColorTrump), 6);
    // The pictures act at once, in memory and in the file.
    EXPECT_EQ(window.CurrentSettings().Background, 5);
    EXPECT_EQ(window.CurrentSettings().ColorTrump, 6);
    // The back image is checked in the file, and the other two in memory, to show both are written
    // before OK or Cancel.
    EXPECT_EQ(folders.Stored().BackImage, 380);

    // Cancel must undo both the in-memory settings and what was already stored.
    dialog->PressCancel();
    EXPECT_EQ(window.Properties(), nullptr);
    EXPECT_EQ(window.CurrentSettings().Background, before.Background);
    EXPECT_EQ(window.CurrentSettings().BackImage, before.BackImage);
    EXPECT_EQ(window.CurrentSettings().ColorTrump, before.ColorTrump);
    const Settings stored = folders.Stored();
    EXPECT_EQ(stored.Background, before.Background);
    EXPECT_EQ(stored.BackImage, before.BackImage);
    EXPECT_EQ(stored.ColorTrump, before.ColorTrump);
}

TEST_F(PropertiesDialogTest, OnlyThePagesShownAreWrittenUnlessAllDefaultsAreTicked)
{
    TFormMain window(folders.folders);
    TPropertiesForm* dialog = Open(window);
    // By default the dialog shows the cards page and not the Thousand page, which decides what OK
    // writes.
    EXPECT_TRUE(dialog->PageShown(settings_page::kCards));
    EXPECT_FALSE(dialog->PageShown(settings_page::kThousand));
    // Behind the dialog's back the file changes on a page it never showed, and on the one it shows.
    {
        SettingsStore store(folders.folders.dataFolder);
        StoreMemory memory;
        ASSERT_TRUE(LoadAtStart(store, memory).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::ThousandLevel, 0).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, SettingId::ShufflePasses, 77).Ok());
    }
    dialog->PressOk();
    Settings stored = folders.Stored();
    EXPECT_EQ(stored.ThousandLevel, 0) << "page not shown, not written";
    // The dialog holds the value it read when it opened, so OK writes 600 back over the 77 written
    // from outside.
    EXPECT_EQ(stored.ShufflePasses, 600) << "the shown page writes what it shows";

    dialog = Open(window);
    // With all page defaults ticked, every page is written at its default, shown or not, so
    // ThousandLevel becomes 2.
    dialog->AllPageDefaults()->setChecked(true);
    EXPECT_EQ(dialog->Value(Option(SettingId::ColorTheme)), 0);
    dialog->PressOk();
    stored = folders.Stored();
    EXPECT_EQ(stored.ThousandLevel, 2) << "every page at its page default";
    EXPECT_EQ(stored.ColorTheme, 0);
    EXPECT_EQ(stored.ThousandPenalties3, false);
}

TEST_F(PropertiesDialogTest, APasteIntoANumberFieldTakesItsDigitsAndLeavesTheClipboard)
{
    TFormMain window(folders.folders);
    TPropertiesForm* dialog = Open(window);
    dialog->ShowPage(settings_page::kPoker);
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("PokerNachSumma"));
    ASSERT_NE(field, nullptr);
    // The clipboard text mixes digits with spaces and a suffix; only its digits should reach the
    // field.
    QApplication::clipboard()->setText(QStringLiteral("2 500 руб."));
    field->selectAll();
    // A Ctrl+V key press goes straight to the field, so the field's own paste handling runs.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(field, &paste);
    EXPECT_EQ(field->text(), QStringLiteral("2500"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2 500 руб."));
    // The dialog reads the pasted number back through the option, not only as text.
    EXPECT_EQ(dialog->Value(Option(SettingId::PokerNachSumma)), 2500);
    // Past the largest starting money the field shows the largest.
    field->setText(QStringLiteral("30000"));
    EXPECT_EQ(field->text(), QStringLiteral("16383"));
    dialog->PressOk();
    EXPECT_EQ(folders.Stored().PokerNachSumma, 16383);
}

TEST_F(PropertiesDialogTest, OpensOnTheRememberedNodeKeptWithinTheTreeAndOnTheAssistantsPage)
{
    // The stored node 22 opens page 20 with node 21 selected, and Cancel then stores 21.
    folders.Preset({{SettingId::PropertiesPage, 22}});
    TFormMain window(folders.folders);
    TPropertiesForm* dialog = Open(window);
    EXPECT_EQ(dialog->OpenPage(), 20);
    EXPECT_EQ(dialog->Tree()->currentItem()->data(0, Qt::UserRole).toInt(), 21);
    dialog->PressCancel();
    EXPECT_EQ(folders.Stored().PropertiesPage, 21);

    // Opening the dialog from the assistant's Parameters item lands on the assistant page and
    // disables the assistant until the dialog is closed.
    window.MenuItem(menu::MPomoshnik)->trigger();
    ASSERT_NE(window.Assistant(), nullptr);
    window.Assistant()->ParametersItem()->trigger();
    ASSERT_NE(window.Properties(), nullptr);
    EXPECT_EQ(window.Properties()->OpenPage(), settings_page::kAssistant);
    EXPECT_FALSE(window.Assistant()->isEnabled()) << "the assistant waits for the dialog";
    window.Properties()->PressCancel();
    EXPECT_TRUE(window.Assistant()->isEnabled());
}

}  // namespace
}  // namespace karvolint
