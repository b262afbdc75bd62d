#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "core/table/scene.h"

namespace karvolint {

// A background is a tile that repeats seamlessly over the whole table.
inline constexpr QSize kBackgroundTileSize{192, 192};

// Background 0..20, clamped.
QImage PaintTableBackground(int background, qreal pixelRatio);

// Light backgrounds carry almost black table texts; on the dark ones the texts take the
// system's button-face colour.
bool BackgroundIsLight(int background);
QColor TableTextColor(int background, const QColor& buttonFace);

}  // namespace karvolint
