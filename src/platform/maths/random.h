#pragma once

#include <cstdint>

#include "platform/maths/vector.h"

namespace Platform {

/// A stream of random numbers that is the same on every machine. A copy carries on from the same point.
class RandomGenerator {
public:
    /// Every seed works, and neighbouring seeds give unrelated streams.
    explicit RandomGenerator(std::int64_t seed = 0);

    /// In [min, max). An empty range gives `min`; a reversed one still includes `min` and excludes `max`.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    Vector2 InsideUnitCircle();

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};

/// Draws from the generator that the whole game shares, which `--seed` seeds. Main thread only.
namespace Random {

/// Copy it to save its state, assign to it to restore that.
RandomGenerator& Global();

inline void InitState(std::int64_t seed) { Global() = RandomGenerator(seed); }
inline int Range(int min, int max) { return Global().Range(min, max); }
inline float Range(float min, float max) { return Global().Range(min, max); }
inline float Value() { return Global().Value(); }
inline Vector2 InsideUnitCircle() { return Global().InsideUnitCircle(); }

}  // namespace Random
}  // namespace Platform
