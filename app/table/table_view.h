#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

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

    // The pictures of the table, made at the screen's pixel ratio when first needed.
    CardArt& Art();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefillBackground();
    void Compose();
    void DrawOperation(QPainter& p, const DrawOp& op);
    void DrawOverlay(QPainter& p, int kind, int x, int y);

    QString cacheFolder_;
    std::unique_ptr<CardArt> art_;
    Scene scene_;
    int backImage_ = 371;
    int backgroundIndex_ = -1;
    QColor textColour_ = QColor(240, 240, 240);
    QImage background_;
    QImage composition_;
    // A scratch card for the "selected" style, kept so that no frame allocates one.
    QImage selectedCard_;
};

}  // namespace karvolint
