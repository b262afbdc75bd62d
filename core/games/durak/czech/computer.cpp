/*
 * Answers the Czech computer's decisions without moving a card: whether it draws before playing,
 * which talon card a sharper swaps into its hand, and which suit it orders. The suit choices rest
 * on per-suit counts of present hand cards. OrderedSuit falls back to the most held suit.
 */
#include "core/games/durak/czech/computer.h"

#include <array>

namespace karvolint::durak::czech {

namespace {

// The child draws first when a draw below this of three comes up.
constexpr int kChildDrawOdds = 2;
constexpr int kChildDrawOf = 3;
constexpr int kSharperCheats = 3;
constexpr int kSharperCheatsHigh = 5;
constexpr int kSharperHigh = 2;
constexpr int kLowestLevel = 0;

std::array<int, kSuits> SuitCounts(const GameState& state, int player)
{
    std::array<int, kSuits> counts{};
    const int hand = HandPile(player);
    // Slots up to the pile count are scanned and holes are skipped, so only present cards are
    // counted.
    for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(hand)]; ++slot) {
        if (SlotPresent(state, hand, slot))
            ++counts[static_cast<std::size_t>(SlotSuit(state, hand, slot))];
    }
    return counts;
}

}  // namespace

bool DrawsFirst(const CzechRules& rules, Rng& rng)
{
    return rules.opponent.style == kStyleChild && rng.Below(kChildDrawOf) < kChildDrawOdds;
}

std::optional<CheatSwap> SharperSwap(const CzechRules& rules, const GameState& state, int player)
{
    const int most = rules.opponent.sharper == kSharperHigh ? kSharperCheatsHigh : kSharperCheats;
    const int last = state.PileCount[static_cast<std::size_t>(HandPile(player))] - 1;
    // The cheat limit counts the cards already in CheatLog, and an empty hand gives last -1 and no
    // swap.
    if (rules.opponent.style != kStyleSharper || state.PileCount[CheatLog] >= most || last < 0)
        return std::nullopt;
    // The talon is scanned from slot 0 up, and the first card that Fits is swapped with the hand's
    // last slot.
    for (int slot = 0; slot < state.PileCount[Talon]; ++slot) {
        if (SlotPresent(state, Talon, slot) && Fits(rules.variant, state, PileSlot(state, Talon, slot)))
            return CheatSwap{player, last, Talon, slot, true};
    }
    return std::nullopt;
}

int MostHeldSuit(const GameState& state, int player)
{
    const std::array<int, kSuits> counts = SuitCounts(state, player);
    int best = kNoTrump;
    for (int suit = 0; suit < kSuits; ++suit) {
        // Suits with no cards are skipped and the strict > keeps the lower suit on a tie, so an
        // empty hand gives kNoTrump.
        if (counts[static_cast<std::size_t>(suit)] > 0 &&
            (best == kNoTrump ||
             counts[static_cast<std::size_t>(suit)] > counts[static_cast<std::size_t>(best)]))
            best = suit;
    }
    return best;
}

int OrderedSuit(const CzechRules& rules, const GameState& state, int player, Rng& rng, int minutesRunning)
{
    const Opponent& opponent = rules.opponent;
    const bool chooses = (opponent.style == kStyleSharper || opponent.style == kStyleProfessional) &&
                         opponent.level > kLowestLevel;
    if (!rules.variant.computerOrders || !chooses)
        return kNoTrump;
    // Because of short-circuiting, rng is drawn only after the user has moved and enough minutes
    // have run. With own counts 3,0,2,1 and user counts 1,2,0,4, the answer is suit 2.
    if (UserHasMoved(state) != 0 && minutesRunning >= kOrderCleverMinutes && rng.Below(2) == 0) {
        const std::array<int, kSuits> own = SuitCounts(state, player);
        const std::array<int, kSuits> user = SuitCounts(state, OtherPlayer(player));
        for (int suit = 0; suit < kSuits; ++suit) {
            if (own[static_cast<std::size_t>(suit)] > 0 && user[static_cast<std::size_t>(suit)] == 0)
                return suit;
        }
    }
    return MostHeldSuit(state, player);
}

}  // namespace karvolint::durak::czech
