#pragma once

#include "core/events/impact_packet.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine::Interactables {

/// A trigger that sends what enters it to a destination. Subclasses say what happens in between.
class TeleportBase : public Component {
    DESCRIBED(TeleportBase);

public:
    enum class TeleportType { Automatic, Button };

    Ref<Transform> destination;
    LayerMask layerMask;
    Event<> onDelayStart;
    EventEffect onTriggerEnter;
    EventEffect onTriggerExit;
    EventEffect onTeleport;
    Name teleportWE;
    Name enterTriggerWE;
    Name exitTriggerWE;
    float delay = 0;  ///< Seconds of real time.
    TeleportType type = TeleportType::Automatic;
    Ref<InputButtonSO> input;
    bool pause = false;  ///< The next entry is an arrival, and is ignored.

    /// Sends the collider's object on its way, if it may go. True if it did.
    virtual bool ValidateTransform(Collider* other) = 0;
    /// Nothing without a target or a destination.
    void TeleportNow(Transform* target);

protected:
    void WhenCreated() override;
    /// A teleport has started because the button was held.
    virtual void WhenButtonUsed() {}

private:
    void EachPhysicsStep() override { awaitsRelease = awaitsRelease && IsButtonHeld(); }
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerStayed(Collider& other) override;
    void WhenTriggerExited(Collider&) override { onTriggerExit.Raise(Effect(exitTriggerWE)); }

    bool IsButtonHeld() const { return input && input->Holding(); }
    ImpactPacket& Effect(Name worldEffect) const;

    bool awaitsRelease = false;  ///< The press that brought something here must not send it back.
};

}  // namespace Corvane::TaldorEngine::Interactables
