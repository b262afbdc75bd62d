// Covering by dragging, in the window: the user, attacked with two cards, drags a card of his hand
// with the mouse onto the attacking card he means. A card that may cover it does so; one that may
// not goes back, the table stays as it was and the status line says why.

#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/Mainunit.h"
#include "app/table/table_view.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/games/durak/flow.h"
#include "core/games/durak/pile_roles.h"
#include "core/persist/language.h"
#include "core/persist/language_texts.h"
#include "core/persist/resume.h"
#include "core/persist/saved_game_file.h"
#include "core/persist/snapshot.h"
#include "core/persist/store.h"
#include "tests/app/window_folders.h"
#include "tests/core/durak_position.h"

namespace karvolint {
namespace {

using durak::AttackRow;
using durak::CoverRow;
using durak::HandPile;
using durak::testing::DurakPosition;
using durak::testing::PileNames;

constexpr int kUser = 0;
constexpr int kComputer = 1;

class DragCoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders_.Preset({{SettingId::Language, kLanguageRussian}, {SettingId::FirstRunDone, 1}});
        LeaveAttackedWithTwoCards();
        window_ = std::make_unique<TFormMain>(folders_.folders);
        window_->resize(800, 600);
        window_->show();
        window_->StartTable();
        window_->Player().FastForward();
        ASSERT_EQ(PileNames(window_->State(), AttackRow), "8C 8S");
    }

    // The exit save holds the user's defence against 8C and 8S, hearts trumps: a real deal of plain
    // Durak with its piles laid anew, taken up at the next start as any deal left at close.
    void LeaveAttackedWithTwoCards()
    {
        GameState dealt;
        {
            TFormMain window(folders_.folders);
            window.MenuItem(menu::MMThrowUp_s)->trigger();
            window.Player().FastForward();
            dealt = window.State();
            window.close();
        }
        DurakPosition position(dealt);
        for (int pile = 0; pile < kPiles; ++pile)
            position.Pile(pile, "");
        position.Hand(kUser, "9S 10C 6H").Hand(kComputer, "6C 7D JD QD").Attack("8C 8S").TalonCards("AH");
        position.Trump(kSuitHearts).Turn(kComputer, kUser);

        SettingsStore store(folders_.folders.dataFolder);
        StoreMemory memory;
        ASSERT_TRUE(LoadAtStart(store, memory).Ok());
        const std::filesystem::path exitFile = AutoSaveFile(SavedGamePlaces{store, memory}, AutoSave::Exit);
        ASSERT_FALSE(WriteSavedGameFile(exitFile, WriteSnapshot(position.State())).has_value());
    }

    // Where a card of the scene on show is, in the table widget's pixels: a little inside its
    // left edge, which no later card of an overlapping row covers.
    QPoint OnTable(int pile, const char* name) const
    {
        const GameState& state = window_->State();
        const Scene& scene = window_->Table().CurrentScene();
        for (const DrawOp& op : scene.ops) {
            if (op.kind == DrawKind::Card && op.pile == pile && op.slot >= 0 &&
                CardName(PileSlot(state, pile, op.slot)) == name) {
                const double scale = window_->Table().TableScale();
                return QPoint(int((op.x + 8) * scale), int((op.y + kCardHeight / 2) * scale));
            }
        }
        ADD_FAILURE() << name << " is not shown in pile " << pile;
        return {};
    }

    // The mouse drags the user's card onto the attacking card, in several steps as a hand does.
    void Drag(const char* card, const char* onto)
    {
        TableView& table = window_->Table();
        const QPoint from = OnTable(HandPile(kUser), card);
        const QPoint to = OnTable(AttackRow, onto) + QPoint(20, 0);
        QTest::mousePress(&table, Qt::LeftButton, Qt::NoModifier, from);
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i)
            QTest::mouseMove(&table, from + (to - from) * i / kSteps);
        QTest::mouseRelease(&table, Qt::LeftButton, Qt::NoModifier, to);
        window_->Player().FastForward();
    }

    std::string Row(int pile) const { return PileNames(window_->State(), pile); }

    // Whether the two mood faces of the status bar are in view.
    bool FacesShown() const
    {
        bool shown = true;
        for (const char* name : {"MoodFace0", "MoodFace1"}) {
            const auto* face = window_->statusBar()->findChild<QLabel*>(QString::fromLatin1(name));
            EXPECT_NE(face, nullptr) << name;
            shown = shown && face && face->isVisible();
        }
        return shown;
    }

    testing::WindowFolders folders_;
    std::unique_ptr<TFormMain> window_;
};

TEST_F(DragCoverTest, ARefusedDropChangesNothingAndSaysWhyThenTheCardCoversTheOneItWasDroppedOn)
{
    ASSERT_TRUE(FacesShown());
    // 9S does not beat 8C, the first card.
    Drag("9S", "8C");
    EXPECT_EQ(Row(AttackRow), "8C 8S");
    EXPECT_EQ(Row(CoverRow), "");
    EXPECT_EQ(Row(HandPile(kUser)), "9S 10C 6H");
    const LanguageTexts texts = LoadLanguage(folders_.folders.programFolder, kLanguageRussian);
    EXPECT_EQ(window_->statusBar()->currentMessage(),
              QString::fromStdString(Text(texts, durak::kTextDoesNotBeat)));
    // The note stands alone in the status line: the faces go with the panels, and come back after.
    EXPECT_FALSE(FacesShown());
    window_->statusBar()->clearMessage();
    EXPECT_TRUE(FacesShown());

    // It beats 8S, the second: that one is covered, and comes first as the covered cards do.
    Drag("9S", "8S");
    EXPECT_EQ(Row(AttackRow), "8S 8C");
    EXPECT_EQ(Row(CoverRow), "9S");
    EXPECT_EQ(Row(HandPile(kUser)).find("9S"), std::string::npos);
}

}  // namespace
}  // namespace karvolint
