#pragma once

#include "core/events/item_event_data.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine {

class Character;
struct AnimationSignals;

namespace ThePlayer {
class AbilityManager;
}

/// The base of equipment that a character carries as a child object and uses with a button.
class Tool : public Component {
    DESCRIBED(Tool);

public:
    enum class PickUpType { Set, SetIdle, SetAndSwap };

    /// The enabled tools.
    static inline Registry<Tool> tools;

    Name toolName = "Name"_name;
    Ref<InputButtonSO> input;
    Vector2 localPosition;  ///< Under its holder.
    ButtonTrigger buttonTrigger = ButtonTrigger::OnHold;
    LayerMask pickUpLayer;  ///< Who may pick it up.
    PickUpType pickUpType = PickUpType::Set;
    bool pause = false;
    bool pickUp = false;  ///< It lies in the level, waiting to be picked up.

    Ref<Character> equipment;  ///< Its holder.

    static void ResetTools() { tools.ForEach(&Tool::ResetAll); }
    void Pause(bool value);

    /// It is held by someone who may use it now.
    bool HasParent() const;
    /// Follows a change of parent, and says whether it is held. Passing from one holder to another takes two calls.
    bool EquipToolToParent();

    /// The pointer is on a menu. Touch controls, which are tagged "UIControl", are no menu.
    static bool PointerOverUI();
    /// Whether a use of the button is meant for a menu. A hold that began in the level is not.
    bool MouseOverUI(InputButtonSO& button);

    /// Back to idle. A hold from before is forgotten: put away or paused, the tool never saw its button come up.
    virtual void ResetAll() { wasHolding = false; }
    virtual bool ToolActive() { return false; }
    /// What the HUD shows, such as the ammunition.
    virtual float ToolValue() const { return 0; }
    /// False if it has no such projectile.
    virtual bool ChangeProjectile(Name /*name*/) { return false; }
    virtual void ChangeFirearmProjectile(ItemEventData& item) {
        item.success = ChangeProjectile(Name(item.genericString));
    }

    // For the holder's abilities.
    virtual void Recoil(Vector2& /*velocity*/, AnimationSignals& /*signals*/) {}
    virtual bool IsRecoiling() const { return false; }
    /// An ability of higher priority took over.
    virtual void TurnOff(ThePlayer::AbilityManager& /*player*/) {}
    virtual void LateExecute(ThePlayer::AbilityManager& /*player*/, Vector2& /*velocity*/) {}

    // For the events of its animation.
    virtual void AnimationComplete() {}
    virtual void ShootAndAnimationComplete() {}
    virtual void ShootAndWaitForAnimation() {}

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { tools.Remove(this); }

    virtual void ToolOnEnable() {}

private:
    void LeaveHolder();

    bool wasHolding = false;
    Ref<Transform> currentParent;
};

}  // namespace Corvane::TaldorEngine
