#include "ai/nodes/body/character_reference.h"
#include "ai/nodes/logic/comparison.h"
#include "ai/tree/root.h"
#include "core/utility/clock.h"
#include "player/player.h"
#include "presentation/sprites/sprite_engine.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {

/// Raises a signal, or one of two by how a world number compares.
class AnimationSignal final : public Action, public Comparison<WorldFloat> {
    DESCRIBED(AnimationSignal);

public:
    Name signalName;
    bool useWorldFloat = false;
    Name failedSignalName;
    Ref<WorldFloat> variable;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!useWorldFloat) {
            root.signals->Set(signalName);
            return Success;
        }
        if (!variable) return Failure;
        const NodeState answer = Test(variable->GetValue());
        root.signals->Set(answer == Success ? signalName : failedSignalName);
        return answer;
    }
};
DESCRIBE(AnimationSignal, Action,
         FIELDS(signalName, useWorldFloat, failedSignalName, variable, logic, compareTo, compareFloat,
                compareVariable));

/// Raises a signal on the players, or on another character, for as long as it runs.
class CharacterAnimationSignal final : public Action {
    DESCRIBED(CharacterAnimationSignal);

public:
    CollisionStatusType cType = CollisionStatusType::Player;
    Ref<Character> reference;
    Name signalName;

private:
    NodeState RunNodeLogic(Root&) override {
        const bool found = ForCharacters(cType, reference.Get(), Player::players,
                                         [&](Character& character) { character.signals.Set(signalName); });
        return found ? Running : Failure;
    }
};
DESCRIBE(CharacterAnimationSignal, Action, FIELDS(cType, reference, signalName));

/// An idle fidget: once one animation has shown for a while, another plays a few loops.
class RandomAnimation final : public Action {
    DESCRIBED(RandomAnimation);

public:
    Name targetAnimation;  ///< Must be playing first.
    Name randomAnimation;  ///< What the signal brings up.
    Name signalAnimation;
    float time = 0;  ///< Seconds of `targetAnimation`.
    int loop = 1;    ///< Of `randomAnimation`.

private:
    void WhenCreated() override { spriteEngine = Owner().Find<CorvaneSprite::FrameListEngine>(); }

    NodeState RunNodeLogic(Root& root) override {
        if (!spriteEngine) return Failure;
        bool& looped = spriteEngine->Frames().looped;
        if (IsFirstFrame()) {
            counter = 0;
            loopCounter = 0;
            found = false;
        }
        if (!found) {
            if (spriteEngine->currentAnimation != targetAnimation) {
                counter = 0;
            } else if (Corvane::Clock::Timer(counter, time)) {
                found = true;
                loopCounter = 0;
                looped = false;
                root.signals->Set(signalAnimation);
            }
            return Running;
        }
        if (std::exchange(looped, false) && ++loopCounter >= loop) {
            counter = 0;
            found = false;
            return Success;
        }
        if (spriteEngine->currentAnimation != randomAnimation) {
            // Something displaced the fidget: wait again.
            looped = false;
            counter = 0;
            found = false;
        }
        root.signals->Set(signalAnimation, found);
        return Running;
    }

    Ref<CorvaneSprite::FrameListEngine> spriteEngine;
    float counter = 0;
    int loopCounter = 0;
    bool found = false;
};
DESCRIBE(RandomAnimation, Action, FIELDS(targetAnimation, randomAnimation, signalAnimation, time, loop));

enum class FlipOn { VelocityDirection, SpriteDirection };

/// Mirrors the node's children to the way the AI goes or its sprite faces.
class FlipChildrenObjects final : public Action {
    DESCRIBED(FlipChildrenObjects);

public:
    FlipOn flipOn = FlipOn::VelocityDirection;
    bool flipScaleX = true;
    bool flipPositionX = false;
    bool mirrorAngle = false;
    float positionXDirection = 1;
    float scaleXDirection = 1;
    Ref<Platform::SpriteRenderer> spriteRenderer;  ///< Empty for its own object's.
    float oldSign = 0;                             ///< The last sign used.

private:
    NodeState RunNodeLogic(Root& root) override {
        float sign = root.velocity.x == 0 ? oldSign : root.direction < 0 ? -1 : 1;
        if (flipOn == FlipOn::SpriteDirection && OwnIfEmpty(spriteRenderer)) sign = spriteRenderer->FlipX() ? -1 : 1;
        // Before it first moves there is no sign yet; a sign of 0 would squash the children for good.
        if (sign == 0) sign = root.direction < 0 ? -1 : 1;
        for (Transform* child : GetTransform().Children()) Flip(*child, sign);
        oldSign = sign;
        return Running;
    }

    void Flip(Transform& child, float sign) const {
        Vector3 at = child.LocalPosition();
        if (flipPositionX) at.x = std::abs(at.x) * (sign * positionXDirection > 0 ? 1 : -1);
        child.SetLocalPosition(at);
        Vector3 scale = child.LocalScale();
        if (flipScaleX) scale.x = scaleXDirection * sign * std::abs(scale.x);
        child.SetLocalScale(scale);
        if (mirrorAngle) {
            const Vector3 turn = child.LocalEuler();
            child.SetLocalEuler({turn.x, sign < 0 ? 180.f : 0.f, turn.z});
        }
    }
};
DESCRIBE(FlipChildrenObjects, Action,
         FIELDS(flipOn, flipScaleX, flipPositionX, mirrorAngle, positionXDirection, scaleXDirection, spriteRenderer,
                oldSign));

}  // namespace Corvane::TaldorEngine::AI
