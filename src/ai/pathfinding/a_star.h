#pragma once

#include "ai/pathfinding/path_node.h"

namespace Corvane::TaldorEngine::AStar {

/// What a search knows of one node. A node it has never seen reads as all zeros.
template <class Key>
struct Entry {
    int gCost = 0;
    int hCost = 0;
    Key parent{};
    int openIndex = -1;  ///< Its place in the open list, or -1.
    bool closed = false;

    bool open() const { return openIndex >= 0; }
};

/// An entry of the open list, with a copy of its costs so that choosing the current node reads one array.
template <class Key>
struct Open {
    Key key;
    int fCost;
    int hCost;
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
/// moved into its place. Only the tests of membership are marks on the entries.
template <class Key, class Graph>
Outcome<Key> Run(Graph& graph, Key start, Key target) {
    Outcome<Key> outcome;
    std::vector<Open<Key>> open{{start, 0, 0}};
    std::vector<Step<Key>> steps;
    graph.At(start) = Entry<Key>{.parent = start, .openIndex = 0};

    while (!open.empty()) {
        std::size_t chosen = 0;
        for (std::size_t i = 1; i < open.size(); ++i) {
            if (open[i].fCost <= open[chosen].fCost && open[i].hCost < open[chosen].hCost) chosen = i;
        }
        const Key current = open[chosen].key;
        open[chosen] = open.back();
        open.pop_back();
        if (chosen < open.size()) graph.At(open[chosen].key).openIndex = static_cast<int>(chosen);
        Entry<Key>& currentEntry = graph.At(current);
        currentEntry.openIndex = -1;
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
            if (newCost >= entry.gCost && entry.open()) continue;
            entry.gCost = newCost;
            entry.hCost = graph.Estimate(node);
            entry.parent = current;
            if (entry.hCost < outcome.bestH && graph.CanEnd(node)) {
                outcome.bestH = entry.hCost;
                outcome.best = node;
                outcome.found = true;
            }
            if (entry.open()) {
                open[static_cast<std::size_t>(entry.openIndex)] = {node, newCost + entry.hCost, entry.hCost};
            } else {
                entry.openIndex = static_cast<int>(open.size());
                open.push_back({node, newCost + entry.hCost, entry.hCost});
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
