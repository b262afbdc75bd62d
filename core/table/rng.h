#pragma once
// The program's random generator: a 64-bit linear congruential generator. It is an object that the
// caller owns and hands in, so that a deal can be replayed from its seed. The program seeds it
// with the calendar time in whole seconds at every shuffle; tests and the cli seed it themselves.

#include <cstdint>

namespace karvolint {

class Rng {
public:
    static constexpr std::uint64_t kMultiplier = 22695477;
    // The largest value Next() can return.
    static constexpr std::int32_t kMaxValue = 0x7FFFFFFF;

    explicit Rng(std::int64_t seed = 0) { Seed(seed); }

    // Sets the state to (seed x 22695477 + 1) modulo 2^32; the high half of the state becomes 0.
    // A negative seed wraps as a two's complement number.
    void Seed(std::int64_t seed);

    // Advances the state to state x 22695477 + 1 (modulo 2^64) and returns bits 32..62 of it.
    std::int32_t Next()
    {
        state_ = state_ * kMultiplier + 1;
        return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFu);
    }

    // The next value modulo n; 0 without drawing when n is 0 or negative, since no number lies
    // below such a bound.
    int Below(int n)
    {
        return n <= 0 ? 0
                      : static_cast<int>(static_cast<std::uint32_t>(Next()) % static_cast<std::uint32_t>(n));
    }

    std::uint64_t State() const { return state_; }
    // Puts back a state read earlier with State().
    void SetState(std::uint64_t state) { state_ = state; }

private:
    std::uint64_t state_ = 0;
};

// The kinds of RandomChance, from rarest to most likely: 2, 3, 4 and 9 chances in 13.
inline constexpr int kRandomChanceKinds = 4;

// Draws r = Below(13) and answers yes for kind 0 when r is 2 or 5, kind 1 when r is 2, 5 or 8,
// kind 2 when r is 2, 5, 8 or 11, kind 3 unless r is 1, 4, 7 or 10. Any other kind says no, after
// drawing all the same, so that the sequence of values does not depend on the kind.
bool RandomChance(Rng& rng, int kind);

}  // namespace karvolint
