#pragma once
// Qt's own dialogs (file choosers, standard buttons) speak the interface language too.

namespace karvolint {

// Installs Qt's translation for interface language 0 Russian, 1 English, 2 German, replacing the
// one installed before. False when the system has no translation for it (English needs none).
bool UseQtTranslation(int language);

}  // namespace karvolint
