#include "app/table/art/background_cache.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

#include "app/table/art/art_image.h"
#include "app/table/art/table_backgrounds.h"

namespace karvolint {

namespace {

// Raise this whenever the painting of the backgrounds changes, so that old tiles are not used.
constexpr int kPainterRevision = 1;

QString TileFile(const QString& cacheFolder, int background, qreal pixelRatio)
{
    return QDir(cacheFolder)
        .filePath(QStringLiteral("background-%1-%2-r%3.png")
                      .arg(background)
                      .arg(std::lround(pixelRatio * 100))
                      .arg(kPainterRevision));
}

QImage ReadTile(const QString& path, qreal pixelRatio)
{
    QImageReader reader(path, "png");
    const QSize expected = PhysicalSize(kBackgroundTileSize, pixelRatio);
    if (!reader.canRead() || reader.size() != expected)
        return {};
    QImage tile;
    if (!reader.read(&tile) || tile.size() != expected)
        return {};
    tile = tile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(pixelRatio);
    return tile;
}

// A failure to store the tile only costs the next start the painting, so it is not an error.
void WriteTile(const QString& path, const QImage& tile)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && tile.save(&file, "png"))
        file.commit();
}

}  // namespace

QImage LoadTableBackground(const QString& cacheFolder, int background, qreal pixelRatio)
{
    background = std::clamp(background, 0, kBackgrounds - 1);
    if (cacheFolder.isEmpty())
        return PaintTableBackground(background, pixelRatio);
    const QString path = TileFile(cacheFolder, background, pixelRatio);
    QImage tile = ReadTile(path, pixelRatio);
    if (!tile.isNull())
        return tile;
    tile = PaintTableBackground(background, pixelRatio);
    WriteTile(path, tile);
    return tile;
}

}  // namespace karvolint
