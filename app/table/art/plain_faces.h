#pragma once

#include "app/table/art/card_faces.h"

namespace karvolint {

// Plain faces drawn by the program itself for when the SVG decks are not installed: rank index
// in the corners, pips, court letters. Each design (clamped to 0..6) gets its own accent colour,
// so that switching designs still shows a change.
FaceSet PaintBuiltInFaces(int deckStyle, qreal pixelRatio);

}  // namespace karvolint
