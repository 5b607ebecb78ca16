#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/guard.h"
#include "platform/scene/ref.h"

namespace Platform {

/// An ordered set of references that may be changed while it is walked. Destroyed entries drop out by themselves.
///
/// A forward walk also visits entries added on the way, a reverse walk does not, and neither visits one removed
/// before its turn. ForEach and ForEachReverse guard each entry; range-for is for searches. ForEach passes over an
/// entry that left and came back on the way, or one that switches itself off and on would keep it going for ever.
template <class T>
class Registry {
    /// Holds the entries in place for as long as it lives.
    class Walk {
    public:
        explicit Walk(const Registry& registry) : registry(registry) { ++registry.walks; }
        Walk(const Walk&) = delete;
        ~Walk() {
            if (--registry.walks == 0 && registry.hasGaps) registry.CloseGaps();
        }

        T* At(std::size_t index) const {
            T* entry = registry.entries[index].Get();
            if (!entry) registry.hasGaps = true;
            return entry;
        }

        const Registry& registry;
    };

public:
    /// Appends, unless the entry is missing or already listed.
    void Add(Ref<T> entry) {
        if (!entry || Contains(entry)) return;
        if (walks == 0 && entries.size() == entries.capacity()) CloseGaps();
        const std::uint32_t slot = entry.GetHandle().slot;
        if (slot >= listedGenerations.size()) listedGenerations.resize(slot + 1);
        listedGenerations[slot] = entry.GetHandle().generation;
        entries.push_back(entry);
    }

    void Remove(Ref<T> entry) {
        if (!MayContain(entry)) return;
        const auto found = std::find(entries.rbegin(), entries.rend(), entry);
        if (found == entries.rend()) return;
        Vacate(*found);
    }

    template <class Predicate>
    void RemoveIf(Predicate&& shouldGo) {
        for (Ref<T>& entry : entries) {
            if (!entry || !shouldGo(*entry)) continue;
            entry = nullptr;
            hasGaps = true;
        }
    }

    void Clear() {
        for (Ref<T>& entry : entries) Vacate(entry);
    }

    bool Contains(Ref<T> entry) const {
        return entry && MayContain(entry) && std::find(entries.begin(), entries.end(), entry) != entries.end();
    }

    int Count() const {
        return static_cast<int>(std::ranges::count_if(entries, [](const Ref<T>& entry) { return entry.Get(); }));
    }
    bool IsEmpty() const { return !First(); }

    /// Also counts the places of entries that have gone, until the end of a walk or an Add closes the gaps.
    int ListedCount() const { return static_cast<int>(entries.size()); }
    /// The entry at a place among ListedCount, or null for one that has gone.
    T* ListedAt(int index) const { return entries.at(static_cast<std::size_t>(index)).Get(); }

    /// The first entry, or null.
    T* First() const {
        for (T& entry : *this) return &entry;
        return nullptr;
    }

    /// `visit` is a function of `T&` or a member function of T.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        const Walk walk(*this);
        for (std::size_t i = 0, firstNewcomer = entries.size(); i < entries.size(); ++i) {
            if (i < firstNewcomer || !HasDeparted(entries[i])) VisitAt(walk, i, visit);
        }
    }

    template <class Visit>
    void ForEachReverse(Visit&& visit) const {
        const Walk walk(*this);
        for (std::size_t i = entries.size(); i-- > 0;) VisitAt(walk, i, visit);
    }

    class Iterator {
    public:
        explicit Iterator(const Registry& registry) : walk(registry) { SkipGaps(); }

        T& operator*() const { return *walk.At(index); }
        void operator++() {
            ++index;
            SkipGaps();
        }
        bool operator==(std::default_sentinel_t) const { return index >= walk.registry.entries.size(); }

    private:
        void SkipGaps() {
            while (index < walk.registry.entries.size() && !walk.At(index)) ++index;
        }

        Walk walk;
        std::size_t index = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    template <class Visit>
    void VisitAt(const Walk& walk, std::size_t index, Visit& visit) const {
        if (T* entry = walk.At(index)) Guarded(entries[index].GetHandle(), [&] { std::invoke(visit, *entry); });
    }

    /// Spares a newcomer the search, which keeps filling the registry linear.
    bool MayContain(const Ref<T>& entry) const {
        const Detail::Handle handle = entry.GetHandle();
        return handle.slot < listedGenerations.size() && listedGenerations[handle.slot] == handle.generation;
    }

    void Vacate(Ref<T>& entry) {
        if (walks > 0) departed.push_back(entry);
        entry = nullptr;
        hasGaps = true;
    }

    bool HasDeparted(const Ref<T>& entry) const {
        return std::find(departed.begin(), departed.end(), entry) != departed.end();
    }

    void CloseGaps() const {
        departed.clear();
        std::erase_if(entries, [](const Ref<T>& entry) { return !entry; });
        hasGaps = false;
    }

    mutable std::vector<Ref<T>> entries;
    std::vector<std::uint32_t> listedGenerations;  ///< By object slot: the last generation that was added.
    mutable std::vector<Ref<T>> departed;          ///< Removed during the present walk.
    mutable int walks = 0;
    mutable bool hasGaps = false;
};

}  // namespace Platform
