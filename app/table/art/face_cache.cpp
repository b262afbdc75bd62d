/*
 * Stores a design's 53 faces as one PNG sheet and reads them back. FaceCacheFile names the sheet
 * after the design, the rounded pixel ratio and a hash of the deck file's name, size and
 * modification time, so a changed deck gets a new name. WriteFaceCache paints the faces into a
 * grid, records a pixel checksum in the PNG's text and removes older sheets of the same design and
 * ratio. ReadFaceCache checks the size and the checksum before cutting the sheet back into faces.
 */
#include "app/table/art/face_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <cmath>
#include <cstdint>

#include "app/table/art/art_image.h"
#include "app/table/art/card_backs.h"
#include "core/table/cards.h"

namespace karvolint {

namespace {

// Raise this whenever the rendering of faces changes, so that old sheets are not used.
constexpr int kRendererRevision = 1;
constexpr int kSheetColumns = kRanks;
// There is one row per suit with a column per rank, plus a last row that holds only the joker.
constexpr int kSheetRows = kSuits + 1;
const char* const kChecksumKey = "karvolint-checksum";

// The ratio rounded to hundredths: 1.5 gives "150" and 1.25 gives "125", and ratios that round
// alike share a name.
QString RatioTag(qreal pixelRatio)
{
    return QString::number(std::lround(pixelRatio * 100));
}

QString SheetPrefix(int deckStyle, qreal pixelRatio)
{
    return QStringLiteral("faces-%1-%2-").arg(deckStyle).arg(RatioTag(pixelRatio));
}

// FNV-1a over the pixel words: cheap next to decoding the PNG and enough to catch a sheet whose
// pixels were damaged without breaking the PNG's own checks.
QString PixelChecksum(const QImage& sheet)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            hash ^= line[x];
            hash *= 0x100000001b3ull;
        }
    }
    return QString::number(hash, 16);
}

// Card i sits at column i % kRanks and row i / kRanks, so with 13 ranks index 27 goes to column 1,
// row 2. The joker sits alone in the first column of the extra row.
QPoint CellOf(int index)
{
    if (index == kJokerInFaceSet)
        return {0, kSuits};
    return {index % kRanks, index / kRanks};
}

}  // namespace

QString FaceCacheFile(const QString& cacheFolder, int deckStyle, const QFileInfo& deck, qreal pixelRatio)
{
    QCryptographicHash key(QCryptographicHash::Sha1);
    key.addData(deck.fileName().toUtf8());
    key.addData(QByteArray::number(deck.size()));
    key.addData(QByteArray::number(deck.lastModified().toMSecsSinceEpoch()));
    key.addData(QByteArray::number(kRendererRevision));
    // Only the first 16 hex digits of the SHA-1 are kept as the tag.
    const QString tag = QString::fromLatin1(key.result().toHex().left(16));
    return QDir(cacheFolder).filePath(SheetPrefix(deckStyle, pixelRatio) + tag + QStringLiteral(".png"));
}

FaceSet ReadFaceCache(const QString& path, qreal pixelRatio)
{
    QImageReader reader(path, "png");
    const QSize card = PhysicalSize(kCardSize, pixelRatio);
    const QSize expected(card.width() * kSheetColumns, card.height() * kSheetRows);
    // The header's size is checked before decoding, so a sheet made at another ratio, or a foreign
    // file, is rejected without reading its pixels.
    if (!reader.canRead() || reader.size() != expected)
        return {};
    QImage sheet;
    if (!reader.read(&sheet) || sheet.size() != expected)
        return {};
    // The checksum is taken over straight alpha, which is what PNG stores and returns exactly.
    const QString stored = sheet.text(QString::fromLatin1(kChecksumKey));
    sheet = sheet.convertToFormat(QImage::Format_ARGB32);
    if (stored.isEmpty() || stored != PixelChecksum(sheet))
        return {};
    sheet = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FaceSet faces;
    faces.reserve(kFaceSetSize);
    for (int i = 0; i < kFaceSetSize; ++i) {
        const QPoint cell = CellOf(i);
        // Each face is cut from its cell and then given the ratio, so that it keeps its logical
        // card size.
        QImage face = sheet.copy(QRect(QPoint(cell.x() * card.width(), cell.y() * card.height()), card));
        face.setDevicePixelRatio(pixelRatio);
        faces.push_back(std::move(face));
    }
    return faces;
}

bool WriteFaceCache(const QString& path, const FaceSet& faces)
{
    // The first face sets the cell size used for all of them.
    if (faces.size() != std::size_t(kFaceSetSize) || faces.front().isNull())
        return false;
    const QSize card = faces.front().size();
    QImage sheet(card.width() * kSheetColumns, card.height() * kSheetRows,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        // Source mode copies each face's pixels, alpha included, instead of blending them over the
        // transparent sheet.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int i = 0; i < kFaceSetSize; ++i) {
            QImage face = faces[std::size_t(i)];
            // With a ratio of 1, the face is placed pixel for pixel at physical positions instead
            // of being scaled by its own ratio.
            face.setDevicePixelRatio(1.0);
            const QPoint cell = CellOf(i);
            painter.drawImage(QPoint(cell.x() * card.width(), cell.y() * card.height()), face);
        }
    }
    // The checksum is taken over straight alpha, which matches what ReadFaceCache computes after
    // loading.
    sheet = sheet.convertToFormat(QImage::Format_ARGB32);
    sheet.setText(QString::fromLatin1(kChecksumKey), PixelChecksum(sheet));

    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a reader
    // never sees a half-written sheet.
    if (!file.open(QIODevice::WriteOnly) || !sheet.save(&file, "png") || !file.commit())
        return false;

    // The sheet's name starts with the design and the ratio; older keys of the same pair are stale.
    const QString name = target.fileName();
    // The prefix is everything up to the last dash, so "faces-3-150-<tag>.png" gives
    // "faces-3-150-".
    const QString prefix = name.left(name.lastIndexOf(QLatin1Char('-')) + 1);
    QDir folder = target.absoluteDir();
    for (const QString& old : folder.entryList({prefix + QStringLiteral("*.png")}, QDir::Files))
        if (old != name)
            folder.remove(old);
    return true;
}

}  // namespace karvolint
