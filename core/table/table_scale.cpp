/*
 * Picks the paint factor for a window and converts window pixels into layout pixels by dividing by
 * that factor, which TableScaleFor chooses first.
 */
#include "core/table/table_scale.h"

#include <algorithm>
#include <cmath>

namespace karvolint {

double TableScaleFor(const WindowSize& window)
{
    const double fit =
        std::min(double(window.width) / kTableScaleBaseWidth, double(window.height) / kTableScaleBaseHeight);
    if (!std::isfinite(fit))
        return kMinTableScale;
    // Floors to a quarter: 1000 x 700 gives min(1.25, 1.30) = 1.25, and floor(5) / 4 stays 1.25;
    // 600 x 400 gives 0.75, clamped up to 1.
    const double stepped = std::floor(fit * kTableScaleSteps) / kTableScaleSteps;
    return std::clamp(stepped, kMinTableScale, kMaxTableScale);
}

WindowSize LogicalWindow(const WindowSize& window, double scale)
{
    if (scale <= kMinTableScale)
        return window;
    return {ToLogical(window.width, scale), ToLogical(window.height, scale),
            ToLogical(window.clientWidth, scale), ToLogical(window.clientHeight, scale)};
}

int ToLogical(int windowPixel, double scale)
{
    if (scale <= kMinTableScale)
        return windowPixel;
    return int(std::floor(windowPixel / scale));
}

}  // namespace karvolint
