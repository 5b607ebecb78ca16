/*
 * Switches control between the characters of a table and remembers the choice and the locks. Swaps
 * by index, by name or to the next character go through SwapToFirst, which pairs an active
 * character with an unlocked target, and then HandOver, which does the exchange. WhenStarted loads
 * the record before it makes the first swap, and `hasStarted` marks that this is done.
 */
#include "world/level/swap_character.h"

#include "core/level/world_manager.h"
#include "player/player.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine {
namespace {

// A fixed key, so components that use the same save folder share one record.
constexpr std::string_view saveKey = "CharacterSwap";

}  // namespace

DESCRIBE(CharacterSwapItem, Record, FIELDS(character, name, locked, onActivate, onDeactivate, isLocked, isUnlocked));
DESCRIBE(CharacterSwapItems, Record, FIELDS(index, list));
DESCRIBE(SwapCharacter, Component,
         FIELDS(buttonSwap, resetToFirst, instantDeathTag, swapWE, onSwap, onFailedToSwap, item),
         METHODS(Unlock, UnlockAndSwap, Load, Save), OVERLOAD(MoveToNextCharacter, const ImpactPacket&),
         OVERLOAD(MoveToNextCharacter), OVERLOAD(Swap, int), OVERLOAD(Swap, std::string_view));

// A character without Health counts as alive.
bool CharacterSwapItem::notDead() const {
    const Health* health = character ? character->Owner().Find<Health>() : nullptr;
    return !health || health->GetValue() > 0;
}

void SwapCharacter::WhenCreated() { WorldManager::RegisterInput(buttonSwap); }

void SwapCharacter::WhenStarted() {
    Load();
    for (const CharacterSwapItem& slot : item.list) (slot.locked ? slot.isLocked : slot.isUnlocked).Raise();
    if (resetToFirst) item.index = 0;
    // Runs before `hasStarted` is set, so placing the first character does not raise onSwap.
    Swap(item.index);
    hasStarted = true;
}

void SwapCharacter::EachFrame() {
    if (buttonSwap && buttonSwap->Pressed()) MoveToNextCharacter();
}

void SwapCharacter::WhenDisabled() {
    // Before the start nothing has been loaded, and saving then would overwrite the stored locks
    // with the scene's.
    if (hasStarted) Save();
}

void SwapCharacter::Load() {
    const auto stored = Storage::Load(CharacterSwapItems(), WorldManager::saveFolder, saveKey);
    item.index = stored.index;
    // Takes just the locks, by position. With three entries here and two stored, the third keeps
    // the scene's lock.
    for (std::size_t i = 0; i < std::min(item.list.size(), stored.list.size()); ++i) {
        item.list[i].locked = stored.list[i].locked;
    }
}

void SwapCharacter::Save() { Storage::Save(item, WorldManager::saveFolder, saveKey); }

// With four entries and index 3 it tries 0, 1 and 2, and never the current one. An index of -6
// first gives -5 % 4 = -1, which becomes 3.
void SwapCharacter::MoveToNextCharacter() {
    for (int ahead = 1; ahead < Count(); ++ahead) {
        // A stored index may lie outside a table that has changed since.
        const int next = ((item.index + ahead) % Count() + Count()) % Count();
        if (item.list.at(next).locked || !item.list[next].notDead()) continue;
        item.index = next;
        return Swap(next);
    }
    onFailedToSwap.Raise();
}

void SwapCharacter::MoveToNextCharacter(const ImpactPacket& impact) {
    // A hit from an attacker with this tag counts as a failed swap, even if another character
    // could take over.
    if (impact.attacker && impact.attacker->Owner().Tag() == instantDeathTag) return onFailedToSwap.Raise();
    MoveToNextCharacter();
}

void SwapCharacter::Swap(int newIndex) {
    SwapToFirst([&](int index) { return index == newIndex; });
}

void SwapCharacter::Swap(std::string_view name) {
    SwapToFirst([&](int index) { return item.list[index].name == name; });
}

// Nothing happens if no listed character is active, or if the wanted entry is the active one or is
// locked.
void SwapCharacter::SwapToFirst(const std::function<bool(int)>& isWanted) {
    for (const CharacterSwapItem& from : item.list) {
        if (!from.character || !from.character->Owner().IsActive()) continue;
        for (int index = 0; index < Count(); ++index) {
            const CharacterSwapItem& to = item.list[index];
            if (&to != &from && to.character && !to.locked && isWanted(index)) return HandOver(from, index);
        }
    }
}

void SwapCharacter::HandOver(const CharacterSwapItem& from, int toIndex) {
    const CharacterSwapItem& to = item.list[toIndex];
    // Two entries may share one character, which would otherwise be switched off and on again.
    if (from.character == to.character) return;
    item.index = toIndex;

    SceneObject& next = to.character->Owner();
    // Placed before it is activated, so the new character is never active at its old position.
    next.GetTransform().SetPosition(from.character->GetTransform().Position());
    from.character->Owner().SetActive(false);
    next.SetActive(true);
    from.onDeactivate.Raise();
    to.onActivate.Raise();
    if (hasStarted) onSwap.Raise(ImpactPacket::impact.Set(swapWE, next.GetTransform().PositionXY(), Vector2::down));

    // A character without a Player component leaves the main player unchanged, but the camera
    // still moves to it.
    if (Player* player = next.Find<Player>()) Player::mainPlayer = player;
    if (GameCamera::mainCamera) GameCamera::mainCamera->ChangeTargetTransform(&next.GetTransform());
}

void SwapCharacter::Unlock(std::string_view name) {
    const auto slot = std::ranges::find(item.list, name, &CharacterSwapItem::name);
    if (slot == item.list.end()) return;
    slot->locked = false;
    slot->isUnlocked.Raise();
    Save();
}

void SwapCharacter::UnlockAndSwap(std::string_view name) {
    Unlock(name);
    Swap(name);
    // Unlock saved before the swap changed the index, so the new index needs a save of its own.
    Save();
}

}  // namespace Corvane::TaldorEngine
