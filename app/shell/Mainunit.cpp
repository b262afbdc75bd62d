#include "app/shell/Mainunit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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
#include "app/dialogs/Endunit.h"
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
#include "core/persist/statistics.h"
#include "core/shell/clock.h"
#include "core/shell/help.h"
#include "core/shell/product.h"
#include "core/shell/shell_texts.h"
#include "core/shell/title.h"
#include "core/table/captions.h"
#include "core/text/cp1251.h"

namespace karvolint {

namespace {

// The window as designed: the size it opens at when its size is not remembered, and the smallest
// size the table can be laid out in.
constexpr int kDefaultWidth = 635;
constexpr int kDefaultHeight = 475;
constexpr int kMinimumWidth = 632;
constexpr int kMinimumHeight = 471;
constexpr int kTurnPlayerNobody = 6;

// The Minimize setting: what Escape does with the window, and how a second copy brings it back.
constexpr int kMinimizeToTaskBar = 1;
constexpr int kMinimizeToTray = 2;
constexpr int kMinimizeInvisible = 3;

// The tags of the dialog commands that the window opens itself.
constexpr int kTagPlayers = 1;
constexpr int kTagAbout = 4;
constexpr int kTagLibrary = 6;
constexpr int kTagHelp = 7;

constexpr const char* kLibraryFile = "library.chm";

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The time of day as a fraction of a day, the form in which the game state keeps it.
double TimeOfDay()
{
    const QTime now = QTime::currentTime();
    return now.msecsSinceStartOfDay() / (24.0 * 60 * 60 * 1000);
}

// Only the checked items are checkable, so that the others show no empty check box beside them, as
// in a plain menu.
void SetMenuCheck(QAction* action, bool checked)
{
    action->setCheckable(checked);
    action->setChecked(checked);
}

}  // namespace

TFormMain::TFormMain(StartFolders folders, QWidget* parent)
    : QMainWindow(parent), folders_(std::move(folders)), store_(folders_.dataFolder)
{
    FormCreate();
}

TFormMain::~TFormMain() = default;

QAction* TFormMain::MenuItem(int index) const
{
    return index >= 0 && index < kMenuItemCount ? menuItems_[static_cast<std::size_t>(index)] : nullptr;
}

QString TFormMain::T(int n) const
{
    return FromUtf8(Text(texts_, n));
}

void TFormMain::FormCreate()
{
    setObjectName(QStringLiteral("TFormMain"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    table_ = new TableView(QString::fromStdString((folders_.dataFolder / "cache").string()), this);
    setCentralWidget(table_);
    statusBar()->setSizeGripEnabled(true);
    BuildStatusBar();
    buttonMove_ = new ButtonMove(table_);
    buttonMove_->setFocusPolicy(Qt::NoFocus);
    // The table writes in a large italic; the button keeps the interface's own font.
    buttonMove_->setFont(QApplication::font());
    buttonMove_->hide();
    connect(buttonMove_, &QPushButton::clicked, this, &TFormMain::ButtonMoveClick);
    connect(buttonMove_, &ButtonMove::ChooseRequested, this,
            [this] { RunDropDownItem(DropDownItem::Choose); });
    connect(buttonMove_, &ButtonMove::ChangeRequested, this,
            [this] { RunDropDownItem(DropDownItem::Change); });
    gamePanels_ = new GamePanels(table_);
    connect(table_, &TableView::PointerPressed, this, &TFormMain::TablePressed);
    connect(table_, &TableView::PointerMoved, this, &TFormMain::TableMoved);
    connect(table_, &TableView::PointerReleased, this, &TFormMain::TableReleased);
    connect(table_, &TableView::PointerDoubleClicked, this, &TFormMain::TableDoubleClicked);

    sound_ = new SoundPlayer(QString::fromStdString((folders_.programFolder / "Voices").string()),
                             SoundOutput::Device, this);
    soundRng_.Seed(QDateTime::currentSecsSinceEpoch());
    session_ = std::make_unique<TableSession>(state_, memory_.settings, layout_, rng_);
    session_->SetPainter([this](const GameState& state, Scene& scene) {
        SceneFlags flags;
        flags.netRole = netRole_;
        flags.windowShown = true;
        flags.handsOpen = handsOpen_;
        RedrawTable(state, layout_, memory_.settings, flags, scene);
    });
    session_->SetBeforeUserMove(UndoHook(state_, Places()));
    TimelinePlayer::Handlers handlers;
    handlers.sound = [this](int effect, int phrase) {
        return sound_->PlayEffect(memory_.settings, texts_, soundRng_, effect, phrase);
    };
    handlers.caption = [this](int status, int button) { ApplyCaption(status, button); };
    handlers.showPanels = [this] { ShowGamePanels(); };
    handlers.message = [this](int message, int prefix, int mode) { ShowMessageCue(message, prefix, mode); };
    handlers.dealOver = [this] { RefreshStatusBar(); };
    handlers.backImage = [this] { return BackImageInUse(memory_.settings); };
    victory_ = new VictoryAnimation(table_);
    handlers.victory = [this] {
        state_.VictoryAnimation = true;
        victory_->Start(memory_.settings.DeckStyle, QDateTime::currentSecsSinceEpoch());
    };
    handlers.stopVictory = [this] { victory_->Stop(); };
    player_ = new TimelinePlayer(table_, std::move(handlers), this);
    buttonMove_->SetPermissions(
        [this] { return !player_->Playing() && session_->ItemEnabled(DropDownItem::Choose); },
        [this] { return !player_->Playing() && session_->ItemEnabled(DropDownItem::Change); });
    connect(victory_, &VictoryAnimation::finished, this, [this] {
        state_.VictoryAnimation = false;
        player_->VictoryEnded();
    });
    // Undo, restart and save become possible as the game goes on; their short cuts work only while
    // their items are enabled, so the items follow every step rather than only the menu's opening.
    connect(player_, &TimelinePlayer::Finished, this,
            [this] { ApplyMenuDecision(DecideGameClick(MenuInputFor(menu::MMGame))); });
    BuildMenu();
    auto* languageKey = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(languageKey, &QShortcut::activated, this, &TFormMain::SwitchLanguageByKey);

    LoadStore();
    // The first start takes the interface language from the system; later starts keep the choice.
    ReportStoreProblem(StoreFirstRunLanguage(
        store_, memory_, QLocale::languageToString(QLocale::system().language()).toStdString()));
    texts_ = LoadLanguage(folders_.programFolder, LanguageInUse(memory_.settings));
    TextsLoaded();
    ApplyGeometry();

    // Nothing is dealt yet: the game chosen last stays remembered until it is dealt again.
    state_.GameId = memory_.settings.LastGameId;
    state_.GameVariant = memory_.settings.LastGameVariant;
    state_.ExtraPlayers = memory_.settings.ExtraPlayers;
    state_.TurnPlayer = kTurnPlayerNobody;
    state_.DealNumber = 1;
    ApplyScoreReset(state_, MultiDealScoreReset(state_.GameId), memory_.settings);
    state_.GameStartTime = TimeOfDay();

    table_->setFont(TableTextFont());

    UpdateCaption();
    RefreshMenuCaptions();
    ReportStoreProblem(UpgradeSettings(store_, memory_));
    dominoJitter_ = RollDominoJitter(rng_);

    dealEnd_ = std::make_unique<DealEnd>(store_, memory_);
    dealEnd_->netRole = netRole_;
    dealEnd_->openHands = [this] { handsOpen_ = true; };
    session_->SetDealEndTest(dealEnd_->Hook());
    Redraw();
    RefreshStatusBar();

    timer1_ = new QTimer(this);
    timer1_->setInterval(500);
    connect(timer1_, &QTimer::timeout, this, &TFormMain::Timer1Timer);
    timer1_->start();
    Timer1Timer();
    // The window sees every key before the control that has the focus, as the table's keys
    // must work whatever was clicked last.
    qApp->installEventFilter(this);
}

void TFormMain::BuildStatusBar()
{
    constexpr std::array<int, 4> kPanelWidths = {264, 46, 254, 61};
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        auto* panel = new QLabel(statusBar());
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFixedWidth(kPanelWidths[i]);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i == 2 || i == 3)
            panel->setAlignment(Qt::AlignCenter);
        // The counts panel keeps room at both ends for the mood faces.
        if (i == 2)
            panel->setContentsMargins(18, 0, 18, 0);
        if (i == 0) {
            panel->setMinimumWidth(0);
            panel->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        statusBar()->addWidget(panel, i == 0 ? 1 : 0);
        statusPanels_[i] = panel;
    }
    for (QLabel*& face : faceLabels_) {
        face = new QLabel(statusBar());
        face->setFixedSize(16, 16);
        face->hide();
    }
}

QLabel* TFormMain::StatusPanel(int index) const
{
    return index >= 0 && index < static_cast<int>(statusPanels_.size())
               ? statusPanels_[static_cast<std::size_t>(index)]
               : nullptr;
}

void TFormMain::Timer1Timer()
{
    StatusPanel(3)->setText(FromUtf8(ElapsedClockText(state_.GameStartTime, TimeOfDay())));
    const bool faces = statusLine_.facesShown && state_.GameOnTable;
    for (QLabel* face : faceLabels_)
        face->setVisible(faces);
    if (!faces)
        return;
    const std::array<int, 2> shown = FacesAtTick(statusLine_, memory_.settings.Smailik, faceRng_);
    // The faces stand where the statistics text leaves room for them inside the counts panel.
    const int panelStart = statusLine_.widths[0] + statusLine_.widths[1];
    for (std::size_t i = 0; i < faceLabels_.size(); ++i) {
        faceLabels_[i]->move(StatusPanel(2)->x() + statusLine_.faceX[i] - panelStart,
                             StatusPanel(2)->y() + 1);
        faceLabels_[i]->raise();
        faceLabels_[i]->setPixmap(MoodFace(shown[i], devicePixelRatioF()));
    }
}

StatusInput TFormMain::MakeStatusInput() const
{
    StatusInput input;
    input.settings = &memory_.settings;
    input.statistics = &memory_.statistics;
    input.texts = &texts_;
    const PlayerSlot& player = memory_.players[static_cast<std::size_t>(RecordInUse(memory_.settings))];
    input.iq = player.iq;
    input.gameOnTable = state_.GameOnTable;
    input.gameId = state_.GameId;
    input.gameVariant = state_.GameVariant;
    input.extraPlayers = state_.ExtraPlayers;
    input.userScore = state_.PlayerScore[0];
    input.computerScore = state_.PlayerScore[1];
    input.windowWidth = width();
    return input;
}

void TFormMain::RefreshStatusBar()
{
    const StatusLine line = RefreshStatusLine(MakeStatusInput());
    if (line.resetStatistics)
        ReportStoreProblem(store_.ResetStatistics(memory_));
    for (int i = 0; i < 3; ++i) {
        QLabel* panel = StatusPanel(i);
        panel->setText(FromUtf8(line.texts[static_cast<std::size_t>(i)]));
        // The first panel takes what the others leave, so the status bar never widens the window.
        if (i > 0 && line.widths[static_cast<std::size_t>(i)] > 0)
            panel->setFixedWidth(line.widths[static_cast<std::size_t>(i)]);
    }
    statusBar()->setVisible(memory_.settings.StatusBar);
    statusLine_ = line;
    Timer1Timer();
}

void TFormMain::ShowMessageCue(int message, int prefix, int mode)
{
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
    PlayTimeline(session_->Run(
        [&](GameState& state, Stage& stage) { follow = dealEnd_->Answer(state, stage, choice); }));
    RefreshStatusBar();
    UpdateCaption();
    switch (choice) {
        case kEndPlayAgain:
            FinishPlayback();
            state_.GameOnTable = true;
            Restore(SnapshotSource::Restart);
            return;
        case kEndOpenGame:
            if (std::exchange(openedFromBox_, false)) {
                FinishPlayback();
                TakeUpRestoredGame();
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
        PlayTimeline(session_->Run(
            [this](GameState& state, Stage& stage) { dealEnd_->StartCheatCheck(state, stage); }));
    }
}

void TFormMain::ChoosePlayerAtStart()
{
    if (!StartupChoiceNeeded(memory_.settings))
        return;
    ShowPlayers(false);
}

void TFormMain::ShowPlayers(bool confirmed)
{
    TFormTableName players(
        store_, memory_, texts_, confirmed,
        [this](int message) {
            QMessageBox::information(this, QString::fromUtf8(kProductName), T(MessageText(message)));
        },
        this);
    players.exec();
    if (players.ClosedWithoutChoice())
        ReportStoreProblem(ChooseDefaultPlayerAtStart(store_, memory_));
    if (players.PlayersChanged() || players.ClosedWithoutChoice()) {
        texts_ = LoadLanguage(folders_.programFolder, LanguageInUse(memory_.settings));
        TextsLoaded();
        RefreshMenuCaptions();
        ApplyGeometry();
    }
    UpdateCaption();
    RefreshStatusBar();
    if (players.NewDealNeeded() || players.ClosedWithoutChoice()) {
        if (state_.GameOnTable && CanDeal(state_.GameId, state_.GameVariant))
            StartNewDeal();
    }
}

void TFormMain::ShowAbout()
{
    const int language = LanguageInUse(memory_.settings);
    const QString help =
        QString::fromStdString(HelpTarget(folders_.programFolder, language, help_topic::kIndex).string());
    TFormAbout about(texts_, language, ColorThemeInUse(memory_.settings), QUrl::fromLocalFile(help), this);
    about.exec();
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
    int y = layout_.userRowY - size.height() - kMargin;
    if (y < 0 || layout_.userRowY == 0)
        y = table_->height() - size.height() - kMargin;
    buttonMove_->move(table_->width() - size.width() - kMargin, y);
    gamePanels_->Place(layout_, table_->size(), buttonMove_->isHidden() ? QRect() : buttonMove_->geometry());
}

void TFormMain::TextsLoaded()
{
    UseQtTranslation(LanguageInUse(memory_.settings));
    gamePanels_->SetTexts(texts_);
    gamePanels_->SetPlayerName(FromUtf8(Cp1251ToUtf8(PlayerInUseName(memory_))));
}

void TFormMain::RunDropDownItem(DropDownItem item)
{
    if (player_->Playing())
        return;
    PlayTimeline(session_->RunItem(item));
}

void TFormMain::HideByEscape()
{
    const int mode = std::clamp<int>(memory_.settings.Minimize, 0, kMinimizeInvisible);
    // Without a notification area a hidden window could not be brought back from it: the window
    // goes to the task bar instead.
    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    if (mode == kMinimizeToTaskBar || (mode == kMinimizeToTray && !trayAvailable)) {
        showMinimized();
        return;
    }
    if (mode == kMinimizeToTray) {
        ShowTrayIcon();
        hide();
        return;
    }
    if (mode == kMinimizeInvisible) {
        if (!hotKey_) {
            hotKey_ = new GlobalHotKey(this);
            connect(hotKey_, &GlobalHotKey::Activated, this, [this] { RestoreRequest(kMinimizeInvisible); });
        }
        if (hotKey_->Register(memory_.settings.HotKey)) {
            hide();
        } else if (trayAvailable) {
            // The combination cannot be had: the tray icon brings the window back instead.
            ShowTrayIcon();
            hide();
        } else {
            showMinimized();
        }
    }
}

void TFormMain::ShowTrayIcon()
{
    if (!trayIcon_) {
        trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
        trayIcon_->setToolTip(QString::fromUtf8(kProductName));
        connect(trayIcon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason) { RestoreRequest(kMinimizeToTray); });
    }
    trayIcon_->show();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || QApplication::activeWindow() != this ||
        QApplication::activeModalWidget())
        return QMainWindow::eventFilter(watched, event);
    if (HandleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TFormMain::HandleKey(const QKeyEvent& key)
{
    // Escape first ends what the table is playing; only a table at rest hides the window.
    if (key.key() == Qt::Key_Escape && player_->Playing()) {
        FinishPlayback();
        return true;
    }
    TableKey tableKey = TableKey::Other;
    switch (key.key()) {
        case Qt::Key_Escape:
            tableKey = TableKey::Escape;
            break;
        case Qt::Key_F8:
            tableKey = TableKey::F8;
            break;
        case Qt::Key_F11:
            tableKey = TableKey::F11;
            break;
        case Qt::Key_F12:
            tableKey = TableKey::F12;
            break;
        case Qt::Key_Minus:
            tableKey = TableKey::Minus;
            break;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            tableKey = TableKey::Equals;
            break;
        case Qt::Key_Left:
            tableKey = TableKey::Left;
            break;
        case Qt::Key_Right:
            tableKey = TableKey::Right;
            break;
        case Qt::Key_Up:
            tableKey = TableKey::Up;
            break;
        case Qt::Key_Down:
            tableKey = TableKey::Down;
            break;
        case Qt::Key_Space:
            tableKey = TableKey::Space;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            tableKey = TableKey::Enter;
            break;
        case Qt::Key_Shift:
            tableKey = TableKey::Shift;
            break;
        case Qt::Key_Control:
            tableKey = TableKey::Ctrl;
            break;
        default:
            return false;
    }
    // Keys typed with Ctrl or Alt are the menu's short cuts.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && tableKey != TableKey::Ctrl)
        return false;
    keys_.shortcutsAllowed = shortcutsAllowed_;
    if (player_->Playing() && tableKey != TableKey::Shift && tableKey != TableKey::Ctrl) {
        FinishPlayback();
        return true;
    }
    const KeyOutcome outcome = PressKey(tableKey, keys_, memory_.settings, state_, layout_, KeyInputs{});
    if (!outcome.handled)
        return false;
    if (outcome.changedSetting) {
        StoreSetting(*outcome.changedSetting, GetSetting(memory_.settings, *outcome.changedSetting));
        session_->SettingsChanged();
    }
    if (outcome.minimizeMode > 0)
        HideByEscape();
    if (outcome.redraw)
        Redraw();
    if (outcome.warp)
        QCursor::setPos(mapToGlobal(QPoint(outcome.warp->x, outcome.warp->y) -
                                    (geometry().topLeft() - frameGeometry().topLeft())));
    if (outcome.playSlot != kNoSlot)
        PlayTimeline(session_->PlaySlot(outcome.playSlot, outcome.shift));
    if (outcome.pressButton)
        PlayTimeline(session_->PressButton());
    return tableKey != TableKey::Shift && tableKey != TableKey::Ctrl;
}

void TFormMain::PlayTimeline(Timeline timeline)
{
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
    PlayTimeline(session_->PointerDown(event));
}

void TFormMain::TableMoved(int x, int y, bool)
{
    PointerEvent event;
    event.x = x;
    event.y = y;
    const Cursor cursor = session_->PointerMove(event);
    table_->setCursor(cursor == Cursor::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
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
            PlayTimeline(session_->Run([this, slot](GameState& state, Stage& stage) {
                dealEnd_->CheatCheckPick(state, stage, slot);
            }));
        }
        return;
    }
    PlayTimeline(session_->PointerUp(event));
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
    inputs.windowWidth = width();
    inputs.windowHeight = height();
    inputs.userRowY = layout_.userRowY;
    inputs.networkGame = netRole_ != -1;
    const std::string playerName = Cp1251ToUtf8(PlayerInUseName(memory_));
    inputs.playerName = playerName;
    const CaptionUpdate update = UpdateCaptions(state_, memory_.settings, texts_, inputs);
    if (!update.applies)
        return;
    state_.StatusCode = update.statusCode;
    if (update.buttonCode != kNoCaption)
        state_.ButtonCode = update.buttonCode;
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
    state_.GameId = gameId;
    state_.GameVariant = gameVariant;
    state_.GameOnTable = true;
    ApplyScoreReset(state_, scoreReset, memory_.settings);
    UpdateCaption();
    // The checks follow the game now on the table at once, not only when a menu opens next.
    ApplyMenuDecision(DecideGameClick(MenuInputFor(menu::MMGame)));
}

void TFormMain::LoadStore()
{
    const StoreResult result = LoadAtStart(store_, memory_);
    if (!result.Ok()) {
        // The program still runs on the defaults; the user is told why nothing will be remembered.
        memory_ = StoreMemory{};
        ReportStoreProblem(result);
    }
}

void TFormMain::ReportStoreProblem(const StoreResult& result)
{
    if (result.Ok() || storeProblemShown_)
        return;
    storeProblemShown_ = true;
    const QString text = FromUtf8(ShellMessage(ShellText::StoreProblem, memory_.settings.Language))
                             .arg(QString::fromStdString(folders_.dataFolder.string()));
    QMessageBox::warning(this, QString::fromUtf8(kProductName),
                         text + QStringLiteral("\n\n") + QString::fromStdString(result.message));
}

void TFormMain::StoreSetting(SettingId id, int value)
{
    ReportStoreProblem(ChangeSetting(store_, memory_, id, value));
}

void TFormMain::BuildMenu()
{
    const std::vector<MenuNode>& tree = MenuTree();
    std::vector<QMenu*> menus(tree.size(), nullptr);
    std::vector<QAction*> actions(tree.size(), nullptr);
    menuBar()->setNativeMenuBar(false);

    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuNode& node = tree[i];
        QMenu* parentMenu = node.parent >= 0 ? menus[static_cast<std::size_t>(node.parent)] : nullptr;
        QAction* action = nullptr;
        switch (node.kind) {
            case MenuNodeKind::Separator:
                if (parentMenu)
                    parentMenu->addSeparator();
                continue;
            case MenuNodeKind::TopMenu:
            case MenuNodeKind::Submenu: {
                QMenu* menu = parentMenu ? parentMenu->addMenu(FromUtf8(node.caption))
                                         : menuBar()->addMenu(FromUtf8(node.caption));
                menus[i] = menu;
                action = menu->menuAction();
                if (node.handler == MenuHandler::MMGameClick && node.kind == MenuNodeKind::TopMenu) {
                    // Opening a game menu refreshes its checks and enabled states first; it also
                    // ends the celebration of a solved patience.
                    const int index = node.menuIndex;
                    connect(menu, &QMenu::aboutToShow, this, [this, index] { MMGameClick(index); });
                } else if (node.kind == MenuNodeKind::TopMenu) {
                    // The other top menus end the celebration too.
                    connect(menu, &QMenu::aboutToShow, this, [this] {
                        if (victory_->Running())
                            FinishPlayback();
                    });
                }
                break;
            }
            case MenuNodeKind::Item:
                action = parentMenu ? parentMenu->addAction(FromUtf8(node.caption))
                                    : menuBar()->addAction(FromUtf8(node.caption));
                break;
        }
        actions[i] = action;
        action->setObjectName(FromUtf8(node.name));
        action->setVisible(!node.hidden);
        if (!node.shortcut.empty())
            action->setShortcut(QKeySequence(FromUtf8(node.shortcut)));
        const int index = node.menuIndex;
        if (index >= 0 && index < kMenuItemCount && !menuItems_[static_cast<std::size_t>(index)])
            menuItems_[static_cast<std::size_t>(index)] = action;
        if (node.kind != MenuNodeKind::Item)
            continue;

        const int tag = node.tag;
        switch (node.handler) {
            case MenuHandler::MMGameClick:
                connect(action, &QAction::triggered, this, [this, index] { MMGameClick(index); });
                break;
            case MenuHandler::MNewGameClick:
                connect(action, &QAction::triggered, this, [this] { MNewGameClick(); });
                break;
            case MenuHandler::GameSaveLoad:
                connect(action, &QAction::triggered, this, [this, tag] { GameSaveLoad(tag); });
                break;
            case MenuHandler::FormsOpen:
                connect(action, &QAction::triggered, this, [this, tag] { FormsOpen(tag); });
                break;
            case MenuHandler::SubRussianMenuClick:
                connect(action, &QAction::triggered, this, [this, tag] { SubRussianMenuClick(tag); });
                break;
            case MenuHandler::MExitClick:
                connect(action, &QAction::triggered, this, &QWidget::close);
                break;
            case MenuHandler::MMOnlineClick:
                connect(action, &QAction::triggered, this, [this] { MMOnlineClick(); });
                break;
            case MenuHandler::None:
                break;
        }
    }
    libraryItem_ = MenuItem(menu::MMLibrary);
}

void TFormMain::RefreshMenuCaptions()
{
    // Item i shows language text 538 + i; where the language file has none, the designed caption.
    constexpr int kFirstMenuText = 538;
    for (int i = 0; i < kMenuItemCount; ++i) {
        QAction* action = MenuItem(i);
        if (!action)
            continue;
        const std::string& text = Text(texts_, kFirstMenuText + i);
        action->setText(text.empty() ? FromUtf8(MenuItemCaption(i)) : FromUtf8(text));
    }
    if (libraryItem_) {
        const bool present = QFileInfo::exists(QDir(QString::fromStdString(folders_.programFolder.string()))
                                                   .filePath(QString::fromLatin1(kLibraryFile)));
        libraryItem_->setVisible(memory_.settings.Language == 0 && present);
    }
    if (QAction* online = MenuItem(menu::MMOnline)) {
        online->setVisible(memory_.settings.OnMoney && !OnlineAddress().isEmpty());
    }
}

void TFormMain::ApplyGeometry()
{
    const Settings& s = memory_.settings;
    resize(kDefaultWidth, kDefaultHeight);
    if (s.SizeWindowGame && !s.WindowMaximized)
        resize(std::max<int>(s.WindowWidth, kMinimumWidth), std::max<int>(s.WindowHeight, kMinimumHeight));
    if (s.PositionWindowGame && !s.WindowMaximized) {
        move(s.WindowLeft, s.WindowTop);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred on the screen at the first show.
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    if (s.SizeWindowGame && s.WindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ApplyVisualStyle(*app, ColorThemeInUse(s));
}

void TFormMain::UpdateCaption()
{
    TitleInput input;
    input.gameOnTable = state_.GameOnTable;
    input.gameId = state_.GameId;
    input.gameVariant = state_.GameVariant;
    input.netRole = netRole_;
    const PlayerSlot& player = memory_.players[static_cast<std::size_t>(RecordInUse(memory_.settings))];
    const std::string playerName = Cp1251ToUtf8(player.name);
    input.playerName = playerName;
    input.iq = player.iq;
    const QString title = FromUtf8(BuildTitle(texts_, input));
    // The task bar shows the window title. With no game on the table the title is empty, and the
    // window manager would show nothing at all, so the program's name stands in for it.
    setWindowTitle(title.isEmpty() ? QString::fromUtf8(kProductName) : title);
}

MenuInput TFormMain::MenuInputFor(int sender) const
{
    MenuInput in;
    in.netRole = netRole_;
    in.netGameStarted = false;
    in.gameOnTable = state_.GameOnTable;
    in.dealUnderWay = state_.GameOnTable && dealUnderWay_;
    in.gameId = state_.GameId;
    in.gameVariant = state_.GameVariant;
    in.victoryAnimation = state_.VictoryAnimation;
    in.deckArrangement = state_.SharperArrangement;
    in.restartAvailable = state_.RestartAvailable;
    in.undoAvailable = state_.UndoAvailable;
    in.saveAvailable = state_.SaveAvailable;
    in.sender = sender;
    return in;
}

void TFormMain::ApplyMenuDecision(const MenuDecision& decision)
{
    if (decision.checksRefreshed) {
        for (int i = kFirstGameMenuIndex; i <= kLastGameMenuIndex; ++i)
            if (QAction* action = MenuItem(i))
                SetMenuCheck(action, false);
        for (int index : decision.checked)
            if (QAction* action = MenuItem(index))
                SetMenuCheck(action, true);
    }
    for (int i = 0; i < kMenuItemCount; ++i) {
        const std::optional<bool>& enabled = decision.enabled[static_cast<std::size_t>(i)];
        if (QAction* action = MenuItem(i); action && enabled.has_value())
            action->setEnabled(*enabled);
    }
}

void TFormMain::MMGameClick(int sender)
{
    FinishPlayback();
    const MenuDecision decision = DecideGameClick(MenuInputFor(sender));
    switch (decision.outcome) {
        case MenuOutcome::NetworkNotStarted:
            QMessageBox::information(this, QString::fromUtf8(kProductName), T(kNetworkNotStartedText));
            return;
        case MenuOutcome::StopVictoryAnimation:
            FinishPlayback();
            state_.VictoryAnimation = false;
            Redraw();
            return;
        case MenuOutcome::Refresh:
            ApplyMenuDecision(decision);
            return;
        case MenuOutcome::ChooseGame:
            break;
    }
    ApplyMenuDecision(decision);
    if (decision.dealStart == DealStart::NewDeal)
        CountAbandoned();
    StoreSetting(SettingId::LastGameId, decision.gameId);
    StoreSetting(SettingId::LastGameVariant, decision.gameVariant);
    PutGameOnTable(decision.gameId, decision.gameVariant, decision.scoreReset);
    if (decision.dealStart == DealStart::NewDeal)
        StartNewDeal();
    Redraw();
}

void TFormMain::MNewGameClick()
{
    FinishPlayback();
    const NewGameDecision decision = DecideNewGame(MenuInputFor(menu::MNewGame));
    if (decision.dealStart == DealStart::NewDeal)
        CountAbandoned();
    state_.GameOnTable = true;
    UpdateCaption();
    if (decision.dealStart == DealStart::NewDeal) {
        ApplyScoreReset(state_, decision.scoreReset, memory_.settings);
        StartNewDeal();
    }
    Redraw();
}

void TFormMain::StartNewDeal()
{
    FinishPlayback();
    NewDealInputs inputs;
    inputs.seed = QDateTime::currentSecsSinceEpoch();
    inputs.networkGame = netRole_ != -1;
    const NewDealResult result = NewDeal(state_, memory_.settings, rng_, dealSession_, inputs);
    if (!result.dealt)
        return;
    handsOpen_ = false;
    // The last deal's comment and button go until the new deal shows its own.
    table_->SetComment(QString(), 0, 0);
    buttonMove_->hide();
    gamePanels_->Apply(-1, PanelVisibility{});
    dealUnderWay_ = true;
    for (DealCue cue : result.cues) {
        switch (cue) {
            case DealCue::ComputeLayout:
                LayOut();
                break;
            case DealCue::ShowDeal:
                PlayTimeline(session_->ShowDeal(CurrentWindowSize()));
                break;
            case DealCue::SaveRestartSnapshot:
                if (const SaveResult saved = SaveSnapshot(state_, SnapshotTarget::Restart, Places());
                    !saved.ok)
                    ShowSavedGameMessage(this, texts_, saved.message);
                break;
            case DealCue::AllowTableShortcuts:
                keys_.shortcutsAllowed = true;
                break;
            case DealCue::RefreshStatistics:
                RefreshStatusBar();
                break;
            case DealCue::RestartAssistant:
                // The card-tracking window comes with its own part of the program.
                break;
        }
    }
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

void TFormMain::LayOut()
{
    LayoutInputs inputs;
    inputs.window = CurrentWindowSize();
    inputs.netRole = netRole_;
    inputs.domino = dominoJitter_;
    LayoutTable(state_, layout_, inputs);
}

void TFormMain::GameSaveLoad(int tag)
{
    constexpr int kTagUndo = 0;
    constexpr int kTagRestart = 1;
    constexpr int kTagOpen = 2;
    constexpr int kTagSave = 3;
    FinishPlayback();
    switch (tag) {
        case kTagUndo:
            Restore(SnapshotSource::Undo);
            return;
        case kTagRestart:
            state_.GameOnTable = true;
            Restore(SnapshotSource::Restart);
            return;
        case kTagOpen: {
            std::error_code ignored;
            std::filesystem::create_directories(folders_.dataFolder, ignored);
            const std::optional<std::filesystem::path> file = ChooseGameToOpen(this, folders_.dataFolder);
            if (!file)
                return;
            state_.GameOnTable = true;
            Restore(SnapshotSource::ChosenFile, *file);
            return;
        }
        case kTagSave: {
            std::error_code ignored;
            std::filesystem::create_directories(folders_.dataFolder, ignored);
            const std::optional<std::filesystem::path> file =
                ChooseFileToSave(this, folders_.dataFolder, texts_, state_.GameId);
            if (!file)
                return;
            const SaveResult saved = SaveSnapshot(state_, SnapshotTarget::ChosenFile, Places(), *file);
            if (!saved.ok)
                ShowSavedGameMessage(this, texts_, saved.message);
            return;
        }
        default:
            return;
    }
}

void TFormMain::Restore(SnapshotSource source, const std::filesystem::path& file)
{
    if (LoadIntoTable(source, file))
        TakeUpRestoredGame();
}

bool TFormMain::LoadIntoTable(SnapshotSource source, const std::filesystem::path& file)
{
    LoadInputs inputs;
    inputs.netRole = netRole_;
    inputs.chosenFile = file;
    const LoadResult loaded = LoadSnapshot(state_, source, Places(), inputs);
    if (!loaded.ok)
        ShowSavedGameMessage(this, texts_, loaded.message);
    return loaded.ok;
}

void TFormMain::TakeUpRestoredGame()
{
    dealUnderWay_ = true;
    LayOut();
    UpdateCaption();
    ApplyMenuDecision(DecideGameClick(MenuInputFor(menu::MMGame)));
    PlayTimeline(session_->Resume());
}

void TFormMain::FormsOpen(int tag)
{
    FinishPlayback();
    if (tag == kTagPlayers) {
        ShowPlayers(true);
    } else if (tag == kTagAbout) {
        ShowAbout();
    } else if (tag == kTagLibrary) {
        OpenHelpFile(QString::fromLatin1(kLibraryFile));
    } else if (tag == kTagHelp) {
        ShowHelp(help_topic::kIndex);
    }
}

void TFormMain::ShowHelp(std::string_view topic)
{
    const int language = LanguageInUse(memory_.settings);
    const std::filesystem::path target = HelpTarget(folders_.programFolder, language, topic);
    // A file URL, never a command line: the path goes to the desktop's handler as it stands.
    if (!target.empty() &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(target.string()))))
        return;
    const ShellText problem = target.empty() ? ShellText::HelpMissing : ShellText::HelpNoViewer;
    const QString name = target.empty() ? FromUtf8(kHelpNames[static_cast<std::size_t>(language)])
                                        : QString::fromStdString(target.string());
    QMessageBox::information(this, QString::fromUtf8(kProductName),
                             FromUtf8(ShellMessage(problem, memory_.settings.Language)).arg(name));
}

void TFormMain::OpenHelpFile(const QString& relativePath)
{
    const QString path =
        QDir(QString::fromStdString(folders_.programFolder.string())).absoluteFilePath(relativePath);
    if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    QMessageBox::information(this, QString::fromUtf8(kProductName),
                             FromUtf8(ShellMessage(ShellText::HelpMissing, memory_.settings.Language))
                                 .arg(QFileInfo(path).fileName()));
}

void TFormMain::SwitchLanguageByKey()
{
    if (!shortcutsAllowed_)
        return;
    const std::optional<int> next = SetLanguage(memory_.settings.Language, LanguageTrigger::F9Key);
    if (!next)
        return;
    StoreSetting(SettingId::Language, *next);
    SubRussianMenuClick(-1);
    // A held-down F9 would flip the language back and forth; the keys rest for a moment.
    constexpr int kShortcutPauseMs = 100;
    shortcutsAllowed_ = false;
    QTimer::singleShot(kShortcutPauseMs, this, [this] { shortcutsAllowed_ = true; });
}

void TFormMain::SubRussianMenuClick(int tag)
{
    if (tag >= 0) {
        const std::optional<int> next =
            SetLanguage(memory_.settings.Language, LanguageTrigger::MenuItem, tag);
        if (!next)
            return;
        StoreSetting(SettingId::Language, *next);
    }
    texts_ = LoadLanguage(folders_.programFolder, LanguageInUse(memory_.settings));
    TextsLoaded();
    UpdateCaption();
    RefreshMenuCaptions();
    RefreshStatusBar();
    // The comment and the button say what they said, in the new language.
    if (state_.GameOnTable && dealUnderWay_)
        ApplyCaption(state_.StatusCode, state_.ButtonCode);
    update();
}

QString TFormMain::OnlineAddress() const
{
    return QSettings(QString::fromStdString((folders_.dataFolder / "karvolint.ini").string()),
                     QSettings::IniFormat)
        .value(QStringLiteral("Online/Address"))
        .toString();
}

void TFormMain::MMOnlineClick()
{
    const QString address = OnlineAddress();
    // Only a web page is opened from this setting, never a local program or file.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

void TFormMain::RestoreRequest(int mode)
{
    if (mode <= kMinimizeToTaskBar) {
        if (isMinimized())
            showNormal();
    } else {
        show();
        setWindowState(windowState() & ~Qt::WindowMinimized);
        if (trayIcon_)
            trayIcon_->hide();
        if (hotKey_)
            hotKey_->Unregister();
    }
    raise();
    activateWindow();
}

void TFormMain::resizeEvent(QResizeEvent* event)
{
    FinishPlayback();
    QMainWindow::resizeEvent(event);
    if (state_.GameOnTable)
        LayOut();
    Redraw();
    PlaceMoveButton();
    // The comment follows the hand row to its new place.
    if (state_.GameOnTable && dealUnderWay_)
        ApplyCaption(state_.StatusCode, -1);
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    FinishPlayback();
    if (state_.GameOnTable && dealUnderWay_) {
        if (const SaveResult saved = SaveAtExit(state_, Places()); !saved.ok)
            ShowSavedGameMessage(this, texts_, saved.message);
    }
    ClosingWindow closing;
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    closing.left = normal.left();
    closing.top = normal.top();
    closing.width = normal.width();
    closing.height = normal.height();
    closing.maximized = isMaximized();
    closing.gameId = state_.GameId;
    closing.gameVariant = state_.GameVariant;
    closing.extraPlayers = state_.ExtraPlayers;
    ReportStoreProblem(StoreAtClose(store_, memory_, closing));
    event->accept();
}

}  // namespace karvolint
