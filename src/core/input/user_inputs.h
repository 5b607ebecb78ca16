#pragma once

#include "core/input/input_button.h"

namespace Corvane::TaldorEngine {

/// A character's buttons, by name. A name that none of them has is never pressed.
class UserInputs {
    DESCRIBED(UserInputs);

public:
    /// Of two with one name, the first counts.
    std::vector<Ref<InputButtonSO>> inputSO;
    bool block = false;

    /// Registers the buttons with the world manager.
    void Initialize() const;

    bool Holding(Name name) const { return Active(ButtonTrigger::OnHold, name); }
    bool Pressed(Name name) const { return Active(ButtonTrigger::OnPress, name); }
    bool Released(Name name) const { return Active(ButtonTrigger::OnRelease, name); }
    bool Active(ButtonTrigger trigger, Name name) const;
    float Value(Name name) const;
    bool PressedUnblocked(Name name) const;

    /// True blocks; false goes back to how it was before that.
    void RememberBlock(bool value);
    void Block(bool value);

private:
    InputButtonSO* Find(Name name) const;

    bool previousBlock = false;
};

}  // namespace Corvane::TaldorEngine
