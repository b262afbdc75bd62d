#pragma once
// The rules of Ochko: what each card counts, the totals of the two hands, how many cards a hand may
// hold, when a deal ends at once, and who wins when the cards are shown. The engine and the
// computer player read them; so does the end of a deal.

#include <array>

#include "core/games/cards/pile_roles.h"
#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint::cards::ochko {

inline constexpr int kComputer = 1;
inline constexpr int kUserHand = cards::kUserHand;
inline constexpr int kComputerHand = cards::kComputerHand;
// The talon: its bottom card in slot 0, its top (drawn by the user) in the last slot.
inline constexpr int kTalon = cards::kTalon;

inline constexpr int kTwentyOne = 21;
// Each hand is dealt two cards.
inline constexpr int kDealtCards = 2;

// Where the deal stands, kept in BoutResult so that a restored deal goes on where it stood.
enum class Phase : int {
    // The user draws or stands.
    UserDraws = 0,
    // The computer has drawn; the user shows the cards.
    ComputerDrew = 1,
    // The cards are shown and the deal is decided.
    Decided = 2,
};

// The settings a deal is played under.
struct OchkoRules {
    // Cards the computer may draw, and the user: OchkoDobirat + 1.
    int draws = 3;
    int level = 2;
    bool aceEleven = true;
    bool twoAcesWin = false;
    // Play with overshoot: two dealt cards over 21 do not end the deal at once.
    bool overshoot = false;

    // The most cards the user's hand may hold.
    int MostUserCards() const { return kDealtCards + draws; }
};

OchkoRules OchkoRulesOf(const Settings& settings);

// A card's points: two to five 0, six to ten their pips, jack 2, queen 3, king 4, ace 11 or 1.
int CardPoints(const OchkoRules& rules, CardSlot card);

// Exactly two cards, both aces: with the two-aces rule such a hand counts 21 and beats any other.
bool HoldsTwoAces(const GameState& state, int player);

// The total of a player's hand as the points panel shows it.
int HandTotal(const OchkoRules& rules, const GameState& state, int player);
// Both totals into PlayerScore 0 (the user) and 1 (the computer).
void RecountTotals(const OchkoRules& rules, GameState& state);

// The deal ends as soon as it is dealt: with the two-aces rule when a hand holds two aces, and
// without overshoot when either player's two cards pass 21.
bool EndsAtOnce(const OchkoRules& rules, const GameState& state);

// The user's result (kResultWon, kResultLost, kResultDrawn) when the cards are shown: 21 beats any
// other total, a total not over 21 beats one over it, the higher of two totals under 21 wins,
// equal totals and two totals over 21 draw; with the two-aces rule the computer's two aces win.
int ShowdownResult(const OchkoRules& rules, const GameState& state);

Phase PhaseOf(const GameState& state);
void SetPhase(GameState& state, Phase phase);

// The user has drawn a card this deal (FirstBoutDone); the computer's hidden plan waits for it.
bool UserHasDrawn(const GameState& state);

// The user may draw no more: his hand is full or the talon empty (AuxState1, kept by the engine so
// that the draw button is closed in a restored deal as well).
bool DrawClosed(const GameState& state);
void CloseDraw(GameState& state, bool closed);

}  // namespace karvolint::cards::ochko
