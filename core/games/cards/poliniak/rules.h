#pragma once
// The rules of Poliniak: tricks of two cards with a trump suit and no duty to follow suit or to
// trump. The taker of a trick scores 2 points less a penalty for every jack in it (clubs 2, spades 1,
// diamonds 3, hearts 4), so that a trick may cost its taker points; the first to reach 21 points
// wins. After each trick both players draw from the talon, the taker first, and the taker leads.

#include "core/games/cards/pile_roles.h"
#include "core/table/state.h"

namespace karvolint::cards::poliniak {

inline constexpr int kComputer = 1;
// The trick: the lead in slot 0, the answer in slot 1.
inline constexpr int kTrick = kTrickPile;
inline constexpr int kLeadSlot = 0;
inline constexpr int kAnswerSlot = 1;
// The cards of the tricks taken, in the order they were played.
inline constexpr int kPlayed = 11;
// The talon's slot 0 is the trump card, drawn last.
inline constexpr int kTrumpCardSlot = 0;
inline constexpr int kRankJack = 9;
inline constexpr int kPointsPerTrick = 2;
inline constexpr int kWinningPoints = 21;

constexpr int HandOf(int player)
{
    return player == kUser ? kUserHand : kComputerHand;
}

// The trump suit, fixed by the deal from the talon's trump card and kept in PlayerTrump.
int TrumpOf(const GameState& state);
// The penalty of a jack of `suit`.
int JackPenalty(int suit);
// The points of a trick of `lead` and `answer` for its taker.
int TrickPoints(const CardSlot& lead, const CardSlot& answer);
// Whether the answer takes the trick from the lead.
bool AnswerTakes(const CardSlot& lead, const CardSlot& answer, int trump);

// The legality check of a card: `player` may lay his hand slot `slot` now (any card of his hand,
// when it is his turn to lead or to answer).
bool MayPlay(const GameState& state, int player, int slot);
// Whose card the trick waits for, kNoSlot while it is full or the deal is over.
int ToPlay(const GameState& state);

// The computer's lead: the last card of its hand.
int ComputerLead(const GameState& state, int player);
// The computer's answer to the card led.
int ComputerAnswer(const GameState& state, int player);

// The first player at 21 points or more wins, the user's points looked at first. A deal whose cards
// are all played without that (which the points of the pack rule out) goes to the higher score.
struct PoliniakJudgement {
    bool over = false;
    int result = 0;
};
PoliniakJudgement JudgePoliniak(const GameState& state);

}  // namespace karvolint::cards::poliniak
