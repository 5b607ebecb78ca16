#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "core/maths/compute.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine::AI {

enum class FaceType { SpriteFlip, FlipByAngle };

class FaceTarget final : public Action {
    DESCRIBED(FaceTarget);

public:
    Ref<Blackboard> target;
    FaceType type = FaceType::SpriteFlip;
    Ref<Platform::SpriteRenderer> spriteRenderer;  ///< Empty for its own object's.

private:
    NodeState RunNodeLogic(Root& root) override {
        const std::optional<Vector2> point = PointOf(target);
        if (!point) return SuccessIf(target);
        const int side = point->x > root.position.x ? 1 : -1;
        if (type == FaceType::FlipByAngle) {
            TurnAbout(root, side);
            return Success;
        }
        if (!OwnIfEmpty(spriteRenderer)) return Failure;
        spriteRenderer->SetFlipX(side < 0);
        root.direction = side;
        return Success;
    }

    void TurnAbout(Root& root, int side) const {
        const Vector3 angles = GetTransform().LocalEuler();
        if ((angles.y == 0) == (side > 0)) return;
        GetTransform().SetLocalEuler({angles.x, side > 0 ? 0.f : 180.f, angles.z});
        root.direction = side;
    }
};
DESCRIBE(FaceTarget, Action, FIELDS(target, type, spriteRenderer));

/// Keeps its object's right axis pointing at a target.
class RotateLookAt final : public Action {
    DESCRIBED(RotateLookAt);

public:
    Ref<Blackboard> lookAt;
    float speed = 0;     ///< Only for those who write levels: it changes nothing in the game.
    bool range = false;  ///< It turns smoothly and within the limits, in place of snapping.
    float lowerLimit = 0;
    float upperLimit = 360;

private:
    void WhenStarted() override {
        if (lookAt) TurnTo(Limited(AngleToTarget()));
    }

    NodeState RunNodeLogic(Root&) override {
        if (!lookAt) return Failure;
        if (Root::deltaTime == 0) return Running;
        // Snapping shows the angle but keeps the last smooth one, which a later smooth turn goes on from.
        if (range) {
            TurnTo(Eased(AngleToTarget()));
        } else {
            GetTransform().SetEuler({0, 0, AngleToTarget()});
        }
        return Running;
    }

    float Eased(float wanted) const {
        // A target that crosses 0 on the forbidden side must not swing it over to the far limit.
        if (std::abs(wanted - previousAngle) > 180 && wanted != Limited(wanted)) {
            wanted = wanted < previousAngle ? upperLimit : lowerLimit;
        }
        const float rate = std::abs(wanted - previousAngle) > 45 ? 8 : 25;
        return Maths::Lerp(previousAngle, Limited(wanted), rate * Root::deltaTime);
    }

    float AngleToTarget() const {
        return Maths::Repeat(Compute::Atan2(lookAt->GetTarget() - GetTransform().PositionXY()), 360);
    }
    float Limited(float angle) const { return Maths::Clamp(angle, lowerLimit, upperLimit); }

    void TurnTo(float angle) {
        previousAngle = angle;
        GetTransform().SetEuler({0, 0, angle});
    }

    float previousAngle = 0;
};
DESCRIBE(RotateLookAt, Action, FIELDS(lookAt, speed, lowerLimit, upperLimit, previousAngle, range));

/// Swings its object round a target, turning it as it goes.
class RotateAround final : public Action {
    DESCRIBED(RotateAround);

public:
    Ref<Blackboard> target;
    float speed = 0;  ///< Degrees a second.

private:
    NodeState RunNodeLogic(Root&) override {
        if (!target) return Failure;
        const Vector2 pivot = target->GetTarget();
        if (Root::deltaTime != 0) GetTransform().RotateAround(pivot, Vector3::forward, speed * Root::deltaTime);
        return target->hasNoTargets ? Failure : Running;
    }
};
DESCRIBE(RotateAround, Action, FIELDS(target, speed));

/// Circles a point upright and by velocity, so that a platform carries its riders.
class RotatePosition final : public Action {
    DESCRIBED(RotatePosition);

public:
    Vector2 center;
    // Where it is put as it starts. A radius of 0 or less becomes 1 in its first frame.
    float radius = 1;
    float offset = 0;  ///< Degrees.

    float speed = 10;  ///< Degrees a second.

private:
    void WhenStarted() override { GetTransform().SetPosition(center + Compute::RotateVector({radius, 0}, offset)); }

    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame() && radius <= 0) radius = 1;
        if (Time::Delta() == 0) return Running;
        const Vector2 arm = GetTransform().PositionXY() - center;
        root.velocity = (Compute::RotateVector(arm, speed * Time::Delta()) - arm) / Time::Delta();
        return Running;
    }
};
DESCRIBE(RotatePosition, Action, FIELDS(center, radius, offset, speed));

}  // namespace Corvane::TaldorEngine::AI
