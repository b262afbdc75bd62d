#pragma once
// The clock panel of the status bar: how long the game on the table has been played. The clock
// wakes once a second, just after the shown second changes, and sets only its own panel's text,
// so that an idle window wakes once a second and repaints nothing but that panel. Whatever else
// follows the clock (the animated smiley of the status bar) rides on the same wake-up.

#include <QObject>
#include <QTimer>

#include <functional>

class QLabel;

namespace karvolint {

class StatusClock : public QObject {
    Q_OBJECT
public:
    // `gameStart` gives the time of day, as a fraction of a day, at which the game started.
    StatusClock(QLabel* panel, std::function<double()> gameStart, QObject* parent = nullptr);

    // Writes the clock now and keeps it running.
    void Start();
    // Called at every wake-up, after the clock was written.
    void OnTick(std::function<void()> tick) { tick_ = std::move(tick); }
    // The time until the next wake-up, in milliseconds.
    int NextWakeMs() const { return timer_.interval(); }

private:
    void Tick();

    QLabel* panel_;
    std::function<double()> gameStart_;
    std::function<void()> tick_;
    QTimer timer_;
};

}  // namespace karvolint
