#pragma once

#include <QLabel>
#include <QString>

namespace karvolint {

// A one-line label that shortens its text with an ellipsis when the panel is too narrow for it, so
// that a long player name never pushes the numbers beside it off the panel. The whole text stays
// available as the tool tip.
class FitLabel : public QLabel {
public:
    explicit FitLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    const QString& FullText() const { return fullText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refit();

    QString fullText_;
};

}  // namespace karvolint
