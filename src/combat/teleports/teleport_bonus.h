#pragma once

#include "combat/teleports/teleport_base.h"

namespace Corvane::TaldorEngine::Interactables {

/// A door: it moves its target behind a screen fade, during which no player has control.
class TeleportBonus final : public TeleportBase {
    DESCRIBED(TeleportBonus);

public:
    static inline Registry<TeleportBonus> teleports;

    bool DisableDoorInput = false;  ///< A door with a button works only once.
    bool CoroutineWorking = false;

    /// A fade that has begun is not the door's own routine, and runs to its end.
    static void ResetAll() { teleports.ForEach(&TeleportBonus::StopRoutines); }

    bool ValidateTransform(Collider* other) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override { teleports.Add(this); }
    void WhenDisabled() override { teleports.Remove(this); }
    void WhenButtonUsed() override;

    /// Runs on the scene changer, so that it outlives the door.
    static Routine TeleportDelay(Ref<TeleportBonus> door, Ref<Transform> target);

    Ref<Collider> Collider2D;
};

}  // namespace Corvane::TaldorEngine::Interactables
