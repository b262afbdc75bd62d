// Domino at the table: the line runs in rows left of the talon, each place shaken by the run's
// random offsets.

#include <algorithm>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"

namespace karvolint::cards {

namespace {

// The line of laid cards.
constexpr int kLine = kTrickPile;

void LayoutDomino(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    constexpr int kStep = 24;
    constexpr int kRows = 4;
    LayoutTalon(state, layout, inputs, TalonShape::Level);
    const int left = layout.attackRowX;
    const int right = PX(state, kTalon, 0) - 10;
    const int perRow = std::max(1, (right - kCardWidth - left) / kStep);
    const int rowStep = std::max(
        0, (layout.userRowY - 8 - kCardHeight - DominoJitter::kMaxOffset - layout.attackRowY) / (kRows - 1));
    SetPile(state, layout, kLine, [&](int i) {
        const auto slot = static_cast<std::size_t>(i);
        return Point{left + (i % perRow) * kStep + inputs.domino.dx[slot],
                     layout.attackRowY + (i / perRow) * rowStep + inputs.domino.dy[slot]};
    });
}

void DrawDomino(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::AttackAndCover;
    look.talonFirst = 0;
    DrawCardTable(pen, look);
    pen.DrawPresent(kLine, kSlots, true);
}

}  // namespace

constexpr GameOps kDominoOps =
    TableOnly(DealDomino, LayoutDomino, DrawDomino, HitUserHand, ShowStyledDealWholeTalon);

}  // namespace karvolint::cards
