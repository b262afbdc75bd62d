#pragma once
// LayoutTable: where every card of the current game lies for the current window size. It fills the
// state's PileX, PileY and HandSpread and the row values kept beside them, from which the scene and
// the card flights place hands and table rows whose places depend on how many cards they hold.
//
// Every coordinate is an integer formula of the window's outer size W x H and its client size
// CW x CH (CH is the client height above the status bar), evaluated with integer arithmetic that
// truncates towards zero. Cards are 71 x 96 pixels.

#include <array>
#include <bitset>
#include <cstdint>

#include "core/games/game_ids.h"
#include "core/table/state.h"

namespace karvolint {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
// ExtraPlayers as the table uses it: a damaged value is read as the nearest of 0..4, so that no
// pile or slot past the six players is ever addressed.
inline int ComputerSeats(const GameState& state)
{
    return state.ExtraPlayers < 0              ? 1
           : state.ExtraPlayers > kPlayers - 2 ? kPlayers - 1
                                               : state.ExtraPlayers + 1;
}

// The smallest outer size the main window allows.
inline constexpr int kMinWindowWidth = 632;
inline constexpr int kMinWindowHeight = 471;
// Table rows (attack and cover) hold 0 to 26 cards.
inline constexpr int kTableRowSteps = 27;
inline constexpr int kNoNetRole = -1;
// NetRole of the side that connected to the serving side; it sees the table from the other chair.
inline constexpr int kNetFollower = 0;
inline constexpr int kNetLeader = 1;

// The window decoration that lies between the outer size and the table, as the program's own
// window draws it. Only callers that know the outer size alone (the cli) derive the client size from
// these; the program hands in the real client size of its window.
struct WindowDecoration {
    // Left and right frame together.
    static constexpr int kFrameWidth = 16;
    // Title bar and bottom frame together.
    static constexpr int kFrameHeight = 39;
    static constexpr int kMenuBarHeight = 20;
    static constexpr int kStatusBarHeight = 19;
};

struct WindowSize {
    // Outer width W and height H of the window.
    int width = kMinWindowWidth;
    int height = kMinWindowHeight;
    // Client width CW and the client height CH above the status bar.
    int clientWidth = 0;
    int clientHeight = 0;
};

// The client size that WindowDecoration leaves inside an outer size.
WindowSize WindowFromOuterSize(int width, int height);

// Domino lays its line with a small random offset per slot, chosen once per program run; the program
// rolls them once and hands them to every layout.
struct DominoJitter {
    static constexpr int kMaxOffset = 9;
    std::array<std::int8_t, kSlots> dx{};
    std::array<std::int8_t, kSlots> dy{};
};
DominoJitter RollDominoJitter(Rng& rng);

struct LayoutInputs {
    WindowSize window;
    // -1 without a network game, 1 the serving side, 0 the connecting side.
    int netRole = kNoNetRole;
    DominoJitter domino;
};

// The row values of the layout; PileX, PileY and HandSpread live in the game state.
struct TableLayout {
    // Horizontal step between the n cards of the attack and cover rows (A), and Road Durak's second
    // table of the same shape (B).
    std::array<int, kTableRowSteps> rowStepA{};
    std::array<int, kTableRowSteps> rowStepB{};
    int computerRowY = 0;
    int userRowY = 0;
    int attackRowY = 0;
    int coverRowY = 0;
    int attackRowX = 0;
    int coverRowX = 0;
    int ya = 0;
    int yb = 0;
    // Where the number of talon cards and the trump pictures are drawn: one x and two heights.
    int talonLabelX = 0;
    int talonLabelYAbove = 0;
    int talonLabelYBelow = 0;
    // The piles whose PileX and PileY the current game reads; the others keep stale values.
    std::bitset<kPiles> laidOutPiles;
};

// Lays out state.GameId for the window. A GameId outside 0..97 leaves everything untouched; a game
// whose places are not known lays out no piles but still gets the row values.
void LayoutTable(GameState& state, TableLayout& layout, const LayoutInputs& inputs);

}  // namespace karvolint
