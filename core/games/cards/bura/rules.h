#pragma once
// The rules of Bura and Burkozel: a player leads one card or several of one suit (or, by a setting,
// of one rank), the other answers with as many cards, and the answer takes the trick only when each
// of its cards beats the card it faces, by points and then by rank, or as a trump. The taker scores
// the points of every card of the trick; whole hands of trumps, of one suit or of aces are
// combinations that fix the leader and may decide the game at once.
//
// Where each piece of a deal lives, so that undo, saved games and the exit save keep it:
// - TurnPlayer: the side that leads the trick on the table (0 the user, 1 the computer). It stays a
//   seat when the game ends, so that the next game's leader is the last real leader.
// - BoutResult: the phase of the trick (Phase below); AuxState1: the user's result once decided.
// - PlayerScore 0 and 1: the points shown; 2 and 3: the points of the answering cards that the
//   closed game keeps hidden until the end; 4 and 5: the points of the answering cards each side
//   took.
// - AuxCounter 0 and 1: the combination of a row that a side has just played in full.
// - AuxState2: the points the game is played to, 0 when it goes to the end of the talon, for the
//   points panel.
// - FirstBoutDone: the user has moved in this deal.

#include <array>
#include <vector>

#include "core/games/cards/pile_roles.h"
#include "core/games/position_rules.h"
#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint::cards::bura {

inline constexpr int kComputer = 1;
inline constexpr int kSides = 2;
inline constexpr int kUserHand = cards::kUserHand;
inline constexpr int kComputerHand = cards::kComputerHand;
// The led cards, and the answers: answer slot i faces lead slot i.
inline constexpr int kLeadRow = cards::kTablePile;
inline constexpr int kAnswerRow = cards::kAnswerPile;
// The talon: its bottom card (slot 0) shows the trump, its top is the last slot.
inline constexpr int kTalon = cards::kTalon;
// The taken cards of both sides.
inline constexpr int kTaken = 11;
inline constexpr int kTakenMore = 12;

inline constexpr int kRankTen = 8;
inline constexpr int kRankAce = 12;
inline constexpr int kBuraHand = 3;
inline constexpr int kBurkozelHand = 4;
inline constexpr int kDealtCards = 36;

// Where the counters of a deal live (see the head of this file).
inline constexpr int kHiddenScore = 2;
inline constexpr int kAnswerScore = 4;

// The hands, the rows and the talon are filled from the front; the answer row never outgrows the
// lead.
extern const PositionRules kBuraPositionRules;

constexpr int HandOf(int player)
{
    return player == kUser ? kUserHand : kComputerHand;
}
constexpr int Opponent(int player)
{
    return 1 - player;
}

enum class Combination : int {
    None = 0,
    // Every card a trump.
    Bura = 1,
    // Every card of one suit.
    Molodka = 2,
    // Aces.
    Moscow = 3,
};

// Which combinations count.
enum class CombinationSet : int { BuraOnly = 0, BuraMolodka = 1, All = 2 };
// Which aces make "Moscow".
enum class MoscowCards : int { AnyThree = 0, TwoAndTrumpAce = 1, FourAces = 2 };

// Where the trick stands, kept in BoutResult.
enum class Phase : int {
    // The leader lays his cards.
    Lead = 0,
    // The lead is finished; the other side answers.
    Answer = 1,
    // The game is decided.
    Over = 2,
};

// The settings a game is played under.
struct BuraRules {
    int hand = kBuraHand;
    bool closed = false;
    // The game goes on to the end of the talon instead of to the target.
    bool toEndOfTalon = false;
    // Further led cards may be of the first card's rank instead of its suit.
    bool byRank = false;
    CombinationSet combinations = CombinationSet::BuraMolodka;
    bool withoutTrump = false;
    MoscowCards moscow = MoscowCards::AnyThree;
    // One of the six orders of seniority, 0..5.
    int seniority = 0;
    // The most senior combination wins the game at once.
    bool seniorWins = true;
    int level = 2;
    // Bura with overshoot plays to 50.
    bool overshoot = false;
    // Bura may be played over the network; Burkozel never is.
    bool network = true;

    int Target() const;
};

// The rules of `game` (Bura or Burkozel) under the settings.
BuraRules BuraRulesOf(int game, const Settings& settings);

// A card's points: six to nine 0, ten 10, jack 2, queen 3, king 4, ace 11.
int CardPoints(CardSlot card);
// Within a suit: more points, and between equal points the higher rank.
bool Outranks(CardSlot a, CardSlot b);
// The one check of the answer: `answer` beats `lead` when it is of the same suit and outranks it, or
// when it is a trump (trumps playing) and the lead is not.
bool Beats(const BuraRules& rules, int trump, CardSlot lead, CardSlot answer);

int TrumpOf(const GameState& state);
Phase PhaseOf(const GameState& state);
void SetPhase(GameState& state, Phase phase);
int Leader(const GameState& state);
int Count(const GameState& state, int pile);
std::vector<CardSlot> CardsOf(const GameState& state, int pile);

// The legality checks of a move of `player`, for the mouse, the computer and the partner.
// Leading: the first card is free, every further one of the suit of the row (or, leading by
// ranks, of its rank).
bool MayLead(const BuraRules& rules, const GameState& state, int player, int slot);
// Answering: any card, while the answer row is shorter than the lead.
bool MayAnswer(const GameState& state, int player, int slot);
// The leader may finish his lead: at least one card is led.
bool MayFinishLead(const GameState& state, int player);

// The combination of a row of cards (a full hand) under the rules; None for a row of another size.
Combination CombinationOf(const BuraRules& rules, int trump, const std::vector<CardSlot>& cards);
// The combination a side holds: its full hand's, else that of the row it has just played in full.
Combination HeldCombination(const BuraRules& rules, const GameState& state, int player);
// Position of a combination in the order of seniority, 0 the most senior.
int Seniority(int order, Combination combination);
// Which side's combination wins (kUser, kComputer), kNoSlot when neither does.
int CompareCombinations(const BuraRules& rules, const GameState& state);

// The taker of a complete trick: the answering side when every lead card is beaten.
int Taker(const BuraRules& rules, const GameState& state);

// How the game stands after a move.
struct BuraJudgement {
    bool over = false;
    int result = 0;
    // A combination decided the game; `bonus` of the winner gets the target added.
    bool byCombination = false;
    int bonus = kNoSlot;
};
BuraJudgement JudgeBura(const BuraRules& rules, const GameState& state);

// The target the points panel shows: the rules' target, 0 for a game to the end of the talon.
int TargetShown(const GameState& state);
void ShowTarget(const BuraRules& rules, GameState& state);

// A side's points with the hidden ones.
int TotalPoints(const GameState& state, int player);

}  // namespace karvolint::cards::bura
