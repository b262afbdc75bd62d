#pragma once
// The deal display: the cards of a fresh deal travel one by one from a deck to their places while
// the table builds up behind them. The cards are already dealt in the state; the animation only
// shows where they go, recorded on a Stage as flights and frames of the table with the cards that
// have not arrived yet left out. With card movement off the table appears at once.

#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/scene.h"
#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint {

// The card games deal in ten styles, taking turns: every animated deal of a card-table game uses
// the next one. With more than two players the tenth style is left out. The program keeps one
// counter for as long as it runs.
class DealStyleCounter {
public:
    inline static constexpr int kStyles = 10;

    // The style of the deal about to be shown with `players` at the table; moves the counter on.
    int Next(int players);
    // The value the next deal starts from.
    int Value() const { return counter_; }

private:
    int counter_ = 0;
};

struct DealAnimationInputs {
    // The window's outer size: cards come in from beyond its edges.
    WindowSize window;
    // The facts the table is drawn with; the stage's painter must draw with the same ones.
    SceneFlags flags;
};

// Records the deal display of state's game on the stage: the flights, pauses and sounds of its
// choreography with a frame of the table after every arrival, ending with the frame of the dealt
// table. With the Animation setting off only that last frame is recorded and the style counter
// stays where it is.
void AnimateDeal(Stage& stage, const GameState& state, const TableLayout& layout, const Settings& settings,
                 const DealAnimationInputs& inputs, DealStyleCounter& counter);

}  // namespace karvolint
