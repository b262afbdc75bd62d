#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

namespace karvolint {

// The five suit symbols (clubs, spades, diamonds, hearts, then no trump) are 30 x 30.
inline constexpr QSize kSuitSymbolSize{30, 30};
inline constexpr int kSuitSymbols = 5;

// The trump pictures shown at the talon, one per suit and one for no trump, addressed by suit
// number like the symbols.
inline constexpr QSize kTrumpPictureSize{36, 36};

// The small arrows over cards and between players.
inline constexpr QSize kArrowSize{14, 14};
inline constexpr int kArrows = 6;
enum class ArrowDirection { Up, Down, Left, Right, Clockwise, CounterClockwise };

// The outline of a suit (0 clubs, 1 spades, 2 diamonds, 3 hearts) filling the box.
QPainterPath SuitPath(int suit, const QRectF& box);
// Suit colours: near black for clubs and spades, a deep red for diamonds and hearts.
QColor SuitColor(int suit);

// Suit is clamped to 0..4; 4 is the no-trump sign.
QImage PaintSuitSymbol(int suit, qreal pixelRatio);
QImage PaintTrumpPicture(int suit, qreal pixelRatio);
QImage PaintArrow(ArrowDirection direction, qreal pixelRatio);

}  // namespace karvolint
