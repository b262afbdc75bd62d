#pragma once
// The clock panel of the status bar: how long the game on the table has been played. The clock
// wakes once a second, just after the shown second changes, and sets only its own panel's text,
// so that an idle window wakes once a second and repaints nothing but that panel. Whatever else
// follows the clock (the animated smiley of the status bar) rides on the same wake-up.

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QTimer>

#include <functional>

namespace karvolint {

// The clock's panel: sunken like the other panels of the status bar, but its repaint lays out no
// text. The empty panel and each character are drawn once into pictures, and the second's repaint
// puts them together; a new text asks for a repaint of this panel only, never a new layout of the
// bar.
class ClockLabel : public QLabel {
public:
    using QLabel::QLabel;

    void SetClock(const QString& text);
    const QString& Clock() const { return clock_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QPixmap& Glyph(QChar c);

    QString clock_;
    QPixmap panel_;
    QHash<QChar, QPixmap> glyphs_;
};

class StatusClock : public QObject {
    Q_OBJECT
public:
    // `gameStart` gives the time of day, as a fraction of a day, at which the game started.
    StatusClock(ClockLabel* panel, std::function<double()> gameStart, QObject* parent = nullptr);

    // Writes the clock now and keeps it running.
    void Start();
    // Called at every wake-up, after the clock was written.
    void OnTick(std::function<void()> tick) { tick_ = std::move(tick); }
    // The time until the next wake-up, in milliseconds.
    int NextWakeMs() const { return timer_.interval(); }

private:
    void Tick();

    ClockLabel* panel_;
    std::function<double()> gameStart_;
    std::function<void()> tick_;
    QTimer timer_;
};

}  // namespace karvolint
