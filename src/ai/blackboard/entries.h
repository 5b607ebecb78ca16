#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

/// What the blackboards share about the things they hold: points, and references that may have died.
namespace Corvane::TaldorEngine::AI::Entries {

inline Transform* TransformOf(Transform* entry) { return entry; }
inline Transform* TransformOf(const Component* entry) { return entry ? &entry->GetTransform() : nullptr; }
inline Transform* TransformOf(const SceneObject* entry) { return entry ? &entry->GetTransform() : nullptr; }

inline std::optional<Vector2> PlaceOf(Vector3 point) { return point.XY(); }

template <class T>
std::optional<Vector2> PlaceOf(const Ref<T>& entry) {
    const Transform* transform = TransformOf(entry.Get());
    return transform ? std::optional(transform->PositionXY()) : std::nullopt;
}

/// Does nothing to one that is missing.
inline void MoveTo(Transform* transform, Vector3 position) {
    if (transform) transform->SetPosition(position);
}

/// The first of the entries that are nearest, among those to which `placeOf` gives a place; or null.
template <class List>
auto* Nearest(const List& list, Vector2 position, auto placeOf) {
    decltype(&*list.begin()) nearest = nullptr;
    float least = Maths::largest;
    for (auto& entry : list) {
        const std::optional<Vector2> place = placeOf(entry);
        const float distance = place ? (*place - position).LengthSquared() : Maths::infinity;
        if (!(distance < least)) continue;
        least = distance;
        nearest = &entry;
    }
    return nearest;
}

template <class Entry>
std::optional<Entry> Nearest(const std::vector<Entry>& list, Vector2 position) {
    const Entry* nearest = Nearest(list, position, [](const Entry& entry) { return PlaceOf(entry); });
    return nearest ? std::optional(*nearest) : std::nullopt;
}

/// It may be one that has died.
template <class Entry>
std::optional<Entry> Any(const std::vector<Entry>& list) {
    if (list.empty()) return std::nullopt;
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

/// Refuses a missing one.
template <class T>
bool Add(std::vector<Ref<T>>& list, T* entry) {
    if (entry) list.push_back(entry);
    return entry != nullptr;
}

template <class Entry, class Wanted>
bool RemoveFirst(std::vector<Entry>& list, const Wanted& wanted) {
    const auto found = std::find(list.begin(), list.end(), wanted);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace Corvane::TaldorEngine::AI::Entries
