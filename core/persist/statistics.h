#pragma once
// Counting the results of the player in use: the win, loss and draw counters of each game, the IQ
// that every counted result moves, the exact counting of abandoned deals, the resets, and the texts
// of the status bar that show them.

#include <array>
#include <string>

#include "core/games/game_ids.h"
#include "core/persist/language_texts.h"
#include "core/persist/store.h"
#include "core/table/rng.h"

namespace karvolint {

// GameResult: the user's result of a deal.
inline constexpr int kResultWon = 0;
inline constexpr int kResultLost = 1;
inline constexpr int kResultDrawn = 2;
// A deal that ended without a result (Eights); nothing is counted.
inline constexpr int kResultEnded = 3;
// UpdateIQ with this leaves the IQ alone.
inline constexpr int kResultNotCounted = -1;

// Won, lost and drawn against the network partner while a connection exists.
using NetScore = std::array<int, 3>;

// The weight by which a result of game `gameId` moves the IQ, before the bonuses.
double IqWeight(GameId gameId);

// What the IQ step depends on besides the game: the first computer opponent and the variant.
struct IqGame {
    GameId gameId = 0;
    GameVariant gameVariant = 0;
    int firstStyle = 5;
    int firstLevel = 2;
};
IqGame IqGameOf(GameId gameId, GameVariant gameVariant, const Settings& settings);

// The weight with its bonuses: a Durak game against a professional on "super", Spider's harder
// variants.
double IqStep(const IqGame& game);

// The IQ after `result` (kResultWon, kResultLost, kResultDrawn, or kResultNotCounted), kept within
// 0..999.
double MovedIq(double iq, double step, int result);

// The IQ as the status bar and the players table show it: truncated towards zero after the binary
// error of summed tenths is removed, so that 100.0 plus ten steps of 0.1 is 101.
int ShownIq(double iq);

// UpdateIQ: moves the IQ of the player in use and writes the players header. Nothing happens for
// kResultNotCounted.
StoreResult UpdateIQ(const SettingsStore& store, StoreMemory& memory, const IqGame& game, int result);

// Where a counted result goes besides the statistics of the player in use.
struct CountTarget {
    // The partner's score while a network connection exists; nullptr without one.
    NetScore* netScore = nullptr;
    // 1 when the deal began with the card-tracking window closed and was not restored.
    int cleanGame = 1;
    // The IQ stays where it is even for a clean deal (the result of a cheat check).
    bool keepIq = false;
};

// Counts result `result` of the game: the counter grows by CleanGame (and the network score by
// one), the statistics are saved and the IQ moves when the deal was clean. Result 3 and results
// outside 0..2 count nothing.
StoreResult CountResult(const SettingsStore& store, StoreMemory& memory, const IqGame& game, int result,
                        const CountTarget& target);

// Spider and Memory keep the best score of each variant in the game's three counters, lower being
// better. `score` becomes the record when it is lower than the stored one, or when none is stored
// yet (0 or less, as after the statistics were reset); the statistics are then saved. `improved`
// says whether it did.
StoreResult KeepRecord(const SettingsStore& store, StoreMemory& memory, GameId gameId, GameVariant variant,
                       int score, bool& improved);

// Exact counting: with StatisticaExact on, abandoning a deal (a new deal of the same game, or the
// same game chosen again) counts a loss whatever CleanGame is. Spider and Memory keep scores in
// their counters and are never counted this way. Returns false when nothing was counted.
bool AbandonCounts(const Settings& settings, GameId gameId);
StoreResult CountAbandonedDeal(const SettingsStore& store, StoreMemory& memory, const IqGame& game);

enum class StatisticsReset { CurrentGame, AllGames };

// The settings dialog's reset: the counters of the current game, or of every game together with
// the IQ, which goes back to exactly 100.0.
StoreResult ResetPlayerStatistics(const SettingsStore& store, StoreMemory& memory, StatisticsReset scope,
                                  GameId gameId);

// The three values the status bar and the result box count from: the network score, the current
// game's counters, or the sums over the games 0..88.
std::array<int, 3> ShownCounters(const StatisticsBlock& statistics, const Settings& settings, GameId gameId,
                                 const NetScore* netScore);

// A number of tenths in its shortest decimal form: 7 is "0.7", 330 is "33", 333 is "33.3".
std::string FormatTenths(long long tenths);

// Each value's share of their sum in tenths of a percent, rounded the way the status bar rounds it.
std::array<long long, 3> PercentTenths(const std::array<int, 3>& values);

// Everything RefreshStatusLine reads.
struct StatusInput {
    const Settings* settings = nullptr;
    const StatisticsBlock* statistics = nullptr;
    const LanguageTexts* texts = nullptr;
    double iq = 100.0;
    bool gameOnTable = false;
    GameId gameId = 0;
    GameVariant gameVariant = 0;
    int extraPlayers = 0;
    // PlayerScore of the user and of player 1.
    int userScore = 0;
    int computerScore = 0;
    // The network score while a connection exists, else nullptr.
    const NetScore* netScore = nullptr;
    int windowWidth = 0;
};

inline constexpr int kStatusPanels = 4;
inline constexpr int kStatusBarHeight = 19;

// Picture numbers of the face image list.
inline constexpr int kFaceHappy = 0;
inline constexpr int kFaceSad = 6;
inline constexpr int kFaceEven = 11;

struct StatusLine {
    // Panel 0: the opponent; 1: the IQ; 2: the counts; 3: empty.
    std::array<std::string, kStatusPanels> texts;
    std::array<int, kStatusPanels> widths{};
    // The two faces drawn on panel 2, and where.
    bool facesShown = false;
    std::array<int, 2> faces{};
    std::array<int, 2> faceX{};
    // The wins and losses the faces compare, kept for the animated smiley.
    int wins = 0;
    int losses = 0;
    // A counter passed 9999: the caller runs ResetStatistics for the player in use.
    bool resetStatistics = false;
};

// RefreshStatusLine: the four panels of the status bar.
StatusLine RefreshStatusLine(const StatusInput& input);

// The two faces at one tick of the status-bar clock: the line's own, or, with the animated smiley,
// a happy face drawn from 0..5 and a sad one from 6..10 in their places. Even counts stay neutral.
std::array<int, 2> FacesAtTick(const StatusLine& line, bool animated, Rng& rng);

// The two numbers of the result box and the texts that label them.
struct ResultScore {
    int firstLabel = 801;
    int first = 0;
    int secondLabel = 802;
    int second = 0;
};
ResultScore ResultBoxScore(const StatusInput& input);

}  // namespace karvolint
