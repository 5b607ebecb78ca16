#pragma once

#include "platform/prelude.h"

namespace TovaleeAdventure {

/// Carries its children round a circle, evenly spaced and upright.
class CircleArranger final : public Component {
    DESCRIBED(CircleArranger);

public:
    float radius = 2;
    float rotationSpeed = 60;  ///< Degrees a second.

private:
    void WhenStarted() override;
    /// A bake lays the children out and brings the circle to z = 0.
    void WhenValidated() override;
    void EachFrame() override { Arrange(rotationSpeed * Time::Now()); }

    void CollectChildren();
    void Arrange(float firstAngle);

    std::vector<Ref<Transform>> children;
};

/// Bobs its object up and down once it is told to play. Disabling it stops that for good.
class MovePoint final : public Component {
    DESCRIBED(MovePoint);

public:
    void PlayTween() { isPlaying = true; }
    void PauseTween() { isPlaying = false; }

private:
    void WhenStarted() override { StartRoutine(Bob()); }
    void WhenDisabled() override { StopRoutines(); }

    Routine Bob();

    bool isPlaying = false;
};

/// Sends a trail along its object's path again, once the last one has faded.
class TrailHelper final : public Component {
    DESCRIBED(TrailHelper);

public:
    /// For the path's `onComplete`.
    void OnCompletedCallback() { StartRoutine(RestartLater()); }

private:
    Routine RestartLater();
};

/// Makes an endless row of a few chunks of terrain, each 40 units long.
class InfiniteTerrain final : public Component {
    DESCRIBED(InfiniteTerrain);

public:
    std::vector<Ref<SceneObject>> Chunks;

    void MoveLeftToRightSegment();
};

}  // namespace TovaleeAdventure
