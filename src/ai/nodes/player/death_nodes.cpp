#include "ai/nodes/player/player_hold.h"
#include "ai/tree/root.h"
#include "core/utility/clock.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::AI {

/// The player's death: held and without a collider while its animation plays, then through a transition that the
/// level wires to `onTransitionBegin`.
class PlayerDeath : public Action {
    DESCRIBED(PlayerDeath);

public:
    enum class DeathState { Wait, Active, Transition };

    Ref<Player> player;
    Name signalName = "death"_name;
    float time = 3;
    float transitionTime = 1;
    Event<> onBegin;
    Event<> onTransitionBegin;
    float counter = 0;
    Ref<BoxCollider> boxCollider2D;  ///< Empty for the player's.

protected:
    NodeState RunNodeLogic(Root&) override {
        if (!player) return Failure;
        if (IsFirstFrame()) Begin();
        hold.Block(*player);
        player->signals.Set(signalName);
        if (state == DeathState::Active && Corvane::Clock::Timer(counter, time)) {
            if (transitionTime == 0) return Finish();
            counter = 0;
            state = DeathState::Transition;
            onTransitionBegin.Raise();
        } else if (state == DeathState::Transition && EndsTransition()) {
            return Finish();
        }
        return Running;
    }

    virtual void Begin() {
        if (!boxCollider2D) boxCollider2D = player->Owner().Find<BoxCollider>();
        SwitchCollider(false);
        counter = 0;
        state = DeathState::Active;
        onBegin.Raise();
    }

    virtual bool EndsTransition() { return Corvane::Clock::Timer(counter, transitionTime); }

    NodeState Finish() {
        state = DeathState::Wait;
        OnReset(false, false);
        return Success;
    }

    // Cut off or done, the player is given back whole.
    void OnReset(bool, bool) override {
        if (!hold.IsHolding()) return;
        hold.Release();
        SwitchCollider(true);
    }

    void SwitchCollider(bool on) const {
        if (boxCollider2D) boxCollider2D->SetEnabled(on);
    }

    PlayerHold hold;
    DeathState state = DeathState::Wait;
};
DESCRIBE(PlayerDeath, Action,
         FIELDS(player, signalName, time, transitionTime, onBegin, onTransitionBegin, counter, boxCollider2D));

/// A death that never hands the player back: the handler of `onTransitionBegin` changes or resets the scene. The
/// collider stays on.
class PlayerDeathNoReset final : public PlayerDeath {
    DESCRIBED(PlayerDeathNoReset);

private:
    void Begin() override {
        counter = 0;
        state = DeathState::Active;
        onBegin.Raise();
    }

    bool EndsTransition() override { return false; }
};
DESCRIBE(PlayerDeathNoReset, PlayerDeath);

}  // namespace Corvane::TaldorEngine::AI
