#pragma once

#include <functional>
#include <memory>

#include "platform/scene/routine.h"
#include "platform/scene/transform.h"
#include "platform/tween/ease.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class RectTransform;
class TweenState;

/// Steps that play one after another, each from where its target stands when its turn comes:
///
///     const auto pop = TweenSequence::Start(*this).Unscaled();
///     pop.Scale(star, Vector3::zero, 0.1f).Call(swapSprite).Scale(star, Vector3::one, 0.1f, Ease::OutBack);
///     co_await pop.Finished();
///
/// This is a handle: copies share the tween, and it plays on when they are gone. Nothing happens, and no callback runs,
/// before the next tween update, even with no steps. It dies without a word when its owner is destroyed, and is killed
/// when the target of a step is.
class TweenSequence {
public:
    static constexpr Ease defaultEase = Ease::OutQuad;
    static constexpr int forever = -1;
    enum class Loop { Restart, Yoyo };

    /// A handle to no tween.
    TweenSequence() = default;
    static TweenSequence Start(const Object& owner);

    /// In the world.
    TweenSequence Move(Transform& target, Vector3 to, float seconds, Ease ease = defaultEase) const;
    TweenSequence MoveLocal(Transform& target, Vector3 to, float seconds, Ease ease = defaultEase) const;
    TweenSequence MoveAnchored(RectTransform& target, Vector2 to, float seconds, Ease ease = defaultEase) const;
    /// Along straight lines through points in the parent's space, at an even pace before easing.
    TweenSequence FollowPath(Transform& target, std::vector<Vector3> points, float seconds,
                             Ease ease = defaultEase) const;
    /// To Euler angles in the world, by the shortest way.
    TweenSequence Rotate(Transform& target, Vector3 degrees, float seconds, Ease ease = defaultEase) const;
    TweenSequence Scale(Transform& target, Vector3 to, float seconds, Ease ease = defaultEase) const;
    /// Swings the scale out by `punch` and back, `vibrations` times ever more weakly. Between two of them it swings the
    /// other way by `elasticity` (0..1) of that.
    TweenSequence PunchScale(Transform& target, Vector3 punch, float seconds, int vibrations, float elasticity,
                             Ease ease = defaultEase) const;
    TweenSequence Fade(CanvasGroup& target, float alpha, float seconds, Ease ease = defaultEase) const;
    TweenSequence Fade(Graphic& target, float alpha, float seconds, Ease ease = defaultEase) const;
    TweenSequence Call(std::function<void()> action) const;

    /// Plays on while the game is paused.
    TweenSequence Unscaled(bool unscaled = true) const;
    /// Plays `count` times in all, or `forever`. A yo-yo plays every second time backwards.
    TweenSequence Loops(int count, Loop kind = Loop::Restart) const;

    TweenSequence OnStart(std::function<void()> callback) const;
    TweenSequence OnComplete(std::function<void()> callback) const;
    /// Runs when it is killed, and also after it has completed.
    TweenSequence OnKill(std::function<void()> callback) const;

    /// Neither completed nor killed.
    bool IsPlaying() const;
    /// Stops it where it is. Does nothing unless it is playing.
    void Kill() const;
    /// For a routine to await: over once it no longer plays.
    Wait Finished() const;

    /// For the frame.
    static void UpdateAll();

private:
    /// Adds a step that calls `apply(from, progress)`, where `from` is what `read()` gave when the step first played.
    template <class Read, class Apply>
    TweenSequence Animate(const Object& target, float seconds, Ease ease, Read read, Apply apply) const;
    /// Adds a step that blends a property towards `to`.
    template <class Target, class T>
    TweenSequence Blend(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds,
                        Ease ease) const;
    TweenState& State() const;

    std::shared_ptr<TweenState> state;
};

}  // namespace Platform
