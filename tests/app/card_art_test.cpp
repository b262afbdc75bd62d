#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/table/art/art_image.h"
#include "app/table/art/card_art.h"
#include "app/table/art/card_backs.h"
#include "app/table/art/contact_sheet.h"
#include "app/table/art/face_cache.h"
#include "app/table/art/plain_faces.h"
#include "app/table/art/table_backgrounds.h"
#include "tests/app/spin.h"

namespace karvolint {
namespace {

bool DecksInstalled()
{
    return !FaceDeckPath(DefaultCardDeckFolder(), 0).isEmpty();
}

QString CacheFolder(const QTemporaryDir& dir)
{
    return QDir(dir.path()).filePath(QStringLiteral("cache"));
}

QStringList CacheFiles(const QTemporaryDir& dir)
{
    return QDir(CacheFolder(dir)).entryList({QStringLiteral("*.png")}, QDir::Files);
}

// Two pictures are the same when their pixels are; the format is normalised first because a
// picture read back from a file may come in another one.
bool SamePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

void ExpectSize(const QImage& image, QSize logical, qreal ratio, const std::string& what)
{
    ASSERT_FALSE(image.isNull()) << what;
    EXPECT_EQ(image.size(), PhysicalSize(logical, ratio)) << what;
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio) << what;
}

class CardArtSizeTest : public ::testing::TestWithParam<double> {};

TEST_P(CardArtSizeTest, EveryPictureIsThereInItsSize)
{
    QTemporaryDir dir;
    const qreal ratio = GetParam();
    CardArt art(CacheFolder(dir), ratio);
    for (int index = 0; index < kCardImages; ++index)
        ExpectSize(art.Card(index), kCardSize, ratio, "card " + std::to_string(index));
    for (int back = kFirstBackImageIndex; back < kEmptyPlaceImage; ++back)
        ExpectSize(art.TurnedBack(back), kTurnedCardSize, ratio, "turned back " + std::to_string(back));
    for (int background = 0; background < kBackgrounds; ++background)
        ExpectSize(art.Background(background), kBackgroundTileSize, ratio,
                   "background " + std::to_string(background));
    for (int suit = 0; suit < kSuitSymbols; ++suit) {
        ExpectSize(art.SuitSymbol(suit), kSuitSymbolSize, ratio, "symbol " + std::to_string(suit));
        ExpectSize(art.TrumpPicture(suit), kTrumpPictureSize, ratio, "trump " + std::to_string(suit));
    }
    for (int arrow = 0; arrow < kArrows; ++arrow)
        ExpectSize(art.Arrow(static_cast<ArrowDirection>(arrow)), kArrowSize, ratio,
                   "arrow " + std::to_string(arrow));
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, CardArtSizeTest, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) { return "Ratio" + std::to_string(int(info.param * 100)); });

// Each picture of a set must be its own: a copy-paste slip in a table of designs or an index
// that is off by one shows up as two equal pictures.
template <typename Get>
void ExpectAllDifferent(int count, Get get, const char* what)
{
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            EXPECT_FALSE(SamePixels(get(a), get(b))) << what << " " << a << " and " << b << " are the same";
}

TEST(CardArtTest, DesignsBacksBackgroundsAndSymbolsAreAllDistinct)
{
    QTemporaryDir dir;
    CardArt art(CacheFolder(dir), 1.0);
    const int aceOfSpades = CardCode(kSuitSpades, kRankAce);
    ExpectAllDifferent(
        kDeckStyles, [&](int s) { return art.Card(aceOfSpades + kDeckSize * s); }, "design");
    ExpectAllDifferent(
        kDeckStyles, [&](int s) { return art.Card(JokerImageIndex(s)); }, "joker");
    ExpectAllDifferent(
        kDeckSize, [&](int code) { return art.Card(code); }, "card of design 0");
    ExpectAllDifferent(
        kBackImages, [&](int n) { return art.Card(kFirstBackImageIndex + n); }, "back");
    ExpectAllDifferent(
        kBackgrounds, [&](int n) { return art.Background(n); }, "background");
    ExpectAllDifferent(
        kSuitSymbols, [&](int n) { return art.SuitSymbol(n); }, "symbol");
    ExpectAllDifferent(
        kArrows, [&](int n) { return art.Arrow(static_cast<ArrowDirection>(n)); }, "arrow");
}

