// The life of a deal in the main window: dealing, playing the timelines the session answers,
// the table's pointer, the captions and panels, the result box's answer, restoring positions.

#include "app/shell/Mainunit.h"

#include "app/shell/Mainunit_shared.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include "app/dialogs/Aboutunit.h"
#include "app/dialogs/Dealnumberunit.h"
#include "app/dialogs/Endunit.h"
#include "app/dialogs/Pomoshnikunit.h"
#include "app/dialogs/SaveDialogs.h"
#include "app/dialogs/Tablenameunit.h"
#include "app/shell/hot_key.h"
#include "app/shell/mood_faces.h"
#include "app/shell/qt_translation.h"
#include "app/shell/themes.h"
#include "app/sound/player.h"
#include "app/table/button_move.h"
#include "app/table/panels.h"
#include "app/table/scene_painter.h"
#include "app/table/table_view.h"
#include "app/table/timeline_player.h"
#include "app/table/victory_animation.h"
#include "core/games/menu_tree.h"
#include "core/games/score_reset.h"
#include "core/persist/language.h"
#include "core/persist/players.h"
#include "core/persist/resume.h"
#include "core/persist/statistics.h"
#include "core/shell/assistant.h"
#include "core/shell/clock.h"
#include "core/shell/help.h"
#include "core/shell/product.h"
#include "core/shell/shell_texts.h"
#include "core/shell/title.h"
#include "core/table/captions.h"
#include "core/text/cp1251.h"

namespace karvolint {

using namespace mainunit;

void TFormMain::ShowMessageCue(int message, int prefix, int mode)
{
    if (mode == kMessageNextDealAtOnce) {
        QTimer::singleShot(0, this, [this] { FollowEndChoice(kEndNewGame); });
        return;
    }
    GameMessage content;
    content.message = message;
    if (prefix >= 0)
        content.prefix = T(prefix);
    content.resultMode = mode != kMessagePlain;
    content.notCounted = mode == kMessageResultNotCounted;
    content.score = ResultBoxScore(MakeStatusInput());
    content.netRole = netRole_;
    content.colorTheme = ColorThemeInUse(memory_.settings);
    content.windowCaption = windowTitle();
    // The chosen file is read into the table at once; the window takes it up once the box has
    // closed and the timeline that showed the box has ended.
    content.openGame = [this] {
        const std::optional<std::filesystem::path> file = ChooseGameToOpen(this, folders_.dataFolder);
        openedFromBox_ = file && LoadIntoTable(SnapshotSource::ChosenFile, *file);
        return openedFromBox_;
    };
    content.showHelp = [this] { FormsOpen(kTagHelp); };
    const int choice = ShowGameMessage(texts_, content, this);
    if (!content.resultMode)
        return;
    // The answer starts a new deal, a restart or an open; that must not happen inside the timeline
    // that is playing, so it waits for the player to return.
    QTimer::singleShot(0, this, [this, choice] { FollowEndChoice(choice); });
}

void TFormMain::FollowEndChoice(int choice)
{
    EndFollowUp follow = EndFollowUp::None;
    PlayTimeline(session_->AnswerResult(choice, follow));
    RefreshStatusBar();
    UpdateCaption();
    switch (choice) {
        case kEndPlayAgain:
            FinishPlayback();
            Restore(SnapshotSource::Restart);
            return;
        case kEndOpenGame:
            if (std::exchange(openedFromBox_, false)) {
                FinishPlayback();
                TakeUpRestoredGame(false);
            }
            return;
        case kEndQuit:
            close();
            return;
        default:
            break;
    }
    if (follow == EndFollowUp::NewDeal) {
        StartNewDeal();
    } else if (follow == EndFollowUp::CheatCheck) {
        PlayTimeline(session_->StartCheatCheck());
    }
}

void TFormMain::CountAbandoned()
{
    if (!state_.GameOnTable || !dealUnderWay_ || session_->DealOver() || dealEnd_->AnswerPending())
        return;
    if (!AbandonCounts(memory_.settings, state_.GameId))
        return;
    ReportStoreProblem(
        CountAbandonedDeal(store_, memory_, IqGameOf(state_.GameId, state_.GameVariant, memory_.settings)));
    RefreshStatusBar();
}

void TFormMain::PlaceMoveButton()
{
    // Bottom right of the table, clear of the user's row of cards.
    constexpr int kMargin = 10;
    buttonMove_->adjustSize();
    const QSize size(std::max(buttonMove_->sizeHint().width() + 16, 110),
                     buttonMove_->sizeHint().height() + 4);
    buttonMove_->resize(size);
    const double scale = table_->TableScale();
    const int userRowY = int(layout_.userRowY * scale);
    const int margin = int(kMargin * scale);
    int y = userRowY - size.height() - margin;
    if (y < 0 || layout_.userRowY == 0)
        y = table_->height() - size.height() - margin;
    buttonMove_->move(table_->width() - size.width() - margin, y);
    gamePanels_->Place(layout_, table_->size(), buttonMove_->isHidden() ? QRect() : buttonMove_->geometry(),
                       scale);
}

void TFormMain::RunDropDownItem(DropDownItem item)
{
    if (player_->Playing())
        return;
    PlayTimeline(session_->RunItem(item));
}

void TFormMain::PanelButtonPressed(int button)
{
    FinishPlayback();
    const std::vector<PanelItem> items = session_->PanelMenu(button);
    int chosen = kNoSlot;
    if (!items.empty()) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PopupMenuPoker"));
        for (std::size_t k = 0; k < items.size(); ++k) {
            QAction* action = menu.addAction(FromUtf8(items[k].caption));
            action->setObjectName(QStringLiteral("PM%1").arg(k + 1));
            action->setEnabled(items[k].enabled);
            action->setData(static_cast<int>(k));
        }
        QWidget* panel = gamePanels_->Panel(QStringLiteral("PanelPoker"));
        const QWidget* pressed =
            panel != nullptr ? panel->findChild<QWidget*>(QStringLiteral("ButtonPoker%1").arg(button + 1))
                             : nullptr;
        const QPoint at =
            pressed != nullptr ? pressed->mapToGlobal(QPoint(0, pressed->height())) : QCursor::pos();
        const QAction* picked = menu.exec(at);
        if (picked == nullptr)
            return;
        chosen = picked->data().toInt();
    }
    PlayTimeline(session_->PressPanelButton(button, chosen));
}

