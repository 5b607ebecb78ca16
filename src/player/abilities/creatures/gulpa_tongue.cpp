/*
 * Drives a tongue through one lick as a state machine: wind-up, out, back, and a pause before the
 * mouth is ready again. IsAbilityRequired handles the states between licks and answers true only
 * for a lick, which ExecuteAbility then advances. A swallowed catch with a weapon leads from the
 * pause to Shoot, and a press there to ShootRelease and back to Wait. `counter` is shared by the
 * timed states, so it must be zero as each begins.
 */
#include "player/abilities/creatures/gulpa_tongue.h"

#include "ai/characters/ai_base.h"
#include "ai/nodes/handled/handled_nodes.h"
#include "combat/firearms/firearm.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

const Name capturedState = "Captured"_name;
const Name killedState = "Killed"_name;

}  // namespace

DESCRIBE(GulpaTongue, Ability,
         FIELDS(layer, button, speed, tongueLength, closingLength, animationTimer, stopVelX, deactivateTarget,
                targetOffset, weapons, tongueTip, tongue, onBegin, onEnd, onClose, onFail, onShoot),
         WATCHED(state, state), WATCHED(length, length));

// The width is that of the sprite's bounds, as drawn. A tongue drawn without a sprite, or with one of no width, is
// taken to be a unit wide.
void GulpaTongue::WhenCreated() {
    if (!tongue) return;
    tongueSprite = tongue->Owner().Find<Platform::SpriteRenderer>();
    const float width = tongueSprite ? tongueSprite->WorldBounds().Size().x : 1;
    spriteWidth = width > 0 ? width : 1;
}

bool GulpaTongue::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    switch (state) {
        case State::Start:
        case State::Extract:
        case State::Retract:
        case State::End: return true;
        case State::Shoot:
        case State::ShootRelease:
        case State::Wait: return Mouth(player);
    }
    return false;
}

bool GulpaTongue::Mouth(AbilityManager& player) {
    if (state == State::Shoot) {
        // With a weapon in the mouth the press goes to Fire, so no lick can start. If the catch is
        // gone, the state falls back to Wait and the same press may lick.
        if (HoldsWeapon()) return Fire(player);
        state = State::Wait;
    }
    if (state == State::ShootRelease) {
        player.signals.Set("gulpaShoot"_name);
        if (!weapons.empty() && !Clock::Timer(counter, animationTimer)) return false;
        player.signals.Set("gulpaShoot"_name, false);
        state = State::Wait;
    }
    if (!player.inputs.Pressed(button)) return false;
    counter = 0;
    state = State::Start;
    return true;
}

// The result is false even after a shot, since a shot is not a lick. A weapon index outside the
// list, or an empty slot, fires nothing but still uses up the catch.
bool GulpaTongue::Fire(AbilityManager& player) {
    player.signals.Set("gulpaFull"_name);
    if (!player.inputs.Pressed(button)) return false;
    const auto index = static_cast<std::size_t>(gulpaTarget->weapon);
    if (index < weapons.size() && weapons[index]) {
        onShoot.Raise();
        weapons[index]->Shoot();
    }
    counter = 0;
    gulpaTarget = nullptr;
    state = State::ShootRelease;
    player.signals.Set("gulpaFull"_name, false);
    player.signals.Set("gulpaShoot"_name);
    return false;
}

bool GulpaTongue::HoldsWeapon() const { return gulpaTarget && gulpaTarget->weapon >= 0; }

void GulpaTongue::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    // The steps below use both transforms unchecked, so a lick without them ends here.
    if (!tongue || !tongueTip) {
        state = State::Wait;
        return;
    }
    if (stopVelX) velocity.x = 0;
    player.signals.Set(state == State::End ? "gulpaRetract"_name : "gulpaExtend"_name);

    const int direction = player.signals.characterDirection;
    switch (state) {
        case State::Start:
            if (Clock::Timer(counter, animationTimer)) Begin();
            break;
        case State::Extract: Extract(direction); break;
        case State::Retract: Retract(direction); break;
        case State::End:
            if (Clock::Timer(counter, animationTimer)) End(player);
            break;
        default: break;
    }
}

// The last lick's catch is forgotten, so that one which misses cannot fire its weapon.
void GulpaTongue::Begin() {
    targetTransform = nullptr;
    gulpaTarget = nullptr;
    length = 0;
    counter = 0;
    closedTriggered = false;
    onBegin.Raise();
    Show(true);
    state = State::Extract;
}

