#pragma once

#include "combat/verlet/point.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine::Interactables {

/// The surface of a body of water: a row of springs that splashes disturb, under a travelling sine wave.
class WaveProperties {
    DESCRIBED(WaveProperties);

public:
    float amplitude = 0.2f;
    float frequency = 5;  ///< Radians from one point to the next.
    float speed = 1;      ///< Radians a second; also the speed of the current.
    float spring = 0.05f;
    float damping = 0.04f;
    float turbulence = 0;     ///< The strength of random splashes.
    float randomCurrent = 0;  ///< Mean seconds between reversals of the current; 0 for still water.

    std::vector<Point> dynamicWave;  ///< The springs alone.
    std::vector<Point> wave;         ///< The surface as it is seen and felt.
    float currentStrength = 0;

    /// Lays `length` points at rest, from `start` to the right.
    void Create(Vector2 start, int length, float particleLength);
    void Reset(float baseY);
    /// One physics step. Gives the phase step from one point to the next.
    float Execute(float topY, float height);
    /// `impact` is a displacement per step, for the points from `index - splashRange` to before `index + splashRange`.
    void ApplyImpact(int index, float impact, int splashRange);
    /// Adds two heights around `baseY`, and keeps the sum above `baseLine`.
    static float JoinWaves(float baseY, float baseLine, float staticWave, float dynamicWave);

private:
    void WaveCurrent();
    void Spread();

    float extraTimeLength = 0;
    float currentCounter = 0;
    float turbulenceTimer = 0;
    float speedRate = 0;        ///< The sine wave's phase.
    std::vector<float> deltas;  ///< What each point gives its right neighbour, and so takes from it.
};

}  // namespace Corvane::TaldorEngine::Interactables
