#pragma once
// The computer opponents of the Durak games: what they lead, cover with, throw in and transfer,
// in six styles and four levels, with the card sharper's and the professional's cheats.
//
// The choosers look at the position and answer with a hand slot; they never move a card. A cheat
// does move cards, so a chooser that cheats returns the exchange as part of its answer and the
// engine carries it out with ApplyCheat before it lays the card. Every card a computer lays has
// passed the same legality check as the user's.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/games/durak/rules.h"
#include "core/table/rng.h"
#include "core/table/sort.h"

namespace karvolint::durak {

// A chooser's answer when it lays nothing: the defender takes, or nothing is thrown in.
inline constexpr int kNoCard = -1;

// What the computers learn from outside the position.
struct ComputerContext {
    // Whole minutes the program has been running.
    int minutesRunning = 0;
    // The calendar time in whole seconds; the sucker re-seeds the generator from it before a
    // random lead.
    std::int64_t clockSeconds = 0;
    // The user has made a move in this deal.
    bool userMoved = false;
};

// A cheat: hand slot `handSlot` of `player` changes place with slot `slot` of pile `pile` (a
// beaten pile or the talon). The card sharper's new card is also copied into CheatLog.
struct CheatSwap {
    int player = 0;
    int handSlot = 0;
    int pile = 0;
    int slot = 0;
    bool logged = false;
};

void ApplyCheat(GameState& state, const CheatSwap& swap);

// ---- Leading ----

// The slot player p leads, or kTalonTopSlot for the talon's top card (Armenian).
int LeadCard(const GameState& state, const DurakRules& rules, int player, Rng& rng,
             const ComputerContext& context);

// Player 1's lead in a two-player game once the talon is empty: a decision table over both hands,
// falling back on LeadCard.
int EndgameLead(const GameState& state, const DurakRules& rules, Rng& rng, const ComputerContext& context);

// ---- Covering ----

struct CoverDecision {
    // The hand slot that covers, kNoCard to take.
    int slot = kNoCard;
    // Believe: the cover is laid face down, marked in BluffMark.
    bool bluff = false;
    // Laid unchecked: Reverse's random card and Believe's bluff, which the rules test afterwards.
    bool unchecked = false;
    // A cheat to carry out before the cover is laid; the cover is then the swapped-in card.
    std::optional<CheatSwap> cheat;
};

// Slots a dry pass has already promised to another attacking card.
using Reserved = std::array<bool, kSlots>;

// Player p's cover for AttackRow slot `attackSlot`: the end-game cover, Believe's bluff, Reverse's
// random card, the sharper's cheat, the suit cover, the professional's cheat, then the trump cover,
// in that order; or a take.
CoverDecision CoverCard(const GameState& state, const DurakRules& rules, int player, int attackSlot, Rng& rng,
                        const ComputerContext& context, const Reserved* reserved = nullptr);

// The answer to every uncovered attacking card at once.
inline constexpr int kAllCovered = 2;
inline constexpr int kTakes = 4;

struct DefendStep {
    // A cheat to carry out first, if any.
    std::optional<CheatSwap> cheat;
    // The card laid on CoverRow slot `coverSlot`, found in the hand at `handSlot` when the steps
    // before it have been carried out and the hand sorted again; none for a step that only cheats.
    bool lays = false;
    int handSlot = kNoCard;
    CardSlot card{};
    int coverSlot = 0;
    bool bluff = false;
};

struct DefendPlan {
    int result = kTakes;
    std::vector<DefendStep> steps;
};

// DefendAll: a dry pass looks for a cover for each uncovered card, each card promised at most
// once, and stops at the first card without one; unless every card found one, the defender takes
// and lays nothing. Otherwise a second pass asks for each cover again and lays it at once. A cheat
// of the dry pass is real and stays. The plan is worked out on a copy of the position, sorted after
// each card as the engine sorts it; ApplyDefendPlan carries it out.
DefendPlan DefendAll(const GameState& state, const DurakRules& rules, int player, Rng& rng,
                     const ComputerContext& context, const SortOptions& sort = {});
void ApplyDefendPlan(GameState& state, const DefendPlan& plan, int player, const SortOptions& sort = {});

// ---- Throwing in and transferring ----

// What computer p throws in after the user covered everything, kNoCard for nothing.
int ThrowInCard(const GameState& state, const DurakRules& rules, int player, Rng& rng);
// The end-game choice that replaces a proposal while the talon holds fewer than four cards.
int EndgameThrowIn(const GameState& state, const DurakRules& rules, int player);
// What computer p adds while the user takes.
int ThrowInMore(const GameState& state, const DurakRules& rules, int player);
// The computers' throw-in: ThrowInCard's proposal, with the end-game choice in its place once the
// talon runs low.
int ThrowInChoice(const GameState& state, const DurakRules& rules, int player, Rng& rng);
// The card computer p transfers the bout with, kNoCard for none.
int TransferCard(const GameState& state, const DurakRules& rules, int player);

// ---- Helpers the choosers share ----

// The slot of p's trump of lowest rank (closed cards skipped), kNoCard if none.
int LowestTrump(const DurakRules& rules, const GameState& state, int player);
// p's last open card: the weakest non-trump when the hand holds one.
int LastOpenCard(const DurakRules& rules, const GameState& state, int player);

// ---- The cheat check ----

// Whether a lost local deal waits for the cheat check: some opponent in play is a card sharper
// with a cheating level.
bool CheatCheckDue(const DurakRules& rules, bool networkGame);
// How many cards the user may name: 5 when opponent 1's cheating level is low, else 3.
int CheatCheckGuesses(const DurakRules& rules);
// The status comment at the start of the check: 9, or 10 when opponent 1 cheats a lot.
int CheatCheckStartComment(const DurakRules& rules);

enum class CheatCheckAnswer : std::uint8_t {
    // The named card is one the sharper swapped in: the deal is won.
    Hit,
    // A miss; the user may name another card.
    Miss,
    // The last guess missed: the deal is lost.
    Lost,
};

struct CheatCheckResult {
    CheatCheckAnswer answer = CheatCheckAnswer::Miss;
    // The status comment to show after a miss that waits, 0 otherwise.
    int comment = 0;
    // The attacker of the next deal.
    int nextTurnPlayer = 1;
};

// The user names `card`, his `pick`-th guess (counting from 1).
CheatCheckResult CheatCheckPick(const GameState& state, const DurakRules& rules, CardSlot card, int pick);

// The cards shown in player 1's hand when the check finds nothing: the first guesses' worth of
// CheatLog, or, with an empty log, a copy of the card in slot 11 of the user's hand.
std::vector<CardSlot> CheatCheckEvidence(const GameState& state, const DurakRules& rules);

}  // namespace karvolint::durak
