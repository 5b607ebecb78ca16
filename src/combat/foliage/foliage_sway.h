#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine::Interactables {

/// The side at which a swaying sprite is held.
enum class SwayDirection { bottom, top, left, right };

/// Sets how one sprite sways about its pivot. Its renderer needs a material with the shader "FoliageSway".
class FoliageSway final : public Component {
    DESCRIBED(FoliageSway);

public:
    SwayDirection direction = SwayDirection::bottom;
    bool isRandom = false;  ///< Otherwise each value is its minimum.
    float amplitudeMin = 0.25f;
    float amplitudeMax = 1;
    float frequencyMin = 1;
    float frequencyMax = 5;
    float speedMin = 1;
    float speedMax = 3;

    void ChangeAmplitude(float value) { Change(amplitudeMin, value); }
    void ChangeFrequency(float value) { Change(frequencyMin, value); }
    void ChangeSpeed(float value) { Change(speedMin, value); }
    void ChangeDirection(int value) { Change(direction, static_cast<SwayDirection>(value)); }

private:
    void WhenStarted() override { Apply(); }

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        Apply();
    }
    void Apply() const;
};

}  // namespace Corvane::TaldorEngine::Interactables
