#pragma once

#include <algorithm>
#include <vector>

#include "ai/blackboard/blackboard.h"
#include "platform/scene/registry.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// What the three path maps share: the list of the enabled ones, the size of their cells and the followers that
/// registered with them.
template <class Map, class Follower>
class PathMap : public Blackboard {
public:
    static inline Registry<Map> maps;

    float cellSize = 1;
    std::vector<Ref<Follower>> unit;  ///< Registered followers, never fewer.

    /// From a cell's bottom edge to its middle.
    Vector2 cellYOffset() const { return {0, cellSize * 0.5f}; }
    /// From a cell's left edge to its middle.
    Vector2 cellXOffset() const { return {cellSize * 0.5f, 0}; }

    /// Lists a follower once.
    void RegisterFollower(Ref<Follower> follower) {
        if (std::ranges::count(unit, follower) == 0) unit.push_back(follower);
    }

protected:
    /// Each active follower takes the node it stands in, once the map has emptied them all.
    void OccupyFollowersNodes() const {
        for (const Ref<Follower>& follower : unit) {
            if (follower && follower->activeUnit) follower->OccupyNode();
        }
    }

    void WhenEnabled() override { maps.Add(static_cast<Map*>(this)); }
    void WhenDisabled() override { maps.Remove(static_cast<Map*>(this)); }
    /// A follower of a map that goes stops and forgets it.
    void WhenDestroyed() override {
        for (const Ref<Follower>& follower : unit) {
            if (follower) follower->DisposeFollower();
        }
    }
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
