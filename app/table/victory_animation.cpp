#include "app/table/victory_animation.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/table/art/card_art.h"
#include "app/table/table_view.h"
#include "core/table/cards.h"
#include "core/table/layout.h"

namespace karvolint {

VictoryAnimation::VictoryAnimation(TableView* table, Clock clock)
    : QWidget(table), table_(table), clock_(std::move(clock))
{
    if (!clock_) {
        ownClock_.start();
        clock_ = [this] { return static_cast<std::int64_t>(ownClock_.elapsed()); };
    }
    // The table keeps its presses: the window's press handler is what ends the celebration.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, &VictoryAnimation::Tick);
    table_->installEventFilter(this);
}

void VictoryAnimation::Start(int deckStyle, std::int64_t seed)
{
    Stop();
    style_ = VictoryStyleOf(runs_++);
    deckStyle_ = std::clamp(deckStyle, 0, kDeckStyles - 1);
    rng_.Seed(seed);
    wave_.clear();
    waveNext_ = 0;
    cardsDrawn_ = 0;
    startMs_ = clock_();
    FitTable();
    canvas_.fill(Qt::transparent);
    // Beneath the table's other children: the cards fall on the cloth, and the action button and
    // the game panels stay in view above them.
    lower();
    show();
    timer_.start();
}

void VictoryAnimation::Stop()
{
    if (!timer_.isActive())
        return;
    timer_.stop();
    hide();
    wave_.clear();
    // The cards lie only on the overlay: hiding it shows the table as it was.
    canvas_.fill(Qt::transparent);
    Q_EMIT finished();
}

void VictoryAnimation::FitTable()
{
    setGeometry(table_->rect());
    const qreal ratio = table_->devicePixelRatioF();
    const QSize pixels = (QSizeF(table_->size()) * ratio).toSize();
    if (canvas_.size() == pixels && canvas_.devicePixelRatio() == ratio)
        return;
    QImage grown(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    if (!canvas_.isNull()) {
        QPainter p(&grown);
        p.drawImage(QPoint(0, 0), canvas_);
    }
    canvas_ = std::move(grown);
}

void VictoryAnimation::Tick()
{
    if ((clock_() - startMs_) / 1000 >= kVictorySeconds) {
        Stop();
        return;
    }
    // The cards are placed over the table as its layout sees it, and drawn as large as the table
    // paints its own; rounded up, so that the waves reach the far edges of a grown table too.
    const double scale = table_->TableScale();
    const int width = static_cast<int>(std::ceil(table_->width() / scale));
    const int height = static_cast<int>(std::ceil(table_->height() / scale));
    if (style_ == VictoryStyle::Scatter) {
        for (int i = 0; i < kScatterRestEvery; ++i)
            DrawCard(VictoryScatterCard(rng_, width, height));
        return;
    }
    // One frame draws the wave's cards up to its next rest; an empty wave (a random length of 0)
    // costs a frame, as its rest would have.
    if (waveNext_ >= wave_.size()) {
        wave_ = VictoryWave(rng_, width, height);
        waveNext_ = 0;
    }
    while (waveNext_ < wave_.size()) {
        const VictoryCard& card = wave_[waveNext_++];
        DrawCard(card);
        if (WaveRestsAt(card.x))
            break;
    }
}

void VictoryAnimation::DrawCard(const VictoryCard& card)
{
    const QImage& face = table_->Art().Card(CardImageIndex(CardFromCode(card.code), deckStyle_));
    const double scale = table_->TableScale();
    {
        QPainter p(&canvas_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        p.drawImage(QPoint(card.x, card.y), face);
    }
    ++cardsDrawn_;
    // One pixel more on every side covers what smooth scaling lets spill over the edges.
    update(QRectF(card.x * scale, card.y * scale, kCardWidth * scale, kCardHeight * scale)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void VictoryAnimation::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect area = event->rect();
    const qreal ratio = canvas_.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    p.drawImage(QRectF(area), canvas_, source);
}

bool VictoryAnimation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::Resize && timer_.isActive())
        FitTable();
    return QWidget::eventFilter(watched, event);
}

}  // namespace karvolint
