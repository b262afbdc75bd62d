// Program entry: one copy per user, the program folder made current, the main window shown.

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdlib>

#include "app/shell/Mainunit.h"
#include "app/shell/single_instance.h"
#include "core/persist/folders.h"
#include "core/shell/product.h"

namespace {

std::optional<std::string> Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace karvolint;
    Q_INIT_RESOURCE(karvolint);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kProductName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/karvolint/icon.svg")));

    // The program folder holds Language/, Help/, Voices/ and Save/ and is the current folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QDir::setCurrent(programFolder);

    StartFolders folders;
    folders.programFolder = programFolder.toStdString();
    folders.dataFolder = DataFolder(Env("APPDATA"), Env("XDG_DATA_HOME"), Env("HOME"));

    TFormMain window(folders);
    SingleInstance instance(QString::fromUtf8(kInstanceName));
    if (!instance.Claim(window.CurrentSettings().Minimize))
        return 0;
    QObject::connect(&instance, &SingleInstance::RestoreRequested, &window, &TFormMain::RestoreRequest);
    window.show();
    window.ChoosePlayerAtStart();
    window.DealStoredGame();
    return QApplication::exec();
}
