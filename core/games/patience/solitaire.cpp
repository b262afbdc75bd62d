/*
 * Holds the placement and lift rules that the patience games share, and their win test. PassesOn
 * judges one rule between a run's lowest card and the target's top card. AcceptsAbove finds the
 * target's row in a game's placement table and tries that row's rules in turn. MayLift checks that
 * every card of a run follows its test, and TopCard finds the highest present slot by scanning
 * down. SolitaireWon looks up which piles must be empty for each game and checks them.
 */
#include "core/games/patience/solitaire.h"

#include <algorithm>
#include <utility>

namespace karvolint::patience {

namespace {

bool OneAbove(CardSlot upper, CardSlot lower)
{
    // True when the rank values differ by exactly one, upper above lower, for example 5 over 4.
    return upper.rank == lower.rank + 1;
}

// Whether `above` may lie on `below` in a run that `test` lifts; `first` is the run's lowest card.
bool RunStep(LiftTest test, CardSlot first, CardSlot below, CardSlot above)
{
    // `below` must be one rank above `above`, so ranks fall as slots rise. Same-suit runs compare
    // each card with the run's first card, while alternate-colour runs compare neighbours.
    if (!OneAbove(below, above))
        return false;
    switch (test) {
        case LiftTest::RunSameSuit:
            return above.suit == first.suit;
        case LiftTest::RunAlternateColour:
            return IsRed(above) != IsRed(below);
        case LiftTest::RunAnySuit:
            return true;
    }
    return false;
}

// When a pile is covered by more than one row, the first matching row wins; a pile in no row gets
// nullptr.
const PlacementRow* RowOf(std::span<const PlacementRow> table, int pile)
{
    for (const PlacementRow& row : table) {
        if (pile >= row.first && pile <= row.last)
            return &row;
    }
    return nullptr;
}

bool InRange(int pile, int slot)
{
    return pile >= 0 && pile < kPiles && slot >= 0 && slot < kSlots;
}

// Passes, written for the placement tests that run by the hundred for every list of moves: the top
// card by pointer, nothing for an empty pile.
inline bool PassesOn(PlacementRule rule, CardSlot lowest, const CardSlot* top)
{
    const CardSlot l = lowest;
    // The empty-pile rules are settled before `top` is dereferenced.
    switch (rule) {
        case PlacementRule::KingOnEmpty:
            return !top && l.rank == kRankKing;
        case PlacementRule::AceOnEmpty:
            return !top && l.rank == kRankAce;
        default:
            break;
    }
    // Every other rule needs a card to lie on, so it fails on an empty pile.
    if (!top)
        return false;
    const CardSlot t = *top;
    const bool sameSuit = l.suit == t.suit;
    const bool otherColour = IsRed(l) != IsRed(t);
    switch (rule) {
        case PlacementRule::TwoOnAceSameSuit:
            return l.rank == kRankTwo && t.rank == kRankAce && sameSuit;
        case PlacementRule::TwoOnAce:
            return l.rank == kRankTwo && t.rank == kRankAce;
        case PlacementRule::AceOnTwoSameSuit:
            return l.rank == kRankAce && t.rank == kRankTwo && sameSuit;
        case PlacementRule::AceOnTwo:
            return l.rank == kRankAce && t.rank == kRankTwo;
        case PlacementRule::UpSameSuit:
            return OneAbove(l, t) && sameSuit;
        case PlacementRule::UpAlternateColour:
            return OneAbove(l, t) && otherColour && t.rank != kRankAce;
        case PlacementRule::UpAnySuit:
            return OneAbove(l, t) && t.rank != kRankAce;
        case PlacementRule::DownSameSuit:
            return OneAbove(t, l) && sameSuit;
        case PlacementRule::DownAlternateColour:
            return OneAbove(t, l) && otherColour && t.rank != kRankAce;
        case PlacementRule::DownAnySuit:
            return OneAbove(t, l) && t.rank != kRankAce;
        default:
            return false;
    }
}

}  // namespace

bool Passes(PlacementRule rule, CardSlot lowest, std::optional<CardSlot> top)
{
    return PassesOn(rule, lowest, top ? &*top : nullptr);
}

// The scan runs from the top down, so empty slots below the highest card do not matter; an empty
// pile gives kNoSlot.
int TopCard(const GameState& state, int pile)
{
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (SlotPresent(state, pile, slot))
            return slot;
    }
    return kNoSlot;
}

std::optional<CardSlot> TopOf(const GameState& state, int pile)
{
    const int top = TopCard(state, pile);
    if (top == kNoSlot)
        return std::nullopt;
    return PileSlot(state, pile, top);
}

bool Accepts(std::span<const PlacementRow> table, const GameState& state, const RunRef& run, int target)
{
    if (target < 0 || target >= kPiles)
        return false;
    return AcceptsAbove(table, state, run, target, TopCard(state, target));
}

