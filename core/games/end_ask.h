#pragma once
// What an engine asks the deal-end test after a step.

#include <cstdint>
#include <functional>

#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint {

enum class EndAsk : std::uint8_t {
    // Is the deal over after this step?
    AfterMove,
    // The deal goes round in circles and nobody can get out: it ends as a draw.
    Circling,
};

// True when the deal is over; the test has then shown whatever the end shows.
using DealEndHook = std::function<bool(GameState&, Stage&, EndAsk)>;

}  // namespace karvolint
