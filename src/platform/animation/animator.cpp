/*
 * Plays keyed states by writing local poses and sprites to objects found by path. `Play` and
 * `PlayAt` only set the state's index and the progress; the pose follows in the next `EachFrame`,
 * which turns progress into seconds and applies each part.
 */
#include "platform/animation/animator.h"

#include "platform/base/log.h"
#include "platform/frame/time.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_path.h"

namespace Platform {
namespace {

void Apply(const KeyedPart& part, float time, bool eased, Transform& target) {
    // `Sample` leaves its target alone without keys, so starting from the present pose keeps
    // whatever is not keyed.
    Vector2 position = target.LocalPosition().XY();
    part.position.Sample(time, eased, position);
    target.SetLocalPosition({position, target.LocalPosition().z});

    Vector2 scale = target.LocalScale().XY();
    part.scale.Sample(time, eased, scale);
    target.SetLocalScale({scale, target.LocalScale().z});

    if (!part.rotation.keys.empty()) {
        Vector3 angles = target.LocalEuler();
        part.rotation.Sample(time, eased, angles.z);
        target.SetLocalEuler(angles);
    }
    // Without this check, a part with no sprite keys would hand the renderer an empty Ref.
    if (!part.sprite.keys.empty()) {
        Ref<Sprite> sprite;
        part.sprite.Sample(time, eased, sprite);
        target.Owner().Require<SpriteRenderer>().SetSprite(sprite);
    }
}

}  // namespace

DESCRIBE(Animator::State, KeyedAnimation, FIELDS(loop));
DESCRIBE(Animator, Component, FIELDS(states), METHODS(Play), WATCHED(state, CurrentState));

void Animator::Play(Name stateName) {
    // Asking for the playing state again keeps its progress, even once it has ended; `PlayAt` is
    // what starts it over.
    if (stateName != CurrentState()) PlayAt(stateName, 0);
}

void Animator::PlayAt(Name stateName, float normalizedTime) {
    const auto state = std::ranges::find(states, stateName, &State::name);
    if (state == states.end()) return Log::Warning("{}: there is no state \"{}\"", Label(), stateName);
    current = state - states.begin();
    progress = normalizedTime;
}

void Animator::WhenLoaded() {
    for (const State& state : states) {
        for (const auto& [path, part] : state.parts) {
            if (!FindPart(path))
                throw ContentError(fmt::format("\"{}\" moves \"{}\", which is not there", state.name, path));
        }
    }
}

void Animator::EachFrame() {
    if (states.empty()) return;
    const State& state = states[current];
    progress += Time::Delta() / state.length;
    // With a length of 2, a progress of 1.25 is 2.5 seconds, which gives 0.5 in a loop and 2
    // otherwise.
    const float time = state.TimeAfter(progress * state.length, state.loop);
    for (const auto& [path, part] : state.parts) {
        // A path that was there on loading may lead nowhere by now, and then its part is skipped.
        if (Transform* target = FindPart(path)) Apply(part, time, state.eased, *target);
    }
}

Transform* Animator::FindPart(Name path) const {
    const SceneObject* object = FollowPath(GetTransform().Children(), &Owner(), path.Text());
    return object ? &object->GetTransform() : nullptr;
}

}  // namespace Platform
