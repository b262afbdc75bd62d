/*
 * Paints a card table from a Scene through two off-screen images: the background, refilled only
 * when its index or the widget size changes, and the composition, which is that background with
 * the scene's draw operations, hidden places, landed flights and raised card baked in. paintEvent
 * copies the composition, then draws the dragged run, the flying card and the comment on top at
 * scale_. CardArt and TablePainter are made lazily, and the art is remade whenever scale_ or the
 * screen's pixel ratio changes. Flight and hidden state last only until the next ShowScene, and
 * every mouse event is passed on as a signal.
 */
#include "app/table/table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "app/table/art/card_art.h"
#include "core/table/layout.h"

namespace karvolint {

TableView::TableView(QString cacheFolder, QWidget* parent)
    : QWidget(parent), cacheFolder_(std::move(cacheFolder))
{
    // paintEvent covers the whole widget with the composition, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves with no button held would never reach mouseMoveEvent or
    // PointerMoved.
    setMouseTracking(true);
}

TableView::~TableView() = default;

qreal TableView::ArtRatio() const
{
    // For example, a scale of 1.5 on a screen with ratio 2 renders the art at 3.
    return scale_ * devicePixelRatioF();
}

CardArt& TableView::Art()
{
    // A new ratio discards the old CardArt entirely; Painter() then points the painter at the
    // replacement through SetArt.
    if (!art_ || art_->PixelRatio() != ArtRatio()) {
        art_ = std::make_unique<CardArt>(cacheFolder_, ArtRatio());
        // Faces that stood in for a design still being rendered give way to the real ones.
        art_->OnFacesArrived([this] {
            Compose();
            update();
        });
    }
    return *art_;
}

void TableView::PrefetchFaces(int deckStyle)
{
    Art().Prefetch(deckStyle);
}

void TableView::SetTableScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    // Everything drawn so far has the old size: the background is tiled anew at the next scene.
    backgroundIndex_ = -1;
    // A null composition makes the next paintEvent refill the background and recompose at the new
    // size.
    composition_ = QImage();
    update();
}

void TableView::ShowScene(const Scene& scene, int backImage)
{
    scene_ = scene;
    // A new scene drops every trace of earlier flights, including landed cards and hidden places.
    flying_ = false;
    flightPile_ = kNoSlot;
    flightSlot_ = kNoSlot;
    hidden_.clear();
    landed_.clear();
    backImage_ = backImage;
    textColour_ = SceneTextColour(scene.textColour, palette().color(QPalette::Button), textColour_);
    // Only a change of background index refills here; size changes are handled by resizeEvent and
    // paintEvent.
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
    // SetArt is called every time because Art() may just have replaced the CardArt the painter
    // held.
    painter_->SetArt(art);
    return *painter_;
}

void TableView::RefillBackground()
{
    // With a zero size nothing is painted, and backgroundIndex_ keeps its old value so a later
    // call retries.
    if (width() <= 0 || height() <= 0)
        return;
    backgroundIndex_ = scene_.background;
    // The background is in device pixels: 800x600 at ratio 2 gives 1600x1200.
    Painter().PaintBackground(background_, size() * devicePixelRatioF(), backgroundIndex_);
}

