#pragma once

#include "platform/prelude.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine {

/// Only levels and blocks can be locked, and only they and teleports can be used.
enum class OverworldNodeType { Basic, Level, Block, Teleport, HasItem, Start };

/// What entering a level does to the marker's place on the next visit.
enum class SetNextNodeType { No, TeleportTo, MoveTo };

class OverworldNode;
using EventOverworldNode = Event<Ref<OverworldNode>>;

/// A place on the map. A level counts as locked until it has been completed: it can be reached and entered, but not
/// passed.
class OverworldNode final : public Component {
    DESCRIBED(OverworldNode);

public:
    OverworldNodeType type = OverworldNodeType::Basic;
    std::string nodeName;
    std::vector<Ref<OverworldNode>> path;       ///< Its neighbours. The earlier one wins a tie.
    std::vector<Ref<OverworldNode>> blockPath;  ///< Those that are shut off while it is locked.
    EventOverworldNode onEnterNode;
    EventOverworldNode onExitNode;

    Ref<Platform::SpriteRenderer> rendererRef;  ///< Empty for the one on its object.
    Ref<Platform::Sprite> imageLocked;
    Ref<Platform::Sprite> imageUnlocked;
    bool unlocked = false;

    // Of a level.
    std::string sceneName = "SceneName";  ///< Also the key of the flag that says it is completed.
    SetNextNodeType setNextNodeType = SetNextNodeType::No;
    Ref<OverworldNode> nextNode;

    // Of a block.
    std::string blockSaveKey;
    std::string unlockKey;
    std::string signal;    ///< What the map announces while it opens.
    float signalTime = 1;  ///< Seconds.
    Event<> onUnlock;
    Event<> isBlocked;
    Event<> isUnblocked;
    Event<> signalComplete;

    // Of a teleport.
    Ref<OverworldNode> teleportToNode;
    Event<> onTeleport;

    bool isLevel() const { return type == OverworldNodeType::Level; }
    bool isBlock() const { return type == OverworldNodeType::Block; }
    bool isTeleport() const { return type == OverworldNodeType::Teleport; }
    bool canBeLocked() const { return isLevel() || isBlock(); }
    bool IsLocked() const { return canBeLocked() && !unlocked; }
    Vector2 position() const { return GetTransform().PositionXY(); }

    /// A locked node bars the way to other locked nodes, and to those in its `blockPath`.
    bool LetsThrough(const OverworldNode& neighbour) const;

    void UnlockBlock();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void ShowLock();
};

}  // namespace Corvane::TaldorEngine