void TFormMain::PlayTimeline(Timeline timeline)
{
    // The session chose the table's factor with its last layout; the picture follows it.
    table_->SetTableScale(session_->TableScale());
    player_->Play(std::move(timeline));
}

void TFormMain::FinishPlayback()
{
    if (player_ && player_->Playing())
        player_->FastForward();
}

void TFormMain::ButtonMoveClick()
{
    if (player_->Playing()) {
        FinishPlayback();
        return;
    }
    PlayTimeline(session_->PressButton());
}

void TFormMain::TablePressed(int x, int y, bool rightButton, Qt::KeyboardModifiers modifiers)
{
    // The user takes the table back from the demonstration.
    StopDemo();
    // A click while the table plays only brings it to its end.
    if (player_->Playing()) {
        FinishPlayback();
        swallowRelease_ = true;
        return;
    }
    PointerEvent event;
    event.button = rightButton ? PointerButton::Right : PointerButton::Left;
    event.x = x;
    event.y = y;
    event.shift = modifiers & Qt::ShiftModifier;
    // A card or run lifted by the press comes with the timeline as a drag picture, which the
    // table moves with the pointer until the release.
    PlayTimeline(session_->PointerDown(event));
}

void TFormMain::ShowRaisedCard()
{
    // The user's hand is pile 0 of every game that has one.
    table_->SetRaisedCard(state_.KeySlot >= 0 ? 0 : kNoSlot, state_.KeySlot);
}

