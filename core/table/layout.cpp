#include "core/table/layout.h"

#include <algorithm>

#include "core/games/catalogue.h"
#include "core/games/durak/pile_roles.h"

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

// Shared pile numbers of the card games outside the Durak family.
inline constexpr int kHandPile0 = 0;
inline constexpr int kHandPile1 = 1;
inline constexpr int kTablePile = 6;
inline constexpr int kAnswerPile = 7;
inline constexpr int kTrickPile = 9;

bool IsCardTableGame(GameId id)
{
    return (id >= 0 && id <= kBezik) || (id >= kPoliniak && id <= kThirtyOne) || id == kCardTableFortune;
}

bool IsDurakWithStash(GameId id)
{
    return id >= 0 && id < kCzech;
}

// Writes every slot of a pile; the callback answers the place of slot i.
template <typename Place>
void SetPile(GameState& state, TableLayout& layout, int pile, Place place)
{
    auto& xs = state.PileX[static_cast<std::size_t>(pile)];
    auto& ys = state.PileY[static_cast<std::size_t>(pile)];
    for (int i = 0; i < kSlots; ++i) {
        const auto [x, y] = place(i);
        xs[static_cast<std::size_t>(i)] = x;
        ys[static_cast<std::size_t>(i)] = y;
    }
    layout.laidOutPiles.set(static_cast<std::size_t>(pile));
}

struct Point {
    int x;
    int y;
};

