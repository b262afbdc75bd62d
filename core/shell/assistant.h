#pragma once
// The card-tracking assistant: one cell per card of the deck in use, coloured by what is known of
// the card (unseen, a trump, in the user's hand, beaten). This is what the window shows, worked out
// from the game on the table and the settings; the window only paints it.

#include <array>
#include <cstdint>

#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint {

// Two decks of 52: cell deck x 52 + suit x 13 + rank shows that card of that deck.
inline constexpr int kAssistantCells = 104;
inline constexpr int kAssistantCellWidth = 42;
inline constexpr int kAssistantCellHeight = 41;
inline constexpr int kAssistantColumnStep = 43;
inline constexpr int kAssistantRowStep = 42;
inline constexpr int kAssistantOneDeckWidth = 191;
inline constexpr int kAssistantTwoDeckWidth = 370;
// The window moves onto an edge of the main window dragged this close to it.
inline constexpr int kAssistantSnapPixels = 20;

enum class AssistantCellState : std::uint8_t { Trump = 0, Players = 1, Beaten = 2, Plain = 3 };

struct AssistantCell {
    bool shown = false;
    AssistantCellState state = AssistantCellState::Plain;
    int x = 0;
    int y = 0;
};

struct AssistantView {
    bool twoDecks = false;
    // The window's width, and the height of its cells' area (the status bar comes below it).
    int width = kAssistantOneDeckWidth;
    int cellsHeight = 0;
    // The ranks shown in each column, aces first.
    int ranks = 0;
    std::array<AssistantCell, kAssistantCells> cells{};
    // The cards still in play, for the status bar.
    int cardsInPlay = 0;
};

AssistantView ShowAssistant(const GameState& state, const Settings& settings);

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour of a cell in `state`: the colour numbers of the settings (0..7) for trumps, the
// user's cards and beaten cards, white for the others.
Rgb AssistantCellColour(AssistantCellState state, const Settings& settings);
// The colour of a cell's rank: near black, and red for hearts and diamonds when the settings ask
// for red suits.
Rgb AssistantRankColour(int suit, const Settings& settings);

// Where the assistant stands beside the main window (outer frames, screen pixels): on its right
// or left as the settings say, level with its top, or centred on it when it sticks and aligns.
struct AssistantPlace {
    int x = 0;
    int y = 0;
};
AssistantPlace PlaceAssistant(int mainX, int mainY, int mainWidth, int mainHeight, int width, int height,
                              const Settings& settings);

// A position the user dragged the assistant to: moved onto the nearest edge of the main window
// that lies within kAssistantSnapPixels (each axis on its own), else as it is.
AssistantPlace SnapAssistant(AssistantPlace dragged, int width, int height, int mainX, int mainY,
                             int mainWidth, int mainHeight);

}  // namespace karvolint
