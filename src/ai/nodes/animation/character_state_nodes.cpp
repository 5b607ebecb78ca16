/*
 * Behaviour-tree nodes built on contact state. CollisionStatus picks its characters by cType, runs
 * one test on the WorldCollision of each and succeeds if one passes. The other two work on the
 * root's moving platform: HasPassengers asks whether it is loaded, while LaunchCharacter keeps
 * running, sets the launch boost on it and takes the boost away again on reset.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/nodes/body/character_reference.h"
#include "ai/tree/root.h"
#include "core/platforms/moving_platform.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::AI {

// clang-format off
enum class ReferenceType {
    // Each value has its own case in CollisionStatus::Holds; a value added here without one would
    // fall through to false there.
    TouchingGround, TouchingWall, TouchingLeftWall, TouchingRightWall, TouchingCeiling,
    TouchingThisTransformCeiling, TouchingThisTransformGround, TouchingThisTransformWall,
    StandingMovingPlatform, CeilingMovingPlatform, HoldingMovingPlatform,
    playerJumped, OnSlopeDown, OnSlopeUp, WasOnGround, WasOnSlope, OnPlatformEdge,
    PositiveVelocityY, NegativeVelocityY, IsHiding,
};
// clang-format on

/// Tests a character's contacts. The tests of "this transform" ask whether it touches the node's own object.
class CollisionStatus final : public Conditional {
    DESCRIBED(CollisionStatus);

public:
    ReferenceType type = ReferenceType::TouchingGround;
    CollisionStatusType cType = CollisionStatusType::Player;
    Ref<Character> reference;

private:
    NodeState RunNodeLogic(Root&) override {
        bool holds = false;
        // One match is enough: once holds is true, the || skips Holds for the remaining
        // characters. With no character to visit, the node fails.
        ForCharacters(cType, reference.Get(), Player::players,
                      [&](const Character& character) { holds = holds || Holds(character.world); });
        return SuccessIf(holds);
    }

    bool Holds(const WorldCollision& world) const {
        const Transform* own = &GetTransform();
        switch (type) {
            using enum ReferenceType;
            case TouchingGround: return world.onGround;
            case TouchingWall: return world.onWall();
            case TouchingLeftWall: return world.leftWall;
            case TouchingRightWall: return world.rightWall;
            case TouchingCeiling: return world.onCeiling;
            // verticalTransform serves both the ceiling and the ground test, so the flag must say
            // on which side the contact is.
            case TouchingThisTransformCeiling: return world.onCeiling && world.verticalTransform == own;
            case TouchingThisTransformGround: return world.onGround && world.verticalTransform == own;
            case TouchingThisTransformWall: return world.onWall() && world.wallTransform == own;
            case StandingMovingPlatform: return world.mp.standing();
            case CeilingMovingPlatform: return world.mp.ceiling();
            case HoldingMovingPlatform: return world.mp.holding();
            case playerJumped: return world.hasJumped;
            case OnSlopeDown: return world.climbingSlopeDown;
            case OnSlopeUp: return world.climbingSlopeUp;
            case WasOnGround: return world.wasOnGround;
            case WasOnSlope: return world.wasOnSlope;
            // The slope flags are ruled out so that a character on a slope does not count as at an
            // edge when missedAVertical is set.
            case OnPlatformEdge:
                return world.onGround && !world.climbingSlopeUp && !world.climbingSlopeDown && world.missedAVertical;
            // The sign is read from oldVelocity, and a speed of exactly 0 passes neither this test
            // nor the next.
            case PositiveVelocityY: return world.oldVelocity.y > 0;
            case NegativeVelocityY: return world.oldVelocity.y < 0;
            case IsHiding: return world.wasHiding || world.isHidingExternal;
        }
        return false;
    }
};
DESCRIBE(CollisionStatus, Conditional, FIELDS(type, cType, reference));

/// Whether the AI's platform carries anyone.
class HasPassengers final : public Conditional {
    DESCRIBED(HasPassengers);

private:
    NodeState RunNodeLogic(Root& root) override {
        // An AI without a platform fails, the same as one with an empty platform.
        return SuccessIf(root.movingPlatform && root.movingPlatform->hasPassengers());
    }
};
DESCRIBE(HasPassengers, Conditional);

/// Arms the AI's platform to launch whoever jumps off it, perhaps only while a target is near.
class LaunchCharacter final : public Action {
    DESCRIBED(LaunchCharacter);

public:
    Ref<Blackboard> target;
    bool withinRange = false;
    float range = 1;
    Vector2 launchVelocity;

private:
    NodeState RunNodeLogic(Root& root) override {
        armed = root.movingPlatform;
        if (!armed || !armed->hasPassengers()) return Failure;
        // The distance counts both axes. With range 1, a target 0.6 across and 0.6 up is about
        // 0.85 away and arms the platform; one 0.8 and 0.8 away, about 1.13, keeps the node
        // waiting, as does a target without a point.
        if (withinRange) {
            const auto point = PointOf(target);
            if (!point || (*point - root.position).Length() > range) return Running;
        }
        armed->canBoostLaunch = true;
        armed->launchVelocity = launchVelocity;
        return Running;
    }

    void OnReset(bool, bool) override {
        if (armed) armed->canBoostLaunch = false;
    }

    Ref<MovingPlatform> armed;  ///< The platform of the root it last ran with.
};
DESCRIBE(LaunchCharacter, Action, FIELDS(target, withinRange, range, launchVelocity));

}  // namespace Corvane::TaldorEngine::AI