int& PX(GameState& state, int pile, int slot)
{
    return state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
int& PY(GameState& state, int pile, int slot)
{
    return state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}

const HandSpreadEntry& Spread(const GameState& state, int cards)
{
    return state.HandSpread[static_cast<std::size_t>(cards)];
}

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

// ---- The talon of the card-table games ----

void LayoutTalon(GameState& state, TableLayout& layout, const WindowSize& window, int netRole)
{
    using durak::Talon;
    const GameId id = state.GameId;
    int tx = 10000 * window.width / 12711;
    int ty = 10 * window.height / (window.height > kShortWindowHeight ? 30 : 31);
    Point first{tx + 13, layout.attackRowY};  // the trump card lies crosswise
    if (id == kCzech || id == kEights) {
        const HandSpreadEntry& s = Spread(state, 4);
        tx = s.start + 2 * s.step + 13;
        ty = layout.attackRowY;
        first = {tx, ty};
        SetPile(state, layout, kTablePile, [&](int i) {
            return Point{s.start + s.step - 13 + 2 * (i / 2), layout.attackRowY};
        });
    } else if (id >= kOchko && id <= kDomino) {
        ty = layout.attackRowY;
        first = {tx, ty};
    }
    // The stack rises one step for every two cards and stops rising after thirty.
    SetPile(state, layout, Talon, [&](int k) {
        if (k == 0)
            return first;
        if (k > 30)
            return Point{tx + 30, ty + 30};
        return Point{tx + 2 * (k / 2), id == kTwoTrump ? ty - 1 : ty + 2 * (k / 2)};
    });
    if (id == kTwoTrump) {
        PX(state, Talon, 1) = PX(state, Talon, 0);
        PY(state, Talon, 1) = PY(state, Talon, 2) + 9;
    }
    layout.talonLabelX = PX(state, Talon, 2) + 31;
    layout.talonLabelYAbove = PY(state, Talon, 2) - 27;
    layout.talonLabelYBelow = PY(state, Talon, 2) + 68;
    // The following side sits in the other chair: each player sees his own trump nearer to him.
    if (id == kTwoTrump && netRole == kNetFollower) {
        std::swap(PY(state, Talon, 0), PY(state, Talon, 1));
        std::swap(layout.talonLabelYAbove, layout.talonLabelYBelow);
    }
}

// ---- The Durak family: computer stacks and the stash ----

void LayoutComputerStacks(GameState& state, TableLayout& layout)
{
    const int computers = ComputerSeats(state);
    const HandSpreadEntry& s = Spread(state, computers);
    for (int p = 1; p <= computers; ++p) {
        const int x = s.start + (p - 1) * s.step;
        const int y0 = layout.computerRowY + 8;
        SetPile(state, layout, durak::HandPile(p), [&](int z) { return Point{x, y0 - 2 * std::min(z, 5)}; });
    }
}

void LayoutStash(GameState& state, TableLayout& layout, const WindowSize& window)
{
    using durak::Stash;
    using durak::StashSlot;
    const int w = window.width;
    const bool manyPlayers = ComputerSeats(state) > 1;
    SetPile(state, layout, Stash, [](int) { return Point{0, 0}; });
    for (int k = 0; k < durak::kStashSlotsPerPlayer; ++k) {
        PX(state, Stash, k) = w + 5 * k - 30;
        PY(state, Stash, k) = layout.userRowY;
    }
    for (int k = StashSlot(1, 0); k < StashSlot(2, 0); ++k) {
        if (manyPlayers) {
            PX(state, Stash, k) = PX(state, durak::HandPile(1), 0);
            PY(state, Stash, k) = PY(state, durak::HandPile(1), 6) - (5 * k - 15) - 101;
        } else {
            PX(state, Stash, k) = w + 5 * k - 45;
            PY(state, Stash, k) = layout.computerRowY;
        }
    }
    if (!manyPlayers)
        return;
    for (int p = 2; p <= ComputerSeats(state); ++p) {
        for (int k = 0; k < durak::kStashSlotsPerPlayer; ++k) {
            PX(state, Stash, StashSlot(p, k)) = PX(state, durak::HandPile(p), 0);
            PY(state, Stash, StashSlot(p, k)) = PY(state, Stash, StashSlot(1, k));
        }
    }
}

// ---- Per-game additions of the card-table games ----

// Terts, Deberts, Bezik and Poliniak: the two declaration rows and the trick.
void LayoutDeclarations(GameState& state, TableLayout& layout, const WindowSize& window)
{
    const int g = (layout.userRowY - layout.computerRowY - 288) / 3;
    const int x3 = Spread(state, 3).start;
    SetPile(state, layout, kTablePile, [&](int i) {
        return Point{x3 + 32 * i, layout.computerRowY + g + kCardHeight};
    });
    SetPile(state, layout, kAnswerPile, [&](int i) {
        return Point{x3 + 32 * i, layout.userRowY - g - kCardHeight};
    });
    const int x2 = Spread(state, 2).start;
    SetPile(state, layout, kTrickPile, [&](int i) {
        return Point{x2 + (i == 0 ? 20 : 76), window.height / 3 - 15};
    });
}

// Nine: four suit rows of nine places between the two hands, each row overlapping the one above so
// that the indices of every row stay visible.
void LayoutNine(GameState& state, TableLayout& layout, const WindowSize& window)
{
    constexpr int kPlaces = 9;
    constexpr int kFirstRow = 2;
    constexpr int kRows = 4;
    const int step = std::min(75, (window.clientWidth - 20 - kCardWidth) / (kPlaces - 1));
    const int x0 = (window.clientWidth - ((kPlaces - 1) * step + kCardWidth)) / 2;
    const int y0 = layout.computerRowY + kCardHeight + 4;
    const int dy = (layout.userRowY - 4 - kCardHeight - y0) / (kRows - 1);
    for (int row = 0; row < kRows; ++row) {
        SetPile(state, layout, kFirstRow + row, [&](int i) {
            return Point{x0 + std::min(i, kPlaces - 1) * step, y0 + row * dy};
        });
    }
}

// Domino: the line runs in rows left of the talon, each place shaken by the run's random offsets.
void LayoutDomino(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    constexpr int kStep = 24;
    constexpr int kRows = 4;
    const int left = layout.attackRowX;
    const int right = PX(state, durak::Talon, 0) - 10;
    const int perRow = std::max(1, (right - kCardWidth - left) / kStep);
    const int rowStep = std::max(
        0, (layout.userRowY - 8 - kCardHeight - DominoJitter::kMaxOffset - layout.attackRowY) / (kRows - 1));
    SetPile(state, layout, kTrickPile, [&](int i) {
        const auto slot = static_cast<std::size_t>(i);
        return Point{left + (i % perRow) * kStep + inputs.domino.dx[slot],
                     layout.attackRowY + (i / perRow) * rowStep + inputs.domino.dy[slot]};
    });
}

// Bura and Burkozel: the led cards in a row, each answer lying over its lead as a cover does.
void LayoutBura(GameState& state, TableLayout& layout)
{
    const HandSpreadEntry& s = Spread(state, 4);
    SetPile(state, layout, kTablePile, [&](int i) { return Point{s.start + i * s.step, layout.attackRowY}; });
    SetPile(state, layout, kAnswerPile, [&](int i) {
        return Point{s.start + i * s.step + 3, layout.coverRowY};
    });
}

void LayoutCardTableAdditions(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    const WindowSize& window = inputs.window;
    switch (state.GameId) {
        case kNine:
            LayoutNine(state, layout, window);
            break;
        case kDomino:
            LayoutDomino(state, layout, inputs);
            break;
        case kTerts:
        case kTerts + 1:
        case kBezik:
        case kPoliniak:
            LayoutDeclarations(state, layout, window);
            break;
        case kBura:
        case kBurkozel:
            LayoutBura(state, layout);
            break;
        case kLoto:
            // The barrel just drawn.
            SetPile(state, layout, kTablePile, [&](int) {
                return Point{layout.attackRowX, layout.attackRowY};
            });
            break;
        case kThirtyOne: {
            // The row of twenty face-down cards to draw from.
            constexpr int kRowPile = 2;
            const HandSpreadEntry& s = Spread(state, 20);
            SetPile(state, layout, kRowPile, [&](int i) {
                return Point{s.start + i * s.step, layout.attackRowY};
            });
            break;
        }
        default:
            break;
    }
}

void LayoutCardTable(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs.window, inputs.netRole);
    const GameId id = state.GameId;
    if (IsDurakWithStash(id)) {
        if (ComputerSeats(state) > 1)
            LayoutComputerStacks(state, layout);
        LayoutStash(state, layout, inputs.window);
    }
    LayoutCardTableAdditions(state, layout, inputs);
}

