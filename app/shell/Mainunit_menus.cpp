// The main window's menus: building them in the interface language, keeping their checks and
// enabled states, and the commands they carry out (games, files, help, language).

#include "app/shell/Mainunit.h"

#include "app/shell/Mainunit_shared.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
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
#include "app/shell/help_window.h"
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

using namespace mainunit;

// Builds the whole menu from MenuTree in a single pass over its nodes, so a parent node must come
// before its children: a child looks up menus[node.parent] when it is reached, and if that slot is
// still null (a later, separator or item parent) the child lands on the menu bar instead.
void TFormMain::BuildMenu()
{
    const std::vector<MenuNode>& tree = MenuTree();
    std::vector<QMenu*> menus(tree.size(), nullptr);
    std::vector<QAction*> actions(tree.size(), nullptr);
    // The bar stays a widget inside the window, so it can take focus and be opened with
    // setActiveAction by the window's own Alt handling.
    menuBar()->setNativeMenuBar(false);

    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuNode& node = tree[i];
        QMenu* parentMenu = node.parent >= 0 ? menus[static_cast<std::size_t>(node.parent)] : nullptr;
        QAction* action = nullptr;
        switch (node.kind) {
            case MenuNodeKind::Separator:
                // A separator with no parent menu is dropped rather than put on the menu bar.
                if (parentMenu)
                    parentMenu->addSeparator();
                continue;
            case MenuNodeKind::TopMenu:
            case MenuNodeKind::Submenu: {
                QMenu* menu = parentMenu ? parentMenu->addMenu(FromUtf8(node.caption))
                                         : menuBar()->addMenu(FromUtf8(node.caption));
                // Recorded so that later nodes naming this one as parent are added inside it.
                menus[i] = menu;
                action = menu->menuAction();
                // A game that cannot be played yet says so when the pointer rests on its item.
                if (node.handler == MenuHandler::MMGameClick || node.kind == MenuNodeKind::Submenu)
                    menu->setToolTipsVisible(true);
                if (node.handler == MenuHandler::MMGameClick && node.kind == MenuNodeKind::TopMenu) {
                    // Opening a game menu refreshes its checks and enabled states first; it also
                    // ends the celebration of a solved patience.
                    const int index = node.menuIndex;
                    // The menu's own index is passed as the sender, so DecideGameClick can tell
                    // that a menu is being opened and not that an item was chosen.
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
        // Every built node, including menus and submenus, gets its name, visibility and shortcut
        // from the tree.
        action->setObjectName(FromUtf8(node.name));
        action->setVisible(!node.hidden);
        if (!node.shortcut.empty())
            action->setShortcut(QKeySequence(FromUtf8(node.shortcut)));
        // Redo gets Ctrl+Shift+Z as a second key; setShortcuts replaces the single shortcut set
        // just above, keeping the designed one first.
        if (node.menuIndex == menu::MRedo)
            action->setShortcuts(
                {QKeySequence(FromUtf8(node.shortcut)), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
        const int index = node.menuIndex;
        // Only the first node with a given menu index is remembered, so later duplicates are built
        // but cannot be reached through MenuItem; indices outside 0..kMenuItemCount-1 are never
        // stored.
        if (index >= 0 && index < kMenuItemCount && !menuItems_[static_cast<std::size_t>(index)])
            menuItems_[static_cast<std::size_t>(index)] = action;
        // Menus and submenus carry no triggered handler; their work runs on aboutToShow, connected
        // above.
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
                // Exit goes through close(), the same path as closing the window by its frame.
                connect(action, &QAction::triggered, this, &QWidget::close);
                break;
            case MenuHandler::MMOnlineClick:
                connect(action, &QAction::triggered, this, [this] { MMOnlineClick(); });
                break;
            case MenuHandler::None:
                break;
        }
    }
    // Kept so RefreshMenuCaptions can show the library item only when its file exists.
    libraryItem_ = MenuItem(menu::MMLibrary);
    // The game menus as designed; SortGameMenus orders them for the interface language.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuNode& node = tree[i];
        if (node.kind == MenuNodeKind::TopMenu && node.handler == MenuHandler::MMGameClick &&
            node.menuIndex != menu::MMGame) {
            std::vector<QAction*> members;
            for (QAction* action : menus[i]->actions())
                members.push_back(action);
            designedGameMenus_.emplace_back(menus[i], std::move(members));
        }
    }
}

// Reorders each game menu only when its current order differs from the wanted one, so repeated
// calls with an unchanged language leave the menus untouched.
void TFormMain::SortGameMenus()
{
    // Russian keeps the designed order; the other languages sort as their readers do, the
    // accelerator marks left out.
    const int language = LanguageInUse(memory_.settings);
    // German sorts by German rules; every other language, Russian included, gets an English
    // collator, though Russian never uses it.
    QCollator collator(QLocale(language == kLanguageGerman ? QLocale::German : QLocale::English));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode puts "Game 2" before "Game 10" instead of comparing digit by digit.
    collator.setNumericMode(true);
    // "&Spider" compares as "Spider", so the accelerator mark does not move an item.
    const auto plain = [](const QAction* action) { return QString(action->text()).remove(QLatin1Char('&')); };
    for (auto& [gameMenu, designed] : designedGameMenus_) {
        std::vector<QAction*> order = designed;
        if (language != kLanguageRussian) {
            // A stable sort keeps items that compare equal in their designed order.
            std::stable_sort(order.begin(), order.end(), [&](const QAction* a, const QAction* b) {
                // Hidden items stay at the end, where they were put.
                if (a->isVisible() != b->isVisible())
                    return a->isVisible();
                return collator.compare(plain(a), plain(b)) < 0;
            });
        }
        const QList<QAction*> shown = gameMenu->actions();
        // Nothing to do when the menu already shows the wanted order.
        if (std::equal(shown.begin(), shown.end(), order.begin(), order.end()))
            continue;
        // Every action is taken out and then appended again in the wanted order, which leaves the
        // menu holding exactly that sequence.
        for (QAction* action : order)
            gameMenu->removeAction(action);
        for (QAction* action : order)
            gameMenu->addAction(action);
    }
}

// Only ever disables: an item that becomes playable again is re-enabled by ApplyMenuDecision, not
// here.
void TFormMain::MarkUnplayableItems()
{
    // The same tooltip text, in the language in use, is set on every unplayable game item;
    // playable items get an empty tooltip.
    const QString why = FromUtf8(ShellMessage(ShellText::GameNotPlayable, LanguageInUse(memory_.settings)));
    for (int i = kFirstGameMenuIndex; i <= kLastGameMenuIndex; ++i) {
        QAction* action = MenuItem(i);
        if (!action)
            continue;
        const bool playable = GameItemPlayable(i);
        action->setToolTip(playable ? QString() : why);
        if (!playable)
            action->setEnabled(false);
    }
}

// Gives each item its caption in the interface language, then shows or hides the library and
// online items, checks the language in use, and marks and sorts the game items; sorting runs last
// because it reads the new captions and visibility.
void TFormMain::RefreshMenuCaptions()
{
    // Item i shows language text 538 + i; where the language file has none, the designed caption.
    constexpr int kFirstMenuText = 538;
    // For example, item 5 reads language text 543; an empty text falls back to MenuItemCaption(5).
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
        // Looks at the stored Language setting being 0, not at LanguageInUse, and needs the
        // library file in the program folder.
        libraryItem_->setVisible(memory_.settings.Language == 0 && present);
    }
    if (QAction* online = MenuItem(menu::MMOnline)) {
        // The online item is shown only with OnMoney set and an address present in the data
        // folder's ini file.
        online->setVisible(memory_.settings.OnMoney && !OnlineAddress().isEmpty());
    }
    const int language = LanguageInUse(memory_.settings);
    // Exactly one language item ends up checked, the one whose offset from menu::Russian equals
    // the language in use.
    for (int tag = 0; tag < kLanguageCount; ++tag)
        if (QAction* item = MenuItem(menu::Russian + tag))
            SetMenuCheck(item, tag == language);
    MarkUnplayableItems();
    SortGameMenus();
}

// Gathers the table's current state for the menu decision functions; netGameStarted is always
// false here, and dealUnderWay only counts while a game is on the table.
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
    in.undoAvailable = session_->CanUndo();
    in.redoAvailable = session_->CanRedo();
    in.saveAvailable = state_.SaveAvailable;
    in.sender = sender;
    return in;
}

