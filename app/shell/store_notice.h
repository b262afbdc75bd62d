#pragma once
// What the window tells the user about the settings store at start: that a damaged store was made
// anew and where the damaged file is kept, and in which language to say it while the store has not
// said which language the user chose.

#include <QString>

#include "core/persist/store_file.h"

class QMessageBox;
class QWidget;

namespace karvolint {

// The interface language closest to the system's.
int SystemLanguage();

// When the store's opening check kept a damaged file, a box that says so opens over `parent` once
// the event loop runs; the start goes on meanwhile. Answers the box, nullptr when nothing was kept.
QMessageBox* TellStoreRecreated(QWidget* parent, const StoreResult& result, int language);

// The object name of that box, for whoever looks for it.
inline const QString kStoreRecreatedNotice = QStringLiteral("StoreRecreatedNotice");

}  // namespace karvolint
