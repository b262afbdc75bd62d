#include "app/shell/Mainunit.h"

#include "app/shell/Mainunit_shared.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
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
#include "app/dialogs/Pomoshnikunit.h"
#include "app/dialogs/SaveDialogs.h"
#include "app/dialogs/Tablenameunit.h"
#include "app/shell/hot_key.h"
#include "app/shell/mood_faces.h"
#include "app/shell/qt_translation.h"
#include "app/shell/status_clock.h"
#include "app/shell/store_notice.h"
#include "app/shell/themes.h"
#include "app/shell/window_geometry.h"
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
#include "core/persist/stale_files.h"
#include "core/persist/statistics.h"
#include "core/shell/help.h"
#include "core/shell/product.h"
#include "core/shell/shell_texts.h"
#include "core/shell/title.h"
#include "core/table/captions.h"
#include "core/text/cp1251.h"

namespace karvolint {

using namespace mainunit;

namespace {
constexpr qint64 kMsPerMinute = 60'000;

// How long a note on a refused move stays in the status line.
constexpr int kNoticeMs = 4000;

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
    // The settings come before the widgets: the colour theme they choose is set before any widget
    // exists, so that none is polished twice, and the card faces load while the window is built.
    LoadStore();
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ApplyVisualStyle(*app, ColorThemeInUse(memory_.settings));
    setObjectName(QStringLiteral("TFormMain"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    table_ = new TableView(QString::fromStdString((folders_.dataFolder / "cache").string()), this);
    table_->PrefetchFaces(memory_.settings.DeckStyle);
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
    // A suit button of the trump panel answers the game's question which suit to follow.
    connect(gamePanels_, &GamePanels::SuitChosen, this, [this](int suit) {
        if (!player_->Playing())
            PlayTimeline(session_->ChooseSuit(suit));
    });
    // Poker's buttons; the bet and the raise first ask for the stake from their menu.
    connect(gamePanels_, &GamePanels::PokerPressed, this, &TFormMain::PanelButtonPressed);
    // The buttons of a game's own panel (Ochko's draw, stand and show) are the game's moves.
    connect(gamePanels_, &GamePanels::OchkoPressed, this, [this](int button) {
        if (!player_->Playing())
            PlayTimeline(session_->PressPanelButton(button, kNoSlot));
    });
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
    // Some computer players change their play once the program has run for a while.
    auto running = std::make_shared<QElapsedTimer>();
    running->start();
    session_->SetMinutesRunning([running] { return static_cast<int>(running->elapsed() / kMsPerMinute); });
    // The dealt position is the point a restart returns to.
    session_->SetRestartPoint([this](const GameState& state) {
        auto dealt = std::make_unique<GameState>(state);
        if (const SaveResult saved = SaveSnapshot(*dealt, SnapshotTarget::Restart, Places()); !saved.ok)
            ShowSavedGameMessage(this, texts_, saved.message);
    });
    TimelinePlayer::Handlers handlers;
    handlers.sound = [this](int effect, int phrase) {
        return sound_->PlayEffect(memory_.settings, texts_, soundRng_, effect, phrase);
    };
    handlers.caption = [this](int status, int button) { ApplyCaption(status, button); };
    handlers.showPanels = [this] { ShowGamePanels(); };
    handlers.message = [this](int message, int prefix, int mode) { ShowMessageCue(message, prefix, mode); };
    handlers.dealOver = [this] { RefreshStatusBar(); };
    handlers.suitSymbol = [this](int suit) { gamePanels_->ShowSuitToFollow(suit); };
    handlers.notice = [this](int text) { statusBar()->showMessage(T(text), kNoticeMs); };
    handlers.backImage = [this] { return BackImageInUse(memory_.settings); };
    victory_ = new VictoryAnimation(table_);
    handlers.victory = [this] {
        session_->VictoryShown(true);
        victory_->Start(memory_.settings.DeckStyle, QDateTime::currentSecsSinceEpoch());
    };
    handlers.stopVictory = [this] { victory_->Stop(); };
    player_ = new TimelinePlayer(table_, std::move(handlers), this);
    buttonMove_->SetPermissions(
        [this] { return !player_->Playing() && session_->ItemEnabled(DropDownItem::Choose); },
        [this] { return !player_->Playing() && session_->ItemEnabled(DropDownItem::Change); });
    connect(victory_, &VictoryAnimation::finished, this, [this] {
        session_->VictoryShown(false);
        player_->VictoryEnded();
    });
    // Undo, restart and save become possible as the game goes on; their short cuts work only while
    // their items are enabled, so the items follow every step rather than only the menu's opening.
    connect(player_, &TimelinePlayer::Finished, this, [this] {
        ApplyMenuDecision(DecideGameClick(MenuInputFor(menu::MMGame)));
        RefreshAssistant();
    });
    BuildMenu();
    auto* languageKey = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(languageKey, &QShortcut::activated, this, &TFormMain::SwitchLanguageByKey);
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &TFormMain::OpenMenuBar);

    // The first start takes the interface language from the system; later starts keep the choice.
    ReportStoreProblem(StoreFirstRunLanguage(
        store_, memory_, QLocale::languageToString(QLocale::system().language()).toStdString()));
    texts_ = LoadLanguage(folders_.programFolder, LanguageInUse(memory_.settings));
    TextsLoaded();
    ApplyGeometry();

    TakeStoredGame();

    table_->setFont(TableTextFont());

    UpdateCaption();
    RefreshMenuCaptions();
    ReportStoreProblem(UpgradeSettings(store_, memory_));
    dominoJitter_ = RollDominoJitter(rng_);

    dealEnd_ = std::make_unique<DealEnd>(store_, memory_);
    dealEnd_->netRole = netRole_;
    dealEnd_->openHands = [this] { handsOpen_ = true; };
    session_->SetDealEnd(dealEnd_.get());
    Redraw();
    RefreshStatusBar();

    clock_ = new StatusClock(
        static_cast<ClockLabel*>(StatusPanel(3)), [this] { return state_.GameStartTime; }, this);
    clock_->OnTick([this] { Timer1Timer(); });
    clock_->Start();
    // The assistant left open at the last close opens again beside the shown window.
    if (memory_.settings.PomoshnikVisible != 0)
        QTimer::singleShot(0, this, [this] { OpenAssistant(); });
    // The window sees every key before the control that has the focus, as the table's keys
    // must work whatever was clicked last.
    qApp->installEventFilter(this);
}

void TFormMain::TakeStoredGame()
{
    // Nothing is dealt yet: the game chosen last stays remembered until it is dealt again.
    const TableGame game = PlayableGame(memory_.settings.LastGameId, memory_.settings.LastGameVariant);
    session_->TakeStoredGame(game.id, game.variant, memory_.settings.ExtraPlayers, TimeOfDay());
    if (!game.replaced)
        return;
    const GameId replaced = memory_.settings.LastGameId;
    StoreSetting(SettingId::LastGameId, game.id);
    StoreSetting(SettingId::LastGameVariant, game.variant);
    ReplaceByDurak(replaced);
}

void TFormMain::ReplaceByDurak(GameId replaced)
{
    constexpr int kFirstGameNameText = 239;
    const QString name =
        IsAssignedGame(replaced) ? T(kFirstGameNameText + replaced) : QString::number(replaced);
    // Not modal: it may come while the window is still being built, and the table is usable
    // behind it.
    auto* box = new QMessageBox(
        QMessageBox::Information, QString::fromUtf8(kProductName),
        FromUtf8(ShellMessage(ShellText::GameReplacedByDurak, LanguageInUse(memory_.settings))).arg(name),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("GameReplacedByDurak"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void TFormMain::ChoosePlayerAtStart()
{
    if (!StartupChoiceNeeded(memory_.settings))
        return;
    ShowPlayers(false);
}

void TFormMain::ShowPlayers(bool confirmed)
{
    // A player created in the table goes on in this window's size; the settings in memory carry
    // it to him (the store gets the window's size at close, as always).
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    SetSetting(memory_.settings, SettingId::WindowWidth, normal.width());
    SetSetting(memory_.settings, SettingId::WindowHeight, normal.height());
    SetSetting(memory_.settings, SettingId::WindowMaximized, isMaximized() ? 1 : 0);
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
    // At start nothing has been dealt yet: the player who confirmed himself finds his own last game
    // on the table, not the one of the player who was in use before him.
    if (!confirmed && !state_.GameOnTable && (players.PlayersChanged() || players.ClosedWithoutChoice()))
        TakeStoredGame();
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
    // The help link opens the program's own help window, as F1 does.
    about.WebLink()->SetOpener([this, &about](const QUrl&) {
        about.accept();
        ShowHelp(help_topic::kIndex);
    });
    about.exec();
}

void TFormMain::TextsLoaded()
{
    UseQtTranslation(LanguageInUse(memory_.settings));
    gamePanels_->SetTexts(texts_);
    gamePanels_->SetPlayerName(FromUtf8(Cp1251ToUtf8(PlayerInUseName(memory_))));
    if (assistant_ != nullptr)
        assistant_->Retitle();
}

void TFormMain::LoadStore()
{
    RemoveStaleTemporaryFiles(folders_.dataFolder);
    const StoreResult result = LoadAtStart(store_, memory_);
    if (!result.Ok()) {
        // The program still runs on the defaults; the user is told why nothing will be remembered,
        // in his system's language, since no stored choice can say better.
        memory_ = StoreMemory{};
        SetSetting(memory_.settings, SettingId::Language, SystemLanguage());
        ReportStoreProblem(result);
    }
    TellStoreRecreated(this, result, SystemLanguage());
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
    FitToScreen(*this);
    if (s.SizeWindowGame && s.WindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ApplyVisualStyle(*app, ColorThemeInUse(s));
}

void TFormMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A stuck assistant goes along with the window.
    if (AssistantOpen() && memory_.settings.PomoshnikStick != 0)
        assistant_->StandBesideMainWindow(memory_.settings);
}

void TFormMain::resizeEvent(QResizeEvent* event)
{
    FinishPlayback();
    QMainWindow::resizeEvent(event);
    // The window may be resized while it is still being built.
    if (session_ && player_)
        PlayTimeline(session_->Resize(CurrentLayoutInputs()));
    PlaceMoveButton();
    // The comment follows the hand row to its new place.
    if (state_.GameOnTable && dealUnderWay_)
        ApplyCaption(state_.StatusCode, -1);
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    FinishPlayback();
    if (state_.GameOnTable && dealUnderWay_ && !session_->DealOver()) {
        if (const SaveResult saved = SaveAtExit(state_, Places()); !saved.ok)
            ShowSavedGameMessage(this, texts_, saved.message);
    } else {
        // Nothing unfinished is left on the table: the next start must not bring back an older deal.
        DiscardExitSave(Places());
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
