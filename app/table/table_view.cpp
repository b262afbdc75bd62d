#include "app/table/table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/table/art/card_art.h"
#include "core/table/layout.h"

namespace karvolint {

namespace {

constexpr QColor kDarkTableText(15, 15, 15);

}  // namespace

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
    switch (scene.textColour) {
        case TableTextColour::Dark:
            textColour_ = kDarkTableText;
            break;
        case TableTextColour::ButtonFace:
            textColour_ = palette().color(QPalette::Button);
            break;
        case TableTextColour::Unchanged:
            break;
    }
    if (scene.background != backgroundIndex_)
        RefillBackground();
    Compose();
    update();
}

void TableView::RefillBackground()
{
    if (width() <= 0 || height() <= 0)
        return;
    backgroundIndex_ = scene_.background;
    const qreal ratio = devicePixelRatioF();
    background_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    background_.setDevicePixelRatio(ratio);
    QPainter p(&background_);
    // The chosen picture is tiled over the whole table from its top left corner.
    p.fillRect(QRect(QPoint(0, 0), size()), QBrush(Art().Background(backgroundIndex_)));
}

void TableView::Compose()
{
    if (background_.isNull())
        return;
    if (composition_.size() != background_.size()) {
        composition_ = QImage(background_.size(), background_.format());
        composition_.setDevicePixelRatio(background_.devicePixelRatio());
    }
    QPainter p(&composition_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, background_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DrawOp& op : scene_.ops) {
        if (hiddenPile_ != kNoSlot && op.pile == hiddenPile_ && op.slot == hiddenSlot_)
            continue;
        DrawOperation(p, op);
    }
    p.setFont(font());
    p.setPen(textColour_);
    for (const SceneText& text : scene_.texts)
        p.drawText(text.x, text.y + p.fontMetrics().ascent(), QString::number(text.value));
}

void TableView::DrawOperation(QPainter& p, const DrawOp& op)
{
    CardArt& art = Art();
    switch (op.kind) {
        case DrawKind::Card: {
            const QImage& card = op.faceUp ? art.Card(op.image) : art.CardBack(backImage_);
            if (!op.selected) {
                p.drawImage(op.x, op.y, card);
                return;
            }
            // The "selected" style: the card blended with the highlight colour.
            if (selectedCard_.size() != card.size()) {
                selectedCard_ = QImage(card.size(), QImage::Format_ARGB32_Premultiplied);
                selectedCard_.setDevicePixelRatio(card.devicePixelRatio());
            }
            selectedCard_.fill(Qt::transparent);
            QPainter tint(&selectedCard_);
            tint.drawImage(0, 0, card);
            tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            QColor highlight = palette().color(QPalette::Highlight);
            highlight.setAlpha(110);
            tint.fillRect(QRect(0, 0, kCardWidth, kCardHeight), highlight);
            tint.end();
            p.drawImage(op.x, op.y, selectedCard_);
            return;
        }
        case DrawKind::TurnedBack:
            p.drawImage(op.x, op.y, art.TurnedBack(kFirstBackImageIndex + op.image));
            return;
        case DrawKind::Overlay:
            DrawOverlay(p, op.image, op.x, op.y);
            return;
        case DrawKind::TrumpPicture:
            p.drawImage(op.x, op.y, art.TrumpPicture(op.image));
            return;
        case DrawKind::Arrow:
            p.drawImage(op.x, op.y,
                        art.Arrow(op.image == kArrowUp ? ArrowDirection::Up : ArrowDirection::Down));
            return;
        case DrawKind::OrderedSuit:
        case DrawKind::DebertsPicture:
            // These stand on their games' panels, which draw them.
            return;
    }
}

void TableView::DrawOverlay(QPainter& p, int kind, int x, int y)
{
    p.drawImage(x, y, Art().Card(kEmptyPlaceImage));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (kind == kOverlayCross) {
        // A card out of play: five pairs of red lines crossing the place.
        p.setPen(QPen(Qt::red, 1));
        for (int i = 0; i < 5; ++i) {
            p.drawLine(x + 7 + i, y + 24 - i, x + 59 + i, y + 76 - i);
            p.drawLine(x + 7 + i, y + 72 + i, x + 59 + i, y + 20 + i);
        }
    } else if (kind == kOverlayRing) {
        // An empty stock that can be turned over: a lime ring of seven ellipses.
        p.setPen(QPen(QColor(0, 255, 0), 1));
        p.setBrush(Qt::NoBrush);
        for (int inset = 7; inset <= 13; ++inset)
            p.drawEllipse(QRect(x + inset, y + inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset));
    }
    p.restore();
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
    CardArt& art = Art();
    if (flightTurned_)
        return art.TurnedBack(flightImage_);
    if (flightImage_ >= kFirstBackImageIndex && flightImage_ < kFirstBackImageIndex + kBackImages)
        return art.CardBack(flightImage_);
    return art.Card(flightImage_);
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
    Q_EMIT PointerPressed(at.x(), at.y(), event->button() == Qt::RightButton, event->modifiers());
}

void TableView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT PointerMoved(at.x(), at.y(), event->buttons() != Qt::NoButton);
}

void TableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT PointerReleased(at.x(), at.y(), event->button() == Qt::RightButton, event->modifiers());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT PointerDoubleClicked(at.x(), at.y());
}

}  // namespace karvolint
