#pragma once
// What the engines keep for as long as the program runs, across deals and games.

namespace karvolint {

struct RunMemory {
    // Beaten Durak sends every second discard of the run back under the talon.
    int discards = 0;
};

}  // namespace karvolint
