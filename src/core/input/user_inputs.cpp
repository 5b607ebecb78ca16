/*
 * Looks a character's buttons up by name and answers for them, holding the answers back while
 * block is set.
 */
#include "core/input/user_inputs.h"

#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine {

DESCRIBE(UserInputs, Record, FIELDS(inputSO), WATCHED(block, block));

void UserInputs::Initialize() const {
    for (const Ref<InputButtonSO>& button : inputSO) WorldManager::RegisterInput(button);
}

bool UserInputs::Active(ButtonTrigger trigger, Name name) const {
    InputButtonSO* button = Find(name);
    // A block wins over every trigger, even Always.
    return !block && button && button->Active(trigger);
}

float UserInputs::Value(Name name) const {
    const InputButtonSO* button = Find(name);
    return !block && button ? button->value : 0;
}

bool UserInputs::PressedUnblocked(Name name) const {
    InputButtonSO* button = Find(name);
    return button && button->Pressed();
}

void UserInputs::RememberBlock(bool value) {
    // The argument is copied before Block clears previousBlock.
    if (!value) return Block(previousBlock);
    // Each true needs its own false: a second true would remember the block itself, and the next
    // false would leave it on.
    previousBlock = std::exchange(block, true);
}

void UserInputs::Block(bool value) {
    block = value;
    previousBlock = false;
}

InputButtonSO* UserInputs::Find(Name name) const {
    for (InputButtonSO* button : inputSO) {
        if (button && button->buttonName == name) return button;
    }
    return nullptr;
}

}  // namespace Corvane::TaldorEngine
