#pragma once
// Some variants can go round in a circle once nobody draws: a leader may only lead cards that
// nobody can beat (Tedious' highest rank, Royal's sixes that only an ace beats), the defender takes,
// and with three or more players the cards pass from hand to hand for ever. A person at a real
// table would call such a deal a draw; so does the program, when the same position comes round the
// third time at the start of a bout after a take.

#include <map>
#include <string>

#include "core/table/state.h"

namespace karvolint::durak {

// How often a position may start a bout before the deal is called a draw.
inline constexpr int kCirclingRepeats = 3;

class CircleWatch {
public:
    // A new deal: nothing seen yet.
    void Clear() { seen_.clear(); }
    // The table was taken and the next bout is about to start with `state.TurnPlayer` leading to
    // `state.Defender`: true when this position has now started a bout kCirclingRepeats times.
    bool Repeated(const GameState& state);

private:
    std::map<std::string, int> seen_;
};

}  // namespace karvolint::durak
