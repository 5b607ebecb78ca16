/*
 * Common ground for the physics tests: default settings for each test, short ways to place
 * colliders in the scene, and frames that last one physics step.
 */
#pragma once

#include "platform/frame/frame.h"
#include "platform/frame/time.h"
#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/queries.h"
#include "platform/scene/scene.h"
#include "support/scene_test.h"

namespace Platform {

class PhysicsTest : public SceneTest {
protected:
    // Tests change gravity, layers and trigger rules at will, so each starts from fresh settings
    // and can't inherit those of the one before.
    PhysicsTest() { PhysicsSettings::Get() = {}; }

    template <class T>
    static T& Place(Vector2 position, const std::string& name = "Thing") {
        SceneObject& object = Scene::Create(name);
        // The object is moved before the component is added, so a collider or body starts out in
        // place.
        object.GetTransform().SetPosition(position);
        return object.Add<T>();
    }

    static BoxCollider& Box(Vector2 center, Vector2 size = Vector2::one, const std::string& name = "Box") {
        BoxCollider& box = Place<BoxCollider>(center, name);
        box.SetSize(size);
        return box;
    }

    static PolygonCollider& Polygon(std::vector<Vector2> points) {
        PolygonCollider& polygon = Place<PolygonCollider>({});
        polygon.SetPoints(std::move(points));
        return polygon;
    }

    static void StepPhysics(int steps = 1) {
        while (steps-- > 0) RunFrame(Time::physicsStep);
    }
};

}  // namespace Platform
