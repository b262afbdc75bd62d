// The main window's status bar and title: the statistics, the clock and the mood faces.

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
#include "app/shell/status_clock.h"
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

void TFormMain::BuildStatusBar()
{
    constexpr std::array<int, 4> kPanelWidths = {264, 46, 254, 61};
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        // The clock's panel draws its digits itself; see ClockLabel.
        QLabel* panel = i == 3 ? new ClockLabel(statusBar()) : new QLabel(statusBar());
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
    for (std::size_t i = 0; i < faceLabels_.size(); ++i) {
        QLabel*& face = faceLabels_[i];
        face = new QLabel(statusBar());
        face->setObjectName(QStringLiteral("MoodFace%1").arg(i));
        face->setFixedSize(16, 16);
        face->hide();
    }
    // A note in the status line hides the panels but not the faces, which stand on their own: they
    // go with the panels and come back with them.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this] { Timer1Timer(); });
}

QLabel* TFormMain::StatusPanel(int index) const
{
    return index >= 0 && index < static_cast<int>(statusPanels_.size())
               ? statusPanels_[static_cast<std::size_t>(index)]
               : nullptr;
}

void TFormMain::Timer1Timer()
{
    // Runs with the status clock, once a second: the faces change only with the animated smiley or
    // a new status line, and only what changed is set, so that an idle window repaints nothing.
    const bool faces =
        statusLine_.facesShown && state_.GameOnTable && statusBar()->currentMessage().isEmpty();
    for (QLabel* face : faceLabels_)
        face->setVisible(faces);
    if (!faces)
        return;
    const std::array<int, 2> shown = FacesAtTick(statusLine_, memory_.settings.Smailik, faceRng_);
    // The faces stand where the statistics text leaves room for them inside the counts panel.
    const int panelStart = statusLine_.widths[0] + statusLine_.widths[1];
    for (std::size_t i = 0; i < faceLabels_.size(); ++i) {
        const QPoint at(StatusPanel(2)->x() + statusLine_.faceX[i] - panelStart, StatusPanel(2)->y() + 1);
        if (faceLabels_[i]->pos() != at) {
            faceLabels_[i]->move(at);
            faceLabels_[i]->raise();
        }
        const QPixmap face = MoodFace(shown[i], devicePixelRatioF());
        if (faceLabels_[i]->pixmap().cacheKey() != face.cacheKey())
            faceLabels_[i]->setPixmap(face);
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
    input.dealNumber = session_->DealNumberOnTable();
    const QString title = FromUtf8(BuildTitle(texts_, input));
    // The task bar shows the window title. With no game on the table the title is empty, and the
    // window manager would show nothing at all, so the program's name stands in for it.
    setWindowTitle(title.isEmpty() ? QString::fromUtf8(kProductName) : title);
    // The game on the table may have changed: the solver's items follow it.
    RefreshSolverItems();
}

}  // namespace karvolint
