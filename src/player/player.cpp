/*
 * Runs a player's frame in a fixed order: refresh the collision box, let the abilities settle a
 * velocity, move, let them react to the move, then report the displacement to the signals. Control
 * is a shorter path that leaves the abilities out. The static methods reach either every
 * registered player or just the main one.
 */
#include "player/player.h"

#include "player/ability.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Player, Character, FIELDS(ability, priority, inputs, abilities, isVehicle),
         METHODS(BlockInput, ApplyVelocityX, Walk, ResetAbilities), OVERLOAD(Run, bool));

void Player::WhenCreated() {
    // A list filled in beforehand is kept as it is, since its order is the call order.
    if (ability.empty()) std::ranges::copy(Owner().FindAll<ThePlayer::Ability>(), std::back_inserter(ability));
    inputs.Initialize();
    world.Initialize(*this);
    signals.InitializeToSpriteEngine(GetTransform());
    abilities.Initialize(*this);
}

void Player::WhenEnabled() {
    players.Add(this);
    ListBody();
    if (!isVehicle) mainPlayer = this;
}

void Player::Execute() {
    // The registry also holds disabled players, so Run calls this for them too, and without the
    // check they would go on moving.
    if (!IsActiveAndEnabled()) return;
    world.box.Update();
    abilities.Execute();
    world.Move(abilities.finalVelocity, abilities.velocity.y, abilities.hasJumped, Time::Delta(), abilities.onSurface);
    abilities.PostCollisionExecute(abilities.finalVelocity);
    ReportMove(abilities.finalVelocity);
}

void Player::Control(float speedX, bool hasJumped, bool onSurface) {
    world.box.Update();
    Vector2 velocity(speedX, 0);
    world.Move(velocity, velocity.y, hasJumped, Time::Delta(), onSurface);
    ReportMove(velocity);
}

void Player::ReportMove(Vector2 displacement) {
    signals.SetSignals(displacement, abilities.ground(), world.onWallStop());
    setVelocity = displacement;
}

void Player::BlockAllInputs(bool value) {
    for (Player& player : players) player.inputs.Block(value);
}

void Player::BlockAllInputsRemember(bool value) {
    for (Player& player : players) player.inputs.RememberBlock(value);
}

Vector2 Player::PlayerPosition(Vector2 fallback) {
    return mainPlayer ? mainPlayer->GetTransform().PositionXY() : fallback;
}

void Player::SetPlayerDirection(int direction) {
    if (mainPlayer) mainPlayer->signals.SetDirection(direction);
}

}  // namespace Corvane::TaldorEngine
