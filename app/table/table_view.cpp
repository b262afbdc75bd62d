#include "app/table/table_view.h"

#include <QPainter>

#include "app/table/art/card_art.h"

namespace karvolint {

TableView::TableView(QString cacheFolder, QWidget* parent)
    : QWidget(parent), cacheFolder_(std::move(cacheFolder))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TableView::~TableView() = default;

CardArt& TableView::Art()
{
    if (!art_ || art_->PixelRatio() != devicePixelRatioF())
        art_ = std::make_unique<CardArt>(cacheFolder_, devicePixelRatioF());
    return *art_;
}

void TableView::SetBackground(int background)
{
    backgroundIndex_ = background;
    RefillBackground();
    update();
}

void TableView::RefillBackground()
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    background_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    background_.setDevicePixelRatio(ratio);
    QPainter p(&background_);
    // The chosen picture is tiled over the whole table from its top left corner.
    p.fillRect(QRect(QPoint(0, 0), size()), QBrush(Art().Background(backgroundIndex_)));
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RefillBackground();
}

void TableView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (background_.size() != size() * devicePixelRatioF())
        RefillBackground();
    p.drawImage(0, 0, background_);
}

}  // namespace karvolint
