#pragma once

#include <QImage>
#include <QWidget>

namespace karvolint {

// The card table in the middle of the main window. It keeps the painted background as an
// off-screen image sized to the widget and repaints from it.
class TableView : public QWidget {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefillBackground();

    QImage background_;
};

}  // namespace karvolint
