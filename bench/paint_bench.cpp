// Painting the table. A new scene is composed once over a copy of the background and must stay far
// below a frame; while a card flies, every frame copies the composition into the window and draws
// the flying card over it, which must leave room for sixty frames a second.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "app/table/art/card_art.h"
#include "app/table/scene_painter.h"
#include "core/table/cards.h"
#include "core/table/layout.h"
#include "core/table/scene.h"

namespace karvolint {
namespace {

constexpr QSize kFullHd(1920, 1080);
constexpr int kTableCards = 60;

// Fonts and the card decks' text need a running Qt; the benchmark has no display.
void EnsureQt()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "karvolint_bench";
    static char* argv[] = {name, nullptr};
    // It lives until the process ends: benchmarks register no teardown after main.
    new QGuiApplication(argc, argv);
}

// Sixty cards spread over the whole table in rows, one in three face down, as a crowded table of
// six players would show them.
Scene CrowdedScene()
{
    Scene scene;
    scene.background = 3;
    constexpr int kPerRow = 15;
    for (int i = 0; i < kTableCards; ++i) {
        DrawOp op;
        op.kind = DrawKind::Card;
        op.faceUp = i % 3 != 0;
        op.image = kDeckSize + i % kDeckSize;
        op.x = 40 + (i % kPerRow) * 120;
        op.y = 40 + (i / kPerRow) * 240;
        op.pile = static_cast<std::int8_t>(i / kPerRow);
        op.slot = static_cast<std::int8_t>(i % kPerRow);
        scene.ops.push_back(op);
    }
    scene.texts.push_back({TextRole::TalonCount, 1700, 500, 24});
    return scene;
}

struct Table {
    CardArt art{QString(), 1.0};
    TablePainter painter{art};
    Scene scene = CrowdedScene();
    ScenePaintStyle style;
    QImage background;
    QImage composition;

    Table()
    {
        style.font = TableTextFont();
        painter.PaintBackground(background, kFullHd, scene.background);
        // The first composition draws every picture once; the window keeps them from then on.
        painter.Compose(background, scene, style, composition);
    }
};

void BM_ComposeFullTable(benchmark::State& state)
{
    EnsureQt();
    Table table;
    for (auto _ : state) {
        table.painter.Compose(table.background, table.scene, table.style, table.composition);
        benchmark::DoNotOptimize(table.composition.constBits());
    }
}
BENCHMARK(BM_ComposeFullTable)->Unit(benchmark::kMillisecond);

// One frame of a flight as the window paints it: the composition copied under the flying card and
// the card drawn at its new place. `wholeWindow` repaints everything, as after the window was
// covered; otherwise only the strip the card left and entered is painted again.
void BM_FlightFrame(benchmark::State& state)
{
    EnsureQt();
    const bool wholeWindow = state.range(0) != 0;
    Table table;
    QImage window(kFullHd, QImage::Format_ARGB32_Premultiplied);
    const QImage& card = table.painter.FlightImage(kDeckSize + 12, false);
    constexpr int kSteps = 60;
    int step = 0;
    QPoint before(100, 800);
    for (auto _ : state) {
        const QPoint at(100 + step * 28, 800 - step * 12);
        const QRect dirty =
            QRect(before, QSize(kCardWidth, kCardHeight)).united(QRect(at, QSize(kCardWidth, kCardHeight)));
        QPainter p(&window);
        if (!wholeWindow)
            p.setClipRect(dirty);
        p.drawImage(0, 0, table.composition);
        p.drawImage(at, card);
        p.end();
        benchmark::DoNotOptimize(window.constBits());
        before = at;
        step = (step + 1) % kSteps;
    }
}
BENCHMARK(BM_FlightFrame)->Arg(0)->Arg(1)->ArgName("wholeWindow")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvolint
