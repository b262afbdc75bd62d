/*
 * Builds the suit outlines, the no-trump sign and the arrows as vector paths, then paints them
 * into small images for the table. SuitPath maps a shape defined in the unit square onto any box.
 * The pips, corner indices, suit symbols and trump pictures all draw through it, so one outline
 * serves every size. Each painter creates an image of the matching size, switches on antialiasing
 * through Prepare and fills the path. The symbols get a pale halo, the trump pictures an ivory
 * tile, and the arrows a gold gradient with a dark outline.
 */
#include "app/table/art/symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "app/table/art/art_image.h"
#include "core/table/cards.h"

namespace karvolint {

namespace {

// The suit shapes are drawn in a unit square and scaled to the box, so that pips, indices,
// symbols and trump pictures share one outline.
QPainterPath UnitHeart()
{
    // Symmetric about x = 0.5: the point sits at the bottom at y 0.96 and the notch between the
    // lobes at y 0.2.
    QPainterPath p;
    p.moveTo(0.5, 0.96);
    p.cubicTo(0.12, 0.68, 0.0, 0.48, 0.0, 0.31);
    p.cubicTo(0.0, 0.12, 0.14, 0.03, 0.27, 0.03);
    p.cubicTo(0.39, 0.03, 0.47, 0.1, 0.5, 0.2);
    p.cubicTo(0.53, 0.1, 0.61, 0.03, 0.73, 0.03);
    p.cubicTo(0.86, 0.03, 1.0, 0.12, 1.0, 0.31);
    p.cubicTo(1.0, 0.48, 0.88, 0.68, 0.5, 0.96);
    p.closeSubpath();
    return p;
}

QPainterPath UnitDiamond()
{
    QPainterPath p;
    // The tips reach only x 0.1 and 0.9, so the diamond is narrower than its box; the quadratic
    // curves bow the sides inward.
    p.moveTo(0.5, 0.0);
    p.quadTo(0.68, 0.28, 0.9, 0.5);
    p.quadTo(0.68, 0.72, 0.5, 1.0);
    p.quadTo(0.32, 0.72, 0.1, 0.5);
    p.quadTo(0.32, 0.28, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// The flared foot under spades and clubs.
void AddStem(QPainterPath& p)
{
    QPainterPath stem;
    stem.moveTo(0.47, 0.62);
    stem.quadTo(0.46, 0.9, 0.28, 1.0);
    stem.lineTo(0.72, 1.0);
    stem.quadTo(0.54, 0.9, 0.53, 0.62);
    stem.closeSubpath();
    // The union merges the stem into the shape's outline instead of leaving two overlapping
    // subpaths, so a later stroke does not trace the seam.
    p = p.united(stem);
}

QPainterPath UnitSpade()
{
    QPainterPath p;
    // The bulb ends at y 0.84 while the stem starts at 0.62, so the two overlap and the union
    // closes without a gap.
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.62, 0.16, 1.0, 0.38, 1.0, 0.6);
    p.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
    p.cubicTo(0.64, 0.84, 0.55, 0.78, 0.5, 0.7);
    p.cubicTo(0.45, 0.78, 0.36, 0.84, 0.25, 0.84);
    p.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.6);
    p.cubicTo(0.0, 0.38, 0.38, 0.16, 0.5, 0.0);
    p.closeSubpath();
    AddStem(p);
    return p;
}

QPainterPath UnitClub()
{
    QPainterPath p;
    // Winding fill keeps the overlaps of the three lobes and the bridge filled; simplified then
    // merges them into a single outline before the stem is added.
    p.setFillRule(Qt::WindingFill);
    constexpr double kLobe = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), kLobe, kLobe);
    p.addEllipse(QPointF(0.25, 0.58), kLobe, kLobe);
    p.addEllipse(QPointF(0.75, 0.58), kLobe, kLobe);
    // The rectangle bridges the space between the lobes so the stem joins a solid centre.
    p.addRect(QRectF(0.4, 0.35, 0.2, 0.3));
    p = p.simplified();
    AddStem(p);
    return p;
}

