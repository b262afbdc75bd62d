/*
 * Swaps Qt's own translator for the one of the chosen interface language. The one installed
 * translator lives in a function-local static, so each call first removes and deletes the previous
 * one.
 */
#include "app/shell/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace karvolint {

bool UseQtTranslation(int language)
{
    constexpr std::array<const char*, 3> kQtFiles = {"qtbase_ru", "", "qtbase_de"};
    static QTranslator* translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    // English, whose file name is empty, and any out-of-range language leave no translator at all.
    if (language < 0 || language >= static_cast<int>(kQtFiles.size()) ||
        *kQtFiles[static_cast<std::size_t>(language)] == '\0')
        return false;
    auto* next = new QTranslator;
    if (!next->load(QString::fromLatin1(kQtFiles[static_cast<std::size_t>(language)]),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete next;
        return false;
    }
    QCoreApplication::installTranslator(next);
    translator = next;
    return true;
}

}  // namespace karvolint