// With checksRefreshed, all game items are unchecked first and then only the listed ones checked.
// An enabled entry without a value leaves that item as it is, and an unplayable game item stays
// disabled even when the decision enables it.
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
            action->setEnabled(*enabled && GameItemPlayable(i));
    }
}

// Runs both when a game menu is about to open (sender is the menu's index) and when a game item is
// chosen; DecideGameClick's outcome says which of the two it was.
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
            session_->VictoryShown(false);
            Redraw();
            return;
        case MenuOutcome::Refresh:
            ApplyMenuDecision(decision);
            return;
        case MenuOutcome::ChooseGame:
            break;
    }
    // Checks and enabled states are applied before the engine test, so the menu is current even
    // when the chosen game cannot start.
    ApplyMenuDecision(decision);
    // Its item is disabled; a game without an engine would only show a table that does nothing.
    if (!HasEngine(decision.gameId))
        return;
    // The abandoned deal is counted while the old deal is still on the table, before
    // PutGameOnTable replaces it.
    if (decision.dealStart == DealStart::NewDeal)
        CountAbandoned();
    // The chosen game and variant are stored before the table changes, so they are remembered as
    // the last game.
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
    const NewGameDecision decision = GiveUpDealForNew();
    UpdateCaption();
    // The caption is updated before dealing, and a decision without NewDeal only renews the game
    // and redraws.
    if (decision.dealStart == DealStart::NewDeal)
        StartNewDeal();
    Redraw();
}

