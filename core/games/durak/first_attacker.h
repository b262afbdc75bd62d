#pragma once
// Who attacks first in a Durak deal: the FirstMove setting, a leader kept from the last deal, the
// lowest trump, and the comparison of two hands when nobody holds a trump.

#include "core/games/durak/variants.h"
#include "core/table/state.h"

namespace karvolint::durak {

// FirstMove as stored.
inline constexpr int kFirstMoveTraditional = 0;
inline constexpr int kFirstMoveLowestTrump = 1;
inline constexpr int kFirstMoveAlwaysUser = 2;
inline constexpr int kFirstMoveAlwaysComputer = 3;

struct FirstAttacker {
    int player = kUser;
    // The hand slot of the attacker's lowest trump that the display lifts and lowers before the
    // first move, or kNoSlot when nothing is shown.
    int shownSlot = kNoSlot;
};

// The slot of the lowest-ranked card of the player's trump suit in his hand, or kNoSlot. Magadan's
// closed cards at the start of the hand are skipped, since nobody may see them.
int LowestTrumpSlot(const GameState& state, const DurakRules& rules, int player);

// The first player after p, in increasing seat order, who holds a card; without one, player 0, or
// player 1 when p is 0.
int NextPlayerWithCards(const GameState& state, int players, int p);

// Decides TurnPlayer for the dealt hands and returns it with the slot to show. A trump may be
// swapped from the talon into the user's first slot when nobody holds one.
FirstAttacker ChooseFirstAttacker(GameState& state, const DurakRules& rules, int firstMove);

// The first attacker the state names and the card to show for him, as ChooseFirstAttacker answered
// it: the window asks again once the deal is sorted and shown.
FirstAttacker ShownFirstAttacker(const GameState& state, const DurakRules& rules, int firstMove);

}  // namespace karvolint::durak
