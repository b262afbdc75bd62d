#pragma once

#include <QApplication>

namespace karvolint {

// Applies the colour theme with the given `ColorTheme` index to the whole application. Index 17 and
// anything out of range restore the look the program started with. The theme already applied is
// not applied again, since that would polish every widget anew.
void ApplyVisualStyle(QApplication& app, int index);

}  // namespace karvolint
