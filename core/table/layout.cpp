#include "core/table/layout.h"

#include <algorithm>

#include "core/games/catalogue.h"
#include "core/table/layout_kit.h"

namespace karvolint {

namespace {

// Spread divisors per card count n = 0..52: (start divisor, step divisor). A row of n cards starts
// at 10W / start divisor and advances by 10W / step divisor.
struct SpreadDivisors {
    int start;
    int step;
};
constexpr std::array<SpreadDivisors, kHandSpreads> kSpreadDivisors = {{
    {23, 75},   {23, 75},   {27, 75},   {33, 75},   {42, 75},   {54, 80},   {83, 80},   {171, 80},
    {700, 85},  {700, 100}, {700, 110}, {700, 125}, {700, 135}, {700, 150}, {700, 160}, {700, 170},
    {700, 185}, {800, 200}, {800, 210}, {800, 220}, {800, 240}, {800, 250}, {800, 260}, {800, 270},
    {800, 280}, {800, 290}, {800, 310}, {800, 320}, {800, 320}, {800, 340}, {800, 340}, {800, 360},
    {600, 376}, {600, 380}, {600, 408}, {600, 408}, {600, 430}, {600, 440}, {600, 460}, {600, 470},
    {600, 480}, {600, 490}, {600, 500}, {600, 510}, {600, 530}, {600, 530}, {600, 530}, {600, 540},
    {600, 580}, {600, 590}, {600, 590}, {600, 600}, {600, 600},
}};

// Table rows of up to six cards step by W / 8; longer rows use these divisors, from seven cards up.
inline constexpr int kFirstDividedRow = 7;
constexpr std::array<int, kTableRowSteps - kFirstDividedRow> kRowStepDivisorsA = {
    95, 110, 125, 140, 155, 173, 187, 200, 219, 236, 254, 269, 280, 290, 310, 320, 340, 360, 370, 380};
constexpr std::array<int, kTableRowSteps - kFirstDividedRow> kRowStepDivisorsB = {
    180, 210, 230, 260, 290, 320, 350, 380, 400, 430, 460, 480, 500, 530, 550, 580, 610, 650, 680, 700};

// The attack row's left edge is W divided by a divisor that shrinks as the window grows.
struct AttackEdge {
    int fromWidth;
    int divisor;
};
constexpr std::array<AttackEdge, 4> kAttackEdges = {{{0, 60}, {800, 40}, {1024, 30}, {1152, 25}}};

// Windows up to this height are short: the user's row moves down and the talon height uses a
// larger divisor.
inline constexpr int kShortWindowHeight = 599;

static_assert(kLastGameId == kGameIdCount - 1);

// ---- The shared computation: spreads, table rows and row heights ----

void LayoutRows(GameState& state, TableLayout& layout, const WindowSize& window)
{
    const int w = window.width;
    const int h = window.height;
    for (int n = 0; n < kHandSpreads; ++n) {
        const SpreadDivisors& d = kSpreadDivisors[static_cast<std::size_t>(n)];
        state.HandSpread[static_cast<std::size_t>(n)] = {10 * w / d.start, 10 * w / d.step};
    }
    for (int n = 0; n < kTableRowSteps; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (n < kFirstDividedRow) {
            layout.rowStepA[i] = w / 8;
            layout.rowStepB[i] = Spread(state, 13).step;
        } else {
            layout.rowStepA[i] = 10 * w / kRowStepDivisorsA[i - kFirstDividedRow];
            layout.rowStepB[i] = 10 * w / kRowStepDivisorsB[i - kFirstDividedRow];
        }
    }
    layout.ya = 100 * h / 428;
    layout.yb = 100 * h / 162;
    layout.computerRowY = (layout.ya - kCardHeight) / 2;
    layout.userRowY = (window.clientHeight - layout.yb - 115) / 3 + layout.yb;
    if (h <= kShortWindowHeight)
        layout.userRowY += 2;
    layout.attackRowY = (layout.yb - layout.ya - 144) / 4 + layout.ya;
    layout.coverRowY = layout.attackRowY + 48;
    int divisor = kAttackEdges[0].divisor;
    for (const AttackEdge& edge : kAttackEdges) {
        if (w >= edge.fromWidth)
            divisor = edge.divisor;
    }
    layout.attackRowX = w / divisor;
    // Each covering card lies three pixels right of the card it covers.
    layout.coverRowX = layout.attackRowX + 3;
}

}  // namespace

WindowSize WindowFromOuterSize(int width, int height)
{
    using D = WindowDecoration;
    return {width, height, width - D::kFrameWidth,
            height - D::kFrameHeight - D::kMenuBarHeight - D::kStatusBarHeight};
}

DominoJitter RollDominoJitter(Rng& rng)
{
    constexpr int kSpan = 2 * DominoJitter::kMaxOffset + 1;
    DominoJitter jitter;
    for (int i = 0; i < kSlots; ++i) {
        jitter.dx[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(rng.Below(kSpan) - DominoJitter::kMaxOffset);
        jitter.dy[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(rng.Below(kSpan) - DominoJitter::kMaxOffset);
    }
    return jitter;
}

void LayoutTable(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    const GameEntry* game = FindGame(state.GameId);
    if (game == nullptr)
        return;
    layout.laidOutPiles.reset();
    LayoutRows(state, layout, inputs.window);
    layout.talonLabelX = layout.talonLabelYAbove = layout.talonLabelYBelow = 0;
    if (game->ops != nullptr && game->ops->layout != nullptr)
        game->ops->layout(state, layout, inputs);
}

void LayoutCardTalon(GameState& state, TableLayout& layout, const WindowSize& window,
                     const TalonPlacement& talon)
{
    const int pile = talon.talonPile;
    int tx = 10000 * window.width / 12711;
    int ty = 10 * window.height / (window.height > kShortWindowHeight ? 30 : 31);
    Point first{tx + 13, layout.attackRowY};  // the bottom card lies crosswise
    if (talon.shape == TalonShape::BesideLine) {
        const HandSpreadEntry& s = Spread(state, 4);
        tx = s.start + 2 * s.step + 13;
        ty = layout.attackRowY;
        first = {tx, ty};
        SetPile(state, layout, talon.linePile, [&](int i) {
            return Point{s.start + s.step - 13 + 2 * (i / 2), layout.attackRowY};
        });
    } else if (talon.shape == TalonShape::Level) {
        ty = layout.attackRowY;
        first = {tx, ty};
    } else if (talon.bottomInStack) {
        first = {tx, ty};
    }
    const bool twoTrumps = talon.shape == TalonShape::TwoTrumps;
    // The stack rises one step for every two cards and stops rising after thirty; with two trumps it
    // keeps one line above the bottom card and does not rise.
    SetPile(state, layout, pile, [&](int k) {
        if (k == 0)
            return first;
        const int rise = 2 * (std::min(k, 30) / 2);
        return Point{tx + rise, twoTrumps ? ty - 1 : ty + rise};
    });
    if (twoTrumps) {
        PX(state, pile, 1) = PX(state, pile, 0);
        PY(state, pile, 1) = PY(state, pile, 2) + 9;
    }
    layout.talonLabelX = PX(state, pile, 2) + 31;
    layout.talonLabelYAbove = PY(state, pile, 2) - 27;
    layout.talonLabelYBelow = PY(state, pile, 2) + 68;
    // The following side sits in the other chair: each player sees his own trump nearer to him.
    if (twoTrumps && talon.netRole == kNetFollower) {
        std::swap(PY(state, pile, 0), PY(state, pile, 1));
        std::swap(layout.talonLabelYAbove, layout.talonLabelYBelow);
    }
}

}  // namespace karvolint
