#include "app/table/scene_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/table/art/card_art.h"
#include "core/table/layout.h"

namespace karvolint {

namespace {

constexpr QColor kDarkTableText(15, 15, 15);
// How strongly a picked card is tinted with the highlight colour.
constexpr int kSelectedTint = 110;

}  // namespace

QFont TableTextFont()
{
    QFont font(QStringLiteral("Carlito"));
    font.setItalic(true);
    font.setPixelSize(18);
    return font;
}

QColor SceneTextColour(TableTextColour colour, const QColor& buttonFace, const QColor& current)
{
    switch (colour) {
        case TableTextColour::Dark:
            return kDarkTableText;
        case TableTextColour::ButtonFace:
            return buttonFace;
        case TableTextColour::Unchanged:
            break;
    }
    return current;
}

void TablePainter::PaintBackground(QImage& background, QSize pixels, int index)
{
    const qreal ratio = art_->PixelRatio();
    if (background.size() != pixels || background.format() != QImage::Format_ARGB32_Premultiplied)
        background = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    background.setDevicePixelRatio(ratio);
    QPainter p(&background);
    // The chosen picture is tiled over the whole table from its top left corner.
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels) / ratio), QBrush(art_->Background(index)));
}

void TablePainter::Compose(const QImage& background, const Scene& scene, const ScenePaintStyle& style,
                           QImage& composition)
{
    if (background.isNull())
        return;
    if (composition.size() != background.size() || composition.format() != background.format()) {
        composition = QImage(background.size(), background.format());
    }
    composition.setDevicePixelRatio(background.devicePixelRatio());
    ratio_ = background.devicePixelRatio();
    QPainter p(&composition);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, background);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DrawOp& op : scene.ops) {
        const std::pair<int, int> place(op.pile, op.slot);
        if (op.pile != kNoSlot &&
            std::find(style.hidden.begin(), style.hidden.end(), place) != style.hidden.end())
            continue;
        if (op.pile != kNoSlot && op.pile == style.raisedPile && op.slot == style.raisedSlot)
            DrawRaised(p, op, style);
        else
            DrawOperation(p, op, style);
    }
    for (const ScenePaintStyle::Landed& card : style.landed)
        p.drawImage(OnPixels(card.at.x(), card.at.y()), FlightImage(card.image, card.turned));
    if (scene.texts.empty())
        return;
    p.setFont(style.font);
    p.setPen(style.textColour);
    for (const SceneText& text : scene.texts)
        p.drawText(text.x, text.y + p.fontMetrics().ascent(), QString::number(text.value));
}

void TablePainter::DrawRaised(QPainter& p, DrawOp op, const ScenePaintStyle& style)
{
    op.y -= kRaisedCardLift;
    DrawOperation(p, op, style);
    if (op.kind != DrawKind::Card)
        return;
    // An outline in the highlight colour tells the card apart even where it cannot rise far.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(style.highlight, 2));
    p.setBrush(Qt::NoBrush);
    const QPointF at = OnPixels(op.x, op.y);
    p.drawRoundedRect(QRectF(at, QSizeF(kCardWidth, kCardHeight)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.restore();
}

void TablePainter::DrawOperation(QPainter& p, const DrawOp& op, const ScenePaintStyle& style)
{
    CardArt& art = *art_;
    switch (op.kind) {
        case DrawKind::Card: {
            const QImage& card = op.faceUp ? art.Card(op.image) : art.CardBack(style.backImage);
            if (!op.selected) {
                p.drawImage(OnPixels(op.x, op.y), card);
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
            QColor highlight = style.highlight;
            highlight.setAlpha(kSelectedTint);
            tint.fillRect(QRect(0, 0, kCardWidth, kCardHeight), highlight);
            tint.end();
            p.drawImage(OnPixels(op.x, op.y), selectedCard_);
            return;
        }
        case DrawKind::TurnedBack:
            p.drawImage(OnPixels(op.x, op.y), art.TurnedBack(kFirstBackImageIndex + op.image));
            return;
        case DrawKind::Overlay:
            DrawOverlay(p, op.image, op.x, op.y);
            return;
        case DrawKind::TrumpPicture:
            p.drawImage(OnPixels(op.x, op.y), art.TrumpPicture(op.image));
            return;
        case DrawKind::Arrow:
            p.drawImage(OnPixels(op.x, op.y),
                        art.Arrow(op.image == kArrowUp ? ArrowDirection::Up : ArrowDirection::Down));
            return;
        case DrawKind::OrderedSuit:
        case DrawKind::DebertsPicture:
            // These stand on their games' panels, which draw them.
            return;
        case DrawKind::FocusFrame:
            DrawFocusFrame(p, QRect(op.x, op.y, kCardWidth, op.image), style);
            return;
    }
}

void TablePainter::DrawFocusFrame(QPainter& p, const QRect& around, const ScenePaintStyle& style)
{
    // A broad frame in the highlight colour with a dark edge on each side, so that it stands out on
    // light and dark tables alike.
    constexpr int kGap = 3;
    constexpr int kWidth = 3;
    const QRect frame = around.adjusted(-kGap - 1, -kGap - 1, kGap, kGap);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), kWidth + 2));
    p.drawRect(frame);
    QColor colour = style.highlight;
    colour.setAlpha(255);
    p.setPen(QPen(colour.lighter(130), kWidth));
    p.drawRect(frame);
    p.restore();
}

void TablePainter::DrawOps(QPainter& p, const std::vector<DrawOp>& ops, const ScenePaintStyle& style,
                           QPoint offset)
{
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (DrawOp op : ops) {
        op.x += offset.x();
        op.y += offset.y();
        DrawOperation(p, op, style);
    }
}

void TablePainter::DrawOverlay(QPainter& p, int kind, int x, int y)
{
    p.drawImage(OnPixels(x, y), art_->Card(kEmptyPlaceImage));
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

QPointF TablePainter::OnPixels(int x, int y) const
{
    // A picture that starts between two pixels of the image would be smeared over both; every
    // picture is rendered for the painted size, so it only needs to start on a whole pixel.
    return {std::round(x * ratio_) / ratio_, std::round(y * ratio_) / ratio_};
}

const QImage& TablePainter::FlightImage(int image, bool turned)
{
    if (turned)
        return art_->TurnedBack(image);
    if (image >= kFirstBackImageIndex && image < kFirstBackImageIndex + kBackImages)
        return art_->CardBack(image);
    return art_->Card(image);
}

}  // namespace karvolint
