// The table painted larger than its layout: every card is drawn from a picture rendered for the
// size at which it is painted and placed on whole pixels, so a grown table is as sharp as a small one.

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "app/table/art/card_art.h"
#include "app/table/scene_painter.h"
#include "core/table/layout.h"
#include "core/table/scene.h"

namespace karvolint {
namespace {

class GrownTableTest : public ::testing::TestWithParam<double> {};

TEST_P(GrownTableTest, ACardIsPaintedPixelForPixelFromItsRenderedPicture)
{
    QTemporaryDir dir;
    const qreal ratio = GetParam();
    CardArt art(QDir(dir.path()).filePath(QStringLiteral("cache")), ratio);
    TablePainter painter(art);
    // The queen of hearts of the first design at an odd place of the layout.
    constexpr int kImage = 10;
    constexpr int kX = 13;
    constexpr int kY = 27;
    Scene scene;
    DrawOp op;
    op.kind = DrawKind::Card;
    op.image = kImage;
    op.x = kX;
    op.y = kY;
    op.faceUp = true;
    scene.ops.push_back(op);

    QImage background;
    QImage composition;
    painter.PaintBackground(background, QSize(300, 300) * ratio, 0);
    painter.Compose(background, scene, ScenePaintStyle{}, composition);

    const QImage& card = art.Card(kImage);
    EXPECT_EQ(card.size(),
              QSize(int(std::lround(kCardWidth * ratio)), int(std::lround(kCardHeight * ratio))));
    const QImage plainCard = card.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPoint at(int(std::lround(kX * ratio)), int(std::lround(kY * ratio)));
    // The corners are rounded and let the cloth through; inside them the picture is the card's.
    const int inset = int(8 * ratio);
    int differing = 0;
    for (int y = inset; y < card.height() - inset; ++y) {
        for (int x = inset; x < card.width() - inset; ++x) {
            if (composition.pixel(at.x() + x, at.y() + y) != plainCard.pixel(x, y))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, GrownTableTest, ::testing::Values(1.0, 1.25, 2.0, 3.0));

}  // namespace
}  // namespace karvolint
