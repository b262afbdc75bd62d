/*
 * Lays out, draws, hit-tests and shows the deal of every Durak game by reading the game's variant
 * row and filling the description structs of the shared card-table kits. LayoutDurak places the
 * talon, then the computer stacks when there is more than one computer, then the stash, whose
 * positions for several computers are read from those stacks. HitDurak tries the user's row first,
 * then the table rows, the talon and the bluffed cover, and returns the first hit.
 */
#include "core/games/durak/table.h"

#include <algorithm>

#include "core/games/durak/pile_roles.h"
#include "core/games/durak/variants.h"
#include "core/table/captions.h"
#include "core/table/deal_show_kit.h"
#include "core/table/hit_kit.h"
#include "core/table/layout_kit.h"
#include "core/table/scene_kit.h"

namespace karvolint::durak {

namespace {

// ---- Layout ----

void LayoutComputerStacks(GameState& state, TableLayout& layout)
{
    const int computers = ComputerSeats(state);
    const HandSpreadEntry& s = Spread(state, computers);
    for (int p = 1; p <= computers; ++p) {
        const int x = s.start + (p - 1) * s.step;
        const int y0 = layout.computerRowY + 8;
        // Each card rises 2 pixels over the one below, up to the sixth: z 3 sits at y0 - 6, while
        // z 9 sits at y0 - 10 like z 5, so a deep hand never grows taller than 10 pixels.
        SetPile(state, layout, HandPile(p), [&](int z) { return Point{x, y0 - 2 * std::min(z, 5)}; });
    }
}

void LayoutStash(GameState& state, TableLayout& layout, const WindowSize& window)
{
    const int w = window.width;
    const bool manyPlayers = ComputerSeats(state) > 1;
    // Every slot starts at (0,0). The loops below then place the user's slots, computer 1's slots
    // and, when there are several computers, the others' slots.
    SetPile(state, layout, Stash, [](int) { return Point{0, 0}; });
    for (int k = 0; k < kStashSlotsPerPlayer; ++k) {
        PX(state, Stash, k) = w + 5 * k - 30;
        PY(state, Stash, k) = layout.userRowY;
    }
    // Here k is the absolute slot index, not the offset within computer 1's slots, so both
    // formulas step 5 pixels per slot from that index. With several computers these slots hang
    // above computer 1's hand and read its slot-6 position, which LayoutComputerStacks sets only
    // in that case.
    for (int k = StashSlot(1, 0); k < StashSlot(2, 0); ++k) {
        if (manyPlayers) {
            PX(state, Stash, k) = PX(state, HandPile(1), 0);
            PY(state, Stash, k) = PY(state, HandPile(1), 6) - (5 * k - 15) - 101;
        } else {
            PX(state, Stash, k) = w + 5 * k - 45;
            PY(state, Stash, k) = layout.computerRowY;
        }
    }
    if (!manyPlayers)
        return;
    // Computers 2 onward reuse computer 1's height for each slot offset, placed at their own
    // hand's x.
    for (int p = 2; p <= ComputerSeats(state); ++p) {
        for (int k = 0; k < kStashSlotsPerPlayer; ++k) {
            PX(state, Stash, StashSlot(p, k)) = PX(state, HandPile(p), 0);
            PY(state, Stash, StashSlot(p, k)) = PY(state, Stash, StashSlot(1, k));
        }
    }
}

bool TwoTrumps(const DurakVariant& variant)
{
    return variant.trump == TrumpRule::TwoSuits;
}

// ---- Hit test ----

Hit HitTableRows(const GameState& state, const TableLayout& layout, int x, int y)
{
    // The count is capped so that it can index rowStepA, and attack cards past the cap are never
    // tested. Both rows use the step chosen by the attack count, so cover k lies under attack k.
    const int count = std::min(PileCountAt(state, AttackRow), kTableRowSteps - 1);
    const int step = layout.rowStepA[static_cast<std::size_t>(count)];
    const struct {
        int pile;
        int x;
        int y;
    } rows[] = {{AttackRow, layout.attackRowX, layout.attackRowY},
                {CoverRow, layout.coverRowX, layout.coverRowY}};
    // The attack row is tried first, so where the rows overlap its card wins. Absent slots never
    // hit.
    for (const auto& row : rows) {
        for (int k = 0; k < count; ++k) {
            const PixelRect rect = CardRect(row.x + k * step, row.y);
            if (SlotPresent(state, row.pile, k) && rect.Contains(x, y))
                return PileCard(k, row.pile, k, rect);
        }
    }
    return {};
}

}  // namespace

void LayoutDurak(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    const DurakVariant& variant = VariantOf(state.GameId);
    TalonPlacement talon;
    talon.shape = TwoTrumps(variant) ? TalonShape::TwoTrumps : TalonShape::Crosswise;
    talon.talonPile = Talon;
    talon.netRole = inputs.netRole;
    talon.bottomInStack = variant.trump == TrumpRule::None;
    LayoutCardTalon(state, layout, inputs.window, talon);
    // The stacks must be laid before the stash, which copies their positions when there are
    // several computers.
    if (ComputerSeats(state) > 1)
        LayoutComputerStacks(state, layout);
    LayoutStash(state, layout, inputs.window);
}

void DrawDurak(ScenePen& pen)
{
    const DurakVariant& variant = VariantOf(pen.state.GameId);
    CardTableLook look;
    look.attackRow = AttackRow;
    look.coverRow = CoverRow;
    look.talon = Talon;
    look.stash = Stash;
    look.computerStacks = true;
    // In Reverse the computers' hands lie face up while the user's own cards are hidden.
    look.computerHand = variant.reverse ? HandFace::Up : HandFace::Down;
    look.crossMarks = look.crossOnStacks = variant.closedCards;
    look.userBlind = variant.reverse;
    // Pokerfool's marks pick the cards chosen for the exchange instead of closing them.
    look.marksHide = !variant.exchangeWithTalon;
    look.marksPick = variant.exchangeWithTalon;
    look.rows = variant.throwIn == ThrowInRule::BeatLastCover ? TableRows::Pairs : TableRows::AttackAndCover;
    // The cases are checked in order, so a game with no trump shows no trump card even if its
    // talon rule asks for a hidden one.
    look.trump = variant.trump == TrumpRule::None              ? TrumpCard::None
                 : TwoTrumps(variant)                          ? TrumpCard::Two
                 : variant.talon == TalonRule::HiddenTrumpCard ? TrumpCard::Hidden
                                                               : TrumpCard::Open;
    // Without a trump card the talon's bottom card is the last card of the stack.
    look.talonFirst = TwoTrumps(variant) ? 2 : look.trump == TrumpCard::None ? 0 : 1;
    look.talonCount = true;
    look.secondDeck = variant.talon == TalonRule::TwoDecks ? SecondDeck : kNoSlot;
    DrawCardTable(pen, look);
}

Hit HitDurak(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y)
{
    const DurakVariant& variant = VariantOf(state.GameId);
    // The user's row wins over everything below it; closedCards is passed for the games whose
    // dealt cards are closed.
    if (Hit hand = HitUserRow(state, layout, x, y, variant.closedCards); hand.result != kNoHit)
        return hand;
    if (!variant.tableRowHits)
        return {};
    const bool computerAttacks = state.TurnPlayer != kUser;
    // Table cards answer only with ReturnBeatCards on, outside a network game, and while the turn
    // is not the user's.
    if (facts.returnBeatCards && facts.netRole == kNoNetRole && computerAttacks) {
        if (Hit table = HitTableRows(state, layout, x, y); table.result != kNoHit)
            return table;
    }
    // The talon lies sideways; its second card is the top of the stack that the user may lead from.
    if (variant.leadFromTalon && PileCountAt(state, AttackRow) == 0 && PileCountAt(state, Talon) > 1) {
        // Width and height are swapped because the talon card lies sideways.
        const PixelRect rect{PlaceX(state, Talon, 1), PlaceY(state, Talon, 1), kCardHeight, kCardWidth};
        if (rect.Contains(x, y))
            return {kTalonClick, kNoSlot, kNoSlot, kNoSlot, Cursor::Hand, rect};
    }
    // Believe Durak: the last cover, while it lies face down, can be challenged.
    if (variant.beating == BeatingRule::MayBluff) {
        // last is the newest cover's index, or -1 when there is none. It can be hit only if it
        // lies under a counted attack card, is present and still carries a mark.
        const int last = PileCountAt(state, CoverRow) - 1;
        const int attacks = std::min(PileCountAt(state, AttackRow), kTableRowSteps - 1);
        if (last >= 0 && last < attacks && SlotPresent(state, CoverRow, last) &&
            SlotMarkAt(state, CoverRow, last) != 0) {
            // This uses the same step as HitTableRows, so the rectangle matches the drawn card.
            const int step = layout.rowStepA[static_cast<std::size_t>(attacks)];
            const PixelRect rect = CardRect(layout.coverRowX + last * step, layout.coverRowY);
            if (rect.Contains(x, y))
                return PileCard(last, CoverRow, last, rect);
        }
    }
    return {};
}

void ShowDurakDeal(Choreography& c, int style)
{
    const DurakVariant& variant = VariantOf(c.State().GameId);
    CardTableDeal deal;
    deal.computers = ComputerSeats(c.State());
    deal.talon = Talon;
    // This follows the same rule as talonFirst in DrawDurak: 2 with two trumps, 0 without a trump,
    // otherwise 1.
    deal.stackFirst = TwoTrumps(variant) ? 2 : variant.trump == TrumpRule::None ? 0 : 1;
    // In Reverse the user's dealt cards are not turned up.
    deal.turnsUserCards = !variant.reverse;
    deal.secondTrump = TwoTrumps(variant);
    DealCardTable(c, style, deal);
}

void OrderSuitPoints(const GameState&, const LanguageTexts& texts, const CaptionInputs&,
                     PointsCaptions& captions)
{
    // Only the trump label is set; the state and the caption inputs are not read.
    constexpr int kTextOrderSuit = 391;
    captions.labelTrump = Text(texts, kTextOrderSuit);
}

}  // namespace karvolint::durak
