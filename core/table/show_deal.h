#pragma once
// Showing a fresh deal: what the window does, in order, after NewDeal (without a network game),
// after a saved game is loaded and when a network deal arrives. The window plays these cues; the
// core only decides which of them the game needs.

#include <cstdint>
#include <vector>

namespace karvolint {

enum class ShowDealCue : std::uint8_t {
    // Move the hidden label off the table, hide the move button and every game panel, and disable
    // the play and pass buttons of "1000".
    HidePanels,
    // Patience games: widen the status bar by one pixel and narrow it again, so that it repaints.
    RepaintStatusBar,
    // Let pending window events run (not while a network game waits for its partner).
    LetEventsRun,
    // Card movement on: prepare and show the background, then fly the cards of the deal one by one.
    PlayDealAnimation,
    // Compose the table and show it.
    Redraw,
    // Hide the controls that do not belong to the game and show its panels.
    ShowGamePanels,
    // Start the game's opening (first attacker, the computer's first move, the opening message) and
    // show the resulting panel message.
    StartOpening,
};

struct ShowDealInputs {
    int gameId = 0;
    bool networkGame = false;
    // The setting "Включить движение карт".
    bool animation = true;
};

std::vector<ShowDealCue> ShowDealSequence(const ShowDealInputs& inputs);

}  // namespace karvolint
