#include "platform/maths/noise.h"

#include <stb_perlin.h>

#include "platform/maths/scalar.h"

namespace Platform::Noise {
namespace {

/// The noise repeats at this distance, so folding coordinates into it changes nothing and keeps them within an int.
constexpr float period = 256;
/// Between the lattice planes, on which the noise is zero at every whole coordinate and flat along some edges.
constexpr float slice = 0.37f;

float Fold(float coordinate) { return std::isfinite(coordinate) ? std::fmod(coordinate, period) : 0; }

}  // namespace

float SignedPerlin(float x, float y) {
    return Maths::Clamp(stb_perlin_noise3(Fold(x), Fold(y), slice, 0, 0, 0), -1.f, 1.f);
}

float Perlin(float x, float y) { return (SignedPerlin(x, y) + 1) / 2; }

}  // namespace Platform::Noise
