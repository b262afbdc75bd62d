/*
 * Draws and drives the status-bar clock. StatusClock::Tick reads the time of day and formats the
 * time elapsed since gameStart_. It hands the text to ClockLabel, runs the optional tick callback,
 * and rearms a one-shot precise timer for just after the next change. Start only makes the first
 * Tick. ClockLabel caches its framed background and each character as pictures, and drops those
 * caches when font, palette, style or size change.
 */
#include "app/shell/status_clock.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTime>

#include <algorithm>

#include "core/shell/clock.h"

namespace karvolint {

namespace {

// The clock wakes this long after the change it waits for, so that the time of day it then reads
// has certainly passed it.
constexpr int kWakeMarginMs = 3;
// Turns milliseconds into the fraction of a day that gameStart_ uses; for example, noon, 43 200
// 000 ms, becomes 0.5.
constexpr double kMsPerDay = 24.0 * 60 * 60 * 1000;

}  // namespace

void ClockLabel::SetClock(const QString& text)
{
    // An unchanged text asks for no repaint at all.
    if (text == clock_)
        return;
    clock_ = text;
    update();
}

void ClockLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        panel_ = {};
        glyphs_.clear();
    }
    QLabel::changeEvent(event);
}

void ClockLabel::resizeEvent(QResizeEvent* event)
{
    panel_ = {};
    QLabel::resizeEvent(event);
}

const QPixmap& ClockLabel::Glyph(QChar c)
{
    auto found = glyphs_.find(c);
    if (found != glyphs_.end())
        return *found;
    const QFontMetrics metrics(font());
    const qreal ratio = devicePixelRatioF();
    // At least one pixel wide so a zero-advance character still gets a valid picture; scaled by
    // the ratio so glyphs stay sharp on dense screens.
    QPixmap glyph(QSize(std::max(metrics.horizontalAdvance(c), 1), metrics.height()) * ratio);
    glyph.setDevicePixelRatio(ratio);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(0, metrics.ascent()), QString(c));
    painter.end();
    return *glyphs_.insert(c, glyph);
}

void ClockLabel::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // Also redrawn when the window moves to a screen with another pixel ratio.
    if (panel_.isNull() || panel_.devicePixelRatio() != ratio) {
        panel_ = QPixmap(size() * ratio);
        panel_.setDevicePixelRatio(ratio);
        panel_.fill(palette().color(backgroundRole()));
        QPainter frame(&panel_);
        drawFrame(&frame);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, panel_);
    int width = 0;
    // Total width in logical pixels, used to centre the text; for example, 40 wide in a 60-wide
    // contents rect starts 10 pixels in.
    for (QChar c : clock_)
        width += qRound(Glyph(c).width() / ratio);
    const QRect inside = contentsRect();
    int x = inside.left() + (inside.width() - width) / 2;
    const int y = inside.top() + (inside.height() - QFontMetrics(font()).height()) / 2;
    for (QChar c : clock_) {
        const QPixmap& glyph = Glyph(c);
        painter.drawPixmap(x, y, glyph);
        x += qRound(glyph.width() / ratio);
    }
}

StatusClock::StatusClock(ClockLabel* panel, std::function<double()> gameStart, QObject* parent)
    : QObject(parent), panel_(panel), gameStart_(std::move(gameStart))
{
    // The panel covers all of itself when it paints, so the status bar behind it is not painted
    // again every second.
    panel_->setAttribute(Qt::WA_OpaquePaintEvent);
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
    panel_->SetClock(QString::fromLatin1(clock.data(), static_cast<qsizetype>(clock.size())));
    if (tick_)
        tick_();
    // The timer is single-shot, so each tick schedules exactly the next one.
    timer_.start(MsToNextClockChange(now) + kWakeMarginMs);
}

}  // namespace karvolint
