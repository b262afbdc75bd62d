/*
 * Paints the card backs and the empty card place as vector drawings at a given pixel ratio. Each
 * back is one row of kBackDesigns. PaintCardBack lays down a rounded margin and then a shaded
 * field inset by kMarginWidth. It clips to that field and lets DrawPattern dispatch to one pattern
 * painter in the ink at alpha 170, adds a medallion where the row asks for one, and finishes with
 * an ink outline of the field. The pattern painters draw past the field's edges and rely on the
 * clip to trim them. TurnBack rotates a finished back and keeps its pixel ratio.
 */
#include "app/table/art/card_backs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/table/art/art_image.h"
#include "core/table/cards.h"

namespace karvolint {

namespace {

// Each value is handled by one case of DrawPattern, whose switch has no default, so a new value
// needs a case there as well.
enum class BackPattern {
    Lattice,
    Checks,
    Dots,
    Stripes,
    Harlequin,
    Rings,
    Waves,
    Chevrons,
    Tartan,
    Hexagons,
    Sunburst,
    Stars,
    Crosshatch,
    Scales,
};

// One back: the pattern, the colour of the field under it, the colour it is drawn in, the colour
// of the white-ish margin around the field, and whether a medallion sits in the middle.
struct BackDesign {
    BackPattern pattern;
    QRgb field;
    QRgb ink;
    QRgb margin;
    bool medallion;
};

// Colours are ARGB and are read with fromRgba, so the top byte is the alpha; here it is fully
// opaque.
constexpr QRgb kWhite = 0xfffdfaf2;
constexpr QRgb kIvory = 0xfff4ecd6;

// Row n is back number n, as clamped in PaintCardBack.
constexpr std::array<BackDesign, kBackImages> kBackDesigns = {{
    {BackPattern::Lattice, 0xffa3162b, 0xfff6d7c8, kWhite, false},
    {BackPattern::Lattice, 0xff17408b, 0xffd3e1f7, kWhite, false},
    {BackPattern::Checks, 0xff1e6a3e, 0xff8fd1a4, kWhite, false},
    {BackPattern::Stars, 0xff14214d, 0xffe9c45a, kIvory, true},
    {BackPattern::Rings, 0xff8e1f1f, 0xffffc9a8, kWhite, false},
    {BackPattern::Sunburst, 0xff1b5fa8, 0xff7fb6ee, kWhite, true},
    {BackPattern::Crosshatch, 0xff6d1230, 0xfff0a9bd, kIvory, false},
    {BackPattern::Lattice, 0xff1d3f8f, 0xffa9c3f2, kWhite, true},
    {BackPattern::Waves, 0xff9a4b12, 0xfff8d49a, kIvory, false},
    {BackPattern::Dots, 0xff4b2577, 0xffd7bff2, kWhite, false},
    {BackPattern::Stripes, 0xff0f6b6b, 0xff9fe2dc, kWhite, false},
    {BackPattern::Sunburst, 0xff1a1a1a, 0xffd6a838, kIvory, true},
    {BackPattern::Tartan, 0xff174a2b, 0xffc23b32, kWhite, false},
    {BackPattern::Checks, 0xffb01b2e, 0xfff9f4ec, kWhite, false},
    {BackPattern::Scales, 0xff12325e, 0xff6fa0d8, kWhite, false},
    {BackPattern::Hexagons, 0xff4a525a, 0xffc5ccd3, kWhite, false},
    {BackPattern::Rings, 0xffa61e6e, 0xfff7bde0, kWhite, true},
    {BackPattern::Lattice, 0xfff2f7fa, 0xff2b8bb3, 0xff2b8bb3, false},
    {BackPattern::Chevrons, 0xff7a5a12, 0xfff3d27a, kIvory, false},
    {BackPattern::Scales, 0xff2a5a22, 0xffa8d78f, kIvory, true},
    {BackPattern::Harlequin, 0xff161616, 0xffc0202e, kWhite, false},
}};

// In logical pixels; the empty place uses the same corner so that it matches the outline of a
// card.
constexpr double kCornerRadius = 5.0;
constexpr double kMarginWidth = 4.0;

// Keeps the colour and replaces only its alpha: WithAlpha(kWhite, 90) is the same white at 90 of
// 255.
QColor WithAlpha(QRgb rgb, int alpha)
{
    QColor color = QColor::fromRgba(rgb);
    color.setAlpha(alpha);
    return color;
}

// Calls draw(centre, column, row) for the points of a grid centred on the field and reaching
// past its edges; in a staggered grid every other row is shifted by half a step.
template <typename Draw>
void ForEachGridPoint(const QRectF& r, double dx, double dy, bool staggered, Draw draw)
{
    const QPointF c = r.center();
    // Half the field's extent divided by the step, plus 2, so that points lie beyond every edge: a
    // field 60 wide with dx 6 gives 60 / 12 + 2 = 7, so i runs from -7 to 7.
    const int columns = int(r.width() / (2 * dx)) + 2;
    const int rows = int(r.height() / (2 * dy)) + 2;
    for (int j = -rows; j <= rows; ++j)
        for (int i = -columns; i <= columns; ++i)
            draw(QPointF(c.x() + i * dx + (staggered && j % 2 ? dx / 2 : 0), c.y() + j * dy), i, j);
}

void DrawLattice(QPainter& p, const QRectF& r, const QColor& ink)
{
    // Diagonal lines both ways make diamonds; a bead marks each crossing.
    constexpr double kStep = 9.0;
    p.setPen(QPen(ink, 1.1));
    // d starts at minus the height so that lines beginning left of the field still cross its lower
    // part. Each pass draws one line falling left and one falling right at 45 degrees, both
    // spanning the full height.
    for (double d = -r.height(); d < r.width() + r.height(); d += kStep) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Bead rows lie half a step apart, and odd rows shift by half a step, so the beads form a
    // diamond grid with the same spacing as the lines.
    for (double y = r.top(); y <= r.bottom() + kStep; y += kStep / 2) {
        // The row number is rounded from the distance rather than counted, so a drift in the
        // floating-point sum cannot flip which rows are shifted.
        const int row = int(std::lround((y - r.top()) / (kStep / 2)));
        for (double x = r.left() + (row % 2 ? kStep / 2 : 0); x <= r.right() + kStep; x += kStep)
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
}

void DrawChecks(QPainter& p, const QRectF& r, const QColor& ink)
{
    constexpr double kCell = 6.0;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    ForEachGridPoint(r, kCell, kCell, false, [&](QPointF m, int i, int j) {
        // (i + j) % 2 is 0 for even negative sums as well, so the checkerboard runs on unbroken
        // across the centre.
        if ((i + j) % 2 == 0)
            p.drawRect(QRectF(m.x() - kCell / 2, m.y() - kCell / 2, kCell, kCell));
    });
}

void DrawDots(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Dots in neighbouring rows lie √(3.5² + 6.1²) ≈ 7.03 apart, nearly the 7 between dots along a
    // row.
    ForEachGridPoint(r, 7.0, 6.1, true, [&](QPointF m, int, int) { p.drawEllipse(m, 1.9, 1.9); });
}

void DrawStripes(QPainter& p, const QRectF& r, const QColor& ink)
{
    // Wide stripes every 7 pixels, all falling to the left.
    p.setPen(QPen(ink, 2.6));
    for (double d = -r.height(); d < r.width() + r.height(); d += 7.0)
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
    p.setPen(QPen(WithAlpha(ink.rgba(), 90), 0.8));
    // Thin faint lines fall halfway between the wide stripes, offset by 3.5.
    for (double d = -r.height() + 3.5; d < r.width() + r.height(); d += 7.0)
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
}

void DrawHarlequin(QPainter& p, const QRectF& r, const QColor& ink)
{
    constexpr double kW = 12.6;
    constexpr double kH = 17.6;
    // The outline has a fixed colour of its own, whatever the design's ink.
    p.setPen(QPen(WithAlpha(0xffd8b45a, 200), 0.8));
    // Rows are kH/2 apart and staggered by kW/2, so the right corner of one diamond meets the top
    // corner of the next row's diamond and the diamonds tile without gaps.
    ForEachGridPoint(r, kW, kH / 2, true, [&](QPointF m, int i, int j) {
        QPainterPath diamond;
        diamond.moveTo(m.x(), m.y() - kH / 2);
        diamond.lineTo(m.x() + kW / 2, m.y());
        diamond.lineTo(m.x(), m.y() + kH / 2);
        diamond.lineTo(m.x() - kW / 2, m.y());
        diamond.closeSubpath();
        // Every other diamond is filled with ink; the rest stay transparent so the field shows
        // through them.
        p.setBrush((i + j) % 2 == 0 ? ink : Qt::transparent);
        p.drawPath(diamond);
    });
}

void DrawRings(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    // Twelve rings with radii 3, 8 and so on up to 58, each 1.15 times as tall as it is wide;
    // those under 20 get the heavier pen.
    for (double radius = 3.0; radius < 60.0; radius += 5.0) {
        p.setPen(QPen(ink, radius < 20 ? 1.6 : 1.1));
        p.drawEllipse(c, radius, radius * 1.15);
    }
}

void DrawWaves(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setPen(QPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    // Rows every 6 pixels from 4 above the field to past its bottom, each a sine of amplitude 2.2
    // and period 14 built from segments 1 pixel long.
    for (double y = r.top() - 4; y < r.bottom() + 6; y += 6.0) {
        QPainterPath wave;
        wave.moveTo(r.left() - 2, y);
        for (double x = r.left() - 2; x <= r.right() + 2; x += 1.0)
            wave.lineTo(x, y + 2.2 * std::sin((x - r.left()) * 2 * std::numbers::pi / 14.0));
        p.drawPath(wave);
    }
}

void DrawChevrons(QPainter& p, const QRectF& r, const QColor& ink)
{
    // The miter join keeps the zigzag's corners sharp rather than rounded.
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    constexpr double kHalf = 5.0;
    for (double y = r.top() - 6; y < r.bottom() + 8; y += 7.0) {
        QPainterPath zigzag;
        zigzag.moveTo(r.left() - kHalf, y);
        int k = 0;
        // The vertices lie kHalf apart and every odd one drops 3.5, so each tooth is 10 wide and
        // 3.5 deep, and the rows repeat every 7 pixels.
        for (double x = r.left() - kHalf; x <= r.right() + kHalf; x += kHalf, ++k)
            zigzag.lineTo(x, y + (k % 2 ? 3.5 : 0));
        p.drawPath(zigzag);
    }
}

void DrawTartan(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    const QColor wide = WithAlpha(ink.rgba(), 110);
    const QColor thin = WithAlpha(0xfff2e6c0, 150);
    // Bands 6 wide repeat every 16 pixels, first the vertical ones and then the horizontal ones.
    // At alpha 110 the ink is denser where two bands cross, and a thin light line runs 10 pixels
    // into each repeat.
    for (double x = r.left() - 2; x < r.right(); x += 16.0) {
        p.fillRect(QRectF(x, r.top(), 6, r.height()), wide);
        p.fillRect(QRectF(x + 10, r.top(), 1.2, r.height()), thin);
    }
    for (double y = r.top() - 2; y < r.bottom(); y += 16.0) {
        p.fillRect(QRectF(r.left(), y, r.width(), 6), wide);
        p.fillRect(QRectF(r.left(), y + 10, r.width(), 1.2), thin);
    }
}

void DrawHexagons(QPainter& p, const QRectF& r, const QColor& ink)
{
    constexpr double kSide = 5.0;
    p.setPen(QPen(ink, 1.0));
    p.setBrush(Qt::NoBrush);
    // Hexagons of side s whose vertices lie at 30° + 60°k have pointed tops. Their centres then
    // sit √3·s apart along a row and 1.5·s apart between staggered rows, so neighbours share
    // edges: with s = 5, that is about 8.66 and 7.5.
    ForEachGridPoint(r, std::sqrt(3.0) * kSide, kSide * 1.5, true, [&](QPointF m, int, int) {
        QPolygonF hex;
        for (int k = 0; k < 6; ++k) {
            const double a = (60.0 * k + 30.0) * std::numbers::pi / 180.0;
            hex << QPointF(m.x() + kSide * std::cos(a), m.y() + kSide * std::sin(a));
        }
        p.drawPolygon(hex);
    });
}

void DrawSunburst(QPainter& p, const QRectF& r, const QColor& ink)
{
    constexpr int kRays = 32;
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Only even k draw, so 16 of the 32 wedges are filled and alternate with the field. Each wedge
    // is a triangle reaching 80 from the centre and is left for the clip to trim.
    for (int k = 0; k < kRays; k += 2) {
        const double a0 = 2 * std::numbers::pi * k / kRays;
        const double a1 = 2 * std::numbers::pi * (k + 1) / kRays;
        QPolygonF ray;
        ray << c << QPointF(c.x() + 80 * std::cos(a0), c.y() + 80 * std::sin(a0))
            << QPointF(c.x() + 80 * std::cos(a1), c.y() + 80 * std::sin(a1));
        p.drawPolygon(ray);
    }
}

void DrawStars(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    ForEachGridPoint(r, 10.0, 9.0, true, [&](QPointF m, int, int) {
        QPolygonF star;
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            // Eight points alternate between radius 3.2 and 1.0 at 45° steps, starting straight up
            // because x uses sin and y uses −cos, which gives a star with four long points.
            const double radius = k % 2 ? 1.0 : 3.2;
            star << QPointF(m.x() + radius * std::sin(a), m.y() - radius * std::cos(a));
        }
        p.drawPolygon(star);
    });
}

void DrawCrosshatch(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setPen(QPen(ink, 0.7));
    // The same two families of lines as the lattice, but 4 apart with a thinner pen and no beads.
    for (double d = -r.height(); d < r.width() + r.height(); d += 4.0) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    }
}

void DrawScales(QPainter& p, const QRectF& r, const QColor& ink)
{
    constexpr double kRadius = 5.0;
    p.setPen(QPen(ink, 1.1));
    p.setBrush(Qt::NoBrush);
    for (double y = r.top() - kRadius; y < r.bottom() + kRadius; y += kRadius) {
        const int row = int(std::lround((y - r.top()) / kRadius));
        // Odd rows shift by one radius, and the row is -1 for the first row above the field, which
        // counts as odd too.
        for (double x = r.left() + (row % 2 ? kRadius : 0) - 2 * kRadius; x < r.right() + 2 * kRadius;
             x += 2 * kRadius)
            p.drawArc(QRectF(x - kRadius, y - kRadius, 2 * kRadius, 2 * kRadius), 180 * 16, 180 * 16);
    }
}

void DrawPattern(QPainter& p, BackPattern pattern, const QRectF& r, const QColor& ink)
{
    switch (pattern) {
        case BackPattern::Lattice:
            return DrawLattice(p, r, ink);
        case BackPattern::Checks:
            return DrawChecks(p, r, ink);
        case BackPattern::Dots:
            return DrawDots(p, r, ink);
        case BackPattern::Stripes:
            return DrawStripes(p, r, ink);
        case BackPattern::Harlequin:
            return DrawHarlequin(p, r, ink);
        case BackPattern::Rings:
            return DrawRings(p, r, ink);
        case BackPattern::Waves:
            return DrawWaves(p, r, ink);
        case BackPattern::Chevrons:
            return DrawChevrons(p, r, ink);
        case BackPattern::Tartan:
            return DrawTartan(p, r, ink);
        case BackPattern::Hexagons:
            return DrawHexagons(p, r, ink);
        case BackPattern::Sunburst:
            return DrawSunburst(p, r, ink);
        case BackPattern::Stars:
            return DrawStars(p, r, ink);
        case BackPattern::Crosshatch:
            return DrawCrosshatch(p, r, ink);
        case BackPattern::Scales:
            return DrawScales(p, r, ink);
    }
}

// An oval cartouche with a four-leaf ornament, in the field's colour ringed by the ink.
void DrawMedallion(QPainter& p, const QRectF& r, const BackDesign& design)
{
    const QPointF c = r.center();
    // An oval 30 wide and 40 tall around the field's centre, filled with a glow that fades from a
    // lighter field colour in the middle.
    const QRectF oval(c.x() - 15, c.y() - 20, 30, 40);
    QRadialGradient glow(c, 22);
    glow.setColorAt(0.0, QColor::fromRgba(design.field).lighter(135));
    glow.setColorAt(1.0, QColor::fromRgba(design.field));
    p.setBrush(glow);
    p.setPen(QPen(QColor::fromRgba(design.ink), 1.6));
    p.drawEllipse(oval);
    p.setPen(QPen(QColor::fromRgba(design.ink), 0.8));
    p.setBrush(Qt::NoBrush);
    // A thinner second ring 3 pixels inside the first.
    p.drawEllipse(oval.adjusted(3, 3, -3, -3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(design.ink));
    for (int k = 0; k < 4; ++k) {
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(4, -4, 4, -10, 0, -13);
        leaf.cubicTo(-4, -10, -4, -4, 0, 0);
        // Each leaf is built pointing up from the origin and 13 long, then moved to the centre and
        // turned 45° + 90°k, so the four leaves point to the diagonals.
        p.drawPath(QTransform().translate(c.x(), c.y()).rotate(45 + 90 * k).map(leaf));
    }
    // A dot covers the point where the four leaves meet.
    p.drawEllipse(c, 2.2, 2.2);
}

}  // namespace

QImage PaintCardBack(int backNumber, qreal pixelRatio)
{
    // Clamped, so any number draws some back.
    const BackDesign& design = kBackDesigns[std::clamp(backNumber, 0, kBackImages - 1)];
    QImage image = NewArtImage(kCardSize, pixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The half-pixel inset keeps the 1-pixel outline inside the image rather than half outside it.
    const QRectF card(0.5, 0.5, kCardSize.width() - 1, kCardSize.height() - 1);
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(QColor::fromRgba(design.margin));
    p.drawRoundedRect(card, kCornerRadius, kCornerRadius);

    const QRectF field = card.adjusted(kMarginWidth, kMarginWidth, -kMarginWidth, -kMarginWidth);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 3, 3);
    // The shading runs diagonally, lighter at the top left and darker at the bottom right.
    QLinearGradient shade(field.topLeft(), field.bottomRight());
    const QColor fieldColor = QColor::fromRgba(design.field);
    shade.setColorAt(0.0, fieldColor.lighter(118));
    shade.setColorAt(1.0, fieldColor.darker(118));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(fieldPath);

    // The clip is saved and restored around the pattern so that the outline drawn afterwards along
    // the field's edge is not cut in half.
    p.save();
    p.setClipPath(fieldPath);
    // At alpha 170 the field's shading still shows through the pattern.
    DrawPattern(p, design.pattern, field, WithAlpha(design.ink, 170));
    if (design.medallion)
        DrawMedallion(p, field, design);
    p.restore();

    p.setPen(QPen(QColor::fromRgba(design.ink), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fieldPath);
    return image;
}

QImage TurnBack(const QImage& upright)
{
    QImage turned = upright.transformed(QTransform().rotate(90));
    // The ratio is set again on the rotated copy, so it is drawn at the same logical size, only
    // turned.
    turned.setDevicePixelRatio(upright.devicePixelRatio());
    return turned;
}

QImage PaintEmptyPlace(qreal pixelRatio)
{
    QImage image = NewArtImage(kCardSize, pixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset leaves room for half of the 1.6 pen inside the image.
    const QRectF card(1, 1, kCardSize.width() - 2, kCardSize.height() - 2);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.6));
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawRoundedRect(card, kCornerRadius, kCornerRadius);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    // A faint darker ring 3 pixels inside the white outline.
    p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 3, 3);
    return image;
}

}  // namespace karvolint
