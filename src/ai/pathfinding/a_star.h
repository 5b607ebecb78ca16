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

/// The open list, with copies of its entries' costs laid out so that choosing the current node reads them in a row.
template <class Key>
class OpenList {
public:
    explicit OpenList(std::size_t capacity) {
        keys.reserve(capacity);
        f.reserve(capacity);
        h.reserve(capacity);
    }

    bool empty() const { return keys.empty(); }
    std::size_t size() const { return keys.size(); }
    const Key& key(std::size_t i) const { return keys[i]; }

    void Add(Key key, int fCost, int hCost) {
        keys.push_back(key);
        f.push_back(fCost);
        h.push_back(hCost);
    }
    void Update(std::size_t i, int fCost, int hCost) {
        f[i] = fCost;
        h[i] = hCost;
    }
    /// The earliest entry whose f cost is no higher and h cost strictly lower than the one chosen before it. A block of
    /// entries in which none would be chosen is passed over whole, which leaves the choice as it is.
    std::size_t Choose() const {
        constexpr std::size_t block = 8;
        std::size_t chosen = 0;
        int bestF = f[0];
        int bestH = h[0];
        const std::size_t count = keys.size();
        const auto consider = [&](std::size_t i) {
            if (h[i] < bestH && f[i] <= bestF) {
                chosen = i;
                bestF = f[i];
                bestH = h[i];
            }
        };
        std::size_t i = 1;
        for (; i + block <= count; i += block) {
            const int* blockH = &h[i];
            const int* blockF = &f[i];
            int any = 0;
            for (std::size_t j = 0; j < block; ++j) {
                any |= static_cast<int>(blockH[j] < bestH) & static_cast<int>(blockF[j] <= bestF);
            }
            if (any == 0) continue;
            for (std::size_t j = i; j < i + block; ++j) consider(j);
        }
        for (; i < count; ++i) consider(i);
        return chosen;
    }
    /// Moves the last entry into its place.
    void Remove(std::size_t i) {
        keys[i] = keys.back();
        f[i] = f.back();
        h[i] = h.back();
        keys.pop_back();
        f.pop_back();
        h.pop_back();
    }

private:
    std::vector<Key> keys;
    std::vector<int> f;
    std::vector<int> h;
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
    // Room for the frontier of a large map, so that a search allocates a few times at most.
    OpenList<Key> open(512);
    open.Add(start, 0, 0);
    std::vector<Step<Key>> steps;
    steps.reserve(16);
    graph.At(start) = Entry<Key>{.parent = start, .openIndex = 0};

    while (!open.empty()) {
        const std::size_t chosen = open.Choose();
        const Key current = open.key(chosen);
        open.Remove(chosen);
        if (chosen < open.size()) graph.At(open.key(chosen)).openIndex = static_cast<int>(chosen);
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
                open.Update(static_cast<std::size_t>(entry.openIndex), newCost + entry.hCost, entry.hCost);
            } else {
                entry.openIndex = static_cast<int>(open.size());
                open.Add(node, newCost + entry.hCost, entry.hCost);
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
