/*
 * Paints a complete face set without any deck files. PaintBuiltInFaces walks every card code,
 * turns it into a suit and a rank, and paints each face onto a fresh card-sized image, then
 * appends the joker. Every face starts from the same blank with the design's accent on its rim.
 * The rank then picks the centre: a large ringed pip for the ace, a framed letter for court cards
 * and a pip pattern for the rest. Corner indices and court halves are drawn once and repeated
 * through a half-turn about the card centre, so each card reads the same either way up.
 */
#include "app/table/art/plain_faces.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

#include "app/table/art/art_image.h"
#include "app/table/art/card_backs.h"
#include "app/table/art/symbols.h"
#include "core/table/cards.h"

namespace karvolint {

namespace {

// One accent per design, indexed by the design number after PaintBuiltInFaces has clamped it.
constexpr std::array<QRgb, kDeckStyles> kAccents = {0xff8a6d1d, 0xff9b1c2c, 0xff4b2a7a, 0xff1d6b5a,
                                                    0xff1d4f8a, 0xff3c3c3c, 0xffb0702a};

// Indexed by rank, so rank 0 prints "2" and rank 12 prints "A"; the face painter and the court
// painter both look up their text here.
constexpr std::array<const char*, kRanks> kRankLabels = {"2", "3",  "4", "5", "6", "7", "8",
                                                         "9", "10", "J", "Q", "K", "A"};

// Pip places of the number cards on a grid of three columns (0 left, 1 middle, 2 right) and
// rows from 0 (top) to 6 (bottom); pips below the middle row are drawn upside down.
struct Pip {
    double column;
    double row;
};

// Entry i holds the i + 2 pips of rank i, so rank 0 gets two pips and rank 8 gets ten; ranks
// outside 0..8 are clamped to the nearest pattern.
const std::vector<Pip>& PipsOf(int rank)
{
    static const std::array<std::vector<Pip>, 9> kPips = {{
        {{1, 0}, {1, 6}},
        {{1, 0}, {1, 3}, {1, 6}},
        {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {1, 4.5}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
    }};
    return kPips[std::clamp(rank, 0, 8)];
}

QFont IndexFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The rim of the card takes the design's accent, so that every card shows which design it is.
void DrawCardBlank(QPainter& p, const QColor& accent)
{
    // Inset by half a pixel so the one-pixel rim lies on pixel centres and stays sharp.
    const QRectF card(0.5, 0.5, kCardSize.width() - 1, kCardSize.height() - 1);
    p.setPen(QPen(accent.darker(130), 1.0));
    p.setBrush(QColor(253, 253, 250));
    p.drawRoundedRect(card, 5, 5);
}

void DrawUpsideDown(QPainter& p, const QPointF& centre, auto draw)
{
    // save and restore keep the half-turn from leaking into whatever the caller paints next; draw
    // may be any callable that paints in card coordinates.
    p.save();
    p.translate(centre);
    p.rotate(180);
    p.translate(-centre);
    draw();
    p.restore();
}

// The rank and a small pip in the top left corner, and the same turned round in the bottom right.
void DrawIndices(QPainter& p, const QString& label, int suit)
{
    // A negative suit means a card without a suit: the label is drawn in near black and the small
    // pip is left out.
    const QColor ink = suit < 0 ? QColor(24, 24, 28) : SuitColor(suit);
    auto corner = [&] {
        // Two-character labels such as "10" get the smaller size so they fit the 16-pixel-wide
        // box.
        p.setFont(IndexFont(label.size() > 1 ? 11 : 13));
        p.setPen(ink);
        p.drawText(QRectF(1, 2, 16, 15), Qt::AlignHCenter | Qt::AlignVCenter, label);
        if (suit >= 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(SuitPath(suit, QRectF(4, 17, 10, 10)));
        }
    };
    corner();
    // Turning about the card centre moves the top left corner to the bottom right and turns it
    // upside down in one step.
    DrawUpsideDown(p, QPointF(kCardSize.width() / 2.0, kCardSize.height() / 2.0), corner);
}

void DrawPip(QPainter& p, int suit, const QPointF& centre, double size, bool upsideDown)
{
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    // The box is centred on the pip place, so size is both its width and its height.
    const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
    if (upsideDown)
        DrawUpsideDown(p, centre, [&] { p.drawPath(SuitPath(suit, box)); });
    else
        p.drawPath(SuitPath(suit, box));
}

void DrawNumberCard(QPainter& p, int suit, int rank)
{
    const double left = 22;
    const double right = 49;
    const double top = 16;
    const double bottom = 80;
    for (const Pip& pip : PipsOf(rank)) {
        // Columns map to x 22, 35.5 and 49, and rows spread over y 16..80 in sixths. For example,
        // a pip at row 1.5 lands at y 16 + 64 * 1.5 / 6 = 32, and one at row 3 lands at 48.
        const QPointF at(left + (right - left) * pip.column / 2, top + (bottom - top) * pip.row / 6);
        // Rows 4, 4.5, 5 and 6 lie below the middle and are turned round; a pip on row 3 stays
        // upright.
        DrawPip(p, suit, at, 13, pip.row > 3);
    }
}

void DrawCourtFrame(QPainter& p, const QColor& accent)
{
    // Half-pixel coordinates keep the frame lines crisp, as with the card rim.
    const QRectF frame(15.5, 9.5, 40, 77);
    QLinearGradient tint(frame.topLeft(), frame.bottomRight());
    // The tint keeps the accent's hue but goes from alpha 26 at the top left to 60 at the bottom
    // right, so the frame fills only lightly over the white blank.
    tint.setColorAt(0.0, QColor(accent.red(), accent.green(), accent.blue(), 26));
    tint.setColorAt(1.0, QColor(accent.red(), accent.green(), accent.blue(), 60));
    p.setPen(QPen(accent, 1.2));
    p.setBrush(tint);
    p.drawRect(frame);
    p.setPen(QPen(QColor(accent.red(), accent.green(), accent.blue(), 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(2.5, 2.5, -2.5, -2.5));
}

void DrawCourtCard(QPainter& p, int suit, int rank, const QColor& accent)
{
    DrawCourtFrame(p, accent);
    const QString letter = QString::fromLatin1(kRankLabels[rank]);
    auto half = [&] {
        p.setFont(IndexFont(24));
        p.setPen(SuitColor(suit));
        // The letter and its small suit sit in the upper half of the frame; the half-turn below
        // mirrors them into the lower half.
        p.drawText(QRectF(15, 13, 41, 24), Qt::AlignCenter, letter);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPath(SuitPath(suit, QRectF(31, 37.5, 9, 9)));
    };
    half();
    DrawUpsideDown(p, QPointF(kCardSize.width() / 2.0, kCardSize.height() / 2.0), half);
}

QImage PaintFace(int suit, int rank, const QColor& accent, qreal pixelRatio)
{
    QImage image = NewArtImage(kCardSize, pixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Order matters: the blank covers the image first, then the indices, then the centre picture
    // over them.
    DrawCardBlank(p, accent);
    DrawIndices(p, QString::fromLatin1(kRankLabels[rank]), suit);
    // The ace gets one 36-pixel pip with a 25-pixel accent ring around it, ranks from the jack up
    // get court art, and every other rank gets pips.
    if (rank == kRankAce) {
        DrawPip(p, suit, QPointF(kCardSize.width() / 2.0, kCardSize.height() / 2.0), 36, false);
        p.setPen(QPen(accent, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(kCardSize.width() / 2.0, kCardSize.height() / 2.0), 25, 25);
    } else if (rank >= kRankJack) {
        DrawCourtCard(p, suit, rank, accent);
    } else {
        DrawNumberCard(p, suit, rank);
    }
    return image;
}

QImage PaintJoker(const QColor& accent, qreal pixelRatio)
{
    QImage image = NewArtImage(kCardSize, pixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawCardBlank(p, accent);
    DrawCourtFrame(p, accent);
    auto corner = [&] {
        // The word runs down the left edge one letter at a time in 9-pixel steps, from y 4 to y
        // 49, and is repeated turned round at the bottom right.
        p.setFont(IndexFont(8));
        p.setPen(accent);
        const QString word = QStringLiteral("JOKER");
        for (int i = 0; i < word.size(); ++i)
            p.drawText(QRectF(2, 4 + i * 9, 11, 9), Qt::AlignCenter, word.mid(i, 1));
    };
    corner();
    DrawUpsideDown(p, QPointF(kCardSize.width() / 2.0, kCardSize.height() / 2.0), corner);
    QPolygonF star;
    const QPointF c(kCardSize.width() / 2.0, kCardSize.height() / 2.0);
    // Ten points at 36-degree steps alternate between radius 17 for even k and 7 for odd k, giving
    // a five-pointed star. At k = 0 the outer point sits straight above the centre, because y
    // subtracts the cosine.
    for (int k = 0; k < 10; ++k) {
        const double a = k * std::numbers::pi / 5;
        const double radius = k % 2 ? 7.0 : 17.0;
        star << QPointF(c.x() + radius * std::sin(a), c.y() - radius * std::cos(a));
    }
    p.setPen(QPen(accent.darker(140), 1.0));
    p.setBrush(QColor(214, 40, 52));
    p.drawPolygon(star);
    return image;
}

}  // namespace

FaceSet PaintBuiltInFaces(int deckStyle, qreal pixelRatio)
{
    // Out-of-range designs fall back to the first or last accent instead of reading past the
    // table.
    const QColor accent = QColor::fromRgba(kAccents[std::clamp(deckStyle, 0, kDeckStyles - 1)]);
    FaceSet faces;
    faces.reserve(kFaceSetSize);
    // Faces are appended in card-code order, so face i belongs to code i and the joker ends up
    // last, at index kDeckSize.
    for (int code = 0; code < kDeckSize; ++code) {
        const CardSlot card = CardFromCode(code);
        faces.push_back(PaintFace(card.suit, card.rank, accent, pixelRatio));
    }
    faces.push_back(PaintJoker(accent, pixelRatio));
    return faces;
}

}  // namespace karvolint
