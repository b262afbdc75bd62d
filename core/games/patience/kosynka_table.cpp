#include <algorithm>

#include "core/games/patience/pile_roles.h"
#include "core/games/patience/table.h"
#include "core/table/deal_show_kit.h"
#include "core/table/hit_kit.h"
#include "core/table/layout_kit.h"
#include "core/table/scene_kit.h"

namespace karvolint::patience {

namespace {

// A column's cards lie this far below each other: below a closed card, below an open card.
constexpr ColumnSteps kSteps = {3, 15};
constexpr ColumnStepsPx kHitSteps = {kSteps.closed, kSteps.open};
// The waste fans its top cards this far apart when three are turned at a time.
constexpr int kWasteFanDx = 14;
constexpr int kWasteFanDy = 2;
constexpr int kTopRowY = 10;
constexpr int kColumnsY = 122;

}  // namespace

void LayoutKosynka(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    constexpr int kTopRow = kKosynkaFirstColumn;
    const int gap = (inputs.window.width - 497) / 8 - 1;
    for (int p = 0; p < kTopRow; ++p)
        SetPile(state, layout, p, [&](int) { return Point{gap + p * (gap + kCardWidth), kTopRowY}; });
    for (int p = kKosynkaFirstColumn; p <= kKosynkaLastColumn; ++p)
        SetPile(state, layout, p, [&](int) {
            return Point{gap + (p - kKosynkaFirstColumn) * (gap + kCardWidth), kColumnsY};
        });
    // The stock is drawn as a stack that rises two pixels every four cards.
    for (int k = 0; k < kKosynkaStockCards; ++k) {
        const int d = 2 * (k / 4);
        PX(state, kKosynkaStock, k) = gap + d;
        PY(state, kKosynkaStock, k) = kTopRowY + d;
    }
}

void DrawKosynka(ScenePen& pen)
{
    bool stockEmpty = true;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (pen.Present(kKosynkaStock, slot)) {
            pen.AtPlace(kKosynkaStock, slot, false);
            stockEmpty = false;
        }
    }
    if (stockEmpty)
        pen.Overlay(kOverlayRing, pen.X(kKosynkaStock, 0), pen.Y(kKosynkaStock, 0), kKosynkaStock, 0);
    // The waste shows its top card, or its top three fanned when three cards are turned at a time.
    const int shown = pen.settings.KosynkaSdavatKarty != 0 ? 3 : 1;
    int top = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (pen.Present(kKosynkaWaste, slot))
            top = slot;
    }
    const int from = std::max(0, top - shown + 1);
    for (int slot = from, k = 0; slot <= top; ++slot, ++k) {
        if (pen.Present(kKosynkaWaste, slot))
            pen.Card(kKosynkaWaste, slot, pen.X(kKosynkaWaste, 0) + kWasteFanDx * k,
                     pen.Y(kKosynkaWaste, 0) + kWasteFanDy * k, true, pen.Selected(kKosynkaWaste, slot));
    }
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        int last = -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (pen.Present(pile, slot))
                last = slot;
        }
        if (last >= 0)
            pen.Card(pile, last, pen.X(pile, 0), pen.Y(pile, 0), true, pen.Selected(pile, last));
        else
            pen.Overlay(kOverlayEmpty, pen.X(pile, 0), pen.Y(pile, 0), pile, 0);
    }
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile)
        DrawColumn(pen, pile, kSteps);
}

Hit HitKosynka(const GameState& state, const TableLayout&, const PointerFacts& facts, int x, int y)
{
    const int stockCount = PileCountAt(state, kKosynkaStock);
    const PixelRect stock = CardRect(PlaceX(state, kKosynkaStock, std::min(stockCount, kSlots - 1)),
                                     PlaceY(state, kKosynkaStock, std::min(stockCount, kSlots - 1)));
    if (stock.Contains(x, y))
        return PileCard(kKosynkaStock, kKosynkaStock, 0, stock);
    const int wasteTop = TopSlot(state, kKosynkaWaste);
    if (wasteTop >= 0) {
        const int fan = std::min(wasteTop, facts.kosynkaDrawThree ? 2 : 0);
        const PixelRect rect = CardRect(PlaceX(state, kKosynkaWaste, 0) + kWasteFanDx * fan,
                                        PlaceY(state, kKosynkaWaste, 0) + kWasteFanDy * fan);
        if (rect.Contains(x, y))
            return PileCard(kKosynkaWaste, kKosynkaWaste, wasteTop, rect);
    }
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        const PixelRect rect = CardRect(PlaceX(state, pile, 0), PlaceY(state, pile, 0));
        if (!rect.Contains(x, y))
            continue;
        const int top = TopSlot(state, pile);
        return PileCard(pile, pile, top, rect, top >= 0 ? Cursor::Hand : Cursor::Arrow);
    }
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
        if (Hit found = HitColumn(state, pile, kCardWidth, kHitSteps, x, y); found.result != kNoHit)
            return found;
    }
    return {};
}

void ShowKosynkaDeal(Choreography& c, int)
{
    DealColumns(c, {kKosynkaFirstColumn, kKosynkaLastColumn, kKosynkaStock});
}

}  // namespace karvolint::patience
