#include "app/shell/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace karvolint {

QRect FitIntoArea(const QRect& wanted, const QRect& available, const QSize& minimum)
{
    if (available.isEmpty())
        return wanted;
    const int width = std::max(std::min(wanted.width(), available.width()), minimum.width());
    const int height = std::max(std::min(wanted.height(), available.height()), minimum.height());
    // Right and bottom edges first, then left and top, so that a window larger than the area keeps
    // its top-left corner on it.
    int left = std::min(wanted.left(), available.left() + available.width() - width);
    int top = std::min(wanted.top(), available.top() + available.height() - height);
    left = std::max(left, available.left());
    top = std::max(top, available.top());
    return {left, top, width, height};
}

void FitToScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.pos());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect fitted = FitIntoArea(window.geometry(), screen->availableGeometry(), window.minimumSize());
    window.resize(fitted.size());
    window.move(fitted.topLeft());
}

}  // namespace karvolint