// ---- "1000" and Preferans ----

void LayoutThousand(GameState& state, TableLayout& layout, const WindowSize& window)
{
    constexpr int kThousandPlayers = 3;
    constexpr int kHandSlots = 12;
    constexpr int kFirstTakenPile = 13;
    constexpr int kFirstTrickTarget = 16;
    constexpr int kTakenSlots = 32;
    const int cw = window.clientWidth;
    const int ch = window.clientHeight;
    const int gap = (cw - 562) / 3;
    const int step = state.GameId == kPreferans ? 25 : 30;
    const std::array<Point, kThousandPlayers> anchor = {
        {{(cw - 296) / 2, ch - 124}, {gap, 10}, {2 * gap + 281, 10}}};
    for (int p = 0; p < kThousandPlayers; ++p) {
        const Point a = anchor[static_cast<std::size_t>(p)];
        SetPile(state, layout, p, [&](int i) {
            return Point{a.x + step * std::min(i, kHandSlots - 1), a.y};
        });
        SetPile(state, layout, kFirstTakenPile + p, [&](int i) {
            return Point{a.x + 11 * std::min(i, kTakenSlots - 1), a.y};
        });
    }
    for (int p = 0; p < kThousandPlayers; ++p) {
        // A won trick flies off the table past its player's side.
        const Point target{PX(state, p, 3), p == 0 ? window.height + 200 : -200};
        SetPile(state, layout, kFirstTrickTarget + p, [&](int) { return target; });
    }
    const int userY = anchor[0].y;
    const int p1Y = anchor[1].y;
    const int e = userY - p1Y - kCardHeight;
    const int b = e > 192 ? (e - 192) / 2 + 96 : 97;
    const int widowY = p1Y + b;
    const int widow0Y = userY - widowY - kCardHeight > 96
                            ? widowY + std::min((userY - widowY - 192) / 2, 10) + 96
                            : userY - kCardHeight;
    const int userX1 = PX(state, 0, 1);
    const std::array<Point, 3> widow = {
        {{userX1 + 56, widow0Y}, {userX1 + 14, widowY}, {userX1 + 96, widowY}}};
    SetPile(state, layout, kTablePile,
            [&](int i) { return widow[static_cast<std::size_t>(std::min(i, 2))]; });
    const std::array<Point, 3> trick = {
        {{widow[2].x + 75, widow[0].y + 67}, {widow[1].x - 53, widow[1].y}, {widow[2].x + 75, widow[2].y}}};
    SetPile(state, layout, kAnswerPile,
            [&](int i) { return trick[static_cast<std::size_t>(std::min(i, 2))]; });
    layout.talonLabelX = PX(state, 2, 7) - 6;
    layout.talonLabelYAbove = trick[1].y + 32;
    layout.talonLabelYBelow = layout.talonLabelYAbove;
}

