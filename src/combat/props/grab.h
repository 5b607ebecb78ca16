#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// Something that a Grab collects.
class GrabItem final : public Component {
    DESCRIBED(GrabItem);

public:
    bool deactivate = false;
    Event<> onGrab;
    bool foldOut = false;  ///< Only for those who write levels: it changes nothing in the game.

    void OnGrab();
};

/// Collects the items that enter its trigger.
class Grab final : public Component {
    DESCRIBED(Grab);

public:
    LayerMask layer;

private:
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace Corvane::TaldorEngine
