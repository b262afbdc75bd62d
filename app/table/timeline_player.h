#pragma once
// Plays the timelines that the core's commands return: frames, card flights, pauses, sounds,
// captions and messages, one after the other, with real time passing. While a timeline plays the
// table ignores its input; a click or Escape fast-forwards to the end.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

#include "core/table/flight.h"
#include "core/table/stage.h"

namespace karvolint {

class TableView;

class TimelinePlayer : public QObject {
    Q_OBJECT
public:
    // What the window does for the cues that are not pictures. Each may be empty.
    struct Handlers {
        // Plays a sound and returns how long what follows must wait for it, in milliseconds.
        std::function<int(int effect, int phrase)> sound;
        std::function<void(int status, int button)> caption;
        std::function<void()> showPanels;
        // Shown modally; the timeline goes on when it returns.
        std::function<void(int text, int prefix, int mode)> message;
        std::function<void()> dealOver;
        // The face-down cards are drawn with this back.
        std::function<int()> backImage;
        // Starts the celebration of a solved patience. The timeline waits until the window calls
        // VictoryEnded(), which it does when the celebration finishes however it ends.
        std::function<void()> victory;
        // Ends the celebration early, when the rest of the timeline is played at once.
        std::function<void()> stopVictory;
        // Shows a suit picture (0..3, or 4 for none) on the suit tile beside the trump panel.
        std::function<void(int suit)> suitSymbol;
        // A short note in the status line (language text `text`).
        std::function<void(int text)> notice;
    };

    TimelinePlayer(TableView* view, Handlers handlers, QObject* parent = nullptr);

    // Queues a timeline behind whatever still plays and starts playing.
    void Play(Timeline timeline);
    bool Playing() const { return playing_; }
    // Plays the rest at once: the last frame is shown, captions and messages still reach the
    // window, flights, pauses and sounds are skipped.
    void FastForward();

    // How long a flight takes on screen: a card moved in play as long as its cue says, the others by
    // their speed, the number of one-pixel steps between two short rests, so that a flight of d
    // pixels rests about d / speed times.
    static int FlightDurationMs(const FlightCue& flight);

    // The celebration that the timeline waits for has finished; what follows it plays on.
    void VictoryEnded();

Q_SIGNALS:
    // The queue has been played to its end.
    void Finished();

private:
    void Next();
    void StartFlight(const FlightCue& flight);
    void FlightTick();
    void Wait(int ms);
    // Runs a cue that takes no time; returns false for one that must wait.
    bool RunInstant(const Cue& cue);
    // A frame of a flight is on screen: the time since the one before it counts as a gap unless
    // the timeline paused in between.
    void FrameShown();
    // With KARVOLINT_FRAME_LOG naming a file, each timeline that moved cards adds a line there with
    // its frames and the longest gap between two of them: how smoothly the deal ran.
    void ReportFrames();

    TableView* view_;
    Handlers handlers_;
    std::deque<Cue> queue_;
    bool playing_ = false;
    bool fastForward_ = false;
    QTimer waitTimer_;
    QTimer frameTimer_;
    QElapsedTimer flightClock_;
    std::optional<FlightCursor> flight_;
    int flightDurationMs_ = 0;
    bool awaitingVictory_ = false;
    QElapsedTimer frameGapClock_;
    qint64 longestFrameGapMs_ = 0;
    int framesShown_ = 0;
    QString frameLogPath_;
};

}  // namespace karvolint
