#pragma once

#include "core/characters/tool.h"
#include "platform/physics/collider.h"

namespace Corvane::TaldorEngine {

/// Hands a tool to the character that touches its trigger. A firearm that lies in the level adds this by itself.
class PickUp final : public Component {
    DESCRIBED(PickUp);

public:
    Ref<Tool> tool;

    bool isSwapping() const { return tool->pickUpType == Tool::PickUpType::SetAndSwap; }

private:
    void WhenTriggerEntered(Platform::Collider& other) override;
    void GiveTo(Character& character) const;
    void DropInExchange(Character& character) const;
};

}  // namespace Corvane::TaldorEngine
