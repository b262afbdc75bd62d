// The celebration of a solved patience over the table, on Qt's offscreen platform: it draws cards
// on a timer, ends on Stop() and by itself after ninety seconds of its clock, takes turns between
// its two styles, and holds the timeline until it has ended.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/table/table_view.h"
#include "app/table/timeline_player.h"
#include "app/table/victory_animation.h"
#include "core/table/layout.h"
#include "core/table/stage.h"

namespace karvolint {
namespace {

void RunEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class VictoryAnimationTest : public ::testing::Test {
protected:
    VictoryAnimationTest()
    {
        table_.resize(640, 420);
        Scene scene;
        table_.ShowScene(scene, kFirstBackImageIndex);
        animation_ = std::make_unique<VictoryAnimation>(&table_, [this] { return nowMs_; });
        QObject::connect(animation_.get(), &VictoryAnimation::finished, [this] { ++finished_; });
    }

    TableView table_{QString()};
    std::int64_t nowMs_ = 1'000'000;
    std::unique_ptr<VictoryAnimation> animation_;
    int finished_ = 0;
};

TEST_F(VictoryAnimationTest, DrawsOnATimerOverTheWholeTableUntilStopped)
{
    animation_->Start(1, 42);
    EXPECT_TRUE(animation_->Running());
    EXPECT_FALSE(animation_->isHidden());
    EXPECT_EQ(animation_->geometry(), table_.rect());
    RunEvents(200);
    EXPECT_GT(animation_->CardsDrawn(), 0u);
    EXPECT_EQ(finished_, 0);

    animation_->Stop();
    EXPECT_FALSE(animation_->Running());
    EXPECT_TRUE(animation_->isHidden());
    EXPECT_EQ(finished_, 1);
    // Stopping what has ended says nothing more, and nothing is drawn any longer.
    const std::size_t drawn = animation_->CardsDrawn();
    animation_->Stop();
    RunEvents(60);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(animation_->CardsDrawn(), drawn);
}

TEST_F(VictoryAnimationTest, EndsByItselfAfterNinetySecondsOfItsClock)
{
    animation_->Start(0, 7);
    nowMs_ += 89'999;
    RunEvents(60);
    EXPECT_TRUE(animation_->Running());
    EXPECT_EQ(finished_, 0);
    nowMs_ += 1;
    RunEvents(60);
    EXPECT_FALSE(animation_->Running());
    EXPECT_TRUE(animation_->isHidden());
    EXPECT_EQ(finished_, 1);
}

TEST_F(VictoryAnimationTest, TheWaveComesFirstThenTheStylesTakeTurns)
{
    std::vector<VictoryStyle> styles;
    for (int run = 0; run < 4; ++run) {
        animation_->Start(2, run);
        styles.push_back(animation_->Style());
        // The last start comes while the third still runs: it ends that one first.
        if (run < 2)
            animation_->Stop();
    }
    EXPECT_EQ(styles, (std::vector<VictoryStyle>{VictoryStyle::Wave, VictoryStyle::Scatter,
                                                 VictoryStyle::Wave, VictoryStyle::Scatter}));
    EXPECT_EQ(finished_, 3);
    EXPECT_TRUE(animation_->Running());
}

TEST_F(VictoryAnimationTest, PressesReachTheTableBeneath)
{
    animation_->Start(1, 3);
    // The window finds the widget under a press this way; the celebration is never it.
    EXPECT_EQ(table_.childAt(100, 100), nullptr);
}

// On a table painted larger than its layout the cards are as large as the table's own: the first
// card of the first wave lies at the left edge, as wide as a card at the table's factor.
TEST_F(VictoryAnimationTest, CardsGrowWithTheTable)
{
    table_.resize(1000, 700);
    for (const double scale : {1.0, 2.0, 2.75}) {
        table_.SetTableScale(scale);
        VictoryAnimation animation(&table_, [this] { return nowMs_; });
        animation.Start(0, 5);
        ASSERT_EQ(animation.Style(), VictoryStyle::Wave);
        QElapsedTimer guard;
        guard.start();
        while (animation.CardsDrawn() == 0 && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_EQ(animation.CardsDrawn(), 1u) << scale;
        const QImage cards = animation.grab().toImage();
        int left = cards.width();
        int right = -1;
        for (int y = 0; y < cards.height(); ++y)
            for (int x = 0; x < cards.width(); ++x)
                if (qAlpha(cards.pixel(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_EQ(left, 0) << scale;
        EXPECT_NEAR(right + 1, kCardWidth * scale, 1.0) << scale;
        animation.Stop();
    }
}

// Grabs the table a moment into each style, so that a person can look at both.
TEST_F(VictoryAnimationTest, LeavesCardFacesOnTheTable)
{
    table_.resize(900, 600);
    for (const char* file : {"/tmp/victory.png", "/tmp/victory_scatter.png"}) {
        animation_->Start(1, 20261216);
        RunEvents(700);
        const QImage shot = table_.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        shot.save(QString::fromLatin1(file));
        const QImage cards = animation_->grab().toImage();
        int covered = 0;
        for (int y = 0; y < cards.height(); y += 7)
            for (int x = 0; x < cards.width(); x += 7)
                covered += qAlpha(cards.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(covered, 50) << file;
        animation_->Stop();
    }
}

class VictoryCueTest : public ::testing::Test {
protected:
    VictoryCueTest()
    {
        table_.resize(400, 300);
        TimelinePlayer::Handlers handlers;
        handlers.caption = [this](int status, int) { log_.push_back("caption " + std::to_string(status)); };
        handlers.victory = [this] {
            log_.push_back("victory");
            animation_.Start(0, 1);
        };
        handlers.stopVictory = [this] { animation_.Stop(); };
        player_ = std::make_unique<TimelinePlayer>(&table_, handlers);
        QObject::connect(&animation_, &VictoryAnimation::finished, player_.get(),
                         &TimelinePlayer::VictoryEnded);
    }

    Timeline VictoryThenCaption()
    {
        Stage stage([](const GameState&, Scene&) {});
        stage.Victory();
        stage.Caption(9, -1);
        return stage.Take();
    }

    TableView table_{QString()};
    VictoryAnimation animation_{&table_};
    std::unique_ptr<TimelinePlayer> player_;
    std::vector<std::string> log_;
};

TEST_F(VictoryCueTest, TheTimelineWaitsUntilTheCelebrationIsStopped)
{
    player_->Play(VictoryThenCaption());
    RunEvents(80);
    EXPECT_EQ(log_, std::vector<std::string>{"victory"});
    EXPECT_TRUE(player_->Playing());
    animation_.Stop();
    EXPECT_EQ(log_, (std::vector<std::string>{"victory", "caption 9"}));
    EXPECT_FALSE(player_->Playing());
}

TEST_F(VictoryCueTest, FastForwardEndsTheCelebrationAndPlaysOn)
{
    player_->Play(VictoryThenCaption());
    ASSERT_TRUE(animation_.Running());
    player_->FastForward();
    EXPECT_FALSE(animation_.Running());
    EXPECT_EQ(log_, (std::vector<std::string>{"victory", "caption 9"}));
    EXPECT_FALSE(player_->Playing());
}

}  // namespace
}  // namespace karvolint
