#pragma once
// Painting a scene onto images: the table background tiled over the whole area, then the draw
// operations of the scene in order and the texts written on the table. The window paints with it,
// and so does everything that needs the window's picture without a window (the render command, the
// benchmarks).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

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
    // A card that has left its place for a flight is not drawn there (kNoSlot: none).
    int hiddenPile = kNoSlot;
    int hiddenSlot = kNoSlot;
};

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

    // Makes `background` an image of `size` logical pixels at the art's pixel ratio, with
    // background picture `index` tiled over it from its top left corner.
    void PaintBackground(QImage& background, QSize size, int index);

    // Copies `background` into `composition` (resizing it to match) and draws the scene over it.
    void Compose(const QImage& background, const Scene& scene, const ScenePaintStyle& style,
                 QImage& composition);

    // The picture of a card in flight: a face, an upright back or a back lying sideways.
    const QImage& FlightImage(int image, bool turned);

    // Draws operations straight onto a painter, moved by `offset`: the run the pointer drags.
    void DrawOps(QPainter& p, const std::vector<DrawOp>& ops, const ScenePaintStyle& style, QPoint offset);

private:
    void DrawOperation(QPainter& p, const DrawOp& op, const ScenePaintStyle& style);
    void DrawOverlay(QPainter& p, int kind, int x, int y);
    void DrawFocusFrame(QPainter& p, const QRect& around, const ScenePaintStyle& style);

    CardArt* art_;
    // A scratch card for the "selected" style, kept so that no frame allocates one.
    QImage selectedCard_;
};

}  // namespace karvolint