TEST(CardArtTest, OutOfRangeIndexesAreClampedAndNothingIsDrawnTwice)
{
    QTemporaryDir dir;
    CardArt art(CacheFolder(dir), 1.0);
    EXPECT_EQ(art.Card(-7).cacheKey(), art.Card(0).cacheKey());
    EXPECT_EQ(art.Card(kCardImages + 100).cacheKey(), art.Card(kCardImages - 1).cacheKey());
    EXPECT_EQ(art.CardBack(12).cacheKey(), art.Card(kFirstBackImageIndex).cacheKey());
    EXPECT_EQ(art.CardBack(371).cacheKey(), art.Card(371).cacheKey());
    EXPECT_EQ(art.CardBack(kEmptyPlaceImage).cacheKey(), art.Card(kEmptyPlaceImage - 1).cacheKey());
    EXPECT_EQ(art.TurnedBack(0).cacheKey(), art.TurnedBack(kFirstBackImageIndex).cacheKey());
    EXPECT_EQ(art.TurnedBack(999).cacheKey(), art.TurnedBack(kEmptyPlaceImage - 1).cacheKey());
    EXPECT_EQ(art.Background(-1).cacheKey(), art.Background(0).cacheKey());
    EXPECT_EQ(art.Background(kBackgrounds).cacheKey(), art.Background(kBackgrounds - 1).cacheKey());
    EXPECT_EQ(art.SuitSymbol(9).cacheKey(), art.SuitSymbol(4).cacheKey());
    EXPECT_EQ(art.TrumpPicture(-1).cacheKey(), art.TrumpPicture(0).cacheKey());
}

TEST(CardArtTest, TurnedBackIsTheUprightBackTurnedAQuarter)
{
    QTemporaryDir dir;
    CardArt art(CacheFolder(dir), 1.0);
    const QImage& upright = art.Card(371);
    const QImage& turned = art.TurnedBack(371);
    // Turning clockwise takes the upright's bottom-left pixel to the turned top-left.
    EXPECT_EQ(turned.pixel(0, 0), upright.pixel(0, upright.height() - 1));
    EXPECT_EQ(turned.pixel(turned.width() / 3, turned.height() / 4),
              upright.pixel(turned.height() / 4, upright.height() - 1 - turned.width() / 3));
}

TEST(CardArtTest, AWrongPixelRatioFallsBackToThePlainOne)
{
    QTemporaryDir dir;
    CardArt zero(CacheFolder(dir), 0.0);
    EXPECT_DOUBLE_EQ(zero.PixelRatio(), 1.0);
    CardArt notANumber(CacheFolder(dir), std::nan(""));
    EXPECT_DOUBLE_EQ(notANumber.PixelRatio(), 1.0);
}

TEST(CardArtCacheTest, SecondStartReadsTheFacesFromTheCache)
{
    if (!DecksInstalled())
        GTEST_SKIP() << "the SVG card decks are not installed";
    QTemporaryDir dir;
    CardArt first(CacheFolder(dir), 1.0);
    ASSERT_EQ(first.FaceOriginOf(1), FaceOrigin::Svg);
    ASSERT_EQ(CacheFiles(dir).size(), 1);

    CardArt second(CacheFolder(dir), 1.0);
    ASSERT_EQ(second.FaceOriginOf(1), FaceOrigin::Cache);
    for (int code = 0; code < kDeckSize; ++code)
        EXPECT_TRUE(SamePixels(first.Card(kDeckSize + code), second.Card(kDeckSize + code))) << code;
    EXPECT_TRUE(SamePixels(first.Card(JokerImageIndex(1)), second.Card(JokerImageIndex(1))));

    // Another pixel ratio is another rendering and does not take the first one's sheet.
    CardArt sharp(CacheFolder(dir), 2.0);
    EXPECT_EQ(sharp.FaceOriginOf(1), FaceOrigin::Svg);
    EXPECT_EQ(CacheFiles(dir).size(), 2);
}