// The score is reset as decided only when a new deal follows; otherwise RenewGame gets
// ScoreReset::None.
NewGameDecision TFormMain::GiveUpDealForNew()
{
    const NewGameDecision decision = DecideNewGame(MenuInputFor(menu::MNewGame));
    if (decision.dealStart == DealStart::NewDeal)
        CountAbandoned();
    session_->RenewGame(decision.dealStart == DealStart::NewDeal ? decision.scoreReset : ScoreReset::None);
    return decision;
}

void TFormMain::GameSaveLoad(int tag)
{
    constexpr int kTagUndo = 0;
    constexpr int kTagRestart = 1;
    constexpr int kTagOpen = 2;
    constexpr int kTagSave = 3;
    constexpr int kTagRedo = 4;
    constexpr int kTagDealNumber = 5;
    constexpr int kTagHint = 6;
    constexpr int kTagDemo = 7;
    constexpr int kTagWinnableDeals = 8;
    // Every command but Demo ends the demonstration first; Demo is left running so ToggleDemo can
    // switch it off itself. An unknown tag still stops the demo and playback and then does
    // nothing.
    if (tag != kTagDemo)
        StopDemo();
    FinishPlayback();
    switch (tag) {
        case kTagUndo:
            Restore(SnapshotSource::Undo);
            return;
        case kTagRestart:
            Restore(SnapshotSource::Restart);
            return;
        case kTagRedo:
            RedoMove();
            return;
        case kTagDealNumber:
            AskDealNumber();
            return;
        case kTagHint:
            ShowHint();
            return;
        case kTagDemo:
            ToggleDemo();
            return;
        case kTagWinnableDeals:
            ToggleWinnableDeals();
            return;
        case kTagOpen: {
            std::error_code ignored;
            // The data folder is created so the dialog can start in it; a failure is ignored and
            // the dialog is shown anyway.
            std::filesystem::create_directories(folders_.dataFolder, ignored);
            const std::optional<std::filesystem::path> file = ChooseGameToOpen(this, folders_.dataFolder);
            // No file chosen means nothing is restored.
            if (!file)
                return;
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
            // Only a failed save shows a message; a successful one is silent.
            if (!saved.ok)
                ShowSavedGameMessage(this, texts_, saved.message);
            return;
        }
        default:
            return;
    }
}