void GulpaTongue::Extract(int direction) {
    // The tip is moved before the line is cast, so the cast covers this frame's reach. At a speed
    // of 20 and a frame of 0.02 s the tongue grows by 0.4, and reaches 5 on the 13th frame.
    SetLength(Maths::MoveTowards(length, tongueLength, speed * Time::Delta()), direction);
    const Hit hit = Physics::CastLine(tongue->PositionXY(), tongueTip->PositionXY(), layer);
    if (hit) Catch(hit);
    if (hit || length >= tongueLength) state = State::Retract;
}

void GulpaTongue::Catch(const Hit& hit) {
    SceneObject& touched = hit.collider->Owner();
    gulpaTarget = touched.Find<AI::CapturedByGulpa>();
    // Leaving before `targetTransform` is set makes the tongue come back empty, as Retract drags
    // only when there is one.
    if (!gulpaTarget) return onFail.Raise();
    targetTransform = hit.transform;
    aiTarget = touched.Find<AI::AIBase>();
    targetCollider = hit.collider;
    if (aiTarget) aiTarget->ChangeState(capturedState);
    targetCollider->SetEnabled(false);
}

void GulpaTongue::Retract(int direction) {
    SetLength(Maths::MoveTowards(length, 0.f, speed * Time::Delta()), direction);
    // The catch is dragged after the tongue has shortened, so it hangs from the tip's new place,
    // the last frame included.
    if (targetTransform) Drag();
    if (length > 0) return;
    state = State::End;
    onEnd.Raise();
    Show(false);
}

// A swallowed catch goes on to the mouth with the tip; only `onClose` is raised once for it.
void GulpaTongue::Drag() {
    targetTransform->SetPosition(tongueTip->Position() - Vector3(0, targetOffset, 0));
    if (aiTarget) aiTarget->SetEnabled(false);
    if (length > closingLength) return;
    if (aiTarget) {
        // The AI was switched off for the drag and is switched on again before it is sent to its
        // last state.
        aiTarget->SetEnabled(true);
        aiTarget->ChangeState(killedState);
    }
    if (deactivateTarget) targetTransform->Owner().SetActive(false);
    if (std::exchange(closedTriggered, true)) return;
    onClose.Raise();
}

void GulpaTongue::End(AbilityManager& player) {
    Reset(player);
    // The weapon can still be read after Reset, because Free leaves `gulpaTarget` alone once the
    // catch was swallowed. Shoot must be set after it too, as Reset goes to Wait.
    if (!weapons.empty() && HoldsWeapon()) state = State::Shoot;
}

void GulpaTongue::Reset(AbilityManager&) {
    // Free reads `targetTransform` and `closedTriggered`, so it has to run before they are
    // cleared.
    Free();
    targetTransform = nullptr;
    counter = 0;
    state = State::Wait;
    closedTriggered = false;
    Show(false);
}

void GulpaTongue::Free() {
    if (!targetTransform || closedTriggered) return;
    if (aiTarget) aiTarget->SetEnabled(true);
    if (targetCollider) targetCollider->SetEnabled(true);
    // Forgetting a catch that got away keeps its weapon from being loaded.
    gulpaTarget = nullptr;
    aiTarget = nullptr;
}

void GulpaTongue::SetLength(float newLength, int direction) {
    length = newLength;
    const float side = static_cast<float>(direction);
    const Vector3 scale = tongue->LocalScale();
    // Dividing by the sprite's width turns a length into a scale: a length of 3 with a width of
    // 0.5, facing left on a player of scale 1, gives -6, and the tip sits 3 units to the left of
    // the base.
    tongue->SetLocalScale({side * length / spriteWidth * GetTransform().LocalScale().x, scale.y, 1});
    tongueTip->SetLocalPosition(TonguePosition(side) + Vector3(side * length, 0, 0));
}

Vector3 GulpaTongue::TonguePosition(float directionX) {
    const Vector3 local = tongue->LocalPosition();
    // Taking the absolute value first lets this run every frame without flipping back and forth:
    // 0.3 becomes -0.3 facing left, and stays so.
    const Vector3 position(directionX > 0 ? std::abs(local.x) : -std::abs(local.x), local.y, 0);
    tongue->SetLocalPosition(position);
    return position;
}

void GulpaTongue::Show(bool visible) {
    if (tongue) tongue->Owner().SetActive(visible);
    if (tongueTip) tongueTip->Owner().SetActive(visible);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