QPainterPath NoTrumpPath(const QRectF& box)
{
    QPainterPath ring;
    ring.addEllipse(box);
    // The ring and bar widths follow the box: for a 24-pixel box the ring is 3.84 pixels wide and
    // the bar 3.6 pixels wide and 20.16 long.
    const double inset = box.width() * 0.16;
    QPainterPath hole;
    hole.addEllipse(box.adjusted(inset, inset, -inset, -inset));
    QPainterPath sign = ring.subtracted(hole);
    QPainterPath bar;
    const double barWidth = box.width() * 0.15;
    // The bar is built centred on the origin so the 45-degree turn happens about its own middle;
    // the transform then moves it to the box centre.
    bar.addRect(QRectF(-barWidth / 2, -box.height() / 2 + inset / 2, barWidth, box.height() - inset));
    const QPainterPath slanted =
        QTransform().translate(box.center().x(), box.center().y()).rotate(45).map(bar);
    return sign.united(slanted);
}

QPainter& Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    return painter;
}

// A sign is drawn over a pale halo, so that it reads on dark felt and light wood alike.
void DrawSign(QPainter& painter, const QPainterPath& path, const QColor& color)
{
    // The wide translucent white stroke is drawn first and the fill, with no pen, goes over it.
    // The fill hides the inner half of the stroke, which leaves about a one-pixel halo outside the
    // outline.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
}

QColor NoTrumpColor()
{
    return {46, 64, 87};
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box)
{
    QPainterPath unit;
    // Suits outside 0..3 are clamped, so the default branch only ever draws hearts.
    switch (std::clamp(suit, 0, kSuits - 1)) {
        case kSuitClubs:
            unit = UnitClub();
            break;
        case kSuitSpades:
            unit = UnitSpade();
            break;
        case kSuitDiamonds:
            unit = UnitDiamond();
            break;
        default:
            unit = UnitHeart();
            break;
    }
    // The scale maps the unit square to the box size and the translate to its corner, so a path
    // for QRectF(4, 17, 10, 10) spans x 4..14 and y 17..27.
    return QTransform().translate(box.x(), box.y()).scale(box.width(), box.height()).map(unit);
}

QColor SuitColor(int suit)
{
    // Any value other than diamonds or hearts, including a negative one, gets the near-black
    // colour.
    return suit == kSuitDiamonds || suit == kSuitHearts ? QColor(196, 18, 38) : QColor(24, 24, 28);
}

QImage PaintSuitSymbol(int suit, qreal pixelRatio)
{
    suit = std::clamp(suit, 0, kNoTrumpPicture);
    QImage image = NewArtImage(kSuitSymbolSize, pixelRatio);
    QPainter painter(&image);
    Prepare(painter);
    // The 24-pixel sign keeps a 3-pixel margin in the 30-pixel image so the halo is not cut off.
    const QRectF box(3, 3, 24, 24);
    if (suit == kNoTrumpPicture)
        DrawSign(painter, NoTrumpPath(box), NoTrumpColor());
    else
        DrawSign(painter, SuitPath(suit, box), SuitColor(suit));
    return image;
}