TEST(CardArtCacheTest, APrefetchedDesignStandsInWithPlainFacesUntilItsRenderingArrives)
{
    if (!DecksInstalled())
        GTEST_SKIP() << "the SVG card decks are not installed";
    QTemporaryDir dir;
    CardArt loadedInPlace(QString(), 1.0);
    CardArt art(CacheFolder(dir), 1.0);
    int arrivals = 0;
    art.OnFacesArrived([&] { ++arrivals; });
    art.Prefetch(2);
    // Rendering from the deck takes far longer than this: the deal meanwhile draws plain faces.
    const QImage standIn = art.Card(2 * kDeckSize + 7);
    EXPECT_TRUE(SamePixels(standIn, PaintBuiltInFaces(2, 1.0)[7]));

    // Drawing a design takes a fraction of a second; a loaded machine is given ample time.
    ASSERT_TRUE(karvolint::testing::SpinUntil([&] { return arrivals == 1; }, 30000));
    EXPECT_EQ(art.FaceOriginOf(2), FaceOrigin::Svg);
    for (int code : {0, 7, 51})
        EXPECT_TRUE(SamePixels(art.Card(2 * kDeckSize + code), loadedInPlace.Card(2 * kDeckSize + code)))
            << code;

    // The next start finds the rendering in the cache and waits the moment its reading takes.
    CardArt next(CacheFolder(dir), 1.0);
    next.Prefetch(2);
    EXPECT_TRUE(SamePixels(next.Card(2 * kDeckSize + 7), loadedInPlace.Card(2 * kDeckSize + 7)));
    EXPECT_EQ(next.FaceOriginOf(2), FaceOrigin::Cache);
}

TEST(CardArtCacheTest, ABackgroundIsPaintedOnceAndThenReadFromTheCache)
{
    QTemporaryDir dir;
    CardArt first(CacheFolder(dir), 1.0);
    const QImage painted = first.Background(5);
    EXPECT_TRUE(SamePixels(painted, PaintTableBackground(5, 1.0)));
    ASSERT_EQ(CacheFiles(dir).filter(QStringLiteral("background-5-")).size(), 1);

    // A tile in the cache is what the next start shows, so a tile put there in its place shows.
    const QString file =
        QDir(CacheFolder(dir)).filePath(CacheFiles(dir).filter(QStringLiteral("background-5-")).front());
    QImage marked = painted.convertToFormat(QImage::Format_ARGB32);
    marked.setPixel(0, 0, qRgb(1, 2, 3));
    ASSERT_TRUE(marked.save(file, "png"));
    CardArt next(CacheFolder(dir), 1.0);
    EXPECT_EQ(next.Background(5).pixel(0, 0), qRgb(1, 2, 3));

    // A tile of the wrong size is painted anew.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_ARGB32).save(file, "png"));
    CardArt third(CacheFolder(dir), 1.0);
    EXPECT_TRUE(SamePixels(third.Background(5), painted));
}

struct Damage {
    const char* name;
    void (*apply)(const QString& path);
};

void Truncate(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
}

void OverwriteMiddle(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    file.write(QByteArray(64, '\x5a'));
}

// A sheet that is still a good PNG, with its checksum, but whose pixels were changed.
void PaintOver(const QString& path)
{
    QImage sheet(path);
    ASSERT_FALSE(sheet.isNull());
    const QString checksum = sheet.text(QStringLiteral("karvolint-checksum"));
    sheet.setPixel(10, 10, qRgba(1, 2, 3, 255));
    sheet.setText(QStringLiteral("karvolint-checksum"), checksum);
    ASSERT_TRUE(sheet.save(path, "png"));
}

// A good PNG of the wrong size, for instance from a renderer that laid the sheet out otherwise.
void ReplaceWithSmallPicture(const QString& path)
{
    QImage small(20, 20, QImage::Format_ARGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(path, "png"));
}

void PrintTo(const Damage& damage, std::ostream* os)
{
    *os << damage.name;
}

class DamagedCacheTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedCacheTest, IsIgnoredAndRenderedAgain)
{
    if (!DecksInstalled())
        GTEST_SKIP() << "the SVG card decks are not installed";
    QTemporaryDir dir;
    CardArt first(CacheFolder(dir), 1.0);
    ASSERT_EQ(first.FaceOriginOf(4), FaceOrigin::Svg);
    const QStringList files = CacheFiles(dir);
    ASSERT_EQ(files.size(), 1);
    const QString sheet = QDir(CacheFolder(dir)).filePath(files.front());
    GetParam().apply(sheet);

