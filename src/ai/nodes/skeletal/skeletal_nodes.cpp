#include "ai/blackboard/blackboard.h"
#include "ai/nodes/attacks/hit_box.h"
#include "ai/tree/root.h"
#include "combat/projectiles/projectile_base.h"
#include "core/maths/compute.h"
#include "platform/animation/skeleton_animation.h"

namespace Corvane::TaldorEngine::AI {

/// Mirrors the skeleton towards its target.
class FaceTargetSkeletal final : public Action {
    DESCRIBED(FaceTargetSkeletal);

public:
    Ref<Blackboard> target;
    Ref<Platform::SkeletonAnimation> animator;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!target || !animator) return Failure;
        const float x = target->GetTarget().x;
        const Vector2 scale = animator->Scale();
        animator->SetScale({std::abs(scale.x) * (x <= root.position.x ? -1 : 1), scale.y});
        return Success;
    }
};
DESCRIBE(FaceTargetSkeletal, Action, FIELDS(target, animator));

/// A hit timed by an event of the skeleton's animation: the hit box goes to a bone and hurts for three frames.
class SkeletalMeleeAttack final : public Action {
    DESCRIBED(SkeletalMeleeAttack);

public:
    Ref<Platform::SkeletonAnimation> SkeletonAnimation;
    Name damageEventName = "attack"_name;
    Name boneName;
    float damage = 1;
    Ref<Collider> colliderRef;  ///< The hit box.
    LayerMask layer;
    Vector2 forceDirection{1, 0};

private:
    static constexpr int hitFrames = 3;

    NodeState RunNodeLogic(Root&) override {
        if (!colliderRef) return Failure;
        // Without a skeleton there is no bone to find either.
        if (IsFirstFrame()) bone = SkeletonAnimation ? SkeletonAnimation->FindBone(boneName) : nullptr;
        if (!bone) {
            // A failed node starts over in the next frame it is tried: the warning is written once, not each time.
            if (!std::exchange(warned, true)) Log::Warning("Bone Is Missing");
            return Failure;
        }
        if (IsFirstFrame()) {
            SkeletonAnimation->onEvent.Add(this, &SkeletalMeleeAttack::HandleEvent);
            SkeletonAnimation->onStart.Add(this, &SkeletalMeleeAttack::ReportStart);
        }
        return Running;
    }

    void HandleEvent(Name event) {
        if (event != damageEventName || !bone || !colliderRef) return;
        SkeletonAnimation->UpdateWorldTransform();
        colliderRef->GetTransform().SetPosition(SkeletonAnimation->WorldPosition(*bone));
        // The node still listens once its run is over or cut off, and a strike once begun hurts for all its frames.
        StartRoutine(Strike());
    }

    void ReportStart(int track) { Log::Info("track {0} started a new animation.", track); }

    Routine Strike() {
        for (int frame = 0; frame < hitFrames; ++frame) {
            if (frame > 0) co_await NextFrame();
            if (colliderRef)
                HurtOverlapping(GetTransform(), *colliderRef, ContactFilter::WithTriggers(layer), damage,
                                forceDirection, list);
        }
    }

    Ref<Platform::Bone> bone;
    ColliderList list;
    bool warned = false;
};
DESCRIBE(SkeletalMeleeAttack, Action,
         FIELDS(SkeletonAnimation, damageEventName, boneName, damage, colliderRef, layer, forceDirection));

/// Turns a bone of the skeleton at the target and fires from its "shoot_bone" every `fireRate` seconds.
class TargetSkeletalBone final : public Action {
    DESCRIBED(TargetSkeletalBone);

public:
    Ref<Blackboard> target;
    Ref<Platform::SkeletonAnimation> SkeletonAnimation;
    Name BoneName;
    Ref<ProjectileBase> projectile;
    float fireRate = 3;  ///< Seconds between shots.

private:
    NodeState RunNodeLogic(Root&) override {
        if (!SkeletonAnimation) return Failure;
        if (IsFirstFrame()) {
            Bone = SkeletonAnimation->FindBone(BoneName);
            ShootBone = SkeletonAnimation->FindBone("shoot_bone"_name);
            return Running;
        }
        Transform* aim = target ? target->GetTransform() : nullptr;
        if (!Bone || !aim) return Running;
        const Vector2 way = aim->PositionXY() - GetTransform().PositionXY();
        const float angle = Compute::Atan2(way);
        // A mirrored skeleton mirrors its bones' angles too; turned by the world angle, it would aim away.
        Bone->rotation = SkeletonAnimation->Scale().x < 0 ? 180 - angle : angle;
        if (timer > fireRate && projectile && ShootBone) {
            SkeletonAnimation->UpdateWorldTransform();
            projectile->FireProjectile(SkeletonAnimation->WorldPosition(*ShootBone).XY(),
                                       Quaternion::FromEuler({0, 0, angle}), Vector2::zero);
            Log::Info("Euler Z {}", angle);
            timer = 0;
        }
        timer += Time::Delta();
        return Running;
    }

    Ref<Platform::Bone> Bone;
    Ref<Platform::Bone> ShootBone;
    float timer = 0;
};
DESCRIBE(TargetSkeletalBone, Action, FIELDS(target, SkeletonAnimation, BoneName, projectile, fireRate));

}  // namespace Corvane::TaldorEngine::AI
