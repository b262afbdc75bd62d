/*
 * Supplies the faces of one card design: it finds the design's SVG deck in a folder, renders its
 * 52 cards and one joker, and otherwise falls back on the built-in faces. LoadFaceDesign tries, in
 * order, a cached sheet, a helper copy of the program that draws the sheet into the cache,
 * rendering in this process (storing the result), and finally PaintBuiltInFaces. The helper is
 * started only after SetFaceDrawingProgram has stored a program in the function-local static that
 * DrawInAnotherProcess reads. The helper's entry point, DrawFacesIntoCache, runs LoadFaceDesign
 * itself and reports through its exit code whether the cache was filled.
 */
#include "app/table/art/card_faces.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

#include <algorithm>
#include <array>

#include "app/table/art/art_image.h"
#include "app/table/art/card_backs.h"
#include "app/table/art/face_cache.h"
#include "app/table/art/plain_faces.h"
#include "core/table/cards.h"

namespace karvolint {

namespace {

// The deck files of each design, best first; the first one present is used. Two names for the
// Russian atlas deck, because the package has shipped it under both.
const std::array<std::array<const char*, 2>, kDeckStyles> kFaceDecks = {{
    {"anglo.svgz", "anglo_modern.svgz"},        // "Буржуйская"
    {"Атласные.svgz", "atlasnye.svgz"},         // "Русская"
    {"dondorf.svgz", "rheinland.svgz"},         // "Княжеская"
    {"paris.svgz", "ancient_french.svgz"},      // "Диана"
    {"slavic_costumes.svgz", "atlasnye.svgz"},  // "Славянская"
    {"tango.svgz", "plastic.svgz"},             // "Пасьянсная"
    {"neoclassical.svgz", "ornamental.svgz"},   // "Белый палех"
}};

// Element ids are "<suit>_<rank>", and these arrays are indexed by the suit and rank that
// CardFromCode returns, so their order must match those numbers.
constexpr std::array<const char*, kSuits> kSuitIds = {"club", "spade", "diamond", "heart"};
constexpr std::array<const char*, kRanks> kRankIds = {"2", "3",  "4",    "5",     "6",    "7", "8",
                                                      "9", "10", "jack", "queen", "king", "1"};
// Tried in this order; only the first one present is rendered, as the set's single joker.
constexpr std::array<const char*, 2> kJokerIds = {"joker_red", "joker_black"};

QImage RenderElement(QSvgRenderer& renderer, const QString& id, qreal pixelRatio)
{
    QImage image = NewArtImage(kCardSize, pixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The decks' cards are a little narrower than ours; they are stretched to the full card so
    // that every design lines up with the piles.
    renderer.render(&painter, id, QRectF(QPointF(0, 0), QSizeF(kCardSize)));
    return image;
}

}  // namespace

QString DefaultCardDeckFolder()
{
    return QStringLiteral("/usr/share/aisleriot/cards");
}

QString FaceDeckPath(const QString& deckFolder, int deckStyle)
{
    if (deckFolder.isEmpty())
        return {};
    const QDir folder(deckFolder);
    // An out-of-range design is clamped, so -1 searches the first design's files and a number that
    // is too large searches the last design's. A name that is not a regular file is skipped.
    for (const char* name : kFaceDecks[std::size_t(std::clamp(deckStyle, 0, kDeckStyles - 1))]) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

FaceSet RenderSvgFaces(const QString& svgPath, qreal pixelRatio)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    FaceSet faces;
    faces.reserve(kFaceSetSize);
    // All 52 cards must exist: one missing id gives an empty set rather than a partial one, so
    // callers can treat empty as an unusable deck. For example, suit 0 with the last rank gives
    // "club_1".
    for (int code = 0; code < kDeckSize; ++code) {
        const CardSlot card = CardFromCode(code);
        const QString id = QStringLiteral("%1_%2").arg(QLatin1String(kSuitIds[card.suit]),
                                                       QLatin1String(kRankIds[card.rank]));
        if (!renderer.elementExists(id))
            return {};
        faces.push_back(RenderElement(renderer, id, pixelRatio));
    }
    // The set ends with exactly one joker, and a deck with neither joker id yields an empty set.
    for (const char* joker : kJokerIds) {
        if (renderer.elementExists(QLatin1String(joker))) {
            faces.push_back(RenderElement(renderer, QLatin1String(joker), pixelRatio));
            return faces;
        }
    }
    return {};
}

namespace {

// Shared by SetFaceDrawingProgram and DrawInAnotherProcess; while it is empty, designs are drawn
// in this process.
QString& FaceDrawingProgram()
{
    static QString program;
    return program;
}

// A copy that has not finished by then is given up; the built-in faces stand in.
constexpr int kDrawingTimeoutMs = 60000;

enum class Drawn { InCache, Failed, NotStarted };

Drawn DrawInAnotherProcess(const QString& deckFolder, const QString& cacheFolder, int deckStyle,
                           qreal pixelRatio)
{
    const QString program = FaceDrawingProgram();
    // The drawn faces come back only through the cache file, so without a cache folder there is no
    // point starting the copy.
    if (program.isEmpty() || cacheFolder.isEmpty())
        return Drawn::NotStarted;
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The copy opens no window and needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The ratio is written with 17 significant digits so that the copy reads back the same double
    // and computes the same cache file name.
    copy.start(program, {QString::fromLatin1(kDrawFacesArgument), deckFolder, cacheFolder,
                         QString::number(deckStyle), QString::number(pixelRatio, 'g', 17)});
    // A copy that cannot start counts as NotStarted, so the caller draws here instead of falling
    // back on the built-in faces.
    if (!copy.waitForStarted())
        return Drawn::NotStarted;
    if (!copy.waitForFinished(kDrawingTimeoutMs)) {
        // The second wait lets the killed copy end before the function returns.
        copy.kill();
        copy.waitForFinished();
        return Drawn::Failed;
    }
    // A crash and a non-zero exit code both count as Failed.
    return copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0 ? Drawn::InCache : Drawn::Failed;
}

}  // namespace

void SetFaceDrawingProgram(const QString& program)
{
    FaceDrawingProgram() = program;
}

int DrawFacesIntoCache(const QStringList& arguments)
{
    // These are the four values after kDrawFacesArgument. Any other count, an unreadable number or
    // an empty cache folder gives 1 without drawing anything, because the caller sees only the
    // cache.
    if (arguments.size() != 4)
        return 1;
    bool styleRead = false;
    bool ratioRead = false;
    const int deckStyle = arguments[2].toInt(&styleRead);
    const qreal pixelRatio = arguments[3].toDouble(&ratioRead);
    if (!styleRead || !ratioRead || arguments[1].isEmpty())
        return 1;
    FaceOrigin origin = FaceOrigin::BuiltIn;
    LoadFaceDesign(arguments[0], arguments[1], deckStyle, pixelRatio, &origin);
    // Cache and Svg both count as success; Svg does not prove that the write succeeded, which the
    // caller covers by reading the sheet back.
    return origin == FaceOrigin::BuiltIn ? 1 : 0;
}

FaceSet LoadFaceDesign(const QString& deckFolder, const QString& cacheFolder, int deckStyle, qreal pixelRatio,
                       FaceOrigin* origin)
{
    // Clamped once here so that the deck path, the cache name and the built-in fallback all use
    // the same design.
    deckStyle = std::clamp(deckStyle, 0, kDeckStyles - 1);
    const QString deck = FaceDeckPath(deckFolder, deckStyle);
    if (!deck.isEmpty()) {
        // An empty cache folder gives no cache file, which skips both the cache read and the
        // helper copy below.
        const QString cacheFile = cacheFolder.isEmpty()
                                      ? QString()
                                      : FaceCacheFile(cacheFolder, deckStyle, QFileInfo(deck), pixelRatio);
        if (!cacheFile.isEmpty()) {
            FaceSet cached = ReadFaceCache(cacheFile, pixelRatio);
            if (!cached.empty()) {
                if (origin)
                    *origin = FaceOrigin::Cache;
                return cached;
            }
        }
        if (!cacheFile.isEmpty()) {
            switch (DrawInAnotherProcess(deckFolder, cacheFolder, deckStyle, pixelRatio)) {
                case Drawn::InCache: {
                    // The copy reports success only through its exit code, so the sheet is read
                    // back; if it cannot be read, control leaves the switch and the deck is
                    // rendered here.
                    FaceSet drawn = ReadFaceCache(cacheFile, pixelRatio);
                    if (!drawn.empty()) {
                        if (origin)
                            *origin = FaceOrigin::Svg;
                        return drawn;
                    }
                    break;
                }
                case Drawn::Failed:
                    // The deck could not be drawn (damaged, or too slow): drawing it here would
                    // fail the same way, so the built-in faces stand in.
                    if (origin)
                        *origin = FaceOrigin::BuiltIn;
                    return PaintBuiltInFaces(deckStyle, pixelRatio);
                // There is no helper program or it could not start, so the deck is drawn in this
                // process.
                case Drawn::NotStarted:
                    break;
            }
        }
        // Reached when the cache holds nothing usable and no copy ran, or when the copy's sheet
        // was unreadable. The result of the write is ignored: a failed write only means the next
        // load renders again.
        FaceSet rendered = RenderSvgFaces(deck, pixelRatio);
        if (!rendered.empty()) {
            if (!cacheFile.isEmpty())
                WriteFaceCache(cacheFile, rendered);
            if (origin)
                *origin = FaceOrigin::Svg;
            return rendered;
        }
    }
    // Reached when the folder holds no deck file for the design, or the deck lacks a card or both
    // jokers.
    if (origin)
        *origin = FaceOrigin::BuiltIn;
    return PaintBuiltInFaces(deckStyle, pixelRatio);
}

}  // namespace karvolint
