#pragma once
// The window's restored bounds kept on a screen: the stored size and position come from the
// settings file, which may hold any value, and a window of 32,767 pixels a side costs gigabytes of
// back buffers before the user sees anything.

#include <QRect>

class QWidget;

namespace karvolint {

// `wanted` made to fit `available`: no larger than it (but never below `minimum`), and moved so
// that as much of it as fits lies on it.
QRect FitIntoArea(const QRect& wanted, const QRect& available, const QSize& minimum);

// Fits the window's present bounds into the available area of the screen under its top-left
// corner, or of the primary screen when no screen is there.
void FitToScreen(QWidget& window);

}  // namespace karvolint
