#include "ai/characters/ai_fsm.h"
#include "ai/nodes/effects/sprite_look.h"
#include "ai/nodes/logic/comparison.h"
#include "ai/tree/ai_state.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "presentation/sprites/sprite_engine_base.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {

/// The knock-back state of a state machine: a hit throws the AI back, flashing, and it holds still a moment.
class PushBack final : public Action {
    DESCRIBED(PushBack);

public:
    float distanceX = 2;
    float jumpForce = 5;
    float pushTime = 0.25f;
    float holdTime = 0.25f;
    int flash = 1;  ///< How many flashes.
    Name stateName;
    bool selectInterrupt = false;  ///< Only while the root allows a selected interrupt.
    Color color = Color::white;
    Ref<Platform::Material> material;  ///< Of the flash; without one only the colour flashes.
    Ref<Platform::SpriteRenderer> spriteRenderer;
    Ref<CorvaneSprite::SpriteEngineBase> spriteEngine;  ///< Paused during the push.
    bool useSignal = false;
    Name signalName;
    Name failedSignalName;
    float compareFloat = 0;
    VariableLogicType logic = VariableLogicType::Greater;
    Ref<WorldFloat> variable;

    /// Takes a hit: heals and hits in a state that may not be left are ignored.
    void ActivatePushBack(ImpactPacket& packet) {
        if (packet.damageValue >= 0 || !rootRef) return;
        if (selectInterrupt && !rootRef->selectInterrupt) return;
        if (parent && parent->currentState && parent->currentState->cantInterrupt) return;
        pushCounter = holdCounter = 0;
        pushBack = beginPushBack = true;
        flashToggle = false;
        rootRef->selectInterrupt = false;
        flashCounter = 1000;
        const float total = pushTime + holdTime;
        flashTime = flash > 1 ? total / (2 * flash) : total * 0.5f;
        acceleration = total > 0 ? -2 * distanceX / (total * total) : 0;
        forceDirection = packet.direction;
        appliedForce = forceDirection * (total * acceleration);
        appliedForceXRef = appliedForce.x;
        ++pushBackCalls;
        // A tree has no state to switch to; restarting its branch would reset the push, so it waits for the node.
        if (!parent) return;
        parent->ChangeStateSkipReset(stateName);
        rootRef->foundInterrupt = rootIndex;
    }

private:
    void WhenStarted() override {
        if (spriteRenderer) origin = SpriteLook::Of(*spriteRenderer);
        parent = Owner().Find<AIFSM>();
        if (auto* ai = Owner().Find<AIBase>()) rootRef = ai->root;
    }

    NodeState RunNodeLogic(Root& root) override {
        rootIndex = root.interruptIndex;
        if (!pushBack) return Failure;
        if (std::exchange(beginPushBack, false)) {
            if (pushBackCalls <= 1) facing = root.direction;
            if (spriteEngine) spriteEngine->Pause(true);
            pushed = true;
        }
        if (pushCounter == 0 && Root::deltaTime != 0) {
            root.velocity.y = jumpForce * forceDirection.y * (forceDirection.y > 0 ? 1 : 3);
            if (forceDirection.y > 0) root.hasJumped = true;
        }
        Flash();
        root.signals->Set("pushBack"_name);
        root.signals->Set("pushBackLeft"_name, facing < 0);
        root.signals->Set("pushBackRight"_name, facing > 0);
        if (!Corvane::Clock::TimerExpired(pushCounter, pushTime)) {
            Push(root);
            return Running;
        }
        if (!Corvane::Clock::TimerExpired(holdCounter, holdTime)) return Running;
        root.velocity.x = 0;
        OnReset(false, false);
        return Success;
    }

    /// The speed falls from 2 * distanceX / T to 0 over the push and the hold.
    void Push(Root& root) {
        if (useSignal && variable)
            root.signals->Set(Compare(logic, variable->GetValue(), compareFloat) == Success ? signalName
                                                                                            : failedSignalName);
        appliedForce -= forceDirection * acceleration * Root::deltaTime;
        root.velocity.x = Compute::SameSign(appliedForce.x, appliedForceXRef) ? -appliedForce.x : 0;
    }

    void Flash() {
        if (!spriteRenderer || !Corvane::Clock::Timer(flashCounter, flashTime)) return;
        flashToggle = !flashToggle;
        if (!flashToggle) return origin.ApplyTo(*spriteRenderer);
        if (material) material->color = color;
        SpriteLook{color, material ? material : origin.material}.ApplyTo(*spriteRenderer);
    }

    void OnReset(bool skip, bool) override {
        if (skip) return;
        // Only a push has paused the sprites, changed their look and taken the facing to give back; a reset of a
        // node that did not push leaves them to whoever set them.
        if (std::exchange(pushed, false)) {
            if (spriteRenderer) origin.ApplyTo(*spriteRenderer);
            if (spriteEngine) spriteEngine->Pause(false);
        }
        if (facing && rootRef) {
            rootRef->direction = *facing;
            rootRef->signals->SetDirection(*facing);
        }
        facing.reset();
        pushBack = flashToggle = beginPushBack = false;
        pushBackCalls = 0;
        pushCounter = holdCounter = flashCounter = 0;
    }

    SpriteLook origin;
    Vector2 appliedForce;
    Vector2 forceDirection;
    Ref<AIFSM> parent;
    Ref<Root> rootRef;
    bool pushBack = false;
    bool flashToggle = false;
    bool beginPushBack = false;
    bool pushed = false;  ///< A push frame has run since the last reset.
    int rootIndex = 0;
    int pushBackCalls = 0;
    std::optional<int> facing;  ///< As the first push since the last reset found it.
    float appliedForceXRef = 0;
    float acceleration = 0;
    float flashCounter = 0;
    float flashTime = 0;
    float pushCounter = 0;
    float holdCounter = 0;
};
DESCRIBE(PushBack, Action,
         FIELDS(distanceX, jumpForce, pushTime, holdTime, flash, stateName, selectInterrupt, color, material,
                spriteRenderer, spriteEngine, useSignal, signalName, failedSignalName, compareFloat, logic, variable),
         METHODS(ActivatePushBack));

}  // namespace Corvane::TaldorEngine::AI
