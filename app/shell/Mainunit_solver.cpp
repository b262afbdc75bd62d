// The patience solver in the main window: Game → Hint shows the next move of a winning line, Demo
// plays the deal out move by move with the usual flights, and Deal Only Winnable Games deals only
// deals that the solver has proved won.

#include "app/shell/Mainunit.h"

#include "app/shell/Mainunit_shared.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

#include "app/table/table_view.h"
#include "app/table/timeline_player.h"
#include "core/games/patience/solver.h"
#include "core/games/patience/winnable_deal.h"
#include "core/table/pile_focus.h"

namespace karvolint {

using namespace mainunit;

namespace {

// How long the hint's card and target stay marked.
constexpr int kHintShownMs = 1800;
// What the solver may spend by the window's clock, in milliseconds: on a hint, on the
// demonstration's line, and on each deal tried for a winnable one; and the deals tried before the
// last one tried is dealt as it is.
struct SolverSpending {
    qint64 hintMs, demoMs, winnableDealMs;
    int winnableDealTries;
};
constexpr SolverSpending kSpend{1000, 3000, 1000, 40};
// The rest between two moves of the demonstration.
constexpr int kDemoPauseMs = 250;
constexpr int kNoWinningLineText = 1275;
constexpr int kNoLineInTimeText = 1276;
constexpr int kNoticeMs = 4000;
constexpr int kSeekingLineText = 1277;
constexpr int kSeekingDealText = 1278;
constexpr int kCancelText = 500;
// A search shorter than this shows no waiting window.
constexpr int kWaitShownAfterMs = 400;

// A budget that stops the search when the window's clock says the time is up, or the user stopped it.
patience::SolveBudget TimeBudget(qint64 ms, const std::function<bool()>& stopped)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    patience::SolveBudget budget;
    budget.nodes = std::numeric_limits<std::int64_t>::max();
    budget.stop = [clock, ms, stopped] { return stopped() || clock->elapsed() >= ms; };
    return budget;
}

}  // namespace

bool TFormMain::SolverOffered() const
{
    return state_.GameOnTable && GameRow(state_.GameId).table.solvable && netRole_ < 0;
}

void TFormMain::RefreshSolverItems()
{
    const bool offered = GameRow(state_.GameId).table.solvable && netRole_ < 0;
    for (const int index : {menu::MHint, menu::MDemo, menu::MWinnableDeals}) {
        if (QAction* item = MenuItem(index))
            item->setEnabled(offered);
    }
    if (QAction* item = MenuItem(menu::MWinnableDeals))
        SetMenuCheck(item, memory_.settings.WinnableDeals);
}

