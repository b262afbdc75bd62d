// Program entry: one copy per user and data folder, the program folder made current, the main window shown.

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/shell/Mainunit.h"
#include "app/shell/app_icon.h"
#include "app/shell/single_instance.h"
#include "app/table/art/card_faces.h"
#include "core/persist/folders.h"
#include "core/shell/product.h"

namespace {

std::optional<std::string> Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The path made absolute against the current folder; as it stands when that folder is gone.
std::filesystem::path Absolute(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? std::filesystem::path(path) : absolute;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace karvolint;
    // A copy started by the window to draw a card design into the cache: no window, no single-copy
    // check, gone when the design is drawn.
    if (argc == 6 && std::string_view(argv[1]) == kDrawFacesArgument) {
        QGuiApplication drawing(argc, argv);
        QStringList arguments;
        for (int i = 2; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return DrawFacesIntoCache(arguments);
    }
    Q_INIT_RESOURCE(karvolint);
    // The window draws its own menu bar; asking the desktop for a global one costs the start a
    // round trip to the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // On X the window's pictures go to the server as plain requests rather than through shared
    // memory: every shared-memory flush is answered by an event that wakes the program, which an
    // idle window would pay once a second for its clock, while the table's repaints mostly cover a
    // card or two. A choice of the user's own in the environment stands.
    if (!Env("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kProductName));
    QApplication::setWindowIcon(ProgramIcon());
    // The desktop matches the window to its menu entry, and so to its name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(KARVOLINT_APP_ID));
    SetFaceDrawingProgram(QCoreApplication::applicationFilePath());

    StartFolders folders;
    // Resolved before the current folder changes: without any home the data folder falls back to
    // the folder the program was started in, never to the program's own, read-only files.
    folders.dataFolder = Absolute(DataFolder(Env("APPDATA"), Env("XDG_DATA_HOME"), Env("HOME")));
    // The program folder holds Language/, Help/ and Voices/ and is the current folder: beside the
    // executable in the build tree, under ../share/karvolint once installed.
    folders.programFolder = FindProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    QDir::setCurrent(QString::fromStdString(folders.programFolder.string()));

    TFormMain window(folders);
    SingleInstance instance(QString::fromUtf8(kInstanceName),
                            QString::fromStdString(folders.dataFolder.string()));
    if (!instance.Claim(window.CurrentSettings().Minimize))
        return 0;
    QObject::connect(&instance, &SingleInstance::RestoreRequested, &window, &TFormMain::RestoreRequest);
    window.show();
    window.ChoosePlayerAtStart();
    window.StartTable();
    return QApplication::exec();
}
