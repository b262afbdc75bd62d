/*
 * Builds images for inspection. ContactSheet lays pictures out in a grid of equal cells, and
 * WriteContactSheets gathers every face, back, background, suit symbol, trump picture and arrow
 * from a CardArt and saves them as five PNG sheets.
 */
#include "app/table/art/contact_sheet.h"

#include <QDir>
#include <QPainter>

#include <algorithm>

#include "app/table/art/art_image.h"
#include "app/table/art/card_art.h"

namespace karvolint {

namespace {

constexpr int kGap = 6;

// Covers twice the tile's logical width and height with the tile as a repeating brush, so the
// edges where copies meet are visible. Logical sizes are truncated to whole pixels.
QImage TwoByTwo(const QImage& tile)
{
    const QSizeF logical = tile.deviceIndependentSize();
    QImage image =
        NewArtImage(QSize(int(logical.width()) * 2, int(logical.height()) * 2), tile.devicePixelRatio());
    QPainter painter(&image);
    painter.fillRect(QRectF(QPointF(0, 0), logical * 2), QBrush(tile));
    return image;
}

}  // namespace

QImage ContactSheet(const std::vector<QImage>& pictures, int columns, qreal pixelRatio)
{
    // Zero or negative column counts become one column, which avoids dividing by zero below.
    columns = std::max(columns, 1);
    QSizeF cell(0, 0);
    for (const QImage& picture : pictures)
        cell = cell.expandedTo(picture.deviceIndependentSize());
    // Rounds up: 3 pictures in 2 columns give (3 + 1) / 2 = 2 rows. With no pictures the sheet is
    // one gap tall.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    // There is a gap before each column and row and one after the last, so 2 columns of 71-wide
    // cells give 6 + 2 × 77 = 160.
    const QSize size(kGap + columns * (int(cell.width()) + kGap), kGap + rows * (int(cell.height()) + kGap));
    QImage sheet = NewArtImage(size, pixelRatio);
    QPainter painter(&sheet);
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(128, 128, 128));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int column = int(i) % columns;
        const int row = int(i) / columns;
        painter.drawImage(QPointF(kGap + column * (cell.width() + kGap), kGap + row * (cell.height() + kGap)),
                          pictures[i]);
    }
    return sheet;
}

bool WriteContactSheets(CardArt& art, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QDir dir(folder);
    const qreal ratio = art.PixelRatio();

    std::vector<QImage> faces;
    // Each design's 52 faces come in card-code order, and all the designs' jokers follow together
    // at the end.
    for (int style = 0; style < kDeckStyles; ++style)
        for (int code = 0; code < kDeckSize; ++code)
            faces.push_back(art.Card(code + kDeckSize * style));
    for (int style = 0; style < kDeckStyles; ++style)
        faces.push_back(art.Card(JokerImageIndex(style)));

    std::vector<QImage> backs;
    for (int index = kFirstBackImageIndex; index < kEmptyPlaceImage; ++index)
        backs.push_back(art.Card(index));
    backs.push_back(art.Card(kEmptyPlaceImage));
    std::vector<QImage> turned;
    for (int index = kFirstBackImageIndex; index < kEmptyPlaceImage; ++index)
        turned.push_back(art.TurnedBack(index));

    std::vector<QImage> backgrounds;
    for (int background = 0; background < kBackgrounds; ++background)
        backgrounds.push_back(TwoByTwo(art.Background(background)));

    std::vector<QImage> symbols;
    for (int suit = 0; suit < kSuitSymbols; ++suit)
        symbols.push_back(art.SuitSymbol(suit));
    for (int suit = 0; suit < kSuitSymbols; ++suit)
        symbols.push_back(art.TrumpPicture(suit));
    for (int arrow = 0; arrow < kArrows; ++arrow)
        symbols.push_back(art.Arrow(static_cast<ArrowDirection>(arrow)));

    // The saves are chained with &&, so after the first failure the remaining sheets are not
    // written.
    return ContactSheet(faces, kRanks, ratio).save(dir.filePath(QStringLiteral("faces.png"))) &&
           ContactSheet(backs, 11, ratio).save(dir.filePath(QStringLiteral("backs.png"))) &&
           ContactSheet(turned, 7, ratio).save(dir.filePath(QStringLiteral("backs_turned.png"))) &&
           ContactSheet(backgrounds, 7, ratio).save(dir.filePath(QStringLiteral("backgrounds.png"))) &&
           ContactSheet(symbols, kSuitSymbols, ratio).save(dir.filePath(QStringLiteral("symbols.png")));
}

}  // namespace karvolint