void TFormMain::RunSolver(int textId, const std::function<void(const std::function<bool()>& stopped)>& work)
{
    auto stop = std::make_shared<std::atomic_bool>(false);
    auto done = std::make_shared<std::atomic_bool>(false);
    QEventLoop loop;
    // The search reads only the copies it was handed. The table takes no input while it runs: first
    // by the loop leaving input aside, then by the waiting window, which is modal.
    std::thread worker([&work, &loop, stop, done] {
        work([stop] { return stop->load(); });
        *done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QTimer::singleShot(kWaitShownAfterMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!*done) {
        QProgressDialog wait(T(textId), T(kCancelText), 0, 0, this);
        wait.setWindowTitle(windowTitle());
        wait.setWindowModality(Qt::WindowModal);
        connect(&wait, &QProgressDialog::canceled, this, [stop] { *stop = true; });
        wait.show();
        // The search may have ended while the window was being made; its call to end the loop is
        // then already waiting.
        loop.exec();
    }
    QApplication::restoreOverrideCursor();
    worker.join();
}

patience::SolveAnswer TFormMain::SolveTable(qint64 budgetMs)
{
    patience::SolveAnswer answer;
    const auto position = std::make_shared<const GameState>(state_);
    const Settings settings = memory_.settings;
    RunSolver(kSeekingLineText,
              [&answer, position, settings, budgetMs](const std::function<bool()>& stopped) {
                  answer = patience::Solve(*position, settings, TimeBudget(budgetMs, stopped));
              });
    return answer;
}

void TFormMain::ShowHint()
{
    StopDemo();
    FinishPlayback();
    if (!SolverOffered() || session_->DealOver())
        return;
    const patience::SolveAnswer answer = SolveTable(kSpend.hintMs);
    if (answer.result != patience::SolveResult::Won || answer.actions.empty()) {
        statusBar()->showMessage(
            T(answer.result == patience::SolveResult::Lost ? kNoWinningLineText : kNoLineInTimeText),
            kNoticeMs);
        return;
    }
    // The card the next move takes is picked, as the keyboard picks it, and its target framed.
    const Action& next = answer.actions.front();
    ClearFocus(state_);
    if (next.kind == ActionKind::Drag) {
        SetPick(state_, next.pile, next.slot);
        SetFocusPile(state_, next.value);
    } else {
        SetFocusPile(state_, next.pile);
    }
    Redraw();
    const auto marks = state_.GameTable;
    QTimer::singleShot(kHintShownMs, this, [this, marks] {
        // Only a table that nothing has changed since loses the marks; a move has cleared them.
        if (state_.GameTable != marks || !dealUnderWay_)
            return;
        ClearFocus(state_);
        Redraw();
    });
}

void TFormMain::ToggleDemo()
{
    if (demoRunning_) {
        StopDemo();
        return;
    }
    FinishPlayback();
    if (!SolverOffered() || session_->DealOver())
        return;
    const patience::SolveAnswer answer = SolveTable(kSpend.demoMs);
    if (answer.result != patience::SolveResult::Won) {
        statusBar()->showMessage(
            T(answer.result == patience::SolveResult::Lost ? kNoWinningLineText : kNoLineInTimeText),
            kNoticeMs);
        return;
    }
    demo_.assign(answer.actions.begin(), answer.actions.end());
    demoRunning_ = true;
    connect(player_, &TimelinePlayer::Finished, this, &TFormMain::DemoStepLater, Qt::UniqueConnection);
    DemoStep();
}

void TFormMain::StopDemo()
{
    demoRunning_ = false;
    demo_.clear();
}

void TFormMain::DemoStepLater()
{
    if (demoRunning_)
        QTimer::singleShot(memory_.settings.Animation ? kDemoPauseMs : 0, this, &TFormMain::DemoStep);
}

void TFormMain::DemoStep()
{
    if (!demoRunning_ || player_->Playing())
        return;
    if (demo_.empty() || session_->DealOver()) {
        StopDemo();
        return;
    }
    const Action action = demo_.front();
    demo_.pop_front();
    ClearFocus(state_);
    Timeline timeline = session_->ApplyAction(action);
    RefreshStatusBar();
    if (timeline.empty()) {
        DemoStepLater();
        return;
    }
    PlayTimeline(std::move(timeline));
}

void TFormMain::ToggleWinnableDeals()
{
    StoreSetting(SettingId::WinnableDeals, memory_.settings.WinnableDeals ? 0 : 1);
    RefreshSolverItems();
}

std::int64_t TFormMain::WinnableSeed(std::int64_t seed)
{
    if (!memory_.settings.WinnableDeals || !GameRow(state_.GameId).table.solvable || netRole_ >= 0)
        return seed;
    std::optional<DealNumber> found;
    const int game = state_.GameId;
    const int variant = state_.GameVariant;
    const Settings settings = memory_.settings;
    RunSolver(kSeekingDealText,
              [&found, game, variant, settings, seed](const std::function<bool()>& stopped) {
                  // Each deal tried has a budget of its own; a stop ends the search with the deal it started
                  // from.
                  found = patience::FindWinnableDeal(
                      game, variant, settings, DealNumberOfSeed(seed), kSpend.winnableDealTries,
                      [stopped] { return TimeBudget(kSpend.winnableDealMs, stopped); });
                  if (stopped())
                      found.reset();
              });
    return found ? static_cast<std::int64_t>(*found) : seed;
}

}  // namespace karvolint
