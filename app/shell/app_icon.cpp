/*
 * Builds the program icon by rendering the SVG resource onto transparent square pixmaps at six
 * sizes. An SVG resource that cannot be read gives an empty icon.
 */
#include "app/shell/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace karvolint {

QIcon ProgramIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/karvolint/icon.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The painter is ended before the pixmap is added, so each size holds the finished
        // drawing.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace karvolint
