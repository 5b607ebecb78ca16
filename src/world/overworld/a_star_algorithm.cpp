/*
 * Searches the map's nodes best-first, with straight-line distance as both step cost and estimate.
 * FindPath closes the cheapest open visit, offers its neighbours to Reach, and once the goal is
 * closed lets PathTo follow the parents back. Parents are indices into visits, which stay right
 * while that list grows. When the goal is shut off, nodes that refused a passage become goals of
 * further searches.
 */
#include "world/overworld/a_star_algorithm.h"

namespace Corvane::TaldorEngine {

AStarAlgorithm::Path AStarAlgorithm::FindPath(OverworldNode& start, OverworldNode& goal, bool lockPaths) {
    if (!lockPaths) alternatePaths.clear();
    visits.assign({{&start}});
    while (const std::optional<std::size_t> current = CheapestOpen()) {
        visits[*current].isClosed = true;
        // Bound to the node, not to its visit, because Reach may reallocate the list.
        OverworldNode& node = *visits[*current].node;
        if (&node == &goal) return PathTo(*current);

        for (OverworldNode* neighbour : node.path) {
            const auto known = std::ranges::find(visits, neighbour, &Visit::node);
            if (!neighbour || (known != visits.end() && known->isClosed)) continue;
            if (node.LetsThrough(*neighbour)) {
                Reach(*neighbour, *current, goal);
            } else if (!lockPaths && std::ranges::find(alternatePaths, &node) == alternatePaths.end()) {
                alternatePaths.push_back(&node);
            }
        }
    }
    return lockPaths ? Path() : WayToAlternate(start);
}

AStarAlgorithm::Path AStarAlgorithm::WayToAlternate(OverworldNode& start) {
    // Each search of its own reuses the lists, so the turned-back nodes are walked from a copy.
    const std::vector<OverworldNode*> alternates = alternatePaths;
    for (OverworldNode* alternate : alternates) {
        // If the start itself was turned back, its path is empty and the next one is tried.
        if (Path path = FindPath(start, *alternate, true); !path.empty()) return path;
    }
    return {};
}

std::optional<std::size_t> AStarAlgorithm::CheapestOpen() const {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        if (!visits[i].isClosed && (!best || visits[i].F() < visits[*best].F())) best = i;
    }
    return best;
}

// A cheaper way replaces a known one: reached at 9 before and now at 3 + 4 = 7, the node takes the
// new cost and parent.
void AStarAlgorithm::Reach(OverworldNode& node, std::size_t from, const OverworldNode& goal) {
    const Visit visit{.node = &node,
                      .G = visits[from].G + Distance(visits[from].node->position(), node.position()),
                      .H = Distance(node.position(), goal.position()),
                      .Parent = from};
    const auto known = std::ranges::find(visits, &node, &Visit::node);
    if (known == visits.end()) {
        visits.push_back(visit);
    } else if (visit.G < known->G) {
        *known = visit;
    }
}

AStarAlgorithm::Path AStarAlgorithm::PathTo(std::size_t visit) const {
    constexpr std::size_t longestPath = 10000;
    Path path;
    // Entry 0 is the start, which ends the walk back and is left out.
    for (; visit != 0 && path.size() < longestPath; visit = visits[visit].Parent) path.push_back(visits[visit].node);
    std::ranges::reverse(path);
    return path;
}

}  // namespace Corvane::TaldorEngine
