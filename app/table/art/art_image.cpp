/*
 * Makes the transparent, premultiplied images the table art is painted on, sized in physical
 * pixels and tagged with the pixel ratio.
 */
#include "app/table/art/art_image.h"

#include <cmath>

namespace karvolint {

QSize PhysicalSize(QSize logicalSize, qreal pixelRatio)
{
    // Each side is rounded to the nearest pixel: 71 logical pixels at ratio 1.25 give 88.75, so
    // 89.
    return {int(std::lround(logicalSize.width() * pixelRatio)),
            int(std::lround(logicalSize.height() * pixelRatio))};
}

QImage NewArtImage(QSize logicalSize, qreal pixelRatio)
{
    QImage image(PhysicalSize(logicalSize, pixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

}  // namespace karvolint