    CardArt second(CacheFolder(dir), 1.0);
    EXPECT_EQ(second.FaceOriginOf(4), FaceOrigin::Svg);
    for (int code : {0, 25, 51})
        EXPECT_TRUE(SamePixels(first.Card(4 * kDeckSize + code), second.Card(4 * kDeckSize + code)));
    // The rendering replaced the damaged sheet, so a third start reads the cache again.
    CardArt third(CacheFolder(dir), 1.0);
    EXPECT_EQ(third.FaceOriginOf(4), FaceOrigin::Cache);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedCacheTest,
                         ::testing::Values(Damage{"Truncated", Truncate},
                                           Damage{"Overwritten", OverwriteMiddle},
                                           Damage{"PixelsChanged", PaintOver},
                                           Damage{"WrongSize", ReplaceWithSmallPicture}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardArtBuiltInTest, WithoutTheDecksPlainFacesAreDrawnAndNothingIsCached)
{
    QTemporaryDir dir;
    CardArt art(CacheFolder(dir), 1.0, QDir(dir.path()).filePath(QStringLiteral("no-decks")));
    for (int style = 0; style < kDeckStyles; ++style)
        EXPECT_EQ(art.FaceOriginOf(style), FaceOrigin::BuiltIn) << style;
    ExpectAllDifferent(
        kDeckSize, [&](int code) { return art.Card(code); }, "plain card");
    EXPECT_FALSE(SamePixels(art.Card(0), art.Card(kDeckSize)));
    EXPECT_FALSE(SamePixels(art.Card(JokerImageIndex(0)), art.Card(JokerImageIndex(1))));
    // A face is opaque in its middle: no hole where a card should be.
    const QImage& face = art.Card(CardCode(kSuitHearts, kRankQueen));
    EXPECT_EQ(qAlpha(face.pixel(face.width() / 2, face.height() / 2)), 255);
    EXPECT_TRUE(CacheFiles(dir).isEmpty());
}

TEST(CardArtBuiltInTest, AnEmptyCacheFolderMeansNoCache)
{
    if (!DecksInstalled())
        GTEST_SKIP() << "the SVG card decks are not installed";
    CardArt first(QString(), 1.0);
    EXPECT_EQ(first.FaceOriginOf(5), FaceOrigin::Svg);
    CardArt second(QString(), 1.0);
    EXPECT_EQ(second.FaceOriginOf(5), FaceOrigin::Svg);
}

double MeanLuminance(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

// Mean difference of two pixel columns, wrapping round at the edge.
double ColumnStep(const QImage& image, int x)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel((x + 1) % image.width(), y)));
    return sum / image.height();
}

double RowStep(const QImage& image, int y)
{
    double sum = 0;
    for (int x = 0; x < image.width(); ++x)
        sum += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x, (y + 1) % image.height())));
    return sum / image.width();
}

class BackgroundTest : public ::testing::TestWithParam<int> {};

TEST_P(BackgroundTest, TilesWithoutSeamAndMatchesItsTextColour)
{
    const QImage tile = PaintTableBackground(GetParam(), 1.0);
    // The seam from the last column to the first must be no harder than a step inside the tile;
    // planks and lozenges have drawn lines of their own, so the largest inner step is the measure.
    double column = 0;
    for (int x = 0; x + 1 < tile.width(); ++x)
        column = std::max(column, ColumnStep(tile, x));
    EXPECT_LE(ColumnStep(tile, tile.width() - 1), 1.25 * column + 2);
    double row = 0;
    for (int y = 0; y + 1 < tile.height(); ++y)
        row = std::max(row, RowStep(tile, y));
    EXPECT_LE(RowStep(tile, tile.height() - 1), 1.25 * row + 2);

    // Near-black texts need a light table, the pale button-face texts a dark one.
    const double luminance = MeanLuminance(tile);
    if (BackgroundIsLight(GetParam())) {
        EXPECT_GT(luminance, 150);
        EXPECT_EQ(TableTextColor(GetParam(), Qt::lightGray), QColor(15, 15, 15));
    } else {
        EXPECT_LT(luminance, 110);
        EXPECT_EQ(TableTextColor(GetParam(), Qt::lightGray), QColor(Qt::lightGray));
    }
}

