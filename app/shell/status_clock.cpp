#include "app/shell/status_clock.h"

#include <QLabel>
#include <QTime>

#include "core/shell/clock.h"

namespace karvolint {

namespace {

// The clock wakes this long after the change it waits for, so that the time of day it then reads
// has certainly passed it.
constexpr int kWakeMarginMs = 3;
constexpr double kMsPerDay = 24.0 * 60 * 60 * 1000;

}  // namespace

StatusClock::StatusClock(QLabel* panel, std::function<double()> gameStart, QObject* parent)
    : QObject(parent), panel_(panel), gameStart_(std::move(gameStart))
{
    // A panel that fills its own background is repainted alone; otherwise the status bar behind
    // it would be painted again every second too.
    panel_->setAutoFillBackground(true);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StatusClock::Tick);
}

void StatusClock::Start()
{
    Tick();
}

void StatusClock::Tick()
{
    const int now = QTime::currentTime().msecsSinceStartOfDay();
    const std::string clock = ElapsedClockText(gameStart_(), now / kMsPerDay);
    const QString text = QString::fromLatin1(clock.data(), static_cast<qsizetype>(clock.size()));
    // Setting the same text would still lay the panel out again.
    if (panel_->text() != text)
        panel_->setText(text);
    if (tick_)
        tick_();
    timer_.start(MsToNextClockChange(now) + kWakeMarginMs);
}

}  // namespace karvolint
