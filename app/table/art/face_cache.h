#pragma once

#include <QFileInfo>
#include <QString>

#include "app/table/art/card_faces.h"

namespace karvolint {

// A rendered design is kept as one PNG sheet per design and pixel ratio: 13 columns of ranks,
// a row per suit and a fifth row whose first card is the joker. The file's name carries a key
// made from the deck file (name, size, modification time), the pixel ratio and the revision of
// the renderer, so that an updated deck package or renderer simply misses the cache.
QString FaceCacheFile(const QString& cacheFolder, int deckStyle, const QFileInfo& deck, qreal pixelRatio);

// The faces from a cache file, or an empty set when the file is missing, unreadable, of the
// wrong size or its pixels do not match the checksum stored with them.
FaceSet ReadFaceCache(const QString& path, qreal pixelRatio);

// Writes the sheet atomically and removes the older sheets of the same design and pixel ratio.
// A failure to write only costs the next start a rendering, so it is not an error.
bool WriteFaceCache(const QString& path, const FaceSet& faces);

}  // namespace karvolint
