/*
 * Builds tweens as lists of steps and advances the playing ones. A TweenSequence is a handle to
 * shared state, and its builder methods change that state and return another handle to it, so
 * calls can be chained. The list of playing tweens shares the ownership, so a tween runs on when
 * its handles are dropped. Most steps go through Animate, which eases the fraction before applying
 * it. UpdateAll advances the tweens and drops those that no longer play.
 */
#include "platform/tween/tween_sequence.h"

#include <stdexcept>

#include "platform/frame/time.h"
#include "platform/tween/tween_state.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics/graphic.h"

namespace Platform {
namespace {

using Maths::LerpUnclamped;

std::vector<std::shared_ptr<TweenState>> playing;

/// The point that lies `fraction` of the way along the line from `start` through `points`.
Vector3 AlongPath(Vector3 start, std::span<const Vector3> points, float fraction) {
    float length = 0;
    Vector3 at = start;
    // Adds up the legs from start to the last point, leaving `at` on that point, or on start when
    // there are no points.
    for (const Vector3 point : points) length += Distance(std::exchange(at, point), point);
    // Gives the last point exactly, and holds it when an ease overshoots.
    if (fraction >= 1) return at;

    float left = length * fraction;
    at = start;
    for (const Vector3 point : points) {
        const float leg = Distance(at, point);
        // With legs of 3 and 1 and a fraction of 0.5, 2 is left, so the result lies two thirds
        // along the first leg.
        if (left < leg) return Lerp(at, point, left / leg);
        left -= leg;
        at = point;
    }
    return at;
}

/// How much of the punch is applied: 1 at the first peak, 0 at both ends.
float PunchSwing(float progress, int vibrations, float elasticity) {
    // An odd count of half waves, so the last swing goes the same way as the first: 3 vibrations
    // make 5 swings.
    const int swings = 2 * std::max(vibrations, 1) - 1;
    const float phase = Maths::Clamp01(progress) * swings;
    if (phase >= swings) return 0;
    // Each swing is weaker than the one before. With 5 swings, progress 0.1 is the first peak at
    // 1, and progress 0.3 is the second at -0.8, which elasticity then scales.
    const float wave = std::sin(phase * Maths::pi) * (1 - std::floor(phase) / swings);
    return wave < 0 ? wave * elasticity : wave;
}

}  // namespace

template <class Read, class Apply>
TweenSequence TweenSequence::Animate(const Object& target, float seconds, Ease ease, Read read, Apply apply) const {
    // The starting value is read when the step is first shown, not when it is added, so a step
    // that follows another sets out from where that one left the target. The closure is mutable
    // because it keeps this value for its later calls.
    auto show = [=, from = std::optional<decltype(read())>()](float fraction) mutable {
        if (!from) from = read();
        apply(*from, Eased(ease, fraction));
    };
    // A negative or NaN duration becomes 0.
    State().steps.push_back({target, seconds > 0 ? seconds : 0, std::move(show)});
    return *this;
}

template <class Target, class T>
TweenSequence TweenSequence::Blend(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to,
                                   float seconds, Ease ease) const {
    // The closures hold plain references to the target, so they may run only while it exists. The
    // target is also handed to the step itself.
    return Animate(
        target, seconds, ease, [&target, get] { return (target.*get)(); },
        [&target, set, to](T from, float progress) {
            (target.*set)(progress == 1 ? to : LerpUnclamped(from, to, progress));
        });
}

TweenSequence TweenSequence::Start(const Object& owner) {
    TweenSequence tween;
    // The new state is held by both the playing list and the returned handle.
    tween.state = playing.emplace_back(std::make_shared<TweenState>(owner));
    return tween;
}

TweenSequence TweenSequence::Move(Transform& target, Vector3 to, float seconds, Ease ease) const {
    return Blend(target, &Transform::Position, &Transform::SetPosition, to, seconds, ease);
}

TweenSequence TweenSequence::MoveLocal(Transform& target, Vector3 to, float seconds, Ease ease) const {
    return Blend(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds, ease);
}

TweenSequence TweenSequence::MoveAnchored(RectTransform& target, Vector2 to, float seconds, Ease ease) const {
    return Blend(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds, ease);
}

TweenSequence TweenSequence::FollowPath(Transform& target, std::vector<Vector3> points, float seconds,
                                        Ease ease) const {
    return Animate(
        target, seconds, ease, [&target] { return target.LocalPosition(); },
        [&target, points](Vector3 from, float progress) {
            target.SetLocalPosition(AlongPath(from, points, progress));
        });
}

TweenSequence TweenSequence::Rotate(Transform& target, Vector3 degrees, float seconds, Ease ease) const {
    return Animate(
        target, seconds, ease, [&target] { return target.Euler(); },
        [&target, degrees](Vector3 from, float progress) {
            // Each axis turns the shorter way: from 350 to 10 degrees it turns by +20 and passes
            // 360 halfway. The end is then set to 10 and not 370.
            const Vector3 turn(Maths::DeltaAngle(from.x, degrees.x), Maths::DeltaAngle(from.y, degrees.y),
                               Maths::DeltaAngle(from.z, degrees.z));
            target.SetEuler(progress == 1 ? degrees : from + turn * progress);
        });
}

TweenSequence TweenSequence::Scale(Transform& target, Vector3 to, float seconds, Ease ease) const {
    return Blend(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds, ease);
}

TweenSequence TweenSequence::PunchScale(Transform& target, Vector3 punch, float seconds, int vibrations,
                                        float elasticity, Ease ease) const {
    return Animate(
        target, seconds, ease, [&target] { return target.LocalScale(); },
        [=, &target](Vector3 from, float progress) {
            // Each swing is added to the scale read at the start, so nothing builds up and the
            // target ends at that scale.
            target.SetLocalScale(from + punch * PunchSwing(progress, vibrations, elasticity));
        });
}

TweenSequence TweenSequence::Fade(CanvasGroup& target, float alpha, float seconds, Ease ease) const {
    return Blend(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds, ease);
}

TweenSequence TweenSequence::Fade(Graphic& target, float alpha, float seconds, Ease ease) const {
    return Blend(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds, ease);
}

TweenSequence TweenSequence::Call(std::function<void()> action) const {
    // A step of no length that ignores its fraction. It has no target of its own, so the tween's
    // owner stands in.
    State().steps.push_back({State().owner, 0, [action = std::move(action)](float) { action(); }});
    return *this;
}

TweenSequence TweenSequence::Unscaled(bool unscaled) const {
    State().unscaled = unscaled;
    return *this;
}

TweenSequence TweenSequence::Loops(int count, Loop kind) const {
    State().loops = count;
    State().loopKind = kind;
    return *this;
}

TweenSequence TweenSequence::OnStart(std::function<void()> callback) const {
    State().onStart = std::move(callback);
    return *this;
}

TweenSequence TweenSequence::OnComplete(std::function<void()> callback) const {
    State().onComplete = std::move(callback);
    return *this;
}

TweenSequence TweenSequence::OnKill(std::function<void()> callback) const {
    State().onKill = std::move(callback);
    return *this;
}

// A handle that was never started counts as not playing, and killing it does nothing.
bool TweenSequence::IsPlaying() const { return state && state->IsPlaying(); }

void TweenSequence::Kill() const {
    if (state) state->Kill();
}

Wait TweenSequence::Finished() const {
    // The condition keeps its own handle, so the state outlives its removal from the playing list.
    // For a tween that was never started, the condition holds at once.
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

void TweenSequence::UpdateAll() {
    // Tweens that a callback starts wait for the next update.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Refers to the state and not to its place in the list, which may be reallocated when a
        // callback starts another tween.
        TweenState& tween = *playing[i];
        if (tween.IsPlaying()) tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    // Removal waits until the loop is over, as erasing within it would shift the indices. Tweens
    // killed during the update go here too.
    std::erase_if(playing, [](const auto& tween) { return !tween->IsPlaying(); });
}

TweenState& TweenSequence::State() const {
    // The builder methods all come through here, so using them on an empty handle throws and does
    // not dereference null.
    if (!state) throw std::logic_error("a tween must be started before it is given steps");
    return *state;
}

}  // namespace Platform