QImage PaintTrumpPicture(int suit, qreal pixelRatio)
{
    suit = std::clamp(suit, 0, kNoTrumpPicture);
    QImage image = NewArtImage(kTrumpPictureSize, pixelRatio);
    QPainter painter(&image);
    Prepare(painter);
    // An ivory tile with a gilt rim, so that the trump stands apart from the cards around it.
    const QRectF tile(1, 1, kTrumpPictureSize.width() - 2, kTrumpPictureSize.height() - 2);
    // The tile is inset by one pixel so the 2-pixel rim stays inside the image.
    QLinearGradient ivory(tile.topLeft(), tile.bottomRight());
    ivory.setColorAt(0.0, QColor(255, 252, 240));
    ivory.setColorAt(1.0, QColor(236, 226, 200));
    painter.setPen(QPen(QColor(176, 136, 52), 2.0));
    painter.setBrush(ivory);
    painter.drawRoundedRect(tile, 7, 7);
    painter.setPen(QPen(QColor(176, 136, 52, 110), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(tile.adjusted(3, 3, -3, -3), 5, 5);
    // The glyph box sits 7 pixels inside the tile, making it 20 pixels square in a 36-pixel image.
    // It is filled without a halo because the tile behind it is light.
    const QRectF box = tile.adjusted(7, 7, -7, -7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suit == kNoTrumpPicture ? NoTrumpColor() : SuitColor(suit));
    painter.drawPath(suit == kNoTrumpPicture ? NoTrumpPath(box) : SuitPath(suit, box));
    return image;
}

namespace {

// A straight arrow pointing up in the 14 x 14 box; the other directions are turns of it.
QPainterPath UpArrow()
{
    QPainterPath p;
    // The tip is at (7, 1), the head reaches full width at y 7.5, and the shaft is 4.4 pixels wide
    // down to y 13.
    p.moveTo(7, 1);
    p.lineTo(13, 7.5);
    p.lineTo(9.2, 7.5);
    p.lineTo(9.2, 13);
    p.lineTo(4.8, 13);
    p.lineTo(4.8, 7.5);
    p.lineTo(1, 7.5);
    p.closeSubpath();
    return p;
}

// Three quarters of a ring with a head at its end, turning clockwise.
QPainterPath ClockwiseArrow()
{
    QPainterPath arc;
    const QRectF circle(3.4, 3.4, 8.4, 8.4);
    // Qt counts angles counter-clockwise, so starting at 90 degrees (the top) and sweeping -270
    // runs clockwise through the right and bottom and ends at the leftmost point, (3.4, 7.6).
    arc.arcMoveTo(circle, 90);
    arc.arcTo(circle, 90, -270);
    QPainterPathStroker stroker;
    stroker.setWidth(2.4);
    // Flat caps end the ring square, so the head triangle, centred on x 3.4 and pointing up, sits
    // cleanly on the ring's open end.
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath ring = stroker.createStroke(arc);
    QPainterPath head;
    head.moveTo(3.4, 1.6);
    head.lineTo(6.6, 7.8);
    head.lineTo(0.2, 7.8);
    head.closeSubpath();
    QPainterPath shape = ring.united(head);
    shape.setFillRule(Qt::WindingFill);
    return shape.simplified();
}

}  // namespace

QImage PaintArrow(ArrowDirection direction, qreal pixelRatio)
{
    QImage image = NewArtImage(kArrowSize, pixelRatio);
    QPainter painter(&image);
    Prepare(painter);
    QPainterPath path;
    const QTransform aroundCentre = QTransform().translate(7, 7);
    auto turned = [&](double degrees) {
        // Moving to the origin, rotating and moving back turns the arrow about the centre of the
        // 14-pixel box. Positive angles turn clockwise on screen, so 90 makes the up arrow point
        // right.
        return QTransform().translate(-7, -7) * QTransform().rotate(degrees) * aroundCentre;
    };
    switch (direction) {
        case ArrowDirection::Up:
            path = UpArrow();
            break;
        case ArrowDirection::Down:
            path = turned(180).map(UpArrow());
            break;
        case ArrowDirection::Left:
            path = turned(270).map(UpArrow());
            break;
        case ArrowDirection::Right:
            path = turned(90).map(UpArrow());
            break;
        case ArrowDirection::Clockwise:
            path = ClockwiseArrow();
            break;
        case ArrowDirection::CounterClockwise:
            // The matrix maps x to 14 - x, mirroring the clockwise arrow into a counter-clockwise
            // one within the same box.
            path = QTransform(-1, 0, 0, 1, 14, 0).map(ClockwiseArrow());
            break;
    }
    painter.setPen(QPen(QColor(60, 36, 0, 230), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient spans the box height, from light gold at the top to deep gold at the bottom.
    QLinearGradient gold(0, 0, 0, 14);
    gold.setColorAt(0.0, QColor(255, 232, 120));
    gold.setColorAt(1.0, QColor(238, 168, 24));
    painter.setBrush(gold);
    painter.drawPath(path);
    return image;
}

}  // namespace karvolint
