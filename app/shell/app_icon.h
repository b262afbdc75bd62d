#pragma once

#include <QIcon>

namespace karvolint {

// The program's icon, drawn from its SVG resource at the usual icon sizes. Drawn here, it spares
// the start the icon-engine and image-format plugins that a QIcon of the SVG file would load.
QIcon ProgramIcon();

}  // namespace karvolint