void TFormMain::TableMoved(int x, int y, bool)
{
    PointerEvent event;
    event.x = x;
    event.y = y;
    const Cursor cursor = session_->PointerMove(event);
    table_->setCursor(cursor == Cursor::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ShowRaisedCard();
}

void TFormMain::TableReleased(int x, int y, bool rightButton, Qt::KeyboardModifiers modifiers)
{
    if (std::exchange(swallowRelease_, false) || player_->Playing())
        return;
    PointerEvent event;
    event.button = rightButton ? PointerButton::Right : PointerButton::Left;
    event.x = x;
    event.y = y;
    event.shift = (modifiers & Qt::ShiftModifier) || keys_.shiftHeld;
    if (dealEnd_->CheatCheckRunning()) {
        // The deal is over and the whole deck lies in the user's hand: a click names the card he
        // believes the card sharper slipped in.
        session_->PointerMove(event);
        const int slot = state_.KeySlot;
        if (!rightButton && slot >= 0) {
            PlayTimeline(session_->CheatCheckPick(slot));
        }
        return;
    }
    const bool dragged = session_->Pointer().dragging;
    Timeline timeline = session_->PointerUp(event);
    // A dragged card that came back without a move is shown in its place again.
    if (dragged && timeline.empty())
        Redraw();
    PlayTimeline(std::move(timeline));
    // A drop may have changed what the status line counts (the moves of a patience).
    RefreshStatusBar();
}

void TFormMain::TableDoubleClicked(int x, int y)
{
    if (player_->Playing())
        return;
    PointerEvent event;
    event.x = x;
    event.y = y;
    PlayTimeline(session_->DoubleClick(event));
}

void TFormMain::ShowGamePanels()
{
    const int game = state_.GameOnTable ? state_.GameId : -1;
    const PanelVisibility panels = PanelsFor(game);
    buttonMove_->SetGame(game);
    buttonMove_->setVisible(panels.buttonMoveShown);
    buttonMove_->setEnabled(panels.buttonMoveEnabled);
    gamePanels_->Apply(game, panels);
    PlaceMoveButton();
}

void TFormMain::ApplyCaption(int status, int button)
{
    CaptionInputs inputs;
    inputs.ch = status;
    inputs.button = button;
    // The comment is written on the table, in the layout's pixels like everything on it.
    inputs.windowWidth = session_->TableWindow().width;
    inputs.windowHeight = session_->TableWindow().height;
    inputs.userRowY = layout_.userRowY;
    inputs.networkGame = netRole_ != -1;
    const std::string playerName = Cp1251ToUtf8(PlayerInUseName(memory_));
    inputs.playerName = playerName;
    // The comments that tell the computer's money or points end with them.
    inputs.computerPoints = state_.PlayerScore[1];
    const CaptionUpdate update = UpdateCaptions(state_, memory_.settings, texts_, inputs);
    if (!update.applies)
        return;
    session_->KeepCaption(update.statusCode, update.buttonCode);
    buttonMove_->ShowCaptions(update);
    gamePanels_->ShowCaptions(update);
    if (update.buttonChanged)
        PlaceMoveButton();
    if (update.commentPlace == CommentPlace::OffTable)
        table_->SetComment(QString(), 0, 0);
    else
        table_->SetComment(FromUtf8(update.comment), update.commentX, update.commentY);
}

void TFormMain::Redraw()
{
    SceneFlags flags;
    flags.netRole = netRole_;
    flags.windowShown = true;
    table_->ShowScene(RedrawTable(state_, layout_, memory_.settings, flags),
                      BackImageInUse(memory_.settings));
    RefreshAssistant();
}

bool TFormMain::AssistantOpen() const
{
    return assistant_ != nullptr && assistant_->isVisible();
}

void TFormMain::OpenAssistant()
{
    if (assistant_ == nullptr) {
        assistant_ = new TPomoshnikForm(texts_, table_->Art(), this);
        assistant_->OnClosed([this] {
            memory_.settings.PomoshnikVisible = 0;
            ReportStoreProblem(store_.WriteSetting(memory_, SettingId::PomoshnikVisible, 0));
        });
        assistant_->OnParameters([this] { OpenProperties(settings_page::kAssistant); });
    }
    // A deal played with help is not counted.
    state_.CleanGame = 0;
    memory_.settings.PomoshnikVisible = 1;
    ReportStoreProblem(store_.WriteSetting(memory_, SettingId::PomoshnikVisible, 1));
    assistant_->Retitle();
    assistant_->show();
    RefreshAssistant();
    assistant_->StandBesideMainWindow(memory_.settings);
}

void TFormMain::RefreshAssistant()
{
    if (!AssistantOpen())
        return;
    const QSize before = assistant_->size();
    assistant_->ShowView(ShowAssistant(state_, memory_.settings), memory_.settings,
                         memory_.settings.Background);
    // Another deck in use changes the window's size; it stands beside the main window again.
    if (assistant_->sizeHint() != before)
        assistant_->StandBesideMainWindow(memory_.settings);
}

void TFormMain::DealStoredGame()
{
    if (!memory_.settings.AvtoDistribution || !CanDeal(state_.GameId, state_.GameVariant))
        return;
    PutGameOnTable(state_.GameId, state_.GameVariant, MultiDealScoreReset(state_.GameId));
    StartNewDeal();
}

void TFormMain::PutGameOnTable(GameId gameId, GameVariant gameVariant, ScoreReset scoreReset)
{
    FinishPlayback();
    session_->ChooseGame(gameId, gameVariant, scoreReset);
    // Nothing of the game before stays: its panels, its button and its comment go with its cards.
    dealUnderWay_ = false;
    handsOpen_ = false;
    table_->SetComment(QString(), 0, 0);
    buttonMove_->hide();
    gamePanels_->Apply(-1, PanelVisibility{});
    UpdateCaption();
    // The checks follow the game now on the table at once, not only when a menu opens next.
    ApplyMenuDecision(DecideGameClick(MenuInputFor(menu::MMGame)));
}

void TFormMain::StartNewDeal(std::optional<std::int64_t> seed)
{
    StopDemo();
    FinishPlayback();
    // The deal left at the last close is given up for this one.
    DiscardExitSave(Places());
    NewDealInputs inputs;
    // A number the user asked for is dealt as it is; otherwise the option may look further.
    inputs.seed = seed ? *seed : WinnableSeed(QDateTime::currentSecsSinceEpoch());
    inputs.networkGame = netRole_ != -1;
    inputs.assistantOpen = AssistantOpen();
    handsOpen_ = false;
    TableSession::DealAnswer dealt = session_->Deal(inputs, CurrentLayoutInputs());
    if (!dealt.dealt)
        return;
    // The last deal's comment and button go until the new deal shows its own.
    table_->SetComment(QString(), 0, 0);
    buttonMove_->hide();
    gamePanels_->Apply(-1, PanelVisibility{});
    dealUnderWay_ = true;
    // The title names the new deal's number.
    UpdateCaption();
    for (DealCue cue : dealt.cues) {
        if (cue == DealCue::AllowTableShortcuts)
            keys_.shortcutsAllowed = true;
        else if (cue == DealCue::RefreshStatistics)
            RefreshStatusBar();
        // The card-tracking window comes with its own part of the program.
    }
    PlayTimeline(std::move(dealt.timeline));
}

WindowSize TFormMain::CurrentWindowSize() const
{
    WindowSize window;
    window.width = width();
    window.height = height();
    window.clientWidth = table_->width();
    window.clientHeight = table_->height();
    return window;
}

LayoutInputs TFormMain::CurrentLayoutInputs() const
{
    LayoutInputs inputs;
    inputs.window = CurrentWindowSize();
    inputs.netRole = netRole_;
    inputs.domino = dominoJitter_;
    return inputs;
}

void TFormMain::StartTable()
{
    if (!ResumeAtStart())
        DealStoredGame();
}

bool TFormMain::ResumeAtStart()
{
    if (!ResumesExitSave(memory_.settings, Places()))
        return false;
    const std::filesystem::path exitFile = AutoSaveFile(Places(), AutoSave::Exit);
    // A damaged file says so and leaves the table as it was; either way it has had its turn.
    const bool resumed = LoadIntoTable(SnapshotSource::ChosenFile, exitFile);
    if (resumed)
        TakeUpRestoredGame(false);
    DiscardExitSave(Places());
    return resumed;
}

void TFormMain::Restore(SnapshotSource source, const std::filesystem::path& file)
{
    if (LoadIntoTable(source, file))
        TakeUpRestoredGame(source == SnapshotSource::Restart);
}

bool TFormMain::LoadIntoTable(SnapshotSource source, const std::filesystem::path& file)
{
    LoadInputs inputs;
    inputs.netRole = netRole_;
    inputs.chosenFile = file;
    const LoadResult loaded = session_->Load(source, Places(), inputs);
    if (!loaded.ok && loaded.message != kNoSavedGameMessage)
        ShowSavedGameMessage(this, texts_, loaded.message);
    return loaded.ok;
}

void TFormMain::RedoMove()
{
    LoadInputs inputs;
    inputs.netRole = netRole_;
    const LoadResult loaded = session_->Redo(Places(), inputs);
    if (!loaded.ok) {
        if (loaded.message != kNoSavedGameMessage)
            ShowSavedGameMessage(this, texts_, loaded.message);
        return;
    }
    TakeUpRestoredGame(false);
}

void TFormMain::AskDealNumber()
{
    if (!session_->NumberedDeals())
        return;
    TFormDealNumber dialog(texts_, session_->DealNumberOnTable(), this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Number())
        return;
    DealByNumber(*dialog.Number());
}

void TFormMain::DealByNumber(DealNumber number)
{
    FinishPlayback();
    if (!session_->NumberedDeals() || netRole_ != -1)
        return;
    // The deal on the table is given up for the chosen one exactly as for a new deal.
    GiveUpDealForNew();
    StartNewDeal(static_cast<std::int64_t>(number));
    Redraw();
}

void TFormMain::TakeUpRestoredGame(bool replayOpening)
{
    if (!HasEngine(state_.GameId)) {
        // A saved game of a game that cannot be played at the table yet: plain Durak is dealt.
        const GameId replaced = state_.GameId;
        PutGameOnTable(kDurakSimple, 0, MultiDealScoreReset(kDurakSimple));
        StoreSetting(SettingId::LastGameId, kDurakSimple);
        StoreSetting(SettingId::LastGameVariant, 0);
        StartNewDeal();
        Redraw();
        ReplaceByDurak(replaced);
        return;
    }
    dealUnderWay_ = true;
    handsOpen_ = false;
    UpdateCaption();
    // The IQ and the counts belong to the game now on the table; a deal taken up brings no new deal
    // that would show them.
    RefreshStatusBar();
    ApplyMenuDecision(DecideGameClick(MenuInputFor(menu::MMGame)));
    PlayTimeline(session_->TakeUp(CurrentLayoutInputs(), replayOpening));
}

}  // namespace karvolint
