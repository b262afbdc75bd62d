#include "core/games/cards/ochko/computer.h"

#include <algorithm>
#include <optional>

namespace karvolint::cards::ochko {

namespace {

// The targets of the hidden plan for the target indexes 0 to 4; index 5 asks for the two aces.
constexpr int kFirstTarget = 17;
constexpr int kAcesIndex = 5;
constexpr int kTargetIndexes = 6;
constexpr int kSuperLevel = 3;
// The hidden plan looks for runs of up to this many cards.
constexpr int kLongestRun = 5;
constexpr int kPlanRound = 11;
// The program must have run this many minutes before the computer plans in secret.
constexpr int kPlanMinutes = 2;
constexpr int kMinutesPerHour = 60;
constexpr int kLowTotal = 10;
constexpr int kTargetAbove = 16;
constexpr int kLongestPastSixteen = 22;
constexpr int kLowLevels = 2;
constexpr int kMostFromBottom = 3;

int TalonCount(const GameState& state)
{
    return std::clamp(state.PileCount[kTalon], 0, kSlots);
}

int PointsAt(const OchkoRules& rules, const GameState& state, int slot)
{
    return CardPoints(rules, PileSlot(state, kTalon, slot));
}

// The lowest talon slot from which `cards` cards in a row bring `total` to `target`, searched up to
// the slot that leaves two cards above the run.
std::optional<int> RunTo(const OchkoRules& rules, const GameState& state, int total, int target, int cards)
{
    const int last = TalonCount(state) - cards - 2;
    for (int from = 0; from <= last; ++from) {
        int sum = total;
        for (int k = 0; k < cards; ++k)
            sum += PointsAt(rules, state, from + k);
        if (sum == target)
            return from;
    }
    return std::nullopt;
}

// The talon holds two aces or more.
bool TalonHoldsTwoAces(const GameState& state)
{
    int aces = 0;
    for (int slot = 0; slot < TalonCount(state); ++slot)
        aces += SlotRank(state, kTalon, slot) == kRankAce ? 1 : 0;
    return aces >= 2;
}

std::optional<DrawPlan> HiddenPlan(const OchkoRules& rules, const GameState& state, const DrawInputs& inputs,
                                   int total, int index)
{
    if (index == kAcesIndex) {
        if (!rules.twoAcesWin || inputs.plansMade != 0 || !TalonHoldsTwoAces(state))
            return std::nullopt;
        DrawPlan plan;
        plan.rule = DrawRule::Plan;
        plan.swapAces = true;
        return plan;
    }
    std::optional<DrawPlan> found;
    for (int cards = std::max(1, rules.draws - 1); cards <= kLongestRun; ++cards) {
        if (const std::optional<int> from = RunTo(rules, state, total, kFirstTarget + index, cards))
            found = DrawPlan{DrawRule::Plan, *from, cards, false};
    }
    return found;
}

std::optional<DrawPlan> NineOrTen(const GameState& state, int total)
{
    if (total >= kLowTotal)
        return std::nullopt;
    for (int slot = 0; slot < TalonCount(state); ++slot) {
        const int rank = SlotRank(state, kTalon, slot);
        if (rank == kRankTen || rank == kRankNine)
            return DrawPlan{DrawRule::NineOrTen, slot, 1, false};
    }
    return std::nullopt;
}

std::optional<DrawPlan> PastSixteen(const OchkoRules& rules, const GameState& state, int total)
{
    if (rules.level < kLowLevels || total >= kTargetAbove)
        return std::nullopt;
    for (int slot = 0; slot < TalonCount(state); ++slot) {
        const int after = total + PointsAt(rules, state, slot);
        if (after > kTargetAbove && after <= kLongestPastSixteen)
            return DrawPlan{DrawRule::PastSixteen, slot, 1, false};
    }
    return std::nullopt;
}

}  // namespace

DrawPlan PlanComputerDraw(const OchkoRules& rules, const GameState& state, const DrawInputs& inputs, Rng& rng)
{
    const int index =
        rules.level == kSuperLevel ? 1 + rng.Below(kTargetIndexes - 1) : rng.Below(kTargetIndexes);
    // Only the minutes of the running time count, as the hours of a clock would not.
    const bool hiddenPlan = UserHasDrawn(state) && inputs.minutesRunning % kMinutesPerHour >= kPlanMinutes &&
                            RandomChance(rng, rules.level);
    return PlanWith(rules, state, inputs, index, hiddenPlan, rng);
}

DrawPlan PlanWith(const OchkoRules& rules, const GameState& state, const DrawInputs& inputs, int targetIndex,
                  bool hiddenPlan, Rng& rng)
{
    const int total = state.PlayerScore[kComputer];
    std::optional<DrawPlan> plan;
    if (hiddenPlan)
        plan = HiddenPlan(rules, state, inputs, total, targetIndex);
    if (!plan)
        plan = NineOrTen(state, total);
    if (!plan)
        plan = PastSixteen(rules, state, total);
    if (!plan && rules.level < kLowLevels)
        plan = DrawPlan{DrawRule::FromBottom, 0, rng.Below(kMostFromBottom), false};
    if (!plan)
        return {};
    plan->cards = std::min(plan->cards, rules.draws);
    return *plan;
}

int NextPlanCount(int plansMade)
{
    return (plansMade + 1) % kPlanRound;
}

bool ComputerStops(const GameState& state)
{
    const int computer = state.PlayerScore[kComputer];
    const int user = state.PlayerScore[kUser];
    return (computer > user && computer <= kTwentyOne) || computer > kLongestPastSixteen;
}

}  // namespace karvolint::cards::ochko
