#include "app/table/table_view.h"

#include <QPainter>
#include <QRadialGradient>

#include <cstdint>

namespace karvolint {

namespace {

// A felt-like grain: a small tile of deterministic noise, repeated over the table.
QImage FeltTile()
{
    constexpr int kTile = 128;
    QImage tile(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    std::uint32_t seed = 0x9e3779b9u;
    for (int y = 0; y < kTile; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < kTile; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int((seed >> 24) & 0x1f);
            const int alpha = 10 + grain / 2;
            line[x] = grain & 1 ? qPremultiply(qRgba(255, 255, 255, alpha / 2))
                                : qPremultiply(qRgba(0, 0, 0, alpha));
        }
    }
    return tile;
}

}  // namespace

TableView::TableView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TableView::RefillBackground()
{
    if (width() <= 0 || height() <= 0)
        return;
    static const QImage grain = FeltTile();
    background_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&background_);
    const QPointF centre(width() / 2.0, height() * 0.45);
    QRadialGradient felt(centre, std::max(width(), height()) * 0.75);
    felt.setColorAt(0.0, QColor(0x2f, 0x8a, 0x4e));
    felt.setColorAt(0.6, QColor(0x1f, 0x6b, 0x3a));
    felt.setColorAt(1.0, QColor(0x0f, 0x3d, 0x22));
    p.fillRect(background_.rect(), felt);
    p.fillRect(background_.rect(), QBrush(grain));
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RefillBackground();
}

void TableView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (background_.size() != size())
        RefillBackground();
    p.drawImage(0, 0, background_);
}

}  // namespace karvolint
