#include "app/shell/mood_faces.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <array>

namespace karvolint {

namespace {

constexpr int kSize = 16;

struct FaceLook {
    QColor skin;
    // Mouth curve: positive smiles, negative frowns, zero is a straight line.
    int curve;
    // Eyes closed in a laugh (drawn as small arcs).
    bool laughing;
};

// Six happy faces, five sad ones and the neutral one; the animated smiley picks among the first
// two groups at random, so each face differs a little from its neighbours.
const std::array<FaceLook, kMoodFaces> kFaces = {{
    {QColor(255, 214, 40), 4, false},
    {QColor(255, 204, 30), 5, true},
    {QColor(255, 222, 60), 3, false},
    {QColor(250, 200, 20), 5, false},
    {QColor(255, 228, 80), 4, true},
    {QColor(255, 210, 50), 3, true},
    {QColor(140, 190, 255), -4, false},
    {QColor(120, 175, 245), -3, false},
    {QColor(150, 200, 255), -5, false},
    {QColor(130, 180, 240), -4, true},
    {QColor(160, 205, 250), -3, true},
    {QColor(225, 225, 200), 0, false},
}};

QPixmap PaintMoodFace(int index, qreal pixelRatio)
{
    const FaceLook& look = kFaces[static_cast<std::size_t>(index)];
    QPixmap face(QSize(kSize, kSize) * pixelRatio);
    face.setDevicePixelRatio(pixelRatio);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 50, 20), 1));
    p.setBrush(look.skin);
    p.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));

    p.setBrush(QColor(40, 30, 20));
    if (look.laughing) {
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3.5, 4.5, 3, 3), 0, 180 * 16);
        p.drawArc(QRectF(9.5, 4.5, 3, 3), 0, 180 * 16);
    } else {
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(4.2, 4.5, 2.2, 2.6));
        p.drawEllipse(QRectF(9.6, 4.5, 2.2, 2.6));
    }

    p.setPen(QPen(QColor(60, 30, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    const qreal mouthY = look.curve >= 0 ? 10.0 : 12.0;
    mouth.moveTo(4.0, mouthY);
    mouth.quadTo(8.0, mouthY + look.curve, 12.0, mouthY);
    p.drawPath(mouth);
    return face;
}

}  // namespace

QPixmap MoodFace(int index, qreal pixelRatio)
{
    // The faces are drawn once per pixel ratio and handed out as the same pictures, so that a face
    // set again in its place is seen as unchanged.
    index = std::clamp(index, 0, kMoodFaces - 1);
    const QString key = QStringLiteral("karvolint-mood-%1-%2").arg(index).arg(pixelRatio);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        face = PaintMoodFace(index, pixelRatio);
        QPixmapCache::insert(key, face);
    }
    return face;
}

}  // namespace karvolint
