/*
 * Lays out, draws and hit-tests the Kosynka table. The layout pins every slot of each pile to a
 * point that depends on the window width. The draw pass paints the stock, the waste fan, the
 * foundations and the columns, then the keyboard focus frame over them. The hit test checks the
 * same piles in that order and returns the first match. Drawing and hit-testing both take the
 * waste fan from KosynkaWasteFan, so the clickable waste card is the one drawn rightmost. Columns
 * are hit-tested with the same vertical steps they are drawn with.
 */
#include <algorithm>

#include "core/games/patience/counters.h"
#include "core/games/patience/kosynka.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/patience/table.h"
#include "core/table/deal_show_kit.h"
#include "core/table/hit_kit.h"
#include "core/table/layout_kit.h"
#include "core/table/pile_focus.h"
#include "core/table/scene_kit.h"

namespace karvolint::patience {

namespace {

// A column's cards lie this far below each other: below a closed card, below an open card.
constexpr ColumnSteps kSteps = {3, 15};
// The hit test and the focus frame use the same closed and open steps as the drawing, so a
// column's clickable area matches the cards on screen.
constexpr ColumnStepsPx kHitSteps = {kSteps.closed, kSteps.open};
// The waste fans its top cards this far apart when three are turned at a time.
constexpr int kWasteFanDx = 14;
constexpr int kWasteFanDy = 2;
constexpr int kTopRowY = 10;
constexpr int kColumnsY = 122;

}  // namespace

// Piles below the first column (the stock, the waste, pile 2 and the foundations) share the top
// row. Each column sits under the top-row pile with the same index offset, on one horizontal grid
// of card width plus gap.
void LayoutKosynka(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    constexpr int kTopRow = kKosynkaFirstColumn;
    // The gap uses integer division. For example, a width of 800 gives 303 / 8 = 37, minus 1, so
    // the gap is 36 pixels.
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

// Returns how many waste cards are fanned. It is 0 for an empty waste and 1 when drawing one. When
// drawing three it is three minus the waste-taken counter, never below 1 and never more than the
// cards present. For example, with the counter at 0 and two cards (top 1), min(3, 2) gives 2; with
// the counter at 2, it gives 1.
int KosynkaWasteFan(const GameState& state, bool drawThree)
{
    const int top = TopSlot(state, kKosynkaWaste);
    if (top < 0)
        return 0;
    constexpr int kThree = 3;
    const int shown = drawThree ? std::max(1, kThree - Counter(state, kWasteTakenCounter)) : 1;
    return std::min(shown, top + 1);
}

// Later draws cover earlier ones, so the focus frame comes last and lies over the cards.
void DrawKosynka(ScenePen& pen)
{
    const GameState& state = pen.state;
    const int pickedPile = PickedPile(state);
    const int pickedSlot = PickedSlot(state);
    // A card belongs to the picked run when it is in the picked pile at or above the picked slot;
    // such cards are drawn highlighted.
    const auto picked = [&](int pile, int slot) { return pile == pickedPile && slot >= pickedSlot; };
    bool stockEmpty = true;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (pen.Present(kKosynkaStock, slot)) {
            pen.AtPlace(kKosynkaStock, slot, false);
            stockEmpty = false;
        }
    }
    // An empty stock shows a ring overlay at the place of its slot 0.
    if (stockEmpty)
        pen.Overlay(kOverlayRing, pen.X(kKosynkaStock, 0), pen.Y(kKosynkaStock, 0), kKosynkaStock, 0);
    // The waste shows its top card, or fans the cards of the last three turned that are still there.
    const int fan = KosynkaWasteFan(state, pen.settings.KosynkaSdavatKarty != 0);
    const int top = TopSlot(state, kKosynkaWaste);
    // Fanning starts at top - fan + 1 so that the fan ends on the top card. For example, top 9 and
    // fan 3 draws slots 7, 8 and 9 at offsets of 0, 14 and 28 pixels. The fan > 0 test stops the
    // loop for an empty waste.
    for (int slot = top - fan + 1, k = 0; slot <= top && fan > 0; ++slot, ++k) {
        if (pen.Present(kKosynkaWaste, slot))
            pen.Card(kKosynkaWaste, slot, pen.X(kKosynkaWaste, 0) + kWasteFanDx * k,
                     pen.Y(kKosynkaWaste, 0) + kWasteFanDy * k, true, picked(kKosynkaWaste, slot));
    }
    // A foundation shows only its top card, or the empty overlay when it holds nothing.
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        const int last = TopSlot(state, pile);
        if (last >= 0)
            pen.Card(pile, last, pen.X(pile, 0), pen.Y(pile, 0), true, picked(pile, last));
        else
            pen.Overlay(kOverlayEmpty, pen.X(pile, 0), pen.Y(pile, 0), pile, 0);
    }
    // A column that is not the picked pile passes kSlots, so none of its cards counts as picked.
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile)
        DrawColumn(pen, pile, kSteps, pile == pickedPile ? pickedSlot : kSlots);

    const int focus = FocusPile(state);
    if (focus < 0 || focus >= kPiles)
        return;
    // On the waste, the frame moves fan - 1 steps right to the top card. std::max keeps an empty
    // fan from shifting it left.
    const int x = pen.X(focus, 0) + (focus == kKosynkaWaste ? kWasteFanDx * std::max(fan - 1, 0) : 0);
    const int y = pen.Y(focus, 0);
    // A column's frame spans the whole height of its cards; every other pile is framed one card
    // high.
    if (focus >= kKosynkaFirstColumn && focus <= kKosynkaLastColumn)
        DrawFocus(pen, x, y, y + ColumnHeight(state, focus, kHitSteps));
    else
        DrawFocus(pen, x, y, y + kCardHeight);
}

