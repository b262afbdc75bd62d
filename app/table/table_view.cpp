#include "app/table/table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/table/art/card_art.h"
#include "core/table/layout.h"

namespace karvolint {

TableView::TableView(QString cacheFolder, QWidget* parent)
    : QWidget(parent), cacheFolder_(std::move(cacheFolder))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TableView::~TableView() = default;

CardArt& TableView::Art()
{
    if (!art_ || art_->PixelRatio() != devicePixelRatioF())
        art_ = std::make_unique<CardArt>(cacheFolder_, devicePixelRatioF());
    return *art_;
}

void TableView::ShowScene(const Scene& scene, int backImage)
{
    scene_ = scene;
    flying_ = false;
    hiddenPile_ = kNoSlot;
    hiddenSlot_ = kNoSlot;
    backImage_ = backImage;
    textColour_ = SceneTextColour(scene.textColour, palette().color(QPalette::Button), textColour_);
    if (scene.background != backgroundIndex_)
        RefillBackground();
    Compose();
    update();
}

TablePainter& TableView::Painter()
{
    CardArt& art = Art();
    if (!painter_)
        painter_ = std::make_unique<TablePainter>(art);
    painter_->SetArt(art);
    return *painter_;
}

void TableView::RefillBackground()
{
    if (width() <= 0 || height() <= 0)
        return;
    backgroundIndex_ = scene_.background;
    Painter().PaintBackground(background_, size(), backgroundIndex_);
}

void TableView::Compose()
{
    ScenePaintStyle style;
    style.backImage = backImage_;
    style.highlight = palette().color(QPalette::Highlight);
    style.textColour = textColour_;
    style.font = font();
    style.hiddenPile = hiddenPile_;
    style.hiddenSlot = hiddenSlot_;
    Painter().Compose(background_, scene_, style, composition_);
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RefillBackground();
    Compose();
}

void TableView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (composition_.isNull() || composition_.size() != size() * devicePixelRatioF()) {
        RefillBackground();
        Compose();
    }
    p.drawImage(0, 0, composition_);
    if (dragging_) {
        ScenePaintStyle style;
        style.backImage = backImage_;
        style.highlight = palette().color(QPalette::Highlight);
        Painter().DrawOps(p, dragRun_, style, dragOffset_);
    }
    if (flying_)
        p.drawImage(flightAt_, FlightImage());
    if (!comment_.isEmpty()) {
        p.setFont(font());
        p.setPen(textColour_);
        p.drawText(CommentRect(), Qt::AlignCenter, comment_);
    }
}

const QImage& TableView::FlightImage()
{
    return Painter().FlightImage(flightImage_, flightTurned_);
}

QRect TableView::FlightRect() const
{
    return flightTurned_ ? QRect(flightAt_, QSize(kCardHeight, kCardWidth))
                         : QRect(flightAt_, QSize(kCardWidth, kCardHeight));
}

void TableView::BeginFlight(int image, bool turned, int fromPile, int fromSlot)
{
    flightImage_ = image;
    flightTurned_ = turned;
    if (fromPile != hiddenPile_ || fromSlot != hiddenSlot_) {
        hiddenPile_ = fromPile;
        hiddenSlot_ = fromSlot;
        Compose();
        update();
    }
}

void TableView::MoveFlight(int x, int y)
{
    const QRect before = FlightRect();
    const bool wasFlying = flying_;
    flying_ = true;
    flightAt_ = QPoint(x, y);
    if (wasFlying)
        update(before.united(FlightRect()));
    else
        update(FlightRect());
}

void TableView::LiftCard(int pile, int slot, int dy)
{
    for (DrawOp& op : scene_.ops) {
        if (op.pile == pile && op.slot == slot)
            op.y += dy;
    }
    Compose();
    update();
}

void TableView::BeginDrag(const Scene& run)
{
    dragRun_ = run.ops;
    dragBounds_ = QRect();
    for (const DrawOp& op : dragRun_)
        dragBounds_ = dragBounds_.united(QRect(op.x, op.y, kCardWidth, kCardHeight));
    dragFrom_ = pressAt_;
    dragOffset_ = QPoint();
    dragging_ = !dragRun_.empty();
    update(DragRect());
}

void TableView::EndDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    update(DragRect());
}

QRect TableView::CommentRect() const
{
    const int textWidth = fontMetrics().horizontalAdvance(comment_) + 8;
    return QRect(commentCentreX_ - textWidth / 2, commentY_, textWidth, fontMetrics().height() + 4);
}

void TableView::SetComment(const QString& text, int centreX, int y)
{
    if (!comment_.isEmpty())
        update(CommentRect());
    comment_ = text;
    commentCentreX_ = centreX;
    commentY_ = y;
    if (!comment_.isEmpty())
        update(CommentRect());
}

void TableView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    pressAt_ = at;
    Q_EMIT PointerPressed(at.x(), at.y(), event->button() == Qt::RightButton, event->modifiers());
}

void TableView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        const QRect before = DragRect();
        dragOffset_ = at - dragFrom_;
        update(before.united(DragRect()));
    }
    Q_EMIT PointerMoved(at.x(), at.y(), event->buttons() != Qt::NoButton);
}

void TableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The run lands (or goes back) with the picture the release brings.
    EndDrag();
    Q_EMIT PointerReleased(at.x(), at.y(), event->button() == Qt::RightButton, event->modifiers());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    pressAt_ = at;
    Q_EMIT PointerDoubleClicked(at.x(), at.y());
    // The second click of a double click is a press as well: after a card went home it lifts
    // nothing, otherwise it may start a drag as any press does.
    Q_EMIT PointerPressed(at.x(), at.y(), event->button() == Qt::RightButton, event->modifiers());
}

}  // namespace karvolint
