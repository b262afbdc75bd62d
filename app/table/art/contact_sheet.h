#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace karvolint {

class CardArt;

// Lays pictures out in rows on a neutral grey ground with a small gap, so that a person can
// look over a whole set at once. Pictures keep their logical size.
QImage ContactSheet(const std::vector<QImage>& pictures, int columns, qreal pixelRatio);

// Writes the sheets of all the art into the folder: "faces.png" (the seven designs, a row per
// suit, jokers last), "backs.png" (upright, turned, the empty place), "backgrounds.png" (each
// background as two by two tiles, to show the seams) and "symbols.png" (suit symbols, trump
// pictures, arrows). Returns false when a file cannot be written.
bool WriteContactSheets(CardArt& art, const QString& folder);

}  // namespace karvolint
