#include "platform/maths/random.h"

namespace Platform {
namespace {

/// 2^64 divided by the golden ratio: odd, so the state visits every value before it repeats.
constexpr std::uint64_t stride = 0x9e3779b97f4a7c15;

/// Each bit of the input flips about half the bits of the result.
constexpr std::uint64_t Scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace

RandomGenerator::RandomGenerator(std::int64_t seed) : state(Scramble(static_cast<std::uint64_t>(seed))) {}

std::uint64_t RandomGenerator::NextBits() { return Scramble(state += stride); }

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    // With 63 bits drawn for a span of at most 32, the remainder's bias is too small to measure.
    const std::int64_t offset = static_cast<std::int64_t>(NextBits() >> 1) % span;
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    const float drawn = Maths::LerpUnclamped(min, max, Value());
    return Maths::Clamp(drawn, std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
    constexpr int floatBits = 24;
    return static_cast<float>(NextBits() >> (64 - floatBits)) / ((1 << floatBits) - 1);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.f, 1.f);
        const Vector2 point(x, Range(-1.f, 1.f));
        if (point.LengthSquared() <= 1) return point;
    }
}

RandomGenerator& Random::Global() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace Platform
