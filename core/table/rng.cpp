/*
 * Seeds the generator and draws the odds of RandomChance; every call draws one value below 13
 * before the kind is looked at, so replayed deals stay in step.
 */
#include "core/table/rng.h"

namespace karvolint {

void Rng::Seed(std::int64_t seed)
{
    state_ = (static_cast<std::uint64_t>(seed) * kMultiplier + 1) & 0xFFFFFFFFu;
}

bool RandomChance(Rng& rng, int kind)
{
    const int r = rng.Below(13);
    switch (kind) {
        case 0:
            return r == 2 || r == 5;
        case 1:
            return r == 2 || r == 5 || r == 8;
        case 2:
            return r == 2 || r == 5 || r == 8 || r == 11;
        case 3:
            return !(r == 1 || r == 4 || r == 7 || r == 10);
        default:
            return false;
    }
}

}  // namespace karvolint
