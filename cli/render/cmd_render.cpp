// karvolint-cli render --game G [--variant V] [--players N] --seed S --width W --height H
// [--client-width CW --client-height CH] [--set Name=Value ...] [--net-role R] --out FILE.png
// [--face F --back B --background K]: deals the game with the seed, lays it out for the window and
// paints the table with the real card pictures into a PNG of the client size, as the window paints
// it. Without a client size the picture is W x H: the table of a window whose client area is that
// size. In a large window the layout is made for a smaller table and painted larger, with the cards
// rendered for their painted size. Prints {"out", "width", "height", "scale"}, the file, the size of
// its picture and how many times larger than its layout the table is painted. This file is the
// painter karvolint-cli-render; karvolint-cli hands it the command.

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSaveFile>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/table/art/card_art.h"
#include "app/table/scene_painter.h"
#include "cli/command.h"
#include "cli/layout_window.h"
#include "cli/render/render_program.h"
#include "core/persist/settings.h"
#include "core/table/scene.h"
#include "core/table/table_scale.h"

namespace karvolint::cli {

namespace {

struct RenderOptions {
    DealOptions deal;
    std::string out;
    // -1: as the settings (or --set) have it.
    int face = -1;
    int back = -1;
    int background = -1;
};

// The folder of the output must exist already; the picture is written beside its final name and
// renamed into place, so that a reader never sees half a file and a failed render leaves an
// existing file as it was.
std::filesystem::path CheckedOutPath(const std::string& out)
{
    if (out.empty())
        throw CliError("--out needs a file name");
    const std::filesystem::path path(out);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw CliError("the folder of --out does not exist: " + folder.string());
    if (!path.has_filename() || std::filesystem::is_directory(path, error))
        throw CliError("--out names a folder, not a file: " + out);
    return path;
}

// Asked for a picture of W x H, the command paints the table of the window around it: one whose
// client area above the status bar is W x H.
void WindowAroundPicture(TableOptions& table)
{
    if (table.clientWidth != 0 || table.clientHeight != 0)
        return;
    using D = WindowDecoration;
    table.clientWidth = table.width;
    table.clientHeight = table.height;
    table.width += D::kFrameWidth;
    table.height += D::kFrameHeight + D::kMenuBarHeight + D::kStatusBarHeight;
}

void ApplyLook(const RenderOptions& options, Settings& settings)
{
    if (options.face >= 0)
        settings.DeckStyle = static_cast<std::int16_t>(options.face);
    if (options.back >= 0)
        settings.BackImage = static_cast<std::int16_t>(kFirstBackImage + options.back);
    if (options.background >= 0)
        settings.Background = static_cast<std::int16_t>(options.background);
}

// The table is painted by the window's own painter, so Qt must run; without a display it runs on
// the offscreen platform.
class OffscreenQt {
public:
    OffscreenQt()
    {
        if (QCoreApplication::instance() != nullptr)
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[14] = "karvolint-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

QImage PaintTable(const Scene& scene, const Settings& settings, QSize client, double scale)
{
    // Faces are drawn afresh from the card decks: the command must not leave a cache behind.
    CardArt art{QString(), scale};
    TablePainter painter(art);
    const QPalette palette = QGuiApplication::palette();
    ScenePaintStyle style;
    style.backImage = BackImageInUse(settings);
    style.highlight = palette.color(QPalette::Highlight);
    style.textColour = SceneTextColour(scene.textColour, palette.color(QPalette::Button), style.textColour);
    style.font = TableTextFont();
    QImage background;
    QImage composition;
    painter.PaintBackground(background, client, scene.background);
    painter.Compose(background, scene, style, composition);
    return composition.convertToFormat(QImage::Format_RGB32);
}

void WritePng(const QImage& image, const std::filesystem::path& path)
{
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly))
        throw CliError("cannot write " + path.string() + ": " + file.errorString().toStdString());
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        throw CliError("cannot encode the picture as PNG for " + path.string());
    }
    if (!file.commit())
        throw CliError("cannot write " + path.string() + ": " + file.errorString().toStdString());
}

}  // namespace

static const Registrar reg(kRenderCommand, kRenderDescription, [](CLI::App& app) {
    auto options = std::make_shared<RenderOptions>();
    AddDealOptions(app, options->deal);
    app.add_option("--out", options->out, "The PNG file to write; its folder must exist")->required();
    app.add_option("--face", options->face, "Card face design, 0..6 (the DeckStyle setting)")
        ->check(CLI::Range(0, kDeckStyles - 1));
    app.add_option("--back", options->back, "Card back, 0..20 (the BackImage setting less 364)")
        ->check(CLI::Range(0, kLastBackImage - kFirstBackImage));
    app.add_option("--background", options->background, "Table background, 0..20")
        ->check(CLI::Range(0, kBackgrounds - 1));
    app.callback([options] {
        const std::filesystem::path out = CheckedOutPath(options->out);
        WindowAroundPicture(options->deal.table);
        const WindowSize window = WindowForOptions(options->deal.table);
        const double scale = TableScaleFor(window);
        DealtTable table = DealAndLayOut(options->deal, LogicalWindow(window, scale));
        ApplyLook(*options, table.settings);
        SceneFlags flags;
        flags.netRole = options->deal.netRole;
        const Scene scene = RedrawTable(*table.state, table.layout, table.settings, flags);
        const OffscreenQt qt;
        const QImage image =
            PaintTable(scene, table.settings, QSize(window.clientWidth, window.clientHeight), scale);
        WritePng(image, out);
        PrintJson(
            {{"out", options->out}, {"width", image.width()}, {"height", image.height()}, {"scale", scale}});
    });
});

}  // namespace karvolint::cli
