// The main window's keys: the table's shortcuts, Escape's minimise modes, the tray icon and the
// copy that brings the window back.

#include "app/shell/Mainunit.h"

#include "app/shell/Mainunit_shared.h"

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

using namespace mainunit;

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

bool TFormMain::MenuHasKeys() const
{
    // An open menu, or the menu bar walked with the arrow keys, owns the keyboard: the Escape that
    // closes it must not also hide the window.
    return QApplication::activePopupWidget() != nullptr || menuBar()->hasFocus();
}

void TFormMain::OpenMenuBar()
{
    for (QAction* action : menuBar()->actions()) {
        if (action->isVisible() && action->isEnabled() && action->menu()) {
            menuBar()->setActiveAction(action);
            return;
        }
    }
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    // The menu bar watches the window for Alt on its way to the short cuts, and on its release
    // would only highlight itself; this window opens the first menu instead, as F10 does.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt &&
        QApplication::activeWindow() == this && !QApplication::activeModalWidget() && !MenuHasKeys())
        return true;
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!keyEvent) {
        // A click between the press and release of Alt makes it a modifier, not a menu key.
        if (event->type() == QEvent::MouseButtonPress)
            altAlone_ = false;
        return QMainWindow::eventFilter(watched, event);
    }
    if (QApplication::activeWindow() != this || QApplication::activeModalWidget() || MenuHasKeys()) {
        altAlone_ = false;
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        // Alt pressed and released on its own opens the menus, as on other desktops' programs.
        if (key.key() == Qt::Key_Alt && !key.isAutoRepeat() && std::exchange(altAlone_, false)) {
            OpenMenuBar();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (!key.isAutoRepeat())
        altAlone_ = key.key() == Qt::Key_Alt;
    // Alt alone belongs to this window, its press as well as its release.
    if (key.key() == Qt::Key_Alt)
        return true;
    if (HandleKey(key))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TFormMain::HandleKey(const QKeyEvent& key)
{
    // Escape first ends the demonstration and what the table is playing; only a table at rest
    // hides the window.
    if (key.key() == Qt::Key_Escape && demoRunning_)
        StopDemo();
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
    if (outcome.rebuildStatistics)
        RefreshStatusBar();
    if (outcome.minimizeMode > 0)
        HideByEscape();
    if (outcome.redraw)
        Redraw();
    if (outcome.warp) {
        // The layout's point is painted `scale` times further from the table's corner.
        const double scale = table_->TableScale();
        QCursor::setPos(mapToGlobal(QPoint(int(outcome.warp->x * scale), int(outcome.warp->y * scale)) -
                                    (geometry().topLeft() - frameGeometry().topLeft())));
    }
    ShowRaisedCard();
    if (outcome.playSlot != kNoSlot)
        PlayTimeline(session_->PlaySlot(outcome.playSlot, outcome.shift));
    if (outcome.pressButton)
        PlayTimeline(session_->PressButton());
    return tableKey != TableKey::Shift && tableKey != TableKey::Ctrl;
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

}  // namespace karvolint
