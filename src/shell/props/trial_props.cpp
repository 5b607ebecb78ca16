/*
 * Spawns a brick of random size at the mouse on each left click and removes it after `lifetime`.
 */
#include "shell/props/trial_props.h"

#include "core/utility/util.h"
#include "platform/physics/prelude.h"

DESCRIBE(ClickSpawn, Component, FIELDS(Brick));
DESCRIBE(movement, Component, FIELDS(speed));

void ClickSpawn::EachFrame() {
    constexpr float unit = 0.4f;
    constexpr float density = 5;
    constexpr float lifetime = 5;
    if (!Input::MousePressed(0)) return;

    SceneObject& brick = Scene::Instantiate(*Brick, {.position = Vector3(Corvane::Util::MousePosition({}))});
    const Vector3 scale = Vector3{Random::Range(1.f, 3.f), Random::Range(1.f, 5.f), 1} * unit;
    brick.GetTransform().SetLocalScale(scale);
    // Mass follows the visible area: rolls of 2 and 3 give 0.8 by 1.2, so 0.96 * 5 = 4.8.
    brick.Require<RigidBody>().SetMass(scale.x * scale.y * density);
    Scene::Destroy(brick, lifetime);
}
