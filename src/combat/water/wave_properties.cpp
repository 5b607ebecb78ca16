/*
 * Simulates a water surface as springs with a sine wave laid over them. Execute moves the phase
 * and adds random splashes, pulls the springs towards rest, spreads their heights to their
 * neighbours and writes the sum into `wave`. The springs never read `wave` back, so the sine does
 * not feed the simulation. Create must come first, and it gives both rows the same length.
 */
#include "combat/water/wave_properties.h"

#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

constexpr float spreadShare = 0.2f;
constexpr float turbulencePeriod = 0.05f;

}  // namespace

DESCRIBE(WaveProperties, Record,
         FIELDS(amplitude, frequency, speed, spring, damping, turbulence, randomCurrent, dynamicWave, wave));

void WaveProperties::Create(Vector2 start, int length, float particleLength) {
    dynamicWave.clear();
    for (int i = 0; i < length; ++i) dynamicWave.push_back({start.x + i * particleLength, start.y});
    wave = dynamicWave;
}

void WaveProperties::Reset(float baseY) {
    for (Point& point : dynamicWave) point = {point.x, baseY};
}

float WaveProperties::Execute(float topY, float height) {
    if (dynamicWave.empty()) return 0;
    WaveCurrent();
    for (Point& point : dynamicWave) {
        // Velocity is a distance per step, with no delta time, so the physics rate sets the
        // stiffness. A resting point 1 above topY with spring 0.05 gets velocity -0.05 and drops
        // to 0.95.
        point.velocity -= spring * (point.y - topY) + point.velocity * damping;
        point.y += point.velocity;
    }
    Spread();
    for (int i = 0; i < std::ssize(dynamicWave); ++i) {
        const float swell = topY + amplitude * std::sin(frequency * i + speedRate);
        wave.at(i).y = JoinWaves(topY, topY - height, swell, dynamicWave[i].y);
    }
    return frequency;
}

void WaveProperties::WaveCurrent() {
    if (randomCurrent > 0) {
        if (Clock::Timer(currentCounter, randomCurrent + extraTimeLength)) {
            // The next reversal waits between half and one and a half times randomCurrent: 2 to 6
            // seconds for a value of 4.
            extraTimeLength = randomCurrent * Random::Range(-0.5f, 0.5f);
            speed = -speed;
        }
        // A reversal spans twice the speed, so at this rate the current takes 1.6 seconds to turn.
        currentStrength = Maths::MoveTowards(currentStrength, speed, std::abs(speed) * 1.25f * Time::Delta());
        // The phase is summed up rather than computed from the time, so that a change of current
        // bends the wave without a jump.
        speedRate += currentStrength * Time::Delta();
    } else {
        currentStrength = 0;
        speedRate = Time::Now() * speed;
    }
    if (turbulence > 0 && Clock::Timer(turbulenceTimer, turbulencePeriod)) {
        ApplyImpact(Random::Range(0, static_cast<int>(dynamicWave.size()) - 1), turbulence * 0.1f, 4);
    }
}

void WaveProperties::Spread() {
    deltas.resize(dynamicWave.size() - 1);
    // All differences are taken before any point moves, so the result does not depend on the
    // direction of the loop. Heights 1 and 0 give 0.2 and become 0.8 and 0.2.
    for (std::size_t i = 0; i < deltas.size(); ++i) deltas[i] = spreadShare * (dynamicWave[i].y - dynamicWave[i + 1].y);
    for (std::size_t i = 0; i < deltas.size(); ++i) {
        dynamicWave[i].velocity -= deltas[i];
        dynamicWave[i].y -= deltas[i];
        dynamicWave[i + 1].velocity += deltas[i];
        dynamicWave[i + 1].y += deltas[i];
    }
}

void WaveProperties::ApplyImpact(int index, float impact, int splashRange) {
    // The wider type keeps a huge index or range from overflowing before it is cut to the row.
    const auto end = std::min<std::int64_t>(std::int64_t{index} + splashRange, std::ssize(dynamicWave));
    for (auto i = std::max<std::int64_t>(std::int64_t{index} - splashRange, 0); i < end; ++i) {
        dynamicWave[i].velocity = Maths::Clamp(dynamicWave[i].velocity + impact, -1.f, 1.f);
    }
}

float WaveProperties::JoinWaves(float baseY, float baseLine, float staticWave, float dynamicWave) {
    // With a base of 5, a swell of 5.2 and a spring at 4.9, the result is 5.1.
    return std::max(baseY + (staticWave - baseY) + (dynamicWave - baseY), baseLine);
}

}  // namespace Corvane::TaldorEngine::Interactables
