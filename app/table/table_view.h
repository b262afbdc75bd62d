#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace karvolint {

class CardArt;

// The card table in the middle of the main window. It keeps the painted background as an
// off-screen image sized to the widget and repaints from it.
class TableView : public QWidget {
    Q_OBJECT
public:
    // cacheFolder keeps the rendered card faces between runs; empty disables the cache.
    explicit TableView(QString cacheFolder, QWidget* parent = nullptr);
    ~TableView() override;

    // The table background picture 0..20 (setting `Background`); out-of-range values are clamped.
    void SetBackground(int background);
    int BackgroundIndex() const { return backgroundIndex_; }

    // The pictures of the table, made at the screen's pixel ratio when first needed.
    CardArt& Art();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefillBackground();

    QString cacheFolder_;
    std::unique_ptr<CardArt> art_;
    int backgroundIndex_ = 0;
    QImage background_;
};

}  // namespace karvolint
