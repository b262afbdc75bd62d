/*
 * Keeps Poker's money, stake sums, flags, deal result and joker slots in fixed fields of
 * GameState, so anything that copies the state copies the deal with it. The accessors name those
 * fields. StakeOptions turns the settings into the seven stakes, and MatchOver compares the
 * smallest of them with each side's money. ButtonsForState maps a numbered panel state, plus who
 * opened and what the user can pay, to enabled and visible buttons. ComputerBetDecision chooses
 * call, raise or fold from both hands' categories and the money left after the owed sum.
 */
#include "core/games/cards/poker/betting.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/games/cards/deals.h"

namespace karvolint::cards::poker {

namespace {

// Slots of AuxCounter; StartMatch clears all of AuxCounter, and with it these four.
constexpr std::size_t kPotCounter = 0;
constexpr std::size_t kStakeCounter = 1;
constexpr std::size_t kCallDueCounter = 2;
constexpr std::size_t kRaiseBaseCounter = 3;
// DealResults row 7, first group: the user's and the computer's joker slots.
constexpr std::size_t kJokerRow = 7;
// DealResults entries are int8, so KeepJokers clamps the slots before storing them here.
constexpr std::size_t kJokerGroup = 0;
// The width of a stake's amount in the drop-down.
constexpr std::size_t kStakeCaptionDigits = 6;

// Only turns entries on. Anything not named keeps whatever value the PokerButtons it receives
// already has.
void Show(PokerButtons& buttons, std::initializer_list<int> enabled, std::initializer_list<int> visible)
{
    for (int b : enabled)
        buttons.enabled[static_cast<std::size_t>(b)] = true;
    for (int b : visible)
        buttons.visible[static_cast<std::size_t>(b)] = true;
}

}  // namespace

// The reference forms let callers change a sum in place, as Pay does with Money and Pot; the Of
// forms read from a const state.
int& Pot(GameState& state)
{
    return state.AuxCounter[kPotCounter];
}
int& Stake(GameState& state)
{
    return state.AuxCounter[kStakeCounter];
}
int& CallDue(GameState& state)
{
    return state.AuxCounter[kCallDueCounter];
}
int& RaiseBase(GameState& state)
{
    return state.AuxCounter[kRaiseBaseCounter];
}
int PotOf(const GameState& state)
{
    return state.AuxCounter[kPotCounter];
}
int StakeOf(const GameState& state)
{
    return state.AuxCounter[kStakeCounter];
}
int CallDueOf(const GameState& state)
{
    return state.AuxCounter[kCallDueCounter];
}
int RaiseBaseOf(const GameState& state)
{
    return state.AuxCounter[kRaiseBaseCounter];
}
// The seat number indexes PlayerScore directly: 0 is the user and 1 the computer.
int& Money(GameState& state, int seat)
{
    return state.PlayerScore[static_cast<std::size_t>(seat)];
}
int MoneyOf(const GameState& state, int seat)
{
    return state.PlayerScore[static_cast<std::size_t>(seat)];
}

bool Flag(const GameState& state, DealFlag flag)
{
    // DealFlag values are single bits, so several flags share AuxState1 and each one is tested,
    // set or cleared on its own.
    return (state.AuxState1 & static_cast<int>(flag)) != 0;
}

void SetFlag(GameState& state, DealFlag flag, bool on)
{
    if (on)
        state.AuxState1 |= static_cast<int>(flag);
    else
        state.AuxState1 &= ~static_cast<int>(flag);
}

int& CardsExchanged(GameState& state)
{
    return state.AuxState2;
}

bool DealEnded(const GameState& state)
{
    // BoutResult values from kShowdownEnd up to, but not including, kFoldEnd plus kJokerHands
    // count as ended. kDealGoesOn, which is 0, does not.
    return state.BoutResult >= kShowdownEnd && state.BoutResult < kFoldEnd + kJokerHands;
}

bool EndedByFold(const GameState& state)
{
    return state.BoutResult >= kFoldEnd;
}

int PotWinner(const GameState& state)
{
    // The winner is the offset from the base of the range the result lies in. For example, 5 is a
    // fold won by seat 1, the computer, and 3 is a showdown tie, 2.
    return EndedByFold(state) ? state.BoutResult - kFoldEnd : state.BoutResult - kShowdownEnd;
}

void KeepJokers(GameState& state)
{
    auto& group = state.DealResults[kJokerRow][kJokerGroup];
    for (std::size_t h = 0; h < kJokerHands; ++h)
        group[h] = static_cast<std::int8_t>(std::clamp(state.JokerSlot[h], kNoSlot, kSlots - 1));
}

void TakeUpJokers(GameState& state)
{
    const auto& group = state.DealResults[kJokerRow][kJokerGroup];
    for (std::size_t h = 0; h < kJokerHands; ++h) {
        const int slot = group[h];
        const int pile = static_cast<int>(h);
        // Only a two of clubs in its hand can be the joker that a saved game names.
        const bool joker = slot >= 0 && slot < state.PileCount[h] && SlotPresent(state, pile, slot) &&
                           SlotSuit(state, pile, slot) == kSuitClubs &&
                           SlotRank(state, pile, slot) == kRankTwo;
        state.JokerSlot[h] = joker ? slot : kNoSlot;
    }
}

// Stake 0 is PokerNachVel, and stake k adds PokerShag times multiple k. For example, with a start
// of 10, a step of 5 and PokerKratnost2 = 3, stake 2 is 25.
std::array<int, kStakeOptions> StakeOptions(const Settings& settings)
{
    const std::array<int, kStakeOptions - 1> multiples = {settings.PokerKratnost1, settings.PokerKratnost2,
                                                          settings.PokerKratnost3, settings.PokerKratnost4,
                                                          settings.PokerKratnost5, settings.PokerKratnost6};
    std::array<int, kStakeOptions> options{};
    options[0] = settings.PokerNachVel;
    for (std::size_t k = 1; k < kStakeOptions; ++k)
        options[k] = settings.PokerNachVel + settings.PokerShag * multiples[k - 1];
    return options;
}

std::string StakeCaption(int amount)
{
    std::string digits = std::to_string(amount);
    // Pads on the left to six characters, so 250 becomes three spaces, then 250, then "$". A
    // longer amount is left unpadded.
    if (digits.size() < kStakeCaptionDigits)
        digits.insert(0, kStakeCaptionDigits - digits.size(), ' ');
    return digits + "$";
}

// Each state number stands for a point in the deal, and computerOpened picks which set of four
// buttons is shown. A number outside 0..5, such as kButtonsOff, enables nothing.
PokerButtons ButtonsForState(int number, bool computerOpened, int userMoney, int stake)
{
    PokerButtons b;
    switch (number) {
        case 0:
            if (computerOpened) {
                Show(b, {kFold, kCall}, {kFold, kShow, kRaise, kCall});
                // Raise is enabled only when the user's money covers the stake.
                b.enabled[kRaise] = userMoney >= stake;
            } else if (userMoney <= 0) {
                Show(b, {kShow}, {kBet, kExchange, kFold, kShow});
            } else {
                Show(b, {kBet, kFold}, {kBet, kExchange, kFold, kShow});
            }
            break;
        case 1:
            if (computerOpened)
                Show(b, {kExchange}, {kExchange, kFold, kShow, kRaise});
            else
                Show(b, {kExchange}, {kBet, kExchange, kFold, kShow});
            break;
        case 2:
            Show(b, {kFold}, {kFold, kShow, kRaise, kCall});
            break;
        case 3:
            if (computerOpened)
                Show(b, {kShow}, {kFold, kShow, kRaise, kCall});
            else
                Show(b, {kShow}, {kBet, kExchange, kFold, kShow});
            break;
        case 4:
            if (computerOpened)
                Show(b, {kFold, kRaise, kCall}, {kFold, kShow, kRaise, kCall});
            else
                Show(b, {kBet, kFold, kShow}, {kBet, kExchange, kFold, kShow});
            break;
        case 5:
            Show(b, {kFold, kRaise, kCall}, {kFold, kShow, kRaise, kCall});
            break;
        default:
            // Nothing to press, but the panel keeps its height: the four buttons of the opening stay.
            Show(b, {}, {kBet, kExchange, kFold, kShow});
            break;
    }
    return b;
}

bool MatchOver(const GameState& state, const Settings& settings)
{
    const int smallest = StakeOptions(settings)[0];
    const int user = MoneyOf(state, kUser);
    const int computer = MoneyOf(state, kComputer);
    // The match also ends when the smallest stake is not below a side's money. For example, with a
    // smallest stake of 10, a side holding exactly 10 ends it.
    return user < 1 || computer < 1 || smallest >= user || smallest >= computer;
}

void StartMatch(GameState& state, const Settings& settings)
{
    Money(state, kUser) = PokerStartingMoney(settings);
    Money(state, kComputer) = PokerStartingMoney(settings);
    // Clears the pot and the stake sums but leaves the flags and BoutResult to StartDeal.
    state.AuxCounter.fill(0);
}

BetAnswer ComputerBetDecision(const BetPosition& p, Rng& rng)
{
    // r is the computer's money left after paying what it owes. For example, money 100 and
    // raiseBase 20 give r = 80, against which a stake of 30 can be met.
    const int r = p.computerMoney - p.raiseBase;
    if (r < p.stake)
        return p.computerMoney == p.stake ? BetAnswer::Call : BetAnswer::Fold;
    if (p.userCategory < p.computerCategory) {
        // With the better hand, once it has already raised it calls one time in three; otherwise
        // it raises unless r is exactly the stake.
        if (p.computerHasRaised && rng.Below(3) == 0)
            return BetAnswer::Call;
        return r == p.stake ? BetAnswer::Call : BetAnswer::Raise;
    }
    if (p.computerCategory < p.userCategory) {
        // With the weaker hand it raises only one time in four, only when the stake is below r,
        // and never on the turns it holds back after a raise of its own; otherwise it calls.
        const bool holdsBack = p.computerHasRaised && rng.Below(2) == 0;
        if (!holdsBack && r != p.stake && rng.Below(4) == 0 && p.stake < r)
            return BetAnswer::Raise;
        return BetAnswer::Call;
    }
    // With equal categories it calls when it has raised and a coin falls that way, or when the
    // stake reaches r; otherwise it raises.
    if ((p.computerHasRaised && rng.Below(2) == 0) || p.stake >= r)
        return BetAnswer::Call;
    return BetAnswer::Raise;
}

}  // namespace karvolint::cards::poker