// ---- Patience games ----

void LayoutKosynka(GameState& state, TableLayout& layout, const WindowSize& window)
{
    constexpr int kTopRow = 7;
    constexpr int kStockCards = 24;
    const int gap = (window.width - 497) / 8 - 1;
    for (int p = 0; p < kTopRow; ++p)
        SetPile(state, layout, p, [&](int) { return Point{gap + p * (gap + kCardWidth), 10}; });
    for (int p = kTopRow; p < 2 * kTopRow; ++p)
        SetPile(state, layout, p, [&](int) { return Point{gap + (p - kTopRow) * (gap + kCardWidth), 122}; });
    // The stock is drawn as a stack that rises two pixels every four cards.
    for (int k = 0; k < kStockCards; ++k) {
        const int d = 2 * (k / 4);
        PX(state, 0, k) = gap + d;
        PY(state, 0, k) = 10 + d;
    }
}

void LayoutSpider(GameState& state, TableLayout& layout, const WindowSize& window)
{
    constexpr int kColumns = 10;
    constexpr int kStockPile = 11;
    constexpr int kRunsPile = 12;
    // The stock lies under the ninth column.
    constexpr int kStockColumn = 8;
    int column = window.width / kColumns;
    int gap = 0;
    if (column > kCardWidth) {
        column = kCardWidth;
        gap = (window.width - kColumns * kCardWidth) / (kColumns + 1);
    }
    for (int p = 0; p < kColumns; ++p)
        SetPile(state, layout, p, [&](int) { return Point{gap + p * (gap + column), 10}; });
    const int bottom = window.height - 170;
    // One step left to right for every ten cards: five deals of ten.
    const int stockX = PX(state, kStockColumn, 0);
    SetPile(state, layout, kStockPile, [&](int k) { return Point{stockX + 11 * (k / 10), bottom}; });
    const int runsX = PX(state, 0, 0);
    SetPile(state, layout, kRunsPile, [&](int k) { return Point{runsX + 11 * std::min(k, 9), bottom}; });
}

// ---- The other card games, drawn from their piles' places ----

// Drunkard and Pass: each player's face-down pile as a stack beside the middle, the turned cards of
// a bout fanned to its right.
void LayoutDrunkard(GameState& state, TableLayout& layout, const WindowSize& window)
{
    constexpr int kUserTablePile = 6;
    constexpr int kComputerTablePile = 7;
    constexpr int kFanStep = 12;
    constexpr int kFanPlaces = 20;
    const int stackX = window.clientWidth / 2 - 120;
    const int fanX = window.clientWidth / 2;
    SetPile(state, layout, kHandPile1, [&](int k) {
        return Point{stackX + 2 * (k / 8), layout.computerRowY + 2 * (k / 8)};
    });
    SetPile(state, layout, kHandPile0, [&](int k) {
        return Point{stackX + 2 * (k / 8), layout.userRowY - 8 + 2 * (k / 8)};
    });
    SetPile(state, layout, kComputerTablePile, [&](int i) {
        return Point{fanX + kFanStep * std::min(i, kFanPlaces - 1), layout.attackRowY};
    });
    SetPile(state, layout, kUserTablePile, [&](int i) {
        return Point{fanX + kFanStep * std::min(i, kFanPlaces - 1), layout.attackRowY + 60};
    });
}

// Donkey: both hands of eighteen places and the table place between them.
void LayoutDonkey(GameState& state, TableLayout& layout, const WindowSize& window)
{
    const HandSpreadEntry& s = Spread(state, 18);
    SetPile(state, layout, kHandPile0, [&](int i) { return Point{s.start + i * s.step, layout.userRowY}; });
    SetPile(state, layout, kHandPile1, [&](int i) {
        return Point{s.start + i * s.step, layout.computerRowY};
    });
    SetPile(state, layout, kTablePile, [&](int) {
        return Point{window.clientWidth / 2 - kCardWidth / 2, layout.attackRowY + 24};
    });
}

