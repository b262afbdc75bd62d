#pragma once
// The end of a deal: after every move the engines ask whether the deal (or the whole game) is
// over. When it is, the result is counted for the player in use, his IQ moves, a voice speaks and
// the result box is put on the stage. The next deal waits for the box's answer: the window passes
// it back, and only then is the next deal's first attacker fixed and the deal started.
//
// Each game family answers "is it over, and how did the user do" in a branch of its own, looked up
// by GameId; the counting, the sounds, the box and the follow-up are common to all of them.

#include <functional>

#include "core/games/end_ask.h"
#include "core/games/game_ops.h"
#include "core/persist/statistics.h"
#include "core/persist/store.h"
#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint {

// The third value of a Message cue: the message mode, or the result mode with or without the
// picture that says the result was not counted.
inline constexpr int kMessagePlain = 0;
inline constexpr int kMessageResult = 1;
inline constexpr int kMessageResultNotCounted = 2;
// No box at all: the next deal follows at once, as if the box had been answered with "New".
inline constexpr int kMessageNextDealAtOnce = 3;
// The second value of a Message cue when no name goes before the text.
inline constexpr int kNoMessagePrefix = -1;

// The end messages: 4 + result, and the two answers of the cheat check.
inline constexpr int kFirstResultMessage = 4;
inline constexpr int kCheatCaughtMessage = 0;
inline constexpr int kCheatMissedMessage = 1;

// EndChoice, the answer of the result box.
inline constexpr int kEndNewGame = 0;
inline constexpr int kEndPlayAgain = 1;
inline constexpr int kEndOpenGame = 2;
inline constexpr int kEndQuit = 4;

// What a game's branch found after a move.
struct DealFinding {
    bool over = false;
    int result = kResultWon;
    // The end message; -1 for 4 + result.
    int message = -1;
    // False for a result that is not counted now: result 3, or a loss that waits for the cheat check.
    bool count = true;
    // The loss waits for the cheat check (a local Durak deal against a cheating card sharper).
    bool cheatCheck = false;
    // The voice phrase, kNoSound for none.
    int phrase = -1;
    // A deal inside a match that goes on: the running scores stay for the next deal.
    bool keepScores = false;
    // The next deal follows without the result box.
    bool nextDealAtOnce = false;
    // The sound effect of the result, kNoSound for none.
    int effect = -1;
    // A solved patience: the celebration plays before the result box.
    bool victory = false;
    // A score to keep as the variant's record when it beats it (lower is better), -1 for none. A
    // new record plays the celebration.
    int record = -1;
};

// What a branch learns from outside the game state.
struct DealEndInput {
    const Settings* settings = nullptr;
    int netRole = -1;
    // Poker: the player who won the hand without a showdown; "1000": a forced ending. 0 otherwise.
    int arg = 0;
    // The engine found the deal going round in circles: it ends as a draw.
    bool circling = false;
};

// What a game is told when the result box asks for the next deal.
struct NextDealInput {
    const Settings* settings = nullptr;
    // -1 without a network game, 1 the serving side, 0 the connecting side.
    int netRole = -1;
    // Opens the opponents' hands for the picture, when the window gives a way to.
    std::function<void()> openHands;
};

// The branch of game `gameId` (its catalogue row's end test), or nullptr while the game has none.
DealEndBranch DealEndBranchOf(GameId gameId);

// The voice phrase of a result.
int ResultPhrase(int result);
// Empties a pile: no card, no mark, count 0.
void ClearPile(GameState& state, int pile);

enum class EndFollowUp {
    // Nothing more: the box's own command (play again, open, quit) has been carried out.
    None,
    // Refresh the status line and the card-tracking window, then start the next deal (or ask the
    // partner for it in a network game).
    NewDeal,
    // The cheat check starts instead of a new deal.
    CheatCheck,
};

// The end of a deal for the window: it holds what the result box's answer needs and the state of
// a running cheat check. It lives as long as the window.
class DealEnd {
public:
    DealEnd(const SettingsStore& store, StoreMemory& memory);

    // -1 without a network game, 1 the serving side, 0 the connecting side.
    int netRole = -1;
    // The score against the partner while a connection exists.
    NetScore* netScore = nullptr;
    // Called before the closing frame so that the picture shows the opponents' cards.
    std::function<void()> openHands;

    // DealEndCheck: true when the deal is over; the result has then been counted and the stage
    // ends with the result box.
    bool Check(GameState& state, Stage& stage, int arg = 0, EndAsk ask = EndAsk::AfterMove);
    // The deal-end test in the shape the engines take it.
    DealEndHook Hook();

    // The result box was answered with EndChoice `choice`.
    EndFollowUp Answer(GameState& state, Stage& stage, int choice);

    // The cheat check: every card of the deck face up in the user's hand; each pick names one.
    void StartCheatCheck(GameState& state, Stage& stage);
    bool CheatCheckRunning() const { return cheatCheckRunning_; }
    // The user picked hand slot `slot`. True when the check has ended with the result box.
    bool CheatCheckPick(GameState& state, Stage& stage, int slot);

    // The result waiting for the box's answer, if any.
    bool AnswerPending() const { return pending_.over; }
    // The outcome of the last write of the statistics, for the caller to report a failure.
    const StoreResult& LastStoreResult() const { return lastStore_; }

private:
    void ShowEnd(GameState& state, Stage& stage, int message, int mode, int phrase, int effect,
                 bool celebrate = false);

    const SettingsStore& store_;
    StoreMemory& memory_;
    DealFinding pending_;
    GameId pendingGame_ = 0;
    StoreResult lastStore_;
    bool cheatCheckRunning_ = false;
    int picks_ = 0;
};

}  // namespace karvolint
