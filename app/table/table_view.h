#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "app/table/scene_painter.h"
#include "core/table/scene.h"

namespace karvolint {

class CardArt;

// The card table in the middle of the main window. It paints scenes: the chosen background tiled
// over the whole area, then the draw operations of the scene in order. Two off-screen images do
// the work, the background and the composition; a new scene is composed once and then copied.
class TableView : public QWidget {
    Q_OBJECT
public:
    // cacheFolder keeps the rendered card faces between runs; empty disables the cache.
    explicit TableView(QString cacheFolder, QWidget* parent = nullptr);
    ~TableView() override;

    // Shows a scene. backImage is the `BackImage` setting the face-down cards are drawn with.
    void ShowScene(const Scene& scene, int backImage);
    const Scene& CurrentScene() const { return scene_; }

    // The pictures of the table, made at the table's factor times the screen's pixel ratio when
    // first needed, so that the cards are drawn sharp at the size they are painted.
    CardArt& Art();
    // Starts loading the card faces of a design (the DeckStyle setting) off the main thread, so
    // that the first deal finds them ready.
    void PrefetchFaces(int deckStyle);

    // The table is painted `scale` times larger than its layout: scenes, flights, the comment and
    // the pointer's positions are all in the layout's pixels.
    void SetTableScale(double scale);
    double TableScale() const { return scale_; }

    // A card in flight over the table: the card that leaves its place (pile, slot; kNoSlot for
    // none) disappears from the picture and `image` is drawn at the position given to MoveFlight.
    // The card stays where it arrived until the next scene is shown.
    void BeginFlight(int image, bool turned, int fromPile, int fromSlot);
    void MoveFlight(int x, int y);

    // Lifts (dy < 0) or lowers a card of the scene on show, to point it out.
    void LiftCard(int pile, int slot, int dy);

    // The card under the pointer or chosen by the keys is drawn raised and outlined; kNoSlot for
    // none.
    void SetRaisedCard(int pile, int slot);

    // A run lifted by the press that is under way: `run` draws it where it lay, and it follows the
    // pointer until the button is released.
    void BeginDrag(const Scene& run);
    bool Dragging() const { return dragging_; }

    // The one-line comment written on the table, centred on (centreX, y); an empty text removes it.
    void SetComment(const QString& text, int centreX, int y);
    const QString& Comment() const { return comment_; }

Q_SIGNALS:
    void PointerPressed(int x, int y, bool rightButton, Qt::KeyboardModifiers modifiers);
    void PointerMoved(int x, int y, bool buttonDown);
    void PointerReleased(int x, int y, bool rightButton, Qt::KeyboardModifiers modifiers);
    void PointerDoubleClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void RefillBackground();
    void Compose();
    TablePainter& Painter();
    const QImage& FlightImage();
    QRect FlightRect() const;
    QRect CommentRect() const;
    // A rectangle of the layout as the part of the widget it is painted on.
    QRect OnWidget(const QRect& rect) const;
    qreal ArtRatio() const;

    QString cacheFolder_;
    double scale_ = 1.0;
    std::unique_ptr<CardArt> art_;
    std::unique_ptr<TablePainter> painter_;
    Scene scene_;
    int backImage_ = 371;
    int backgroundIndex_ = -1;
    QColor textColour_ = QColor(240, 240, 240);
    QImage background_;
    QImage composition_;

    bool flying_ = false;
    int flightImage_ = 0;
    bool flightTurned_ = false;
    QPoint flightAt_;
    int flightPile_ = kNoSlot;
    int flightSlot_ = kNoSlot;
    std::vector<std::pair<int, int>> hidden_;
    std::vector<ScenePaintStyle::Landed> landed_;
    int raisedPile_ = kNoSlot;
    int raisedSlot_ = kNoSlot;

    QString comment_;
    int commentCentreX_ = 0;
    int commentY_ = 0;

    // The dragged run, its picture's bounds where it lay, and how far the pointer has moved it.
    bool dragging_ = false;
    std::vector<DrawOp> dragRun_;
    QRect dragBounds_;
    QPoint dragFrom_;
    QPoint dragOffset_;
    // Where the last press went down: the dragged run moves from there.
    QPoint pressAt_;

    QPoint DragShift() const;
    QRect DragRect() const;
    void EndDrag();
};

}  // namespace karvolint
