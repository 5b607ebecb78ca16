#pragma once

#include "world/overworld/overworld_node.h"

namespace Corvane::TaldorEngine {

/// Finds the shortest open way across the map.
class AStarAlgorithm {
public:
    using Path = std::vector<Ref<OverworldNode>>;

    /// The nodes to walk, without `start`. If the goal is shut off, and unless `lockPaths` is set, they lead by a
    /// search of their own to the first node at which the search was turned back and that can be reached. Empty if
    /// there is nowhere to go.
    Path FindPath(OverworldNode& start, OverworldNode& goal, bool lockPaths = false);

private:
    struct Visit {
        OverworldNode* node = nullptr;
        float G = 0;  ///< The cost from the start.
        float H = 0;  ///< The estimated cost to the goal.
        std::size_t Parent = 0;
        bool isClosed = false;

        float F() const { return G + H; }
    };

    std::optional<std::size_t> CheapestOpen() const;
    void Reach(OverworldNode& node, std::size_t from, const OverworldNode& goal);
    Path PathTo(std::size_t visit) const;
    Path WayToAlternate(OverworldNode& start);

    std::vector<OverworldNode*> alternatePaths;  ///< Where a passage was refused, in the order met.
    std::vector<Visit> visits;                   ///< In the order of discovery, so the start comes first.
};

}  // namespace Corvane::TaldorEngine
