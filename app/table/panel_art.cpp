/*
 * Paints the panels' small pictures by hand with QPainter and supplies the style sheet the panels
 * share. Each picture function draws on a fresh image from NewArtImage of a fixed size, handing
 * the pixel ratio on, and places its shapes in coordinates of that size, such as 28 × 28. Later
 * shapes cover earlier ones, so the drawing order decides what lies on top. DrawChip is the one
 * shared piece, used by the bank for all its stacks.
 */
#include "app/table/panel_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

#include "app/table/art/art_image.h"

namespace karvolint {

namespace {

// Smooth edges and smooth scaling apply to every picture drawn with this painter.
void Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// One chip seen from the side: a flat ellipse with a darker rim below it.
void DrawChip(QPainter& painter, QPointF centre, QColor colour)
{
    // The face is an 18 × 6 ellipse centred on the point. The rim is the same shape moved 2 down
    // and drawn first, so the face covers its upper part and only a 2-pixel darker band shows
    // below it.
    const QRectF top(centre.x() - 9, centre.y() - 3, 18, 6);
    painter.setPen(QPen(colour.darker(170), 0.8));
    painter.setBrush(colour.darker(130));
    painter.drawRoundedRect(top.translated(0, 2), 9, 3);
    painter.setBrush(colour);
    painter.drawEllipse(top);
    // A dashed white ring inset 3 across and 1 down from the face's edge marks the chip's edge.
    painter.setPen(QPen(QColor(255, 255, 255, 170), 0.8, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(top.adjusted(3, 1, -3, -1));
}

}  // namespace

QImage PaintComputerPicture(qreal pixelRatio)
{
    QImage image = NewArtImage(kOpponentPictureSize, pixelRatio);
    QPainter painter(&image);
    Prepare(painter);
    // The case and its stand.
    painter.setPen(QPen(QColor(40, 44, 52), 1.2));
    painter.setBrush(QColor(196, 200, 208));
    // The case fills most of the 28-pixel square; the neck and the foot below it reach down to
    // 23.5 + 2.5 = 26.
    painter.drawRoundedRect(QRectF(2.5, 3.5, 23, 17), 2.5, 2.5);
    painter.drawRect(QRectF(11.5, 20.5, 5, 3));
    painter.drawRoundedRect(QRectF(7.5, 23.5, 13, 2.5), 1, 1);
    // The screen, lit from the top left, with a calm face on it.
    QLinearGradient screen(5, 6, 23, 18);
    screen.setColorAt(0.0, QColor(120, 200, 255));
    screen.setColorAt(1.0, QColor(24, 84, 160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(screen);
    painter.drawRoundedRect(QRectF(5, 6, 18, 12), 1.5, 1.5);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(QPointF(10.5, 10.5), 1.3, 1.3);
    painter.drawEllipse(QPointF(17.5, 10.5), 1.3, 1.3);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 200° to
    // 340° is the lower part of the circle: a smile under the two eyes.
    painter.drawArc(QRectF(10, 10, 8, 5), 200 * 16, 140 * 16);
    return image;
}

QImage PaintNetPartnerPicture(qreal pixelRatio)
{
    QImage image = NewArtImage(kOpponentPictureSize, pixelRatio);
    QPainter painter(&image);
    Prepare(painter);
    // Head and shoulders.
    QRadialGradient skin(QPointF(12, 8), 7);
    skin.setColorAt(0.0, QColor(252, 222, 190));
    skin.setColorAt(1.0, QColor(214, 168, 128));
    painter.setPen(QPen(QColor(90, 60, 40), 1.0));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(7, 2.5, 11, 12));
    QPainterPath body;
    body.moveTo(2.5, 26);
    // Two curves run from the bottom left up to the neck at (12.5, 15.5) and back down to the
    // bottom right; closeSubpath draws the bottom edge between them.
    body.cubicTo(2.5, 17, 7, 15.5, 12.5, 15.5);
    body.cubicTo(18, 15.5, 22.5, 17, 22.5, 26);
    body.closeSubpath();
    QLinearGradient coat(0, 15, 0, 26);
    coat.setColorAt(0.0, QColor(86, 140, 210));
    coat.setColorAt(1.0, QColor(36, 76, 140));
    painter.setBrush(coat);
    painter.drawPath(body);
    // A green badge with two linked rings: the partner sits at another computer.
    painter.setPen(QPen(QColor(255, 255, 255), 1.2));
    painter.setBrush(QColor(40, 150, 80));
    // The badge is drawn after the body, so it covers the shoulder at the lower right.
    painter.drawEllipse(QRectF(16, 15, 11, 11));
    painter.setBrush(Qt::NoBrush);
    // The second ring is the same ellipse moved 2.4 to the right, so the two overlap like links of
    // a chain.
    painter.drawEllipse(QRectF(18.2, 18.8, 4.2, 3.4));
    painter.drawEllipse(QRectF(20.6, 18.8, 4.2, 3.4));
    return image;
}

QImage PaintBankPicture(qreal pixelRatio)
{
    QImage image = NewArtImage(kBankPictureSize, pixelRatio);
    QPainter painter(&image);
    Prepare(painter);
    // A soft shadow under the stacks.
    QRadialGradient shadow(QPointF(32, 38), 30);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    // The ellipse spans the picture's width less 2 on each side and lies under the feet of the
    // stacks.
    painter.drawEllipse(QRectF(2, 32, 60, 11));
    struct Stack {
        qreal x;
        int chips;
        QColor colour;
    };
    // The gold stack comes last, so it is drawn over the red and blue stacks beside it.
    const std::array<Stack, 3> stacks = {
        {{17, 6, QColor(196, 36, 44)}, {46, 4, QColor(36, 92, 196)}, {31.5, 8, QColor(232, 196, 72)}}};
    // Chip i sits 3.6 higher than chip i − 1 and is drawn after it, so it covers its lower
    // neighbour. The top chip of the eight-chip stack is centred at 36 − 3.6 × 7 = 10.8.
    for (const Stack& stack : stacks) {
        for (int i = 0; i < stack.chips; ++i)
            DrawChip(painter, QPointF(stack.x, 36 - 3.6 * i), stack.colour);
    }
    return image;
}

QString PanelStyleSheet()
{
    // The selectors match the dynamic properties the panels set: panel on the frames and role on
    // the labels and rules. Buttons and edit fields keep a light face with dark text against the
    // dark ground, and the disabled rules dim text without hiding it.
    return QStringLiteral(
        "QFrame[panel=\"true\"] { background-color: rgba(12, 28, 22, 205); border: 1px solid rgba(236, 226, "
        "190, 120);"
        " border-radius: 7px; }"
        "QLabel { color: #f2ecd8; background: transparent; border: none; }"
        "QLabel[role=\"title\"] { color: #f6d98a; font-weight: bold; }"
        "QLabel:disabled { color: rgba(242, 236, 216, 110); }"
        "QLabel[role=\"name\"] { font-weight: bold; }"
        "QLabel[role=\"points\"] { color: #ffffff; font-weight: bold; }"
        "QLabel[role=\"total\"] { color: #c9e6c0; }"
        "QFrame[role=\"rule\"] { background-color: rgba(236, 226, 190, 70); border: none; max-height: 1px; }"
        "QPushButton, QToolButton { color: #1e1e1e; border: 1px solid rgba(60, 44, 20, 200);"
        " border-radius: 4px; padding: 3px 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffaf0, stop:1 #e2d6b6); }"
        "QPushButton:hover, QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #ffffff, stop:1 #f0e4c0); border-color: #c89a34; }"
        "QPushButton:pressed, QToolButton:pressed { background: #d6c79e; }"
        "QPushButton:disabled, QToolButton:disabled { color: #8a8474; background: rgba(226, 214, 182, 110);"
        " border-color: rgba(60, 44, 20, 90); }"
        "QToolButton { padding: 1px; }"
        "QLineEdit, QTextEdit, QTableWidget { color: #1e1e1e; background-color: #fbf7ea;"
        " border: 1px solid rgba(60, 44, 20, 160); border-radius: 3px; }"
        "QTableWidget { gridline-color: #d8ceb4; }"
        "QHeaderView::section { color: #1e1e1e; background-color: #e8dcbc; border: none;"
        " border-right: 1px solid #cbbd98; border-bottom: 1px solid #cbbd98; padding: 2px 4px; }");
}

}  // namespace karvolint
