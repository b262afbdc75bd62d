#pragma once
// What the engines keep for as long as the program runs, across deals and games.

namespace karvolint {

struct RunMemory {
    // Beaten Durak sends every second discard of the run back under the talon.
    int discards = 0;
    // The hidden draw plans of the Ochko computer, counted 0 to 10 and round again.
    int ochkoPlans = 0;
    // The exchanges of the Bura computer with the talon, counted round to let the rarer kinds in.
    int buraExchanges = 0;
};

}  // namespace karvolint