// Each tag opens one window; an unknown tag only ends playback.
void TFormMain::FormsOpen(int tag)
{
    FinishPlayback();
    if (tag == kTagProperties) {
        OpenProperties();
    } else if (tag == kTagPlayers) {
        ShowPlayers(true);
    } else if (tag == kTagAssistant) {
        OpenAssistant();
    } else if (tag == kTagAbout) {
        ShowAbout();
    } else if (tag == kTagLibrary) {
        OpenHelpFile(QString::fromLatin1(kLibraryFile));
    } else if (tag == kTagHelp) {
        ShowHelp(help_topic::kIndex);
    }
}

// Shows help in one of three ways: other pages in the program's own help window, a .chm file
// through the desktop, or a message when neither works.
void TFormMain::ShowHelp(std::string_view topic)
{
    const int language = LanguageInUse(memory_.settings);
    const std::filesystem::path target = HelpTarget(folders_.programFolder, language, topic);
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(target.string()));
    // Any target other than a .chm file is shown in a help window that is created once and reused
    // on later calls.
    if (!target.empty() && target.extension() != ".chm") {
        // The pages are shown in the program's own window, whatever the desktop offers.
        if (!helpWindow_)
            helpWindow_ = new HelpWindow(this);
        // The window's title is the Help menu's caption without the accelerator mark.
        const QString title = QString(MenuItem(menu::MHelp)->text()).remove(QLatin1Char('&'));
        helpWindow_->SetLanguage(language, title);
        // The index page is passed along as the window's home page.
        const std::filesystem::path home = HelpTarget(folders_.programFolder, language, help_topic::kIndex);
        helpWindow_->ShowPage(page, QUrl::fromLocalFile(QString::fromStdString(home.string())));
        return;
    }
    // A compiled help file is opened as a whole by the desktop's viewer: a file URL, never a
    // command line, so the path goes to the handler as it stands.
    if (!target.empty() && QDesktopServices::openUrl(page))
        return;
    // An empty target reports missing help under that language's help file name; a target the
    // desktop would not open reports a missing viewer and names its full path.
    const ShellText problem = target.empty() ? ShellText::HelpMissing : ShellText::HelpNoViewer;
    const QString name = target.empty() ? FromUtf8(kHelpNames[static_cast<std::size_t>(language)])
                                        : QString::fromStdString(target.string());
    QMessageBox::information(this, QString::fromUtf8(kProductName),
                             FromUtf8(ShellMessage(problem, memory_.settings.Language)).arg(name));
}

// The path is resolved against the program folder; a missing file or failed open names only the
// file's name in the message.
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
    // While the short pause after a switch is running, F9 does nothing.
    if (!shortcutsAllowed_)
        return;
    // No value means the setting stays as it is, and nothing is reloaded.
    const std::optional<int> next = SetLanguage(memory_.settings.Language, LanguageTrigger::F9Key);
    if (!next)
        return;
    StoreSetting(SettingId::Language, *next);
    // A tag of -1 reloads texts and menus for the language already stored, without choosing again.
    SubRussianMenuClick(-1);
    // A held-down F9 would flip the language back and forth; the keys rest for a moment.
    constexpr int kShortcutPauseMs = 100;
    shortcutsAllowed_ = false;
    QTimer::singleShot(kShortcutPauseMs, this, [this] { shortcutsAllowed_ = true; });
}

void TFormMain::SubRussianMenuClick(int tag)
{
    // A negative tag skips choosing and only refreshes everything for the stored language.
    if (tag >= 0) {
        const std::optional<int> next =
            SetLanguage(memory_.settings.Language, LanguageTrigger::MenuItem, tag);
        if (!next)
            return;
        StoreSetting(SettingId::Language, *next);
    }
    // The texts are loaded before the caption, menus and status bar are refreshed, since each of
    // these reads them.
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

// Reads Online/Address from karvolint.ini in the data folder on every call; a missing key gives an
// empty string.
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
    // An address that fails strict parsing, or has any scheme but http or https, is ignored
    // without a message.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

}  // namespace karvolint