// The four-handed trick games: the user below, player 2 opposite, players 1 and 3 on the left and
// right as narrow fans; the trick as a diamond in the middle, each card on its player's side.
void LayoutFourHands(GameState& state, TableLayout& layout, const WindowSize& window)
{
    constexpr int kTrick = 4;
    constexpr int kWidow = 9;
    constexpr int kSideStep = 10;
    constexpr int kHand = 13;
    const HandSpreadEntry& s = Spread(state, kHand);
    const int sideY = layout.ya + 40;
    const int rightX = window.clientWidth - 10 - kCardWidth - (kHand - 1) * kSideStep;
    SetPile(state, layout, 0, [&](int i) { return Point{s.start + i * s.step, layout.userRowY}; });
    SetPile(state, layout, 1, [&](int i) { return Point{10 + kSideStep * std::min(i, kHand - 1), sideY}; });
    SetPile(state, layout, 2, [&](int i) { return Point{s.start + i * s.step, layout.computerRowY}; });
    SetPile(state, layout, 3, [&](int i) {
        return Point{rightX + kSideStep * std::min(i, kHand - 1), sideY};
    });
    const int cx = window.clientWidth / 2 - kCardWidth / 2;
    const std::array<Point, 4> trick = {
        {{cx, layout.ya + 80}, {cx - 40, layout.ya + 40}, {cx, layout.ya}, {cx + 40, layout.ya + 40}}};
    SetPile(state, layout, kTrick, [&](int i) { return trick[static_cast<std::size_t>(std::min(i, 3))]; });
    // Hearts shows each player's taken penalty cards where his hand was once the hand is played
    // out. A pile may hold all thirteen hearts and the queen of spades, one card more than a hand,
    // so the rows use the spread of fourteen cards and the right fan starts one step further left.
    if (state.GameId == kHearts) {
        constexpr int kFirstPenaltyPile = 5;
        constexpr int kPenaltyCards = 14;
        const HandSpreadEntry& row = Spread(state, kPenaltyCards);
        const int penaltyRightX = window.clientWidth - 10 - kCardWidth - (kPenaltyCards - 1) * kSideStep;
        const std::array<Point, 4> origin = {{{row.start, layout.userRowY},
                                              {10, sideY},
                                              {row.start, layout.computerRowY},
                                              {penaltyRightX, sideY}}};
        for (int player = 0; player < 4; ++player) {
            const Point o = origin[static_cast<std::size_t>(player)];
            const int step = player % 2 == 0 ? row.step : kSideStep;
            SetPile(state, layout, kFirstPenaltyPile + player, [&](int i) {
                return Point{o.x + step * std::min(i, kPenaltyCards - 1), o.y};
            });
        }
    }
    // King's undealt rest lies where the trick will be, as a stack; it is gone before the first trick.
    if (state.GameId == kKing) {
        SetPile(state, layout, kWidow, [&](int k) {
            return Point{cx + 2 * (k / 4), layout.ya + 40 + 2 * (k / 4)};
        });
    }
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
    const GameId id = state.GameId;
    if (id < 0 || id > kLastGameId)
        return;
    layout.laidOutPiles.reset();
    LayoutRows(state, layout, inputs.window);
    layout.talonLabelX = layout.talonLabelYAbove = layout.talonLabelYBelow = 0;
    if (IsCardTableGame(id)) {
        LayoutCardTable(state, layout, inputs);
    } else if (id == kThousand || id == kPreferans) {
        LayoutThousand(state, layout, inputs.window);
    } else if (id == kScarf) {
        LayoutKosynka(state, layout, inputs.window);
    } else if (id == kSpider || id == kSolitaire) {
        LayoutSpider(state, layout, inputs.window);
    } else if (id == kDrunkard || id == kPass) {
        LayoutDrunkard(state, layout, inputs.window);
    } else if (id == kDonkey) {
        LayoutDonkey(state, layout, inputs.window);
    } else if (id >= kHearts && id <= kBelka) {
        LayoutFourHands(state, layout, inputs.window);
    }
}

}  // namespace karvolint
