#pragma once
// Czech Durak: a game of shedding cards for two that shares the Durak menu, piles and end test.
// The players take turns laying one card of their hand on the line of played cards: the very first
// card may be anything, every later one must follow the suit, match the top card's rank or be the
// wild card. Some cards make the opponent draw or let the player move again, and the wild card
// orders the suit to follow. Whoever sheds his last card wins the deal; the cards left in the
// loser's hand count against him in a match that ends at 100 points.
//
// The eight sub-variants are rows of data read by the few functions below. There is one legality
// check, MayPlay, for the user's click, the computer and the network partner alike.

#include <array>
#include <cstdint>
#include <string>

#include "core/games/durak/pile_kinds.h"
#include "core/games/durak/pile_roles.h"
#include "core/games/durak/variants.h"
#include "core/table/state.h"

namespace karvolint {
struct Settings;
}

namespace karvolint::durak::czech {

// ---- The piles and fields the game keeps its position in ----

// The line of played cards; its last card is the top.
inline constexpr int Line = AttackRow;
// Copies of the cards on the line, in the order played, for the card-tracking window.
inline constexpr int PlayLog = BeatenAttack;
// The card sharper's swaps are logged in CheatLog, as in the other Durak games.

// A restored position is checked as a Durak one, except that the log holds copies of the line.
constexpr PositionRules CzechPositionRules()
{
    PositionRules rules = DurakPositionRules();
    rules.kinds[PlayLog] = PileKind::Copies;
    return rules;
}
inline constexpr PositionRules kCzechPositionRules = CzechPositionRules();

// The suit to follow is the user's trump entry: set to the suit of every card played and changed by
// a suit order; kNoTrump before the first card.
inline int SuitToFollow(const GameState& state)
{
    return state.PlayerTrump[kUser];
}
inline void SetSuitToFollow(GameState& state, int suit)
{
    state.PlayerTrump[kUser] = suit;
}

// The player to move (TurnPlayer) has played an ordering card and must now order a suit. The
// computer orders at once, so this stands only for the user and for a network partner.
inline constexpr int kOrderOpen = 1;
inline constexpr int kNoOrder = -1;
inline bool OrderOpen(const GameState& state)
{
    return state.ChoiceState == kOrderOpen;
}
// Cards the player to move has drawn since his move began; a move begins with each turn and after
// every card that lets the player move again.
inline int& DrawsThisMove(GameState& state)
{
    return state.AuxState2;
}
inline int DrawsThisMove(const GameState& state)
{
    return state.AuxState2;
}
// 1 once the user has played a card in this deal (the computer's suit order watches for it).
inline int& UserHasMoved(GameState& state)
{
    return state.AuxState1;
}
inline int UserHasMoved(const GameState& state)
{
    return state.AuxState1;
}

constexpr int OtherPlayer(int player)
{
    return player == kUser ? 1 : kUser;
}

// ---- The sub-variants ----

inline constexpr int kSimple = 0;
inline constexpr int kFirstVersion = 1;
inline constexpr int kSmallDeck = 2;
inline constexpr int kJackVersion = 3;
inline constexpr int kEnglish = 4;
inline constexpr int kPharaoh = 5;
inline constexpr int kPentagon = 6;
inline constexpr int kCrocodile = 7;
inline constexpr int kCzechVariants = 8;

inline constexpr int kNoRank = -1;
// A match ends when the loser's penalty reaches this.
inline constexpr int kMatchPoints = 100;

using RankPoints = std::array<std::int8_t, kRanks>;

// What one sub-variant changes. The numbers are ranks (kRankSix ... kRankAce) or kNoRank.
struct CzechVariant {
    // Played on any card; kNoRank where only the suit counts.
    int wildRank = kRankQueen;
    // A card of the top card's rank may be played.
    bool followsRank = true;
    // The ranks that make the opponent draw two cards and one card; the player moves again.
    int drawTwoRank = kRankSix;
    int drawOneRank = kRankSeven;
    // The rank whose card orders the suit to follow.
    int orderRank = kRankQueen;
    // "Английский": an ace followed by a card of its own suit makes that card order the suit.
    bool aceLendsOrder = false;
    // "Крокодил": the king of hearts makes the opponent draw five cards.
    bool kingOfHeartsDrawsFive = false;
    // "Простой": a player with no card to play draws until he can play, and never passes while he
    // can draw. Elsewhere he draws one card a move and then passes.
    bool keepsDrawing = false;
    // "Пентагон": whoever orders a suit moves again.
    bool ordererMovesAgain = false;
    // The computer orders a suit when its style allows ("Английский": never).
    bool computerOrders = true;
    // The penalty of each card left in the loser's hand, and of a single queen left alone.
    RankPoints points{};
    int singleQueen = 20;
    // "Фараон": the winner's score falls by this when the deal ended with a queen.
    int queenFinishBonus = 0;
    // The third version: a loser holding a jack loses the whole match.
    bool jackLosesMatch = false;
};

inline constexpr RankPoints kNormalPoints = {0, 0, 0, 0, 6, 7, 8, 9, 10, 2, 3, 4, 11};
inline constexpr RankPoints kPentagonPoints = {0, 0, 0, 0, 0, 0, 0, 0, 10, 2, 20, 4, 11};

namespace detail {
constexpr std::array<CzechVariant, kCzechVariants> MakeCzechVariants()
{
    std::array<CzechVariant, kCzechVariants> rows{};
    for (CzechVariant& row : rows)
        row.points = kNormalPoints;
    rows[kSimple].keepsDrawing = true;
    // Sevens to aces: the seven and the eight take the places of the six and the seven.
    rows[kSmallDeck].drawTwoRank = kRankSeven;
    rows[kSmallDeck].drawOneRank = kRankSeven + 1;
    rows[kJackVersion].wildRank = kRankJack;
    rows[kJackVersion].orderRank = kRankJack;
    rows[kJackVersion].jackLosesMatch = true;
    rows[kEnglish].orderRank = kNoRank;
    rows[kEnglish].aceLendsOrder = true;
    rows[kEnglish].computerOrders = false;
    rows[kPharaoh].singleQueen = 30;
    rows[kPharaoh].queenFinishBonus = 30;
    rows[kPentagon].wildRank = kNoRank;
    rows[kPentagon].followsRank = false;
    rows[kPentagon].ordererMovesAgain = true;
    rows[kPentagon].points = kPentagonPoints;
    rows[kCrocodile].kingOfHeartsDrawsFive = true;
    return rows;
}
}  // namespace detail

inline constexpr std::array<CzechVariant, kCzechVariants> kCzechRows = detail::MakeCzechVariants();

struct CzechRules {
    int subVariant = kSimple;
    CzechVariant variant;
    // The computer opponent (player 1) as the user set it up.
    Opponent opponent;
};

// The rules of sub-variant `subVariant` (brought into 0..7) against this opponent.
CzechRules MakeCzechRules(int subVariant, const Opponent& opponent);
// The rules of the game on the table under these settings.
CzechRules CzechRulesOf(const GameState& state, const Settings& settings);

// ---- Playing a card ----

enum class Refusal : std::uint8_t {
    None,
    // It is the other player's move.
    NotYourTurn,
    // A suit must be ordered first.
    OrderFirst,
    NoCard,
    // The card follows neither the suit nor the rank and is no wild card.
    DoesNotFit,
};

struct Verdict {
    Refusal reason = Refusal::None;