Hit HitKosynka(const GameState& state, const TableLayout&, const PointerFacts& facts, int x, int y)
{
    const int stockCount = PileCountAt(state, kKosynkaStock);
    // The stock is hit at the place of slot stockCount, clamped to the last slot, so an empty
    // stock is hit at slot 0's place.
    const PixelRect stock = CardRect(PlaceX(state, kKosynkaStock, std::min(stockCount, kSlots - 1)),
                                     PlaceY(state, kKosynkaStock, std::min(stockCount, kSlots - 1)));
    if (stock.Contains(x, y))
        return PileCard(kKosynkaStock, kKosynkaStock, 0, stock);
    const int wasteTop = TopSlot(state, kKosynkaWaste);
    if (wasteTop >= 0) {
        // Only the rightmost fanned card, which holds the top slot, answers a click on the waste.
        // The fan here follows the pointer facts' draw-three flag.
        const int fan = KosynkaWasteFan(state, facts.kosynkaDrawThree) - 1;
        const PixelRect rect = CardRect(PlaceX(state, kKosynkaWaste, 0) + kWasteFanDx * fan,
                                        PlaceY(state, kKosynkaWaste, 0) + kWasteFanDy * fan);
        if (rect.Contains(x, y))
            return PileCard(kKosynkaWaste, kKosynkaWaste, wasteTop, rect);
    }
    // A foundation is hit anywhere in its card rectangle even when empty. Then the top is negative
    // and the cursor stays an arrow.
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        const PixelRect rect = CardRect(PlaceX(state, pile, 0), PlaceY(state, pile, 0));
        if (!rect.Contains(x, y))
            continue;
        const int top = TopSlot(state, pile);
        return PileCard(pile, pile, top, rect, top >= 0 ? Cursor::Hand : Cursor::Arrow);
    }
    // The first column whose own hit test reports something wins.
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
        if (Hit found = HitColumn(state, pile, kCardWidth, kHitSteps, x, y); found.result != kNoHit)
            return found;
    }
    // A default Hit means the point touched no pile.
    return {};
}

void ShowKosynkaDeal(Choreography& c, int)
{
    DealColumns(c, {kKosynkaFirstColumn, kKosynkaLastColumn, kKosynkaStock});
}

}  // namespace karvolint::patience
