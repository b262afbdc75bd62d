// The timeline player on Qt's offscreen platform: cues are played in order with time passing,
// flights end where they should, and fast-forwarding skips the waiting but not what the window
// must be told.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/table/table_view.h"
#include "app/table/timeline_player.h"
#include "core/table/stage.h"

namespace karvolint {
namespace {

// Fixture: a 640 x 400 view and a player whose handlers turn every call into a line of text in
// log_, so each test checks both which side effects happened and their order by comparing plain
// strings.
class TimelinePlayerTest : public ::testing::Test {
protected:
    TimelinePlayerTest()
    {
        view_.resize(640, 400);
        TimelinePlayer::Handlers handlers;
        // Only the effect number is logged; the second argument is dropped, so two sounds differ
        // in the log only by effect.
        handlers.sound = [this](int effect, int) {
            log_.push_back("sound " + std::to_string(effect));
            return 0;
        };
        handlers.caption = [this](int status, int button) {
            log_.push_back("caption " + std::to_string(status) + " " + std::to_string(button));
        };
        // Only the text number is logged, which is all the fast-forward test looks for.
        handlers.message = [this](int text, int, int) { log_.push_back("message " + std::to_string(text)); };
        handlers.dealOver = [this] { log_.push_back("over"); };
        // Every handler is filled in before the player is built from them.
        player_ = std::make_unique<TimelinePlayer>(&view_, handlers);
    }

    // Each frame carries a scene of its own, tagged by its background number, so
    // view_.CurrentScene().background tells which frame the view showed last.
    static Cue FrameWith(int background)
    {
        auto scene = std::make_shared<Scene>();
        scene->background = background;
        return Cue{FrameCue{scene}};
    }

    static Cue Pause(int ms) { return Cue{PauseCue{ms}}; }
    static Cue Sound(int effect) { return Cue{SoundCue{effect, -1}}; }
    static Cue Caption(int status, int button) { return Cue{CaptionCue{status, button}}; }
    static Cue Message(int text) { return Cue{MessageCue{text, -1, 0}}; }
    static Cue DealOver() { return Cue{DealOverCue{}}; }

    // Every flight starts at (10, 10) with speed 100, so a farther target such as (400, 300) makes
    // a longer flight.
    static Cue FlightTo(int x, int y)
    {
        FlightCue flight;
        flight.fromX = 10;
        flight.fromY = 10;
        flight.toX = x;
        flight.toY = y;
        flight.speed = 100;
        return Cue{flight};
    }

    // Lets the event loop run until the player is done or the time is up.
    bool WaitUntilDone(int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (player_->Playing() && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // True only if the player finished before the limit; a timeout returns false and the
        // ASSERT around it stops the test.
        return !player_->Playing();
    }

    // The view is built with an empty QString.
    TableView view_{QString()};
    std::unique_ptr<TimelinePlayer> player_;
    std::vector<std::string> log_;
};

TEST_F(TimelinePlayerTest, PlaysCuesInOrderAndWaitsForPauses)
{
    QElapsedTimer clock;
    clock.start();
    // The first frame and the sound come before the pause, so Play handles them at once; the
    // caption, the second frame and the end wait the full 120 ms.
    player_->Play({FrameWith(3), Sound(1), Pause(120), Caption(4, 5), FrameWith(7), DealOver()});
    // Everything before the pause happens at once; the rest waits for it.
    EXPECT_TRUE(player_->Playing());
    EXPECT_EQ(log_, (std::vector<std::string>{"sound 1"}));
    EXPECT_EQ(view_.CurrentScene().background, 3);

    ASSERT_TRUE(WaitUntilDone(3000));
    EXPECT_GE(clock.elapsed(), 120);
    // The sound is not played again when the rest of the timeline runs after the pause.
    EXPECT_EQ(log_, (std::vector<std::string>{"sound 1", "caption 4 5", "over"}));
    EXPECT_EQ(view_.CurrentScene().background, 7);
}

TEST_F(TimelinePlayerTest, FlightTakesTimeAndEndsAtItsTarget)
{
    player_->Play({FlightTo(400, 300), FrameWith(2)});
    EXPECT_TRUE(player_->Playing());
    ASSERT_TRUE(WaitUntilDone(3000));
    // Background 2 is shown only after the flight is over, which the player reports by no longer
    // playing.
    EXPECT_EQ(view_.CurrentScene().background, 2);
}

TEST_F(TimelinePlayerTest, FastForwardSkipsWaitingButKeepsWhatTheWindowMustKnow)
{
    player_->Play({FrameWith(1), Pause(5000), FlightTo(300, 300), Sound(2), Caption(1, 1), FrameWith(4),
                   Message(9), FrameWith(6)});
    ASSERT_TRUE(player_->Playing());
    // FastForward runs the rest of the timeline before it returns, so Playing is already false on
    // the next line without any events being run.
    player_->FastForward();
    EXPECT_FALSE(player_->Playing());
    // The skipped sound is not played; the caption and the message still arrive, in order.
    EXPECT_EQ(log_, (std::vector<std::string>{"caption 1 1", "message 9"}));
    // Frames 4 and 6 are both passed through; the last one is the one left on the view.
    EXPECT_EQ(view_.CurrentScene().background, 6);
}

TEST_F(TimelinePlayerTest, TimelinesQueueBehindEachOther)
{
    player_->Play({Pause(50), Caption(1, -1)});
    // Called while the first timeline is still in its pause; this caption has no wait of its own
    // but still comes after caption 1.
    player_->Play({Caption(2, -1)});
    ASSERT_TRUE(WaitUntilDone(3000));
    EXPECT_EQ(log_, (std::vector<std::string>{"caption 1 -1", "caption 2 -1"}));
}

TEST_F(TimelinePlayerTest, LogsTheFramesOfEachTimelineThatMovedCardsWhenAskedTo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("frames"));
    qputenv("KARVOLINT_FRAME_LOG", path.toLocal8Bit());
    // The variable is set only around construction, yet the log is still written later, so the
    // player reads it when it is built. No handlers are given.
    TimelinePlayer logging(&view_, {});
    qunsetenv("KARVOLINT_FRAME_LOG");
    const auto playToTheEnd = [&logging](Timeline timeline) {
        logging.Play(std::move(timeline));
        QElapsedTimer clock;
        clock.start();
        while (logging.Playing() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return !logging.Playing();
    };
    // Two flights with a pause between them; the pause is no gap between frames.
    ASSERT_TRUE(playToTheEnd({FlightTo(200, 10), Pause(800), FlightTo(10, 200)}));
    ASSERT_TRUE(playToTheEnd({Pause(1)}));  // nothing moved: no line
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The file ends in a newline, so splitting gives the one line plus an empty last entry.
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2) << "one line and the end of it";
    const QByteArray& line = lines[0];
    ASSERT_TRUE(line.startsWith("frames=")) << line.toStdString();
    // Seven is the length of "frames=": for "frames=40 ..." the count 40 is read up to the first
    // space and must be more than 2.
    EXPECT_GT(line.mid(7, line.indexOf(' ') - 7).toInt(), 2) << line.toStdString();
    // Fifteen is the length of "longest_gap_ms=", so the number right after the key is read.
    const int gap = line.mid(line.indexOf("longest_gap_ms=") + 15).toInt();
    EXPECT_LT(gap, 800) << "the pause counted as a gap: " << line.toStdString();
}

}  // namespace
}  // namespace karvolint