    constexpr bool Allowed() const { return reason == Refusal::None; }
    constexpr explicit operator bool() const { return Allowed(); }
};

// Whether `card` may go onto the line as it lies: anything as the deal's first card; otherwise a card
// of the suit to follow, the wild card, or a card of the top card's rank.
bool Fits(const CzechVariant& variant, const GameState& state, CardSlot card);
// May `player` play hand slot `slot` now? Besides the card, it must be his move, and no suit order
// may be waiting (in "Пентагон" a card may be played instead of ordering).
Verdict MayPlay(const CzechRules& rules, const GameState& state, int player, int slot);
// The last slot of p's hand whose card may be played now, kNoSlot for none.
int LastPlayableSlot(const CzechRules& rules, const GameState& state, int player);
// Whether any card of p's hand fits the line, whoever is to move.
bool HoldsFittingCard(const CzechVariant& variant, const GameState& state, int player);

// ---- What a card does ----

enum class EffectKind : std::uint8_t {
    // The turn passes to the opponent.
    TurnPasses,
    // The player moves again.
    MovesAgain,
    // The opponent draws `draws` cards and the player moves again.
    OpponentDraws,
    // The player orders the suit to follow.
    OrdersSuit,
};

struct CardEffect {
    EffectKind kind = EffectKind::TurnPasses;
    int draws = 0;

    bool operator==(const CardEffect&) const = default;
};

// What `card` does once it lies on the line; `previous` is the card it was laid on (not present for
// the first card of the deal).
CardEffect EffectOf(const CzechVariant& variant, CardSlot card, CardSlot previous);

// Lays hand slot `slot` of `player` on the line, copies it into the log and makes its suit the
// suit to follow. The caller has asked MayPlay. The cards behind it close up, in their order.
void LayOnLine(GameState& state, int player, int slot);
// What is wrong with the line, its log and the suit to follow (the log copies the line card for
// card; a suit is to be followed exactly when a card lies on the line), or an empty string.
std::string CheckLine(const GameState& state);

// ---- Drawing ----

// Whether a card can be drawn: the talon holds one, or the line holds more than two cards to
// rebuild it from.
bool CanDraw(const GameState& state);
// May the player to move draw now: a card can be drawn, and in the sub-variants that draw one card
// a move he has not drawn yet.
bool MayDraw(const CzechRules& rules, const GameState& state);
// With the talon empty and more than two cards on the line, the line's cards but the top one become
// the talon: drawn in the order in which they were played from the second card on, the first card
// played coming last. The top card stays as the line's only card, and the log keeps only its copy.
// Returns whether the talon was rebuilt.
bool RebuildTalon(GameState& state);
// Draws the talon's top card into p's hand, rebuilding the talon first when it is empty. Returns
// the hand slot the card went to, or kNoSlot when there was nothing to draw.
int DrawFromTalon(GameState& state, int player);

// Neither player can ever move again: nothing can be drawn and no card of either hand fits.
bool Blocked(const CzechRules& rules, const GameState& state);

}  // namespace karvolint::durak::czech
