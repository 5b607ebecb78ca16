/*
 * Turns one frame's signals into an animation and a facing. The tree chooses first, the flip is
 * applied, and then the subclass shows the choice and moves it on. Enabling the component restarts
 * the first animation and lifts the pause that disabling sets.
 */
#include "presentation/sprites/sprite_engine_base.h"

#include "presentation/sprites/sprite_manager.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(SpriteEngineBase, Component, FIELDS(render, tree, setToFirst, pause),
         METHODS(SetNewAnimation, SetFirstAnimation, FinalizeAnimation, SetSignal, SetSignalTrue, SetSignalFalse,
                 SetVelXSignals, Pause),
         WATCHED(currentAnimation, currentAnimation));

void SpriteEngineBase::Register() { SpriteManager::get().Register(*this); }

void SpriteEngineBase::WhenEnabled() {
    SetFirstAnimation();
    pause = false;
}

void SpriteEngineBase::Play() {
    if (pause || !IsEnabled()) return;
    const Name chosen = tree.FindNextAnimation();
    ApplyFlipTree();
    FinalizeAnimation(chosen);
    Animate();
    // This comes last because transitions and turns still read the signals in the two calls above.
    tree.ClearSignals();
}

void SpriteEngineBase::ApplyFlipTree() {
    const Branch* leaf = tree.SearchTree(tree.spriteFlip);
    // Without a leaf, or with one of another name, the facing stays as it was.
    if (!leaf) return;
    if (leaf->sprite == "flipLeft"_name) FlipAnimation(Flip::Left);
    if (leaf->sprite == "flipRight"_name) FlipAnimation(Flip::Right);
    if (leaf->sprite == "flipUp"_name) FlipAnimation(Flip::Up);
    if (leaf->sprite == "flipDown"_name) FlipAnimation(Flip::Down);
}

void SpriteEngineBase::FlipRenderer(Platform::SpriteRenderer& renderer, Flip direction) {
    const bool mirrored = SignOf(direction) < 0;
    if (IsSideways(direction)) {
        if (renderer.FlipX() != mirrored) renderer.SetFlipX(mirrored);
    } else if (renderer.FlipY() != mirrored) {
        renderer.SetFlipY(mirrored);
    }
}

void SpriteEngineBase::FlipScale(Transform& transform, Flip direction) {
    Vector3 scale = transform.LocalScale();
    float& axis = IsSideways(direction) ? scale.x : scale.y;
    // Just the sign changes, so the size survives and repeating a direction does nothing: 2
    // becomes -2 for Left and then stays -2.
    axis = std::copysign(axis, SignOf(direction));
    transform.SetLocalScale(scale);
}

void SpriteEngineBase::SetVelXSignals(float velX) {
    // Signals last one frame, so a caller has to repeat this, alwaysTrue included. A velX of -3
    // sets velX and velXLeft to true and the other two to false.
    tree.Set("alwaysTrue"_name, true);
    tree.Set("velX"_name, velX != 0);
    tree.Set("velXZero"_name, velX == 0);
    tree.Set("velXLeft"_name, velX < 0);
    tree.Set("velXRight"_name, velX > 0);
}

}  // namespace Corvane::CorvaneSprite
