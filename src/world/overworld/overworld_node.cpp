/*
 * Holds one map node's lock: reads it from storage at start, answers whether the marker may pass,
 * and opens blocks for good. The sprite follows `unlocked` through ShowLock.
 */
#include "world/overworld/overworld_node.h"

#include "core/save/storage.h"
#include "world/variables/save_records.h"

namespace Corvane::TaldorEngine {

DESCRIBE(OverworldNode, Component,
         FIELDS(type, sceneName, blockSaveKey, signal, unlockKey, nodeName, signalTime, setNextNodeType, imageLocked,
                imageUnlocked, onUnlock, onTeleport, isBlocked, isUnblocked, signalComplete, onEnterNode, onExitNode,
                teleportToNode, nextNode, rendererRef, path, blockPath),
         METHODS(UnlockBlock), WATCHED(unlocked, unlocked));

void OverworldNode::WhenCreated() {
    if (!rendererRef) rendererRef = Owner().Find<Platform::SpriteRenderer>();
}

void OverworldNode::WhenStarted() {
    if (!canBeLocked()) return;
    // A level reads the completion flag under its scene's name, a block the one under its own key.
    unlocked = Storage::Load(SaveBool(), Storage::CurrentFolder(), isLevel() ? sceneName : blockSaveKey).value;
    if (isBlock()) (unlocked ? isUnblocked : isBlocked).Raise();
    ShowLock();
}

bool OverworldNode::LetsThrough(const OverworldNode& neighbour) const {
    if (!IsLocked()) return true;
    // From a locked level an open neighbour can be walked to unless blockPath lists it; a locked
    // one can't.
    return !neighbour.IsLocked() && std::find(blockPath.begin(), blockPath.end(), &neighbour) == blockPath.end();
}

void OverworldNode::UnlockBlock() {
    if (!isBlock()) return;
    unlocked = true;
    // Stored before onUnlock, so the flag is written by the time handlers run.
    Storage::Save(SaveBool{true}, Storage::CurrentFolder(), blockSaveKey);
    onUnlock.Raise();
    ShowLock();
}

void OverworldNode::ShowLock() {
    if (rendererRef) rendererRef->SetSprite(unlocked ? imageUnlocked : imageLocked);
}

}  // namespace Corvane::TaldorEngine
