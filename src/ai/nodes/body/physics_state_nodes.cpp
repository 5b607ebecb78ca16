#include "ai/nodes/body/character_reference.h"
#include "ai/tree/root.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::AI {

/// A pull of its own, which grows every frame.
class ApplyGravity final : public Action {
    DESCRIBED(ApplyGravity);

public:
    Vector2 direction;  ///< The axes and signs it acts along.
    float force = 0;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            gravity = force;
            previousVel = root.velocity;
        } else {
            gravity += force;
        }
        if (root.type == CharacterType::NoCollisionChecks) {
            previousVel += direction * (force * Root::deltaTime);
            if (direction.x != 0) root.velocity.x = previousVel.x;
            if (direction.y != 0) root.velocity.y = previousVel.y;
        } else {
            if (direction.x != 0) root.velocity.x = gravity * direction.x * Root::deltaTime;
            if (direction.y != 0) root.velocity.y = direction.y * gravity * Root::deltaTime;
        }
        return Running;
    }

    float gravity = 0;
    Vector2 previousVel;
};
DESCRIBE(ApplyGravity, Action, FIELDS(direction, force));

/// Takes back this frame's gravity, so the AI floats.
class NullifyGravity final : public Action {
    DESCRIBED(NullifyGravity);

public:
    bool pause = false;  ///< Lets gravity act meanwhile.

    void Pause(bool value) { pause = value; }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!pause) root.velocity.y -= root.gravity->gravityEffect();
        return Running;
    }
};
DESCRIBE(NullifyGravity, Action, FIELDS(pause), METHODS(Pause));

enum class ApplyDirection { XDirection, YDirection, Both };

/// Moves with a part of another character's velocity.
class ApplyCharacterVelocity final : public Action {
    DESCRIBED(ApplyCharacterVelocity);

public:
    CollisionStatusType cType = CollisionStatusType::Player;
    Ref<Character> reference;  ///< For another character.
    ApplyDirection direction = ApplyDirection::XDirection;
    float scale = 0.5f;

private:
    NodeState RunNodeLogic(Root& root) override {
        const bool found = ForCharacters(cType, reference.Get(), Player::players, [&](const Character& other) {
            const Vector2 taken = other.initialVelocity * scale;
            if (direction != ApplyDirection::YDirection) root.velocity.x = taken.x;
            if (direction != ApplyDirection::XDirection) root.velocity.y = taken.y;
        });
        return found ? Running : Failure;
    }
};
DESCRIBE(ApplyCharacterVelocity, Action, FIELDS(cType, reference, direction, scale));

/// Lets the AI move through everything, or collide again.
class PauseCollisions final : public Action {
    DESCRIBED(PauseCollisions);

public:
    bool enable = false;
    bool translate = false;      ///< Along its own axes while it passes through.
    bool revertOnReset = false;  ///< Stored for level tools.

private:
    NodeState RunNodeLogic(Root& root) override {
        root.pauseCollision = enable;
        root.moveWithTranslate = translate;
        return Success;
    }
};
DESCRIBE(PauseCollisions, Action, FIELDS(enable, translate, revertOnReset));

/// Holds its branch.
class Idle final : public Action {
    DESCRIBED(Idle);

private:
    NodeState RunNodeLogic(Root&) override { return Running; }
};
DESCRIBE(Idle, Action);

}  // namespace Corvane::TaldorEngine::AI
