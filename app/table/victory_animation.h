#pragma once
// The celebration of a solved patience, drawn over the card table: card faces of the design in use
// pile up in waves or scattered at random, the two styles taking turns from one celebration to the
// next. It is a transparent child of the table that lets every press through to it; the window stops
// it on the next press on the table and when a top menu opens, and it stops by itself after
// kVictorySeconds. A timer paces the drawing, so the window stays responsive all the while.
// On a table painted larger than its layout the cards are painted larger by the same factor.

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/table/rng.h"
#include "core/table/victory.h"

namespace karvolint {

class TableView;

class VictoryAnimation : public QWidget {
    Q_OBJECT
public:
    // Milliseconds on a steady clock; only differences are used.
    using Clock = std::function<std::int64_t()>;

    // Without a clock the animation uses a steady clock of its own.
    explicit VictoryAnimation(TableView* table, Clock clock = {});

    // Starts the next celebration with the faces of design deckStyle (0..6), its randomness from
    // seed. A celebration still running is stopped first.
    void Start(int deckStyle, std::int64_t seed);
    // Ends the celebration and uncovers the table; finished() follows. Does nothing when none runs.
    void Stop();
    bool Running() const { return timer_.isActive(); }
    // The style of the celebration running or last run.
    VictoryStyle Style() const { return style_; }
    // How many cards the running celebration has drawn so far.
    std::size_t CardsDrawn() const { return cardsDrawn_; }

    // The drawing pace, about the display's refresh rate.
    static constexpr int kFrameMs = 16;

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void DrawCard(const VictoryCard& card);
    void FitTable();

    TableView* table_;
    Clock clock_;
    QElapsedTimer ownClock_;
    QTimer timer_;
    QImage canvas_;
    Rng rng_;
    int runs_ = 0;
    VictoryStyle style_ = VictoryStyle::Wave;
    int deckStyle_ = 0;
    std::int64_t startMs_ = 0;
    std::vector<VictoryCard> wave_;
    std::size_t waveNext_ = 0;
    std::size_t cardsDrawn_ = 0;
};

}  // namespace karvolint
