#pragma once
// The main window: the card table and the owner of all game state, settings and texts.

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/table/button_move.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/menu_dispatch.h"
#include "core/games/patience/solver.h"
#include "core/games/table_session.h"
#include "core/persist/language_texts.h"
#include "core/persist/saved_games.h"
#include "core/persist/statistics.h"
#include "core/persist/store.h"
#include "core/shell/keys.h"
#include "core/shell/settings_pages.h"
#include "core/table/layout.h"
#include "core/table/new_deal.h"
#include "core/table/state.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QSystemTrayIcon;

namespace karvolint {

class TableView;
class GamePanels;
class GlobalHotKey;
class HelpWindow;
class TimelinePlayer;
class VictoryAnimation;
class SoundPlayer;
class StatusClock;
class TPomoshnikForm;
class TPropertiesForm;

struct StartFolders {
    // Folder of the executable; Language/, Help/, Voices/ and Save/ stand in it.
    std::filesystem::path programFolder;
    // Where properties.dat and the saved games live.
    std::filesystem::path dataFolder;
};

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(StartFolders folders, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The menu item with the given MenuItems index, nullptr outside 0..224.
    QAction* MenuItem(int index) const;
    const GameState& State() const { return state_; }
    const Settings& CurrentSettings() const { return memory_.settings; }
    int NetRole() const { return netRole_; }

    // The menu handlers, by the MenuItems index of the sender or the item's tag.
    void MMGameClick(int sender);
    void MNewGameClick();
    void GameSaveLoad(int tag);
    void FormsOpen(int tag);
    // tag 0..2 from the language items; -1 reloads the current language.
    void SubRussianMenuClick(int tag);
    void MMOnlineClick();
    // F9: the next interface language, Russian after German.
    void SwitchLanguageByKey();

    // Deals the game remembered from the last run when the player wants a deal at start.
    void DealStoredGame();
    // At start, a player other than the first confirms himself in the players table.
    void ChoosePlayerAtStart();
    // At start, after the player is chosen: the deal he left unfinished at close is on the table
    // again, unless his settings ask for a fresh start; otherwise the stored game is dealt as the
    // settings say. ResumeAtStart alone answers whether a deal was taken up.
    void StartTable();
    bool ResumeAtStart();

    // A second copy of the program asked this one to come back; mode is its `Minimize` value.
    void RestoreRequest(int mode);

    // Rebuilds the window title and the application's title from the game and the player in use.
    void UpdateCaption();

    // The four panels of the status bar; the last shows the clock.
    QLabel* StatusPanel(int index) const;
    QPushButton* MoveButton() const { return buttonMove_; }

    // Escape: hides or minimises the window by the `Minimize` setting.
    void HideByEscape();
    // Alt alone and F10: the first menu of the menu bar drops down, for the keyboard to go on.
    void OpenMenuBar();
    // The program's own help window, once help has been asked for.
    HelpWindow* Help() const { return helpWindow_; }
    // The card-tracking assistant, once it has been opened.
    TPomoshnikForm* Assistant() const { return assistant_; }
    // "Параметры" on the page last open, or on `page` (0..20) when one is given.
    void OpenProperties(int page = -1);
    // The settings dialog while it is open.
    TPropertiesForm* Properties() const { return properties_; }
    // Opens a topic of the help in the interface language, or says why it cannot.
    void ShowHelp(std::string_view topic);

    // The timelines of the table: a command's answer is played, and a new command waits until
    // what plays has been fast-forwarded.
    TimelinePlayer& Player() const { return *player_; }
    TableSession& Session() const { return *session_; }
    TableView& Table() const { return *table_; }
    // The action button, as a click on it does.
    void ButtonMoveClick();
    // "Номер расклада": deals the deal of that number anew, as a new deal would, where the game on
    // the table numbers its deals; otherwise nothing happens.
    void DealByNumber(DealNumber number);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Makes the game the one on the table, clears what its reset asks for and refreshes the title
    // and the menu checks.
    void PutGameOnTable(GameId gameId, GameVariant gameVariant, ScoreReset scoreReset);
    // A new deal shuffled with `seed`; without one, with the calendar time in seconds.
    void StartNewDeal(std::optional<std::int64_t> seed = std::nullopt);
    // Asks for a deal number and deals that deal.
    void AskDealNumber();
    // The card-tracking assistant: opened beside the window (the deal on the table is then not
    // counted), refreshed after every step, closed by the user.
    void OpenAssistant();
    void RefreshAssistant();
    // The settings dialog's three ways to change settings (Mainunit_settings.cpp): a choice that
    // acts at once, OK or "Применить", and "Отмена".
    void PropertyActsAtOnce(SettingId id, int value);
    void ApplyProperties(const ApplyPlan& plan);
    void CancelProperties(const CancelPlan& plan);
    bool AssistantOpen() const;
    // The window's size, side and the Domino offsets the table is laid out with.
    LayoutInputs CurrentLayoutInputs() const;
    // Composes the table from the state and shows it.
    void Redraw();
    void LoadStore();
    void BuildMenu();
    void RefreshMenuCaptions();
    void ApplyGeometry();
    void ApplyMenuDecision(const MenuDecision& decision);
    MenuInput MenuInputFor(int sender) const;
    void StoreSetting(SettingId id, int value);
    void ReportStoreProblem(const StoreResult& result);
    void OpenHelpFile(const QString& relativePath);
    QString T(int n) const;
    // The address of the online page, set in karvolint.ini of the data folder; empty by default.
    QString OnlineAddress() const;
    void BuildStatusBar();
    // Once a second with the status clock: the mood faces.
    void Timer1Timer();
    void ShowTrayIcon();
    void PlaceMoveButton();
    // The language file was read again: the game panels and Qt's own dialogs follow it.
    void TextsLoaded();
    // The items of the action button's drop-down.
    void RunDropDownItem(DropDownItem item);
    // A button of the game's panel; one that offers amounts asks for one from its menu first.
    void PanelButtonPressed(int button);
    void PlayTimeline(Timeline timeline);
    // Plays the rest of the timeline at once, before a command that must not wait for it.
    void FinishPlayback();
    void ApplyCaption(int status, int button);
    void ShowGamePanels();
    void TablePressed(int x, int y, bool rightButton, Qt::KeyboardModifiers modifiers);
    void TableMoved(int x, int y, bool buttonDown);
    void TableReleased(int x, int y, bool rightButton, Qt::KeyboardModifiers modifiers);
    void TableDoubleClicked(int x, int y);
    // The hovered hand card, or the one the keys chose, stands raised.
    void ShowRaisedCard();
    bool HandleKey(const QKeyEvent& key);
    SavedGamePlaces Places() const { return SavedGamePlaces{store_, memory_}; }
    void Restore(SnapshotSource source, const std::filesystem::path& file = {});
    // Reads a snapshot into the game on the table; a refused one shows its message and changes
    // nothing.
    bool LoadIntoTable(SnapshotSource source, const std::filesystem::path& file = {});
    // Lays out and shows a position just read, and takes the game up where it stood.
    void TakeUpRestoredGame(bool replayOpening);
    // Ctrl+Y: makes again the move the last undo took back.
    void RedoMove();
    // The Message cue: the result box or a plain message; the answer to a result starts what
    // follows once the timeline has been played.
    void ShowMessageCue(int message, int prefix, int mode);
    void FollowEndChoice(int choice);
    // Rebuilds the four panels of the status bar from the statistics of the player in use.
    void RefreshStatusBar();
    StatusInput MakeStatusInput() const;
    void ShowPlayers(bool confirmed);
    // At start, or when the player in use changes before anything was dealt: the game the player
    // in use played last stands on the table, undealt; one that cannot be played gives way to
    // plain Durak.
    void TakeStoredGame();
    // A stored setting or a saved file named a game that cannot be played at the table: plain
    // Durak takes its place and the user is told why.
    void ReplaceByDurak(GameId replaced);
    // Game items whose game cannot be played at the table are disabled and say why.
    void MarkUnplayableItems();
    // The items of each game menu in the alphabetical order of the interface language.
    void SortGameMenus();
    // A menu or the menu bar has the keyboard: its keys are not the table's.
    bool MenuHasKeys() const;
    void ShowAbout();
    // "Новая" or another game while a deal is under way: the abandoned deal may count as a loss.
    void CountAbandoned();
    // Gives the deal on the table up as the "New" item does (counted as a loss where it counts) and
    // answers how the new deal is to start.
    NewGameDecision GiveUpDealForNew();
    // The outer and client size the table is laid out for.
    WindowSize CurrentWindowSize() const;

    // ---- The patience solver (Mainunit_solver.cpp) ----

    // The game on the table is one the solver knows, played on this machine alone.
    bool SolverOffered() const;
    // Hint, Demo and Deal Only Winnable Games are enabled for such a game; the last shows its check.
    void RefreshSolverItems();
    // Solves the position on the table within `budgetMs` of the window's clock.
    patience::SolveAnswer SolveTable(qint64 budgetMs);
    // Runs `work` on a thread of its own while the window goes on painting; after a moment a small
    // window says what is sought (text `textId`) and offers to stop, which makes `stopped` true.
    void RunSolver(int textId, const std::function<void(const std::function<bool()>& stopped)>& work);
    // F3: the card of the next move of a winning line and its target are marked for a moment, or the
    // status line says that there is no winning line.
    void ShowHint();
    // Ctrl+D: plays the deal out along a winning line, one move after the other; again, stops.
    void ToggleDemo();
    void StopDemo();
    void DemoStep();
    // The move just shown has been played: the next follows after a short rest.
    void DemoStepLater();
    void ToggleWinnableDeals();
    // The seed of a new deal: `seed` itself, or with Deal Only Winnable Games on in a game the solver
    // knows, the first deal number from it on that the solver proves won.
    std::int64_t WinnableSeed(std::int64_t seed);

    StartFolders folders_;
    SettingsStore store_;
    StoreMemory memory_;
    LanguageTexts texts_;
    GameState state_;
    Rng rng_;
    DealSession dealSession_;
    TableLayout layout_;
    DominoJitter dominoJitter_;
    int netRole_ = -1;
    // A deal has been dealt and has not ended yet.
    bool dealUnderWay_ = false;
    bool storeProblemShown_ = false;
    // Off for a moment after F9, so that one press switches the language once.
    bool shortcutsAllowed_ = true;

    TableView* table_ = nullptr;
    std::array<QAction*, kMenuItemCount> menuItems_{};
    QAction* libraryItem_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    GlobalHotKey* hotKey_ = nullptr;
    ButtonMove* buttonMove_ = nullptr;
    GamePanels* gamePanels_ = nullptr;
    std::array<QLabel*, 4> statusPanels_{};
    StatusClock* clock_ = nullptr;
    std::unique_ptr<TableSession> session_;
    TimelinePlayer* player_ = nullptr;
    VictoryAnimation* victory_ = nullptr;
    SoundPlayer* sound_ = nullptr;
    // The sounds' own draws (the phrases' variants), apart from the game's generator.
    Rng soundRng_{1};
    KeyState keys_;
    std::unique_ptr<DealEnd> dealEnd_;
    // The deal is over and the opponents' cards are shown.
    bool handsOpen_ = false;
    // The result box's "Открыть" has read a saved game into the table.
    bool openedFromBox_ = false;
    std::array<QLabel*, 2> faceLabels_{};
    // The release of a click that fast-forwarded the table is not a move.
    bool swallowRelease_ = false;
    // The status bar as last refreshed; the clock's tick redraws its faces.
    StatusLine statusLine_;
    // The animated smiley's own draws, apart from the game's generator.
    Rng faceRng_{1};
    // Alt is down and no other key has been pressed since.
    bool altAlone_ = false;
    HelpWindow* helpWindow_ = nullptr;
    TPomoshnikForm* assistant_ = nullptr;
    TPropertiesForm* properties_ = nullptr;
    // The members of each game menu in the designed Russian order, as the menu was built.
    std::vector<std::pair<QMenu*, std::vector<QAction*>>> designedGameMenus_;
    // The demonstration's moves still to be played.
    std::deque<Action> demo_;
    bool demoRunning_ = false;
};

}  // namespace karvolint
