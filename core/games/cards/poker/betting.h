#pragma once
// Poker's money and betting: where the deal's sums and flags are kept in the game state (so that
// undo, restart, a saved game and the exit save keep them), the stakes the settings offer, the six
// buttons' states, the end of a match and the computer's answer to a bet.
//
// Money is counted in 32-bit integers while the game is played; the snapshot keeps 16 bits and
// clamps what does not fit. The starting sum is capped so that all the money of a match fits.

#include <array>
#include <cstdint>
#include <string>

#include "core/persist/after_restore.h"
#include "core/persist/settings.h"
#include "core/table/rng.h"
#include "core/table/state.h"

namespace karvolint::cards::poker {

inline constexpr int kComputer = 1;
inline constexpr int kStakeOptions = 7;

// The piles of the game.
inline constexpr int kUserHandPile = 0;
inline constexpr int kComputerHandPile = 1;
inline constexpr int kUserShownMarks = 6;
inline constexpr int kComputerShownMarks = 7;
inline constexpr int kTalonPile = 8;
inline constexpr int kUserChosenMarks = 9;
inline constexpr int kUserEstimateMarks = 10;
inline constexpr int kComputerEstimateMarks = 11;
// The cards given up at the exchange, out of play until the next deal.
inline constexpr int kDiscardPile = 12;

// The six buttons of the panel, in their order.
inline constexpr int kBet = 0;
inline constexpr int kExchange = 1;
inline constexpr int kFold = 2;
inline constexpr int kShow = 3;
inline constexpr int kRaise = 4;
inline constexpr int kCall = 5;
// The state of the buttons while the user waits or the deal is over: all disabled, the opening's
// four still shown so that the panel keeps its size.
inline constexpr int kButtonsOff = 6;

// ---- The deal's sums and flags in the game state ----

// AuxCounter: the pot, the last bet or raise, what the user must pay to call, and what a raiser
// pays before his own raise.
int& Pot(GameState& state);
int& Stake(GameState& state);
int& CallDue(GameState& state);
int& RaiseBase(GameState& state);
int PotOf(const GameState& state);
int StakeOf(const GameState& state);
int CallDueOf(const GameState& state);
int RaiseBaseOf(const GameState& state);
// PlayerScore: each side's money.
int& Money(GameState& state, int seat);
int MoneyOf(const GameState& state, int seat);

enum class DealFlag : std::uint8_t {
    FirstRoundOver = 1,
    ComputerHasCalled = 2,
    ComputerHasRaised = 4,
    // The exchange has been made.
    Exchanged = 8,
    // The user has acted in this deal.
    UserActed = 16,
};
bool Flag(const GameState& state, DealFlag flag);
void SetFlag(GameState& state, DealFlag flag, bool on = true);
// How many cards the user exchanged in this deal.
int& CardsExchanged(GameState& state);

// How a deal ended, kept in BoutResult: nothing yet, a showdown won by the user, by the computer or
// tied, or a fold that gave the pot to the user or to the computer.
inline constexpr int kDealGoesOn = 0;
inline constexpr int kShowdownEnd = 1;
inline constexpr int kFoldEnd = 4;
bool DealEnded(const GameState& state);
bool EndedByFold(const GameState& state);
// 0 the user, 1 the computer, 2 a tie: who took the pot.
int PotWinner(const GameState& state);

// The joker slots of the two hands ride in a row of DealResults that Poker does not use otherwise,
// so that a saved game knows which two of clubs was dealt as a joker.
void KeepJokers(GameState& state);
void TakeUpJokers(GameState& state);

// ---- Stakes, buttons, the match ----

// StakeOption 0..6: the starting stake, then the starting stake plus the step times each multiple.
std::array<int, kStakeOptions> StakeOptions(const Settings& settings);
// The caption of a stake in the drop-down: the amount right-aligned, then "$".
std::string StakeCaption(int amount);

// PokerButtonState: which of the six buttons state `number` enables and shows.
PokerButtons ButtonsForState(int number, bool computerOpened, int userMoney, int stake);

// The match is over when a side has no money left or cannot pay the smallest stake.
bool MatchOver(const GameState& state, const Settings& settings);
// A new match: both sides start with the starting sum and the deal's sums are cleared.
void StartMatch(GameState& state, const Settings& settings);

// ---- The computer's answer to a bet ----

enum class BetAnswer : std::uint8_t { Call, Raise, Fold };

struct BetPosition {
    // The categories of the user's and the computer's hands, their jokers left out.
    int userCategory = 0;
    int computerCategory = 0;
    int computerMoney = 0;
    int stake = 0;
    int raiseBase = 0;
    bool computerHasRaised = false;
};

// The computer sees both hands: it raises on a better hand, calls a worse one now and then, and
// folds when it cannot pay the bet and a raise of the same.
BetAnswer ComputerBetDecision(const BetPosition& position, Rng& rng);

}  // namespace karvolint::cards::poker
