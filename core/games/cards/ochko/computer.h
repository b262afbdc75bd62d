#pragma once
// The computer's draw in Ochko. Once the user stands, the computer plans its draw by four rules
// taken in order: a hidden plan that reads the talon (only after the user has drawn, once the
// program has run two minutes, and by the chance of its level), a nine or a ten while its total is
// low, at the higher levels the one card that takes it just past 16, and at the lower levels a
// few cards from the talon's bottom. The chooser only plans; the engine draws.

#include "core/games/cards/ochko/rules.h"
#include "core/table/rng.h"

namespace karvolint::cards::ochko {

enum class DrawRule : int {
    None = 0,
    // The hidden plan: cards whose points bring the total exactly to a target, or the two aces.
    Plan = 1,
    NineOrTen = 2,
    PastSixteen = 3,
    FromBottom = 4,
};

struct DrawPlan {
    DrawRule rule = DrawRule::None;
    // The talon slot the cards are drawn from, one after another as the talon closes up.
    int from = 0;
    // At most this many cards; the engine stops sooner once the computer is ahead or past 22.
    int cards = 0;
    // The first two aces of the talon take the place of the computer's two cards.
    bool swapAces = false;
};

// What the computer knows of the world outside the deal.
struct DrawInputs {
    // The whole minutes the program has been running.
    int minutesRunning = 0;
    // The hidden plans made so far in this run, counted 0 to 10 and round again.
    int plansMade = 0;
};

// The computer's plan for its draw in the position on the table.
DrawPlan PlanComputerDraw(const OchkoRules& rules, const GameState& state, const DrawInputs& inputs,
                          Rng& rng);

// The same once its chances are drawn: the target index (0 to 4 for the totals 17 to 21, 5 for the
// two aces) and whether a hidden plan may be made. The random generator serves the lower levels'
// draw from the bottom.
DrawPlan PlanWith(const OchkoRules& rules, const GameState& state, const DrawInputs& inputs, int targetIndex,
                  bool hiddenPlan, Rng& rng);

// The count of hidden plans after one more.
int NextPlanCount(int plansMade);

// The computer draws no more once its total is above the user's and below 22, or above 22.
bool ComputerStops(const GameState& state);

}  // namespace karvolint::cards::ochko
