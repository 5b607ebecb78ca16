#pragma once

#include "core/events/events.h"
#include "core/maths/easing.h"
#include "world/overworld/marker_moves.h"

namespace Corvane::TaldorEngine {

struct OverworldMapSave {
    DESCRIBED(OverworldMapSave);

    static constexpr int noNode = -1;

    int currentIndex = 0;
    int moveToNextIndex = noNode;        ///< Where the marker walks by itself, a second into the next visit.
    std::vector<std::string> unlockKey;  ///< The keys collected for blocks.
};

/// The level select: a marker that the player moves from node to node, by arrows or by tapping. Levels and teleports
/// work only if its object also has a ManageScenes.
class OverworldMap final : public Component {
    DESCRIBED(OverworldMap);

public:
    Ref<SceneObject> player;  ///< The marker. Tag it "Player" for the circle to close on it.
    Ref<InputButtonSO> enterButton;
    Tween tween = Tween::Linear;
    float speed = 10;
    float offset = 0;  ///< How far below a node the marker stands.
    std::string mapSavekey;
    std::vector<Ref<OverworldNode>> list;  ///< The record holds indices into this.
    /// In place of `list`: its children are the nodes, each linked to the next, which is also its `nextNode`.
    bool chainChildren = false;
    OverworldMapSave save;
    MoveTargetManually manual;
    MoveTargetAutomatically automatic;

    Event<> onIdle;  ///< Each frame.
    Event<> onMoveBegin;
    Event<> onMoveFailed;
    Event<> onEnterSuccess;
    Event<> onEnterFailed;
    Event<> onEnteringLevel;     ///< Each frame.
    EventFloat onMoving;         ///< Each frame, with how far right the present leg goes.
    EventString onSignalUnlock;  ///< Each frame in which a block opens, with its signal.

    int currentIndex = 0;

    /// The current node; null only if there are none.
    OverworldNode* Node();
    OverworldNode* GetNode(int index) const {
        return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
    }
    /// -1 if it is not listed.
    int GetIndex(const OverworldNode* node) const;
    void SetIndex(const OverworldNode* node);

    void RegisterUnlockKey(std::string_view key);

    // Each does nothing for a missing node, or one of another type.
    void EnterLevel(Ref<OverworldNode> node);
    void UnlockBlock(Ref<OverworldNode> node);
    void Teleport(Ref<OverworldNode> node);

    // For the marker's moves.
    Transform& Marker() const { return player->GetTransform(); }
    Vector2 StandingPoint(const OverworldNode& node) const { return node.position() + Vector2::down * offset; }
    /// The first node within a unit of that point of the screen, or null.
    OverworldNode* NodeAtPixel(Vector2 pixel) const;
    void CancelMoves();

private:
    void WhenLoaded() override;
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

    // Each is one frame, and true if that leaves nothing else to do in it.
    bool AwaitRememberedMove();
    bool PlayUnlockSignal();
    bool MoveMarker();

    bool WantsToUseNode();
    void RememberNextPlace(const OverworldNode& level);
    bool HasKey(std::string_view key) const { return std::ranges::count(save.unlockKey, key) > 0; }
    bool CanChangeScenes() const;

    bool isMovingNextDelay = false;
    float isMovingCounter = 0;
    Ref<OverworldNode> openingBlock;
    float blockCounter = 0;
    bool enteringLevel = false;
};

}  // namespace Corvane::TaldorEngine
