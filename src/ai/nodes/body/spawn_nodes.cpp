#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "combat/effects/world_effects.h"
#include "core/level/world_manager.h"
#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::AI {

/// Places a copy of a template at a point or a target, and may reuse the copies that have been put away.
class SpawnSceneObject final : public Action {
    DESCRIBED(SpawnSceneObject);

public:
    enum class PositionType { Point, Target };

    Ref<SceneObject> sceneObject;  ///< The template.
    bool recycle = false;          ///< Reuses inactive copies.
    Ref<Transform> parent;         ///< Empty for the AI.
    PositionType type = PositionType::Point;
    Ref<Blackboard> target;
    Vector2 position;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!sceneObject || (type == PositionType::Target && !target)) return Failure;
        const Vector3 at(type == PositionType::Target ? target->GetTarget() : position, 0);
        if (recycle) {
            for (const Ref<SceneObject>& copy : objs) {
                if (!copy || copy->IsActive()) continue;
                copy->GetTransform().SetPosition(at);
                copy->GetTransform().SetRotation(Quaternion::identity);
                copy->SetActive(true);
                return Success;
            }
        }
        SceneObject& copy = Scene::Instantiate(*sceneObject, {.parent = parent ? parent.Get() : &GetTransform(),
                                                              .position = at,
                                                              .rotation = Quaternion::identity,
                                                              .active = true});
        if (recycle) objs.push_back(copy);
        return Success;
    }

    std::vector<Ref<SceneObject>> objs;
};
DESCRIBE(SpawnSceneObject, Action, FIELDS(sceneObject, recycle, parent, type, target, position));

/// Puts the AI back where it was when the level began.
class SpawnPoint final : public Action {
    DESCRIBED(SpawnPoint);

public:
    Ref<Collider> collider2DRef;  ///< Empty for its own object's.

private:
    void WhenCreated() override {
        spawnPoint = GetTransform().Position();
        rotation = GetTransform().LocalEuler();
    }

    NodeState RunNodeLogic(Root&) override {
        GetTransform().SetPosition(spawnPoint);
        GetTransform().SetLocalEuler(rotation);
        if (OwnIfEmpty(collider2DRef)) collider2DRef->SetEnabled(true);
        return Success;
    }

    Vector3 spawnPoint;
    Vector3 rotation;
};
DESCRIBE(SpawnPoint, Action, FIELDS(collider2DRef));

enum class TeleportType { DistanceAndWallCheck, Instant };

/// Appears beside a target, or beyond it, short of any wall in between.
class TeleportNextToTarget final : public Action {
    DESCRIBED(TeleportNextToTarget);

public:
    Ref<Blackboard> target;
    TeleportType type = TeleportType::DistanceAndWallCheck;
    Vector2 offset;           ///< From the target, on the AI's side, for an instant teleport.
    float distance = 0;       ///< How far beyond the target.
    bool exitOnWall = false;  ///< A wall in between fails it.

private:
    NodeState RunNodeLogic(Root& root) override {
        const auto point = PointOf(target);
        if (!point) return Failure;
        Transform& own = GetTransform();
        if (type == TeleportType::Instant) {
            const float x = point->x >= root.position.x ? point->x - offset.x : point->x + offset.x;
            own.SetPositionXY({x, point->y + offset.y});
            return Success;
        }
        const float side = point->x >= root.position.x ? 1 : -1;
        const auto length = Reach(root.world->box, side, std::abs(point->x - root.position.x) + distance);
        if (!length) return Failure;
        own.Move({*length * side, 0, 0});
        return Success;
    }

    /// How far it may go along `side`; empty when a wall bars it and that fails the teleport.
    std::optional<float> Reach(const BoxInfo& box, float side, float wanted) const {
        const float skin = 2 * box.skin.x;
        float length = wanted + skin;
        for (int ray = 0; ray < box.rays.x; ++ray) {
            const Hit hit =
                Physics::CastRay(box.SideRayOrigin(side, ray), box.right * side, length, WorldManager::collisionMask);
            if (hit && exitOnWall) return std::nullopt;
            if (Compute::Valid(hit)) length = hit.distance - skin;
        }
        return length;
    }
};
DESCRIBE(TeleportNextToTarget, Action, FIELDS(target, type, offset, distance, exitOnWall));

/// Starts a named effect of the pool where the AI stands.
class WorldEffect final : public Action {
    DESCRIBED(WorldEffect);

public:
    Ref<WorldEffects> worldEffects;  ///< Empty for the scene's.
    Name effectName;

private:
    NodeState RunNodeLogic(Root& root) override {
        WorldEffects* pool = WorldEffects::Choose(worldEffects.Get());
        if (!pool) return Failure;
        pool->Activate(ImpactPacket::impact.Set(effectName, root.position, Vector2::zero));
        return Success;
    }
};
DESCRIBE(WorldEffect, Action, FIELDS(worldEffects, effectName));

namespace {

/// A copy of the template where the node stands, pushed a random way up to `strength` if it has a rigid body.
void SpawnScattered(const Transform& at, SceneObject& original, float strength) {
    SceneObject& copy = Scene::Instantiate(original, {.position = at.Position(), .rotation = Quaternion::identity});
    if (auto* body = copy.Find<RigidBody>())
        body->AddImpulse(Vector2(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)) * strength);
}

}  // namespace

/// Drops a random number of copies, each pushed a random way.
class DropItem final : public Action {
    DESCRIBED(DropItem);

public:
    Ref<SceneObject> TemplateDrop;
    int MinDrop = 0;
    int MaxDrop = 0;  ///< Never reached.

private:
    NodeState RunNodeLogic(Root&) override {
        if (!TemplateDrop) return Failure;
        const int count = Random::Range(MinDrop, MaxDrop);
        for (int i = 0; i < count; ++i) SpawnScattered(GetTransform(), *TemplateDrop, Random::Range(0.f, 1.f));
        return Success;
    }
};
DESCRIBE(DropItem, Action, FIELDS(TemplateDrop, MinDrop, MaxDrop));

/// Makes a burst of copies, one a frame. The count is drawn once, so later runs succeed at once.
class Instantiate final : public Action {
    DESCRIBED(Instantiate);

public:
    Ref<SceneObject> TemplateInstantiate;
    Vector2 MinMaxInstances;   ///< The fewest copies, and one more than the most.
    int InstacesToCreate = 0;  ///< Still to make.

private:
    void WhenCreated() override {
        InstacesToCreate = Random::Range(Maths::ToInt(MinMaxInstances.x), Maths::ToInt(MinMaxInstances.y));
    }

    NodeState RunNodeLogic(Root&) override {
        if (!TemplateInstantiate) return Failure;
        if (InstacesToCreate <= 0) return Success;
        SpawnScattered(GetTransform(), *TemplateInstantiate, 1);
        --InstacesToCreate;
        return Running;
    }
};
DESCRIBE(Instantiate, Action, FIELDS(TemplateInstantiate, MinMaxInstances, InstacesToCreate));

/// One copy of a template, where the template itself stands.
class SpawnPoolGO final : public Action {
    DESCRIBED(SpawnPoolGO);

public:
    Ref<SceneObject> templateSpawn;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!templateSpawn) return Failure;
        const Transform& stands = templateSpawn->GetTransform();
        Scene::Instantiate(*templateSpawn, {.position = stands.Position(), .rotation = stands.Rotation()});
        return Success;
    }
};
DESCRIBE(SpawnPoolGO, Action, FIELDS(templateSpawn));

}  // namespace Corvane::TaldorEngine::AI
