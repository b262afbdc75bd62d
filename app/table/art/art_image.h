#pragma once

#include <QImage>
#include <QSize>

namespace karvolint {

// Every picture of the table is drawn in logical pixels onto an image that holds the screen's
// device pixel ratio, so that a painter maps the logical drawing onto the finer physical grid.
// The image starts fully transparent.
QImage NewArtImage(QSize logicalSize, qreal pixelRatio);

// The physical size in pixels of a logical size at a pixel ratio.
QSize PhysicalSize(QSize logicalSize, qreal pixelRatio);

}  // namespace karvolint
