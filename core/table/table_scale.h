#pragma once
// The table grows with the window: its layout is computed at a logical size, and the whole picture
// (cards, backs, texts, the spacing of the panels) is painted larger by one factor. Up to the size
// the layout was drawn for the factor is 1 and nothing changes; beyond it the factor grows in
// quarter steps, so that the card pictures are rendered for a handful of sizes only, up to 3.

#include "core/table/layout.h"

namespace karvolint {

inline constexpr double kMinTableScale = 1.0;
inline constexpr double kMaxTableScale = 3.0;
// The outer window size up to which the table is painted at its own size: the layout's cards of
// 71 x 96 pixels look right on a table of about this size.
inline constexpr int kTableScaleBaseWidth = 800;
inline constexpr int kTableScaleBaseHeight = 540;
// The factor grows in steps of 1 / kTableScaleSteps.
inline constexpr int kTableScaleSteps = 4;

// The factor for a window of the outer size in `window`, from kMinTableScale to kMaxTableScale.
double TableScaleFor(const WindowSize& window);

// The window as the layout sees it when the table is painted `scale` times larger: every size
// divided by the factor, rounded down.
WindowSize LogicalWindow(const WindowSize& window, double scale);

// A window pixel as a pixel of the layout (rounded down, so that the exclusive edges of the hit
// tests stay where the picture shows them).
int ToLogical(int windowPixel, double scale);

}  // namespace karvolint
