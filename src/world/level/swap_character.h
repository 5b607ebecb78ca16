#pragma once

#include "core/characters/character.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine {

struct CharacterSwapItem {
    DESCRIBED(CharacterSwapItem);

    Ref<Character> character;
    std::string name;
    bool locked = false;
    Event<> onActivate;
    Event<> onDeactivate;
    Event<> isLocked;
    Event<> isUnlocked;

    /// One without health never dies.
    bool notDead() const;
};

/// Of a stored one, only the index and the locks are read back.
struct CharacterSwapItems {
    DESCRIBED(CharacterSwapItems);

    int index = 0;
    std::vector<CharacterSwapItem> list;
};

/// Switches between playable characters, of which one is active at a time. The choice and the locks are saved.
class SwapCharacter final : public Component {
    DESCRIBED(SwapCharacter);

public:
    Ref<InputButtonSO> buttonSwap;
    bool resetToFirst = false;
    Name instantDeathTag;  ///< No other character takes over from one that such an attacker killed.
    Name swapWE;
    EventEffect onSwap;
    Event<> onFailedToSwap;
    CharacterSwapItems item;

    /// To the next one that is unlocked and alive.
    void MoveToNextCharacter();
    /// For the event of a character's death.
    void MoveToNextCharacter(const ImpactPacket& impact);
    void Swap(int newIndex);
    void Swap(std::string_view name);
    void Unlock(std::string_view name);
    void UnlockAndSwap(std::string_view name);

    void Load();
    void Save();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

    /// From the first active slot that has another, open one which `isWanted(index)`.
    void SwapToFirst(const std::function<bool(int)>& isWanted);
    void HandOver(const CharacterSwapItem& from, int toIndex);
    int Count() const { return static_cast<int>(item.list.size()); }

    bool hasStarted = false;
};

}  // namespace Corvane::TaldorEngine
