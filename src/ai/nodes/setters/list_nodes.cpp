/*
 * Moves entries between blackboards: one picked out of a list, or one added to or taken from it.
 * PickFromList does the checks and the storing, while its two subclasses supply the choice,
 * nearest to the AI or random. AddToList and RemoveFromList go through WithEntry, which reads the
 * item as the kind asked for and passes it to the matching overload of the list.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"

namespace Corvane::TaldorEngine::AI {

enum class ListType { Transform, SceneObject, Vector };
enum class SetRandomResultAs { Transform, Vector2 };

/// Hands one entry of a list to another blackboard.
class PickFromList : public Action {
    DESCRIBED(PickFromList);

public:
    Ref<Blackboard> list;
    Ref<Blackboard> setTarget;
    SetRandomResultAs setTargetAs = SetRandomResultAs::Transform;

private:
    // `position` is the AI's own, from root.position; the random picks ignore it.
    virtual Transform* PickTransform(Vector2 position) const = 0;
    virtual Vector2 PickPoint(Vector2 position) const = 0;

    NodeState RunNodeLogic(Root& root) final {
        // An empty list is turned away here, so the picks can count on at least one entry, and
        // setTarget keeps its former value.
        if (!setTarget || !list || list->ListCount() == 0) return Failure;
        setTargetAs == SetRandomResultAs::Transform ? setTarget->Set(PickTransform(root.position))
                                                    : setTarget->Set(PickPoint(root.position));
        return Success;
    }
};
DESCRIBE(PickFromList, Action, FIELDS(list, setTarget, setTargetAs));

class GetNearestTarget final : public PickFromList {
    DESCRIBED(GetNearestTarget);

private:
    Transform* PickTransform(Vector2 position) const override { return list->GetNearestTransformTarget(position); }
    Vector2 PickPoint(Vector2 position) const override { return list->GetNearestTarget(position); }
};
DESCRIBE(GetNearestTarget, PickFromList);

class GetRandomTarget final : public PickFromList {
    DESCRIBED(GetRandomTarget);

private:
    Transform* PickTransform(Vector2) const override { return list->GetRandomTransformTarget(); }
    Vector2 PickPoint(Vector2) const override { return list->GetRandomTarget(); }
};
DESCRIBE(GetRandomTarget, PickFromList);

namespace {

/// Calls `use` with what the blackboard holds, taken as that kind of entry.
bool WithEntry(Blackboard& item, ListType type, auto use) {
    // The three calls pass different types, so `use` has to be generic and its result must convert
    // to bool.
    if (type == ListType::Transform) return use(item.GetTransform());
    if (type == ListType::SceneObject) return use(item.GetSceneObject());
    // The two-dimensional target is widened here, so points reach the list as Vector3.
    return use(Vector3(item.GetTarget()));
}

}  // namespace

/// Succeeds even if the list refuses the item.
class AddToList final : public Action {
    DESCRIBED(AddToList);

public:
    Ref<Blackboard> list;
    Ref<Blackboard> newItem;
    ListType newItemType = ListType::Transform;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!list || !newItem) return Failure;
        WithEntry(*newItem, newItemType, [&](auto entry) { return list->AddToList(entry); });
        return Success;
    }
};
DESCRIBE(AddToList, Action, FIELDS(list, newItem, newItemType));

class RemoveFromList final : public Action {
    DESCRIBED(RemoveFromList);

public:
    Ref<Blackboard> list;
    Ref<Blackboard> removeItem;
    ListType newItemType = ListType::Transform;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!list || !removeItem) return Failure;
        // Unlike in AddToList, the list's answer decides: if it reports false, the node fails.
        return SuccessIf(WithEntry(*removeItem, newItemType, [&](auto entry) { return list->RemoveFromList(entry); }));
    }
};
DESCRIBE(RemoveFromList, Action, FIELDS(list, removeItem, newItemType));

}  // namespace Corvane::TaldorEngine::AI
