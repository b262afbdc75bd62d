#include "core/table/victory.h"

#include <algorithm>
#include <cmath>

namespace karvolint {

namespace {

// Two full turns of the sine over the wave's length: 4 pi, as the celebration has always drawn it.
constexpr double kTwoTurns = 12.56;

}  // namespace

VictoryStyle VictoryStyleOf(int run)
{
    return run % 2 == 0 ? VictoryStyle::Wave : VictoryStyle::Scatter;
}

std::vector<VictoryCard> VictoryWave(Rng& rng, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int base = rng.Below(2 * height);
    const int length = rng.Below(width * 3 / 2);
    std::vector<VictoryCard> cards;
    cards.reserve(static_cast<std::size_t>((length + kWaveStep - 1) / kWaveStep));
    for (int x = 0; x < length; x += kWaveStep) {
        const int code = rng.Below(kVictoryCardCodes);
        const double y = base - (std::sin(x * kTwoTurns / (length + 1)) + 1.0) * base * 0.5;
        // Halves round to the even neighbour, as the program's rounding always has.
        cards.push_back({code, x, static_cast<int>(std::nearbyint(y))});
    }
    return cards;
}

VictoryCard VictoryScatterCard(Rng& rng, int width, int height)
{
    VictoryCard card;
    card.code = rng.Below(kVictoryCardCodes);
    card.x = rng.Below(std::max(width, 0) + kScatterReach) - kScatterMargin;
    card.y = rng.Below(std::max(height, 0) + kScatterReach) - kScatterMargin;
    return card;
}

}  // namespace karvolint
