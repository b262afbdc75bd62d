/*
 * Keeps the label's whole text apart from the text it shows. Each new text or resize re-elides it
 * to the contents width. The size hint asks for the whole text's width, while the minimum width is
 * zero so layouts may squeeze the label.
 */
#include "app/table/fit_label.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace karvolint {

FitLabel::FitLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void FitLabel::SetFullText(const QString& text)
{
    fullText_ = text;
    updateGeometry();
    Refit();
}

QSize FitLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(fullText_) + m.left() + m.right() + 2 * margin(),
            QLabel::sizeHint().height()};
}

QSize FitLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void FitLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Refit();
}

void FitLabel::Refit()
{
    const QString shown = fontMetrics().elidedText(fullText_, Qt::ElideRight, contentsRect().width());
    setText(shown);
    // The tool tip is cleared whenever the whole text fits.
    setToolTip(shown == fullText_ ? QString() : fullText_);
}

}  // namespace karvolint
