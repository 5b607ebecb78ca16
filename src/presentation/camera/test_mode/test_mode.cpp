/*
 * Drives a small platform runner from the keyboard. Each frame the keys become a velocity,
 * WorldCollider cuts the resulting move short at obstacles, and the outcome picks the animation,
 * which PlaySprite then advances. The collider's flags outlive the frame: the next one reads them
 * before its own move.
 */
#include "presentation/camera/test_mode/test_mode.h"

namespace Corvane::Vantrel2DCamera::TestMode {
namespace {

/// Just enough of a fall to keep finding the ground.
constexpr float restingFall = -0.1f;

}  // namespace

DESCRIBE(Player, Record, FIELDS(moveSpeed, transform, jumpHeight, timeInAir, minJumpHeight));
DESCRIBE(TestMode, Component, FIELDS(player, anim));

Inputs Inputs::Keyboard() {
    return {.axis = Input::Axis("Horizontal"_name),
            .jumpHold = Input::KeyHeld(KeyCode::Space),
            .jumpReleased = Input::KeyReleased(KeyCode::Space),
            .sprint = Input::KeyHeld(KeyCode::P)};
}

void Player::Initialize() {
    // Solves constant acceleration for a peak of jumpHeight after timeInAir: 7 and 0.5 give
    // gravity -56, jumpForce 28 and, for a height of 1, minJumpForce about 10.6.
    gravity = -2 * jumpHeight / (timeInAir * timeInAir);
    jumpForce = timeInAir * std::abs(gravity);
    minJumpForce = std::sqrt(2 * std::abs(gravity) * minJumpHeight);
    render = transform->Owner().Require<Platform::SpriteRenderer>();
    world.emplace(transform->Owner().Require<Platform::BoxCollider>(), LayerMask::Of(Layers::Find("World")));
}

void Player::Execute(const Inputs& button, PlaySprite& anim) {
    if (!world) return;
    velocity.x = button.axis * moveSpeed * (button.sprint ? 2.f : 1.f);
    velocity.y += gravity * Time::Delta();
    // The flags come from the last Check. Touching a ceiling also ends the rise.
    if (world->ground || world->above) velocity.y = restingFall;
    if (world->ground && button.jumpHold) velocity.y = jumpForce;
    // Releasing early caps the rise, 20 becoming about 10.6, but leaves a fall alone.
    if (button.jumpReleased) velocity.y = std::min(velocity.y, minJumpForce);

    world->Check(velocity * Time::Delta());
    anim.Set(AnimationName());
    // The keys turn the runner, and its motion has the last word.
    const float facing = velocity.x != 0 ? velocity.x : button.axis;
    if (facing != 0) render->SetFlipX(facing < 0);
}

std::string_view Player::AnimationName() const {
    if (world->ground) return velocity.x == 0 ? "Stand" : "Run";
    return velocity.y > 0 ? "Jump" : "Fall";
}

void TestMode::WhenCreated() {
    anim.Initialize();
    player.Initialize();
}

void TestMode::EachFrame() {
    player.Execute(Inputs::Keyboard(), anim);
    anim.Execute();
}

}  // namespace Corvane::Vantrel2DCamera::TestMode