bool AcceptsAbove(std::span<const PlacementRow> table, const GameState& state, const RunRef& run, int target,
                  int topSlot)
{
    // A drop onto its own pile, or of no cards, is refused.
    if (!InRange(run.pile, run.slot) || target < 0 || target >= kPiles || target == run.pile || run.cards < 1)
        return false;
    const PlacementRow* row = RowOf(table, target);
    if (row == nullptr || (row->singleCard && run.cards > 1))
        return false;
    // Every drop lands above the highest card of the target, so the run must fit below slot 52.
    if (topSlot < kNoSlot || topSlot + 1 + run.cards > kSlots)
        return false;
    const CardSlot lowest = PileSlot(state, run.pile, run.slot);
    // For an empty target, `top` stays null and only the empty-pile rules or anyOnEmpty can
    // accept.
    const CardSlot* top = topSlot == kNoSlot ? nullptr : &PileSlot(state, target, topSlot);
    if (top == nullptr && row->anyOnEmpty)
        return true;
    // ruleCount is clamped to the size of the rules array.
    const int rules = std::min(row->ruleCount, kMostRulesPerRow);
    for (int k = 0; k < rules; ++k) {
        if (PassesOn(row->rules[static_cast<std::size_t>(k)], lowest, top))
            return true;
    }
    return false;
}

bool MayLift(const GameState& state, int pile, int slot, LiftTest test)
{
    // MayLift counts the valid steps from `slot` up to the top.
    if (!InRange(pile, slot) || !SlotPresent(state, pile, slot))
        return false;
    const int top = TopCard(state, pile);
    const CardSlot first = PileSlot(state, pile, slot);
    int steps = 0;
    for (int s = slot + 1; s <= top; ++s) {
        if (SlotPresent(state, pile, s) &&
            RunStep(test, first, PileSlot(state, pile, s - 1), PileSlot(state, pile, s)))
            ++steps;
    }
    // The run is liftable only when every step counts. For example, slot 3 and top 6 need 3 steps,
    // and a gap in between makes the count fall short.
    return steps == top - slot;
}

void CompactPile(GameState& state, int pile)
{
    // Each empty slot takes the next present card from above, keeping the order. For example,
    // cards at 0, 2 and 5 end up at 0, 1 and 2.
    for (int slot = 0; slot < kSlots - 1; ++slot) {
        if (SlotPresent(state, pile, slot))
            continue;
        int above = slot + 1;
        while (above < kSlots && !SlotPresent(state, pile, above))
            ++above;
        // When nothing lies above, the pile is already compact.
        if (above == kSlots)
            return;
        std::swap(PileSlot(state, pile, slot), PileSlot(state, pile, above));
    }
}

// Written as in the rules of each game: the first range, then the second, half-open.
constexpr std::array<WinPiles, kPatienceGames> SolitaireWinPiles = {{
    {kScarf, {7, 14}, {}},
    {kTapeWarm, {0, 1}, {5, 13}},
    {kKerchief, {0, 10}, {}},
    {kPairs, {0, 9}, {}},
    {kBard, {0, 1}, {}},
    {kPiramida, {3, 4}, {}},
    {kPrisoner, {4, 13}, {}},
    {kTwoByTwo, {0, 1}, {}},
    {kOldFriend, {0, 2}, {4, 8}},
    {kClock, {}, {}},
    {kJoker, {}, {}},
    {kPaganini, {}, {}},
    {kKoko, {}, {}},
    {kCross, {0, 6}, {}},
    {kWell, {0, 2}, {3, 7}},
    {kStreet, {4, 12}, {}},
    {kFirTrees, {2, 4}, {}},
    {kMonteCarlo, {1, 2}, {}},
    {kDesire, {9, 17}, {}},
    {kKarlton, {7, 14}, {}},
    {kKings, {8, 16}, {}},
    {kTroika, {0, 18}, {}},
    {kBase, {7, 17}, {}},
    {kSecret, {7, 14}, {}},
    {kParade, {0, 2}, {5, 13}},
    {kStreets, {10, 18}, {}},
    {kAlternate, {7, 14}, {}},
    {kSix, {7, 13}, {}},
    {kSpider, {0, 10}, {}},
}};

std::optional<WinPiles> WinPilesOf(GameId game)
{
    // A game missing from the table gets no row, and SolitaireWon then never reports it won.
    for (const WinPiles& row : SolitaireWinPiles) {
        if (row.game == game)
            return row;
    }
    return std::nullopt;
}

bool SolitaireWon(const GameState& state)
{
    const std::optional<WinPiles> row = WinPilesOf(state.GameId);
    // A game whose two ranges are both empty is never won by this test.
    if (!row || (row->first.first >= row->first.end && row->second.first >= row->second.end))
        return false;
    for (const PileRange& range : {row->first, row->second}) {
        // The ranges are half-open and clamped to existing piles, so {7, 14} checks piles 7 to 13.
        // A pile counts as empty when its slot 0 is.
        for (int pile = std::max(range.first, 0); pile < std::min(range.end, kPiles); ++pile) {
            if (SlotPresent(state, pile, 0))
                return false;
        }
    }
    return true;
}

}  // namespace karvolint::patience
