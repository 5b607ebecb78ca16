#pragma once

#include "combat/verlet/slung_chain.h"
#include "combat/verlet/tether.h"
#include "core/collision/carrying_surface.h"
#include "platform/render/sprite.h"

namespace Corvane::TaldorEngine::Interactables {

/// A sagging plank bridge. It has no collider: it holds a character by setting the vertical part of its move.
class Bridge final : public SlungChain, public CarryingSurface {
    DESCRIBED(Bridge);

public:
    float plankOffset = 0;  ///< How far the planks hang below the chain.
    Ref<Platform::Sprite> plankSprite;
    std::vector<Ref<Tether>> plankList;
    int planks = 2;

    void CreateBridge();

private:
    void WhenValidated() override;
    void WhenCreated() override;
    void WhenEnabled() override { CarryingSurface::all.Add(Surface()); }
    void WhenDisabled() override;
    void EachPhysicsStep() override;
    void Carry(WorldCollision& world, Vector2 center, bool hasJumped, Vector2& displacement) override;

    Ref<CarryingSurface> Surface() { return {*this, static_cast<CarryingSurface&>(*this)}; }
    void CreatePlankObjects();
    void LayPlanks();

    PlankState RunBridgeState(PlankState state, WorldCollision& world, bool hasJumped, Vector2& displacement);
    bool Land(WorldCollision& world, Vector2 feet, Vector2& displacement);
    PlankState Hold(WorldCollision& world, Vector2 feet, bool hasJumped, Vector2& displacement);
    /// The height to walk at. Near an end it is taken at the leading foot, so that the bank is no wall.
    float CornerHop(const WorldCollision& world, Vector2 feet, const Crossing& plank, float sideways) const;
};

}  // namespace Corvane::TaldorEngine::Interactables
