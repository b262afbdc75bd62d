#pragma once
// Painting a scene onto images: the table background tiled over the whole area, then the draw
// operations of the scene in order and the texts written on the table. The window paints with it,
// and so does everything that needs the window's picture without a window (the render command, the
// benchmarks).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

#include "core/table/cards.h"
#include "core/table/scene.h"

namespace karvolint {

class CardArt;

// What the picture takes from the window rather than from the scene.
struct ScenePaintStyle {
    // The `BackImage` setting the face-down cards are drawn with.
    int backImage = kFirstBackImageIndex;
    // Blended over a picked card.
    QColor highlight = QColor(48, 140, 198);
    QColor textColour = QColor(240, 240, 240);
    QFont font;
    // Cards that have left their places for flights are not drawn there: (pile, slot) pairs.
    std::vector<std::pair<int, int>> hidden;
    // Cards that have arrived from flights, drawn where they landed over the scene, so that a move
    // of several cards builds up on the table until the next scene shows them in their places.
    struct Landed {
        int image = 0;
        bool turned = false;
        QPoint at;
    };
    std::vector<Landed> landed;
    // The card under the pointer or chosen by the keys, drawn raised and outlined (kNoSlot: none).
    int raisedPile = kNoSlot;
    int raisedSlot = kNoSlot;
};

// How far the card under the pointer is raised, in the layout's pixels.
inline constexpr int kRaisedCardLift = 8;

// The font of the texts written on the table.
QFont TableTextFont();

// The text colour of a scene: the scene's own choice, the button-face colour for dark backgrounds,
// or `current` when the scene leaves it as it was.
QColor SceneTextColour(TableTextColour colour, const QColor& buttonFace, const QColor& current);

class TablePainter {
public:
    explicit TablePainter(CardArt& art) : art_(&art) {}

    // The art may be replaced (the screen's pixel ratio changed); the painter follows it.
    void SetArt(CardArt& art) { art_ = &art; }

    // Makes `background` an image of `pixels` at the art's pixel ratio (its logical size is the
    // table's, which need not be whole), with background picture `index` tiled over it from its top
    // left corner.
    void PaintBackground(QImage& background, QSize pixels, int index);

    // Copies `background` into `composition` (resizing it to match) and draws the scene over it.
    void Compose(const QImage& background, const Scene& scene, const ScenePaintStyle& style,
                 QImage& composition);

    // The picture of a card in flight: a face, an upright back or a back lying sideways.
    const QImage& FlightImage(int image, bool turned);

    // Draws operations straight onto a painter, moved by `offset`: the run the pointer drags.
    void DrawOps(QPainter& p, const std::vector<DrawOp>& ops, const ScenePaintStyle& style, QPoint offset);

private:
    void DrawOperation(QPainter& p, const DrawOp& op, const ScenePaintStyle& style);
    void DrawRaised(QPainter& p, DrawOp op, const ScenePaintStyle& style);
    void DrawOverlay(QPainter& p, int kind, int x, int y);
    // The point of the layout (x, y) moved onto the nearest whole pixel of the composition.
    QPointF OnPixels(int x, int y) const;
    void DrawFocusFrame(QPainter& p, const QRect& around, const ScenePaintStyle& style);

    CardArt* art_;
    // Pixels of the composition per pixel of the layout.
    qreal ratio_ = 1.0;
    // A scratch card for the "selected" style, kept so that no frame allocates one.
    QImage selectedCard_;
};

}  // namespace karvolint
