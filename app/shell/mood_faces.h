#pragma once
// The sixteen-pixel faces of the status bar that show how the user is doing against the computer:
// faces 0..5 are happy, 6..10 sad and 11 neutral. Drawn by our own code.

#include <QPixmap>

namespace karvolint {

inline constexpr int kMoodFaces = 12;

// Face 0..11 (clamped) at the given pixel ratio; the same picture every time it is asked for.
QPixmap MoodFace(int index, qreal pixelRatio);

}  // namespace karvolint
