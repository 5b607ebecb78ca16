/*
 * Holds small movers that work on their own, apart from the circle, which switches off the bobbers
 * below it. The circle works out its children's places from the clock each frame, the bobber and
 * the trail run as routines, and the terrain moves a chunk when called.
 */
#include "shell/props/movers.h"

#include "platform/render/trail_renderer.h"
#include "platform/tween/path_tween.h"

namespace TovaleeAdventure {

using Platform::PathTween, Platform::TrailRenderer;

DESCRIBE(CircleArranger, Component, FIELDS(radius, rotationSpeed));
DESCRIBE(MovePoint, Component, METHODS(PlayTween, PauseTween));
DESCRIBE(TrailHelper, Component, METHODS(OnCompletedCallback), REQUIRES(TrailRenderer), REQUIRES(PathTween));
DESCRIBE(InfiniteTerrain, Component, FIELDS(Chunks), METHODS(MoveLeftToRightSegment));

void CircleArranger::WhenStarted() {
    CollectChildren();
    Arrange(0);
    // A bobber writes its object's position too, and on a child it would compete with Arrange.
    for (MovePoint* bobber : Owner().FindAllBelow<MovePoint>()) bobber->SetEnabled(false);
}

void CircleArranger::WhenValidated() {
    CollectChildren();
    Arrange(0);
    const Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, 0});
}

void CircleArranger::CollectChildren() {
    children.assign(GetTransform().Children().begin(), GetTransform().Children().end());
}

void CircleArranger::Arrange(float firstAngle) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        // An empty reference still counts in the spacing: of four places at 0, 90, 180 and 270
        // degrees, one stays vacant and the others do not shift.
        if (!children[i]) continue;
        const float angle = firstAngle + 360.f * static_cast<float>(i) / static_cast<float>(children.size());
        children[i]->SetPosition(GetTransform().Position() +
                                 Quaternion::FromEuler(0, 0, angle) * Vector3::right * radius);
        children[i]->SetRotation(Quaternion::identity);
    }
}

Routine MovePoint::Bob() {
    constexpr float height = 0.2f;
    const float lowest = GetTransform().Position().y;
    const float secondsUp = Random::Range(0.5f, 1.f);
    for (float time = 0;;) {
        co_await NextFrame();
        // Skips the clock as well, so a paused bob resumes from the same height.
        if (!isPlaying) continue;
        time += Time::Delta();
        // With `secondsUp` at 0.5, a time of 0.75 s gives 1.5, which PingPong folds back to 0.5:
        // halfway, on the way down.
        const float rise = Platform::Eased(Platform::Ease::InOutSine, Maths::PingPong(time / secondsUp, 1));
        GetTransform().SetPositionXY({GetTransform().Position().x, lowest + rise * height});
    }
}

Routine TrailHelper::RestartLater() {
    co_await RealSeconds(Owner().Require<TrailRenderer>().time);
    Owner().Require<PathTween>().Restart();
    // Cleared after the restart, so that the jump back leaves no streak.
    Owner().Require<TrailRenderer>().Clear();
}

void InfiniteTerrain::MoveLeftToRightSegment() {
    constexpr float chunkLength = 40;
    if (Chunks.empty()) return;
    const auto x = [](const Ref<SceneObject>& chunk) { return chunk->GetTransform().Position().x; };
    const Vector3 last = std::ranges::max(Chunks, {}, x)->GetTransform().Position();
    // With chunks at 0, 40 and 80, the one at 0 goes to 120. It also takes the last one's height
    // and depth.
    std::ranges::min(Chunks, {}, x)->GetTransform().SetPosition(last + Vector3::right * chunkLength);
}

}  // namespace TovaleeAdventure
