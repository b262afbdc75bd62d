#pragma once

#include <QImage>
#include <QString>

namespace karvolint {

// A table background read from the cache folder, or painted and then stored there: painting a tile
// costs milliseconds of noise at every start, reading it back a fraction of that. The file's name
// carries the background, the pixel ratio and the revision of the painter, so that a changed
// painter simply misses the cache. An empty cache folder means no cache.
QImage LoadTableBackground(const QString& cacheFolder, int background, qreal pixelRatio);

}  // namespace karvolint
