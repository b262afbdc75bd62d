#include "app/table/timeline_player.h"

#include <QFile>

#include <algorithm>
#include <utility>

#include "app/table/table_view.h"
#include "core/table/flight.h"

namespace karvolint {

namespace {

// How long one of the flight's short rests lasts on screen. The pacing counts one rest for every
// `speed` pixels travelled; a rest of about a display frame gives the default speed a lively but
// visible flight.
constexpr int kRestMs = 15;
// No flight is shorter than a few frames, or it would not be seen at all.
constexpr int kShortestFlightMs = 45;
// The flight is redrawn at about the display's refresh rate.
constexpr int kFrameIntervalMs = 8;
// How far a pointed-out card is lifted.
constexpr int kLiftPixels = 15;

}  // namespace

TimelinePlayer::TimelinePlayer(TableView* view, Handlers handlers, QObject* parent)
    : QObject(parent),
      view_(view),
      handlers_(std::move(handlers)),
      frameLogPath_(qEnvironmentVariable("KARVOLINT_FRAME_LOG"))
{
    waitTimer_.setSingleShot(true);
    connect(&waitTimer_, &QTimer::timeout, this, &TimelinePlayer::Next);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(kFrameIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, &TimelinePlayer::FlightTick);
}

int TimelinePlayer::FlightDurationMs(const FlightCue& flight)
{
    // A cue with its own pace (the trump sliding out) keeps it; the others rest as the speed says.
    if (flight.msPerStep > 0)
        return FlightRestMs(flight);
    if (flight.durationMs > 0)
        return flight.durationMs;
    return std::max(kShortestFlightMs, FlightRestMs(flight) * kRestMs);
}

void TimelinePlayer::Play(Timeline timeline)
{
    for (Cue& cue : timeline)
        queue_.push_back(std::move(cue));
    if (playing_)
        return;
    playing_ = true;
    Next();
}

void TimelinePlayer::FastForward()
{
    if (!playing_ || fastForward_)
        return;
    fastForward_ = true;
    frameGapClock_.invalidate();
    waitTimer_.stop();
    if (frameTimer_.isActive()) {
        // The card in flight lands at once.
        frameTimer_.stop();
        flight_->SeekTo(flight_->TotalSteps());
        view_->MoveFlight(flight_->Position().x, flight_->Position().y);
    }
    if (awaitingVictory_) {
        // Cleared first: the celebration reports its end as it stops, and that must not play on.
        awaitingVictory_ = false;
        if (handlers_.stopVictory)
            handlers_.stopVictory();
    }
    Next();
}

void TimelinePlayer::VictoryEnded()
{
    if (!awaitingVictory_)
        return;
    awaitingVictory_ = false;
    Next();
}

bool TimelinePlayer::RunInstant(const Cue& cue)
{
    switch (cue.Kind()) {
        case CueKind::Frame:
            if (const FrameCue& frame = cue.As<FrameCue>(); frame.scene)
                view_->ShowScene(*frame.scene,
                                 handlers_.backImage ? handlers_.backImage() : kFirstBackImageIndex);
            return true;
        case CueKind::Caption:
            if (handlers_.caption)
                handlers_.caption(cue.As<CaptionCue>().status, cue.As<CaptionCue>().button);
            return true;
        case CueKind::ShowPanels:
            if (handlers_.showPanels)
                handlers_.showPanels();
            return true;
        case CueKind::Message:
            if (handlers_.message)
                handlers_.message(cue.As<MessageCue>().text, cue.As<MessageCue>().prefix,
                                  cue.As<MessageCue>().resultMode);
            return true;
        case CueKind::DealOver:
            if (handlers_.dealOver)
                handlers_.dealOver();
            return true;
        case CueKind::Notice:
            if (handlers_.notice)
                handlers_.notice(cue.As<NoticeCue>().text);
            return true;
        case CueKind::Lift:
            view_->LiftCard(cue.As<LiftCue>().pile, cue.As<LiftCue>().slot,
                            cue.As<LiftCue>().up ? -kLiftPixels : kLiftPixels);
            return true;
        case CueKind::Blink:
            if (handlers_.suitSymbol)
                handlers_.suitSymbol(cue.As<BlinkCue>().picture);
            return true;
        case CueKind::Drag:
            if (const DragCue& drag = cue.As<DragCue>(); drag.run)
                view_->BeginDrag(*drag.run);
            return true;
        case CueKind::Flight:
        case CueKind::Pause:
        case CueKind::Sound:
        case CueKind::Victory:
            return false;
    }
    return true;
}

void TimelinePlayer::Next()
{
    while (!queue_.empty()) {
        const Cue cue = std::move(queue_.front());
        queue_.pop_front();
        if (fastForward_) {
            // Only the last frame of what is skipped needs painting; the rest still informs the
            // window of what the engine said.
            if (cue.Kind() == CueKind::Frame) {
                const bool laterFrame = std::any_of(queue_.begin(), queue_.end(),
                                                    [](const Cue& c) { return c.Kind() == CueKind::Frame; });
                if (laterFrame)
                    continue;
            }
            if (cue.Kind() == CueKind::Lift)
                continue;
            RunInstant(cue);
            continue;
        }
        if (RunInstant(cue))
            continue;
        switch (cue.Kind()) {
            case CueKind::Flight:
                StartFlight(cue.As<FlightCue>());
                return;
            case CueKind::Pause:
                Wait(cue.As<PauseCue>().ms);
                return;
            case CueKind::Victory:
                if (!handlers_.victory)
                    continue;
                // Set before the start, in case the celebration ends at once.
                awaitingVictory_ = true;
                handlers_.victory();
                return;
            case CueKind::Sound: {
                const int hold = handlers_.sound
                                     ? handlers_.sound(cue.As<SoundCue>().effect, cue.As<SoundCue>().phrase)
                                     : 0;
                if (hold > 0) {
                    Wait(hold);
                    return;
                }
                continue;
            }
            default:
                continue;
        }
    }
    playing_ = false;
    fastForward_ = false;
    ReportFrames();
    Q_EMIT Finished();
}

void TimelinePlayer::Wait(int ms)
{
    // Nothing moves during a pause, so the time it takes is no gap between frames.
    frameGapClock_.invalidate();
    waitTimer_.start(std::max(0, ms));
}

void TimelinePlayer::FrameShown()
{
    ++framesShown_;
    if (frameGapClock_.isValid())
        longestFrameGapMs_ = std::max(longestFrameGapMs_, frameGapClock_.elapsed());
    frameGapClock_.start();
}

void TimelinePlayer::ReportFrames()
{
    frameGapClock_.invalidate();
    if (!frameLogPath_.isEmpty() && framesShown_ > 0) {
        QFile log(frameLogPath_);
        if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            log.write(QStringLiteral("frames=%1 longest_gap_ms=%2\n")
                          .arg(framesShown_)
                          .arg(longestFrameGapMs_)
                          .toLatin1());
    }
    framesShown_ = 0;
    longestFrameGapMs_ = 0;
}

void TimelinePlayer::StartFlight(const FlightCue& flight)
{
    flight_.emplace(flight);
    if (flight_->Done()) {
        Next();
        return;
    }
    flightDurationMs_ = FlightDurationMs(flight);
    view_->BeginFlight(flight.image, flight.turned, flight.fromPile, flight.fromSlot);
    view_->MoveFlight(flight.fromX, flight.fromY);
    FrameShown();
    flightClock_.start();
    frameTimer_.start();
}

void TimelinePlayer::FlightTick()
{
    const qint64 elapsed = flightClock_.elapsed();
    const qint64 total = flight_->TotalSteps();
    const qint64 step = elapsed >= flightDurationMs_ ? total : elapsed * total / flightDurationMs_;
    flight_->SeekTo(static_cast<int>(step));
    const FlightPoint at = flight_->Position();
    view_->MoveFlight(at.x, at.y);
    FrameShown();
    if (!flight_->Done())
        return;
    frameTimer_.stop();
    Next();
}

}  // namespace karvolint