void TableView::Compose()
{
    ScenePaintStyle style;
    style.backImage = backImage_;
    style.highlight = palette().color(QPalette::Highlight);
    style.textColour = textColour_;
    style.font = font();
    // The style takes its own copy of this state, so any change to hidden_, landed_ or the raised
    // card needs a new Compose to show.
    style.hidden = hidden_;
    style.landed = landed_;
    style.raisedPile = raisedPile_;
    style.raisedSlot = raisedSlot_;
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
    // The size check also catches a move to a screen with another pixel ratio.
    if (composition_.isNull() || composition_.size() != size() * devicePixelRatioF()) {
        RefillBackground();
        Compose();
    }
    // The composition has as many pixels as the widget on the screen, so it is copied one to one.
    p.drawImage(QRectF(rect()), composition_, QRectF(composition_.rect()));
    // Everything after this point is drawn in layout pixels.
    p.scale(scale_, scale_);
    if (dragging_) {
        ScenePaintStyle style;
        style.backImage = backImage_;
        style.highlight = palette().color(QPalette::Highlight);
        Painter().DrawOps(p, dragRun_, style, DragShift());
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

QRect TableView::OnWidget(const QRect& rect) const
{
    // One pixel more on every side covers what smooth scaling lets spill over the edges.
    return QRectF(rect.x() * scale_, rect.y() * scale_, rect.width() * scale_, rect.height() * scale_)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

QRect TableView::FlightRect() const
{
    // A turned card lies sideways, so its width and height swap.
    return OnWidget(flightTurned_ ? QRect(flightAt_, QSize(kCardHeight, kCardWidth))
                                  : QRect(flightAt_, QSize(kCardWidth, kCardHeight)));
}

void TableView::BeginFlight(int image, bool turned, int fromPile, int fromSlot)
{
    bool changed = false;
    // The card that flew last stays where it landed, unless this flight moves that same card on.
    const bool sameCard = fromPile != kNoSlot && fromPile == flightPile_ && fromSlot == flightSlot_;
    if (flying_ && !sameCard) {
        landed_.push_back({flightImage_, flightTurned_, flightAt_});
        changed = true;
    }
    // The old position is repainted because flying_ turns false and the card disappears until the
    // next MoveFlight.
    if (flying_)
        update(FlightRect());
    flying_ = false;
    flightImage_ = image;
    flightTurned_ = turned;
    flightPile_ = fromPile;
    flightSlot_ = fromSlot;
    const std::pair<int, int> place(fromPile, fromSlot);
    // A place is hidden at most once, and the list only grows until the next scene.
    if (fromPile != kNoSlot && std::find(hidden_.begin(), hidden_.end(), place) == hidden_.end()) {
        hidden_.push_back(place);
        changed = true;
    }
    if (changed) {
        Compose();
        update();
    }
}

void TableView::SetRaisedCard(int pile, int slot)
{
    if (pile == raisedPile_ && slot == raisedSlot_)
        return;
    raisedPile_ = pile;
    raisedSlot_ = slot;
    Compose();
    update();
}

void TableView::MoveFlight(int x, int y)
{
    // The old rectangle is taken before flightAt_ moves, so the union clears the old position and
    // paints the new one.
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
    // The shift changes only the current copy of the scene: repeated calls add up, and ShowScene
    // discards them.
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
    // The bounds are in layout pixels; an empty run leaves dragging_ false and nothing is drawn.
    for (const DrawOp& op : dragRun_)
        dragBounds_ = dragBounds_.united(QRect(op.x, op.y, kCardWidth, kCardHeight));
    // The offset is measured from the press, not from this call, so a run lifted late still sits
    // under the pointer.
    dragFrom_ = pressAt_;
    dragOffset_ = QPoint();
    dragging_ = !dragRun_.empty();
    update(OnWidget(DragRect()));
}

QPoint TableView::DragShift() const
{
    // The pointer moves in the widget's pixels, the run is drawn in the layout's.
    return QPoint(qRound(dragOffset_.x() / scale_), qRound(dragOffset_.y() / scale_));
}

QRect TableView::DragRect() const
{
    return dragBounds_.translated(DragShift());
}

void TableView::EndDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    update(OnWidget(DragRect()));
}

QRect TableView::CommentRect() const
{
    // The box pads the text by 8 pixels across and 4 down, in layout pixels, which OnWidget
    // converts for updates.
    const int textWidth = fontMetrics().horizontalAdvance(comment_) + 8;
    return QRect(commentCentreX_ - textWidth / 2, commentY_, textWidth, fontMetrics().height() + 4);
}

void TableView::SetComment(const QString& text, int centreX, int y)
{
    // The old box is invalidated before the text changes, because its width depends on the text.
    if (!comment_.isEmpty())
        update(OnWidget(CommentRect()));
    comment_ = text;
    commentCentreX_ = centreX;
    commentY_ = y;
    if (!comment_.isEmpty())
        update(OnWidget(CommentRect()));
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
        // The offset stays in widget pixels; DragShift divides by the scale when drawing.
        dragOffset_ = at - dragFrom_;
        update(OnWidget(before.united(DragRect())));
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
