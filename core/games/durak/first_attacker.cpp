/*
 * Settles who attacks first in a new deal and which trump to show for it. ChooseFirstAttacker
 * writes TurnPlayer from several sources in turn: the FirstMove setting, a kept leader, and the
 * lowest trump over all hands. As a last resort it either swaps a trump from the talon into the
 * user's slot 0 or compares the ranks of two hands, and anything still undecided falls to the
 * user. ShownFirstAttacker then reads TurnPlayer back and uses LowestTrumpSlot to pick the slot to
 * lift, so it can be asked again later from the state alone.
 */
#include "core/games/durak/first_attacker.h"

#include <algorithm>

#include "core/games/durak/pile_roles.h"

namespace karvolint::durak {

namespace {

// The seat compared with the user, and the fallback opponent.
constexpr int kComputerOne = 1;

bool ValidSeat(int player, int players)
{
    return player >= 0 && player < players;
}

// The first card of the user's trump suit in the talon from slot 2 upwards, within the talon's
// cards; kNoSlot when there is none.
int TalonTrumpSlot(const GameState& state, int trump)
{
    // Slots 0 and 1 are left out of the search. The walk stops at the talon count or kSlots,
    // whichever comes first.
    constexpr int kFirstSearchedSlot = 2;
    if (trump < 0)
        return kNoSlot;
    const int count = state.PileCount[static_cast<std::size_t>(Talon)];
    for (int slot = kFirstSearchedSlot; slot < count && slot < kSlots; ++slot) {
        if (SlotPresent(state, Talon, slot) && SlotSuit(state, Talon, slot) == trump)
            return slot;
    }
    return kNoSlot;
}

// Compares the user's and player 1's hands from their last common slot down; the holder of the
// lower rank at the first slot where the ranks differ leads. kTurnUndecided when they never differ.
int CompareHands(const GameState& state)
{
    // With either hand empty, last is -1, the loop never runs and the result stays undecided.
    const int last = std::min(state.PileCount[static_cast<std::size_t>(HandPile(kUser))],
                              state.PileCount[static_cast<std::size_t>(HandPile(kComputerOne))]) -
                     1;
    for (int slot = last; slot >= 0; --slot) {
        const int userRank = SlotRank(state, HandPile(kUser), slot);
        const int computerRank = SlotRank(state, HandPile(kComputerOne), slot);
        // Example: at slot 5 the user holds rank 3 and seat 1 holds rank 7, so the user leads.
        if (userRank != computerRank)
            return userRank < computerRank ? kUser : kComputerOne;
    }
    return kTurnUndecided;
}

// Decides by the lowest trump; answers whether some player holds one.
bool LeadByLowestTrump(GameState& state, const DurakRules& rules)
{
    int best = kTurnUndecided;
    // Starting at kRanks lets any rank below it win the first comparison. The strict < keeps the
    // lower seat when two trumps share a rank.
    int bestRank = kRanks;
    for (int player = 0; player < rules.Players(); ++player) {
        // Each player is searched for his own trump suit, since PlayerTrump holds one per seat.
        const int slot = LowestTrumpSlot(state, rules, player);
        if (slot == kNoSlot)
            continue;
        const int rank = SlotRank(state, HandPile(player), slot);
        if (rank < bestRank) {
            bestRank = rank;
            best = player;
        }
    }
    if (best == kTurnUndecided)
        return false;
    state.TurnPlayer = best;
    return true;
}

}  // namespace

int LowestTrumpSlot(const GameState& state, const DurakRules& rules, int player)
{
    const int pile = HandPile(player);
    const int trump = state.PlayerTrump[static_cast<std::size_t>(player)];
    const int count = state.PileCount[static_cast<std::size_t>(pile)];
    if (trump < 0)
        return kNoSlot;
    int slot = 0;
    // Only the leading run of marked slots is skipped; a marked slot after an unmarked one is
    // still searched.
    if (rules.variant.closedCards) {
        while (slot < count && SlotMarkAt(state, pile, slot) != 0)
            ++slot;
    }
    int lowest = kNoSlot;
    for (; slot < count && slot < kSlots; ++slot) {
        if (!SlotPresent(state, pile, slot) || SlotSuit(state, pile, slot) != trump)
            continue;
        // The strict < keeps the earlier slot on equal ranks.
        if (lowest == kNoSlot || SlotRank(state, pile, slot) < SlotRank(state, pile, lowest))
            lowest = slot;
    }
    return lowest;
}

int NextPlayerWithCards(const GameState& state, int players, int p)
{
    for (int q = p + 1; q < players && q < kPlayers; ++q) {
        if (state.PileCount[static_cast<std::size_t>(HandPile(q))] > 0)
            return q;
    }
    // Example: with two players and p = 1, the loop finds nothing and the answer is 0.
    return p == kUser ? kComputerOne : kUser;
}

FirstAttacker ChooseFirstAttacker(GameState& state, const DurakRules& rules, int firstMove)
{
    const int players = rules.Players();
    // A leader from the last deal is kept only when KeepLeader is set and the seat exists in this
    // game.
    const bool keptLeader = state.KeepLeader != 0 && ValidSeat(state.TurnPlayer, players);
    if (!keptLeader)
        state.TurnPlayer = kTurnUndecided;

    if (firstMove == kFirstMoveAlwaysUser) {
        state.TurnPlayer = kUser;
    } else if (firstMove == kFirstMoveAlwaysComputer) {
        // The last seat, which in a two-player game is seat 1.
        state.TurnPlayer = players - 1;
    } else if (firstMove == kFirstMoveLowestTrump ||
               (firstMove == kFirstMoveTraditional && state.TurnPlayer == kTurnUndecided)) {
        // Where the whole deck is dealt, or the leader is already decided, nobody's missing trump
        // calls for a search of the talon or a comparison of hands.
        const bool wholeDeckDealt = rules.variant.talon == TalonRule::DealtOut || rules.variant.shedding;
        // Traditional reaches this point only when undecided. So decided is true only for
        // LowestTrump with a kept leader, which a lowest trump found below still overrides.
        const bool decided = state.TurnPlayer != kTurnUndecided;
        if (!LeadByLowestTrump(state, rules) && !wholeDeckDealt && !decided) {
            if (rules.options.DurakTrumpsCardsMax > 0) {
                // With DurakTrumpsCardsMax above zero, the user's trump is brought from the talon
                // into his slot 0 when one is found, and the user leads either way.
                const int slot = TalonTrumpSlot(state, state.PlayerTrump[kUser]);
                if (slot != kNoSlot)
                    SwapSlots(state, HandPile(kUser), 0, Talon, slot);
                state.TurnPlayer = kUser;
            } else {
                state.TurnPlayer = CompareHands(state);
            }
        }
    }
    if (state.TurnPlayer == kTurnUndecided)
        state.TurnPlayer = kUser;

    return ShownFirstAttacker(state, rules, firstMove);
}

FirstAttacker ShownFirstAttacker(const GameState& state, const DurakRules& rules, int firstMove)
{
    FirstAttacker result;
    result.player = state.TurnPlayer;
    // A kept leader shows nothing. Otherwise the computer's trump is shown in normal play and the
    // user's in reverse, except where the FirstMove setting itself forced that seat.
    if (state.KeepLeader == 0) {
        const bool showComputer =
            result.player != kUser && !rules.variant.reverse && firstMove != kFirstMoveAlwaysComputer;
        const bool showUser =
            result.player == kUser && rules.variant.reverse && firstMove != kFirstMoveAlwaysUser;
        if (showComputer || showUser)
            result.shownSlot = LowestTrumpSlot(state, rules, result.player);
    }
    return result;
}

}  // namespace karvolint::durak