INSTANTIATE_TEST_SUITE_P(AllBackgrounds, BackgroundTest, ::testing::Range(0, kBackgrounds),
                         [](const auto& info) { return "Background" + std::to_string(info.param); });

TEST(ContactSheetTest, WritesEverySetForAPersonToLookAt)
{
    // Set KARVOLINT_ART_SHEETS to a folder to keep the sheets.
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("KARVOLINT_ART_SHEETS");
    const QDir folder(keep.isEmpty() ? dir.path() : keep);
    CardArt decks(CacheFolder(dir), 1.0);
    ASSERT_TRUE(WriteContactSheets(decks, folder.filePath(QStringLiteral("decks"))));
    CardArt plain(CacheFolder(dir), 1.0, folder.filePath(QStringLiteral("no-decks")));
    ASSERT_TRUE(WriteContactSheets(plain, folder.filePath(QStringLiteral("plain"))));
    const QImage faces(folder.filePath(QStringLiteral("plain/faces.png")));
    ASSERT_FALSE(faces.isNull());
    EXPECT_GE(faces.width(), kRanks * kCardSize.width());
    EXPECT_GE(faces.height(), (kDeckStyles * kSuits + 1) * kCardSize.height());
    for (const char* name : {"backs.png", "backs_turned.png", "backgrounds.png", "symbols.png"})
        EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("decks/") + QLatin1String(name))).size(), 0)
            << name;
}

// The window has its designs drawn by a short-lived copy of the program; the tests draw in their
// own process unless they name a program.
class FaceDrawingProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DecksInstalled())
            GTEST_SKIP() << "the SVG card decks are not installed";
    }
    void TearDown() override { SetFaceDrawingProgram(QString()); }

    QTemporaryDir dir_;
};

TEST_F(FaceDrawingProgramTest, TheProgramsCopyDrawsTheDesignIntoTheCache)
{
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("karvolint"));
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "the program is not built beside the tests";
    SetFaceDrawingProgram(program);
    CardArt drawnElsewhere(CacheFolder(dir_), 1.0);
    ASSERT_EQ(drawnElsewhere.FaceOriginOf(1), FaceOrigin::Svg);
    EXPECT_EQ(CacheFiles(dir_).size(), 1) << "the copy stored the design";

    SetFaceDrawingProgram(QString());
    QTemporaryDir other;
    CardArt drawnHere(CacheFolder(other), 1.0);
    ASSERT_EQ(drawnHere.FaceOriginOf(1), FaceOrigin::Svg);
    for (int code = 0; code < kDeckSize; ++code)
        EXPECT_TRUE(SamePixels(drawnElsewhere.Card(kDeckSize + code), drawnHere.Card(kDeckSize + code)))
            << code;
}

TEST_F(FaceDrawingProgramTest, ACopyThatFailsLeavesThePlainFacesAndOneThatCannotStartIsDrawnHere)
{
    // The copy ran and failed (a damaged deck): drawing it here would fail too.
    SetFaceDrawingProgram(QStringLiteral("/bin/false"));
    CardArt failed(CacheFolder(dir_), 1.0);
    EXPECT_EQ(failed.FaceOriginOf(1), FaceOrigin::BuiltIn);
    EXPECT_TRUE(CacheFiles(dir_).isEmpty());
    // A copy that says it drew but left nothing in the cache: drawn here.
    SetFaceDrawingProgram(QStringLiteral("/bin/true"));
    CardArt claimed(CacheFolder(dir_), 1.0);
    EXPECT_EQ(claimed.FaceOriginOf(1), FaceOrigin::Svg);
    // No such program: drawn here.
    QTemporaryDir other;
    SetFaceDrawingProgram(QDir(other.path()).filePath(QStringLiteral("missing")));
    CardArt missing(CacheFolder(other), 1.0);
    EXPECT_EQ(missing.FaceOriginOf(1), FaceOrigin::Svg);
}

}  // namespace
}  // namespace karvolint
