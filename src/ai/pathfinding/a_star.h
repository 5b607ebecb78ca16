#pragma once

#include "ai/pathfinding/path_node.h"

namespace Corvane::TaldorEngine::AStar {

/// What a search knows of one node. A node it has never seen reads as all zeros.
template <class Key>
struct Entry {
    int gCost = 0;
    int hCost = 0;
    Key parent{};
    bool open = false;
    bool closed = false;

    int fCost() const { return gCost + hCost; }
};

template <class Key>
struct Outcome {
    bool reachedTarget = false;
    bool found = false;  ///< Some node that may end a path was reached.
    Key best{};          ///< The first such node nearest the target.
    int bestH = std::numeric_limits<int>::max();
};

template <class Key>
struct Step {
    Key node;
    int cost;
};

/// The search that every path map shares. `graph` gives `Entry<Key>& At(Key)`, `Neighbours(Key, steps)`, which
/// fills the steps out of a node in order, `Estimate(Key)` towards the target and `CanEnd(Key)`.
///
/// The open list is kept as a plain list whose order matters: the current node is the earliest entry with an f cost
/// no higher and an h cost strictly lower than the current one's, and a node leaves the list by having the last entry
/// moved into its place. Only the tests of membership are flags on the entries.
template <class Key, class Graph>
Outcome<Key> Run(Graph& graph, Key start, Key target) {
    Outcome<Key> outcome;
    std::vector<Key> open{start};
    std::vector<Step<Key>> steps;
    graph.At(start) = Entry<Key>{.parent = start, .open = true};

    while (!open.empty()) {
        std::size_t chosen = 0;
        for (std::size_t i = 1; i < open.size(); ++i) {
            const Entry<Key>& each = graph.At(open[i]);
            const Entry<Key>& best = graph.At(open[chosen]);
            if (each.fCost() <= best.fCost() && each.hCost < best.hCost) chosen = i;
        }
        const Key current = open[chosen];
        open[chosen] = open.back();
        open.pop_back();
        Entry<Key>& currentEntry = graph.At(current);
        currentEntry.open = false;
        currentEntry.closed = true;
        if (current == target) {
            outcome.reachedTarget = true;
            return outcome;
        }

        steps.clear();
        graph.Neighbours(current, steps);
        const int currentCost = currentEntry.gCost;
        for (const auto& [node, cost] : steps) {
            Entry<Key>& entry = graph.At(node);
            const int newCost = currentCost + cost;
            if (entry.closed && newCost >= entry.gCost) continue;
            if (newCost >= entry.gCost && entry.open) continue;
            entry.gCost = newCost;
            entry.hCost = graph.Estimate(node);
            entry.parent = current;
            if (entry.hCost < outcome.bestH && graph.CanEnd(node)) {
                outcome.bestH = entry.hCost;
                outcome.best = node;
                outcome.found = true;
            }
            if (!entry.open) {
                entry.open = true;
                open.push_back(node);
            }
        }
    }
    return outcome;
}

/// From `end` back to `start`, both included.
template <class Key, class Graph, class Out>
void Retrace(Graph& graph, Key start, Key end, std::vector<Out>& result, auto&& toOut) {
    result.clear();
    for (Key k = end; k != start; k = graph.At(k).parent) result.push_back(toOut(k));
    result.push_back(toOut(start));
}

}  // namespace Corvane::TaldorEngine::AStar
