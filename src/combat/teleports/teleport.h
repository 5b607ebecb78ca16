#pragma once

#include "combat/teleports/teleport_base.h"

namespace Corvane::TaldorEngine::Interactables {

/// Moves its target in plain sight, at once or after a delay. A player arrives at rest.
class Teleport final : public TeleportBase {
    DESCRIBED(Teleport);

public:
    static inline Registry<Teleport> teleports;

    /// Cancels the delayed teleports.
    static void ResetAll() { teleports.ForEach(&Teleport::StopRoutines); }

    bool ValidateTransform(Collider* other) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override { teleports.Add(this); }
    void WhenDisabled() override { teleports.Remove(this); }

    Routine TeleportDelay(Ref<Transform> target);

    std::map<Ref<Transform>, RoutineHandle> pending;
    Platform::Wait waitForSeconds;  ///< Of `delay` as it was when the teleport woke.
};

}  // namespace Corvane::TaldorEngine::Interactables
