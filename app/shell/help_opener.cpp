#include "app/shell/help_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "core/shell/help.h"

namespace karvolint {

bool OpenHelp(const std::filesystem::path& programFolder, int language, std::string_view topic)
{
    const std::filesystem::path target = HelpTarget(programFolder, language, topic);
    if (target.empty())
        return false;
    // A file URL, never a command line: the path goes to the desktop's handler as it stands.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(target.string())));
}

}  // namespace karvolint
