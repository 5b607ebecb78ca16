/*
 * Keeps growable lists of objects, transforms or points behind the Blackboard interface. The
 * shared template answers questions about places through Entries, and the final classes add the
 * queries and edits that fit their type of entry. Duplicates are allowed, and a removal takes out
 * only the first match.
 */
#pragma once

#include "ai/blackboard/blackboard.h"
#include "ai/blackboard/entries.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// Where a list has no entry to give, its own object stands in.
template <class Entry>
class ListVariable : public Blackboard {
public:
    std::vector<Entry> value;

    int ListCount() const override { return static_cast<int>(value.size()); }
    Vector2 GetNearestTarget(Vector2 position) override { return PlaceOrOwn(Entries::Nearest(value, position)); }
    Vector2 GetRandomTarget() override { return PlaceOrOwn(Entries::Any(value)); }

protected:
    Entry Last() const { return value.empty() ? Entry() : value.back(); }

    template <class T>
    static T* Or(const std::optional<Ref<T>>& entry, T& own) {
        // Both checks are needed: the optional is empty when the list offers nothing, and a
        // reference drawn at random may have died.
        return entry && *entry ? entry->Get() : &own;
    }

private:
    Vector2 PlaceOrOwn(const std::optional<Entry>& entry) const {
        // The object's own position serves twice: when there is no entry, and when the entry is a
        // dead reference without a place.
        return entry ? Entries::PlaceOf(*entry).value_or(OwnPosition()) : OwnPosition();
    }
};

class SceneObjectListVariable final : public ListVariable<Ref<SceneObject>> {
    DESCRIBED(SceneObjectListVariable);

    SceneObject* GetSceneObject() const override { return Last(); }
    SceneObject* GetNearestSceneObjectTarget(Vector2 position) override {
        return Or(Entries::Nearest(value, position), Owner());
    }
    SceneObject* GetRandomSceneObjectTarget() override { return Or(Entries::Any(value), Owner()); }
    bool AddToList(SceneObject* entry) override { return Entries::Add(value, entry); }
    bool RemoveFromList(SceneObject* entry) override { return Entries::RemoveFirst(value, entry); }
};

class TransformListVariable final : public ListVariable<Ref<Transform>> {
    DESCRIBED(TransformListVariable);

    Transform* GetTransform() override { return Last(); }
    Transform* GetNearestTransformTarget(Vector2 position) override {
        // GetTransform is overridden to give the last entry, so the component's own transform has
        // to come from OwnTransform.
        return Or(Entries::Nearest(value, position), OwnTransform());
    }
    Transform* GetRandomTransformTarget() override { return Or(Entries::Any(value), OwnTransform()); }
    bool AddToList(Transform* entry) override { return Entries::Add(value, entry); }
    bool RemoveFromList(Transform* entry) override { return Entries::RemoveFirst(value, entry); }
};

class Vector3ListVariable final : public ListVariable<Vector3> {
    DESCRIBED(Vector3ListVariable);

    Vector3 GetVector() const override { return Last(); }
    bool AddToList(Vector3 entry) override;
    bool RemoveFromList(Vector3 entry) override { return Entries::RemoveFirst(value, entry); }
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
