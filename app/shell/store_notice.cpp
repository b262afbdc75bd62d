/*
 * Picks the interface language from the system locale. It also tells the user, in a non-blocking
 * box, that the store was recreated and where the damaged copy was kept.
 */
#include "app/shell/store_notice.h"

#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>

#include "core/persist/language.h"
#include "core/shell/product.h"
#include "core/shell/shell_texts.h"

namespace karvolint {

// The locale's language name, as Qt spells it, is matched by LanguageOfSystem.
int SystemLanguage()
{
    return LanguageOfSystem(QLocale::languageToString(QLocale::system().language()).toStdString());
}

QMessageBox* TellStoreRecreated(QWidget* parent, const StoreResult& result, int language)
{
    // Nothing was kept aside, so there is no notice and the result is null.
    if (result.keptDamaged.empty())
        return nullptr;
    const std::string_view text = ShellMessage(ShellText::StoreRecreated, language);
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromUtf8(kProductName),
                                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                    .arg(QString::fromStdString(result.keptDamaged.string())),
                                QMessageBox::Ok, parent);
    box->setObjectName(kStoreRecreatedNotice);
    // The box deletes itself when closed, so the returned pointer dangles after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Opened from the event loop, so that it stands over the window rather than before it.
    QMetaObject::invokeMethod(
        box, [box] { box->open(); }, Qt::QueuedConnection);
    return box;
}

}  // namespace karvolint
