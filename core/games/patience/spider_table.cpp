#include <algorithm>

#include "core/games/patience/pile_roles.h"
#include "core/games/patience/table.h"
#include "core/table/deal_show_kit.h"
#include "core/table/hit_kit.h"
#include "core/table/layout_kit.h"
#include "core/table/pile_focus.h"
#include "core/table/scene_kit.h"

namespace karvolint::patience {

namespace {

constexpr ColumnSteps kSteps = {8, 18};
constexpr ColumnStepsPx kHitSteps = {kSteps.closed, kSteps.open};
// The completed runs show one card of each.
constexpr int kRunSlots = 10;
constexpr int kTopY = 10;

}  // namespace

void LayoutSpider(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    // The ten columns fill the table's width with equal gaps; where ten cards do not fit side by
    // side they overlap, the last one still whole at the right edge.
    const int width = inputs.window.clientWidth;
    int column = kCardWidth;
    int gap = (width - kSpiderColumns * kCardWidth) / (kSpiderColumns + 1);
    if (gap < 0) {
        column = (width - kCardWidth) / (kSpiderColumns - 1);
        gap = 0;
    }
    for (int p = 0; p < kSpiderColumns; ++p)
        SetPile(state, layout, p, [&](int) { return Point{gap + p * (gap + column), kTopY}; });
    // The stock and the finished runs stand on the bottom edge, whole above the status line.
    const int bottom = std::min(inputs.window.height - 170, inputs.window.clientHeight - kCardHeight);
    // One step left to right for every ten cards: five deals of ten.
    const int stockX = PX(state, kSpiderStockColumn, 0);
    SetPile(state, layout, kSpiderStock, [&](int k) { return Point{stockX + 11 * (k / 10), bottom}; });
    const int runsX = PX(state, 0, 0);
    SetPile(state, layout, kSpiderRuns, [&](int k) {
        return Point{runsX + 11 * std::min(k, kRunSlots - 1), bottom};
    });
}

void DrawSpider(ScenePen& pen)
{
    const GameState& state = pen.state;
    const int pickedPile = PickedPile(state);
    for (int pile = 0; pile < kSpiderColumns; ++pile)
        DrawColumn(pen, pile, kSteps, pile == pickedPile ? PickedSlot(state) : kSlots);
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (pen.Present(kSpiderStock, slot))
            pen.AtPlace(kSpiderStock, slot, false);
    }
    pen.DrawPresent(kSpiderRuns, kRunSlots, true);

    const int focus = FocusPile(state);
    if (focus >= 0 && focus < kSpiderColumns) {
        DrawFocus(pen, pen.X(focus, 0), pen.Y(focus, 0),
                  pen.Y(focus, 0) + ColumnHeight(state, focus, kHitSteps));
    } else if (focus == kSpiderStock) {
        // Around the stock's next deal, or its place when it is empty.
        int slot = 0;
        while (slot < kSlots - 1 && !pen.Present(kSpiderStock, slot))
            ++slot;
        DrawFocus(pen, pen.X(kSpiderStock, slot), pen.Y(kSpiderStock, slot),
                  pen.Y(kSpiderStock, slot) + kCardHeight);
    }
}

Hit HitSpider(const GameState& state, const TableLayout&, const PointerFacts&, int x, int y)
{
    // In a narrow window the columns are narrower than a card and overlap; each column is then hit
    // only on its own width.
    const int width = std::min(kCardWidth, PlaceX(state, 1, 0) - PlaceX(state, 0, 0));
    for (int pile = 0; pile < kSpiderColumns; ++pile) {
        if (Hit found = HitColumn(state, pile, width, kHitSteps, x, y); found.result != kNoHit)
            return found;
    }
    // The stock is drawn from its last slot down, so its lowest card lies on top.
    for (int slot = 0; slot < kSlots; ++slot) {
        const PixelRect rect = CardRect(PlaceX(state, kSpiderStock, slot), PlaceY(state, kSpiderStock, slot));
        if (SlotPresent(state, kSpiderStock, slot) && rect.Contains(x, y))
            return PileCard(kSpiderStock, kSpiderStock, slot, rect);
    }
    return {};
}

void ShowSpiderDeal(Choreography& c, int)
{
    DealColumns(c, {0, kSpiderColumns - 1, kSpiderStock});
}

}  // namespace karvolint::patience
