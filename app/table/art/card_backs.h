#pragma once

#include <QImage>
#include <QSize>

namespace karvolint {

// Cards are 71 x 96 logical pixels; a back lying sideways is 96 x 71.
inline constexpr QSize kCardSize{71, 96};
inline constexpr QSize kTurnedCardSize{96, 71};

// Back number 0..20 (the setting's value minus the first back image), clamped.
QImage PaintCardBack(int backNumber, qreal pixelRatio);
// The same back turned a quarter turn clockwise.
QImage TurnBack(const QImage& upright);
// The outline of an empty card place: a faint rounded frame that lets the table show through.
QImage PaintEmptyPlace(qreal pixelRatio);

}  // namespace karvolint
