/*
 * Runs the level select: places the marker, moves it, and uses the node it stands at. EachFrame
 * goes down a fixed order in which an earlier stage can claim the frame: a remembered move, a
 * block's signal, a level being entered, the marker's walk, then use of the node. currentIndex
 * names the current node, and the record carries it to the next visit with the keys and the
 * remembered move. That record is loaded in WhenCreated and written by SetIndex and WhenDisabled.
 */
#include "world/overworld/overworld_map.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "platform/render/camera.h"
#include "world/transitions/drevask.h"
#include "world/transitions/manage_scenes.h"

namespace Corvane::TaldorEngine {
namespace {

bool IsAtPixel(const OverworldNode& node, Vector2 pixel) {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return false;
    // The node's own depth goes into the conversion back, so the pixel is compared at the node's
    // distance and the 1 is in world units.
    const float depth = camera->WorldToScreenPoint(node.GetTransform().Position()).z;
    return Distance(camera->ScreenToWorldPoint({pixel, depth}).XY(), node.position()) < 1;
}

}  // namespace

DESCRIBE(OverworldMapSave, Record, FIELDS(currentIndex, moveToNextIndex, unlockKey));
DESCRIBE(OverworldMap, Component,
         FIELDS(player, enterButton, tween, speed, offset, mapSavekey, list, chainChildren, save, manual, onIdle,
                onMoveBegin, onMoveFailed, onEnterSuccess, onEnterFailed, onEnteringLevel, onMoving, onSignalUnlock),
         METHODS(RegisterUnlockKey, SetIndex, EnterLevel, UnlockBlock, Teleport), WATCHED(currentIndex, currentIndex));

void OverworldMap::WhenLoaded() {
    if (!chainChildren || !list.empty()) return;
    for (OverworldNode* node : Owner().FindAllBelow<OverworldNode>()) {
        if (!list.empty()) {
            // For children A, B and C this adds A and C to B's path and makes C its nextNode. The
            // last child keeps the nextNode it was given.
            node->path.push_back(list.back());
            list.back()->path.emplace_back(node);
            list.back()->nextNode = node;
        }
        list.emplace_back(node);
    }
}

void OverworldMap::WhenCreated() {
    WorldManager::RegisterInput(enterButton);
    manual.RegisterInputs();
    // Before anything starts, since that is when flags hand their keys in.
    save = Storage::Load(save, WorldManager::saveFolder, mapSavekey);
    currentIndex = save.currentIndex;
}

void OverworldMap::WhenStarted() {
    if (player && Node()) Marker().SetPosition(StandingPoint(*Node()));
    isMovingNextDelay = save.moveToNextIndex != OverworldMapSave::noNode;
}

void OverworldMap::WhenDisabled() {
    save.currentIndex = currentIndex;
    Storage::Save(save, WorldManager::saveFolder, mapSavekey);
}

void OverworldMap::EachFrame() {
    if (!player || !Node() || AwaitRememberedMove() || PlayUnlockSignal()) return;
    if (enteringLevel) return onEnteringLevel.Raise();
    if (MoveMarker()) return;
    if (WantsToUseNode()) {
        // Bound once, because EnterLevel may move the index on, and the later calls would then act
        // on the next node in the same press.
        OverworldNode& node = *Node();
        EnterLevel(node);
        UnlockBlock(node);
        Teleport(node);
    }
    if (!enteringLevel) onIdle.Raise();
}

bool OverworldMap::AwaitRememberedMove() {
    if (!isMovingNextDelay) return false;
    if (Clock::Timer(isMovingCounter, 1)) {
        // An index that is out of range gives null, and the move is just forgotten.
        if (OverworldNode* target = GetNode(save.moveToNextIndex)) automatic.AutomaticSetNext(*this, *target);
        save.moveToNextIndex = OverworldMapSave::noNode;
        isMovingNextDelay = false;
    }
    return true;
}

bool OverworldMap::PlayUnlockSignal() {
    if (!openingBlock) return false;
    onSignalUnlock.Raise(openingBlock->signal);
    if (!Clock::Timer(blockCounter, openingBlock->signalTime)) return true;
    // Emptied before the event, so a block that a handler opens is not wiped afterwards.
    std::exchange(openingBlock, nullptr)->signalComplete.Raise();
    return false;
}

bool OverworldMap::MoveMarker() {
    if (automatic.Moving(*this) || manual.Moving(*this)) return true;
    automatic.WaitForInput(*this);
    // Asked last, so an arrow step begun in the frame of a tap wins: it cancels the walk.
    return manual.WaitForInput(*this);
}

void OverworldMap::CancelMoves() {
    automatic.Cancel();
    manual.Cancel();
}

bool OverworldMap::WantsToUseNode() {
    if (enterButton && enterButton->Pressed()) return true;
    if (Input::MouseHeld(0)) return IsAtPixel(*Node(), Input::MousePosition());
    return !Input::Touches().empty() && IsAtPixel(*Node(), Input::Touches().front().position);
}

void OverworldMap::EnterLevel(Ref<OverworldNode> node) {
    if (!node || !node->isLevel() || !CanChangeScenes() || Drevask::Get->isWorking) return;
    onEnterSuccess.Raise();
    Drevask::Get->OpenCircle(node->sceneName, 2, Color::black, "Player"_name);
    RememberNextPlace(*node);
    if (!ManageScenes::enteringScene) return onEnterFailed.Raise();
    enteringLevel = true;
    onEnterSuccess.Raise();
    RememberNextPlace(*node);
    // The map is still here at the end only if the level failed to load.
    Drevask::Get->OnTransitionEnd.Add(*this, [this] { enteringLevel = false; });
}

// For a level at 2 with its next at 3, TeleportTo makes 3 current at once. MoveTo leaves 2 current
// and notes 3, so the next visit starts at 2 and walks.
void OverworldMap::RememberNextPlace(const OverworldNode& level) {
    if (!level.nextNode) return;
    if (level.setNextNodeType == SetNextNodeType::TeleportTo) SetIndex(level.nextNode);
    if (level.setNextNodeType == SetNextNodeType::MoveTo) save.moveToNextIndex = GetIndex(level.nextNode);
}

// The key isn't used up, so one key can open several blocks. The block is open and stored at once;
// its signal plays over the following frames.
void OverworldMap::UnlockBlock(Ref<OverworldNode> node) {
    if (!node || !node->isBlock() || node->unlocked || !HasKey(node->unlockKey)) return;
    node->UnlockBlock();
    openingBlock = node;
    blockCounter = 0;
}

void OverworldMap::Teleport(Ref<OverworldNode> node) {
    if (!node || !node->isTeleport() || !node->teleportToNode || !CanChangeScenes() || !player) return;
    // A leg still running would pull the marker back to its own way.
    CancelMoves();
    Marker().SetPosition(StandingPoint(*node->teleportToNode));
    SetIndex(node->teleportToNode);
    node->onTeleport.Raise();
}

bool OverworldMap::CanChangeScenes() const { return Owner().Find<ManageScenes>(); }

// Adds a key once and only in memory; it reaches storage with the next write of the record.
void OverworldMap::RegisterUnlockKey(std::string_view key) {
    if (!HasKey(key)) save.unlockKey.emplace_back(key);
}

OverworldNode* OverworldMap::Node() {
    if (list.empty()) return nullptr;
    // Brings a stored index back into the list: with 5 nodes, 7 becomes 4. The empty case must
    // leave first, as its upper bound would be -1.
    currentIndex = Maths::Clamp(currentIndex, 0, static_cast<int>(list.size()) - 1);
    return list[currentIndex];
}

int OverworldMap::GetIndex(const OverworldNode* node) const {
    const auto found = std::find(list.begin(), list.end(), node);
    return found == list.end() ? OverworldMapSave::noNode : static_cast<int>(found - list.begin());
}

void OverworldMap::SetIndex(const OverworldNode* node) {
    const int index = GetIndex(node);
    if (index == OverworldMapSave::noNode || index == currentIndex) return;
    currentIndex = index;
    // Written as the marker walks, so that a game killed on the map keeps where it stood.
    save.currentIndex = currentIndex;
    Storage::Save(save, WorldManager::saveFolder, mapSavekey);
}

OverworldNode* OverworldMap::NodeAtPixel(Vector2 pixel) const {
    for (OverworldNode* node : list) {
        if (node && IsAtPixel(*node, pixel)) return node;
    }
    return nullptr;
}

}  // namespace Corvane::TaldorEngine
