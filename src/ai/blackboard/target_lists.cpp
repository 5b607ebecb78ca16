/*
 * Chooses places from a list of points or transforms: by index, at random, or nearest to the
 * object itself. TargetList holds the choice and the route logic, and its subclasses supply the
 * entries through EntryPosition. NextTarget advances an index and a direction that the caller
 * keeps, whereas previousRandom lives in the list and is shared by whoever draws from it.
 */
#include "ai/blackboard/target_lists.h"

#include "ai/blackboard/targets.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

DESCRIBE(TargetList, Blackboard, FIELDS(findType, loopSequence, resetOnComplete, previousRandom));
DESCRIBE(TargetPoints, TargetList, FIELDS(randomOffset, point));
DESCRIBE(TargetTransforms, TargetList, FIELDS(transforms));

Vector2 TargetList::GetTarget(int index) {
    if (findType == TargetFindType::GetRandom) return GetRandomTarget();
    if (findType == TargetFindType::FindNearest) return GetNearestTarget(OwnPosition());
    return PositionAt(index).value_or(OwnPosition()).XY();
}

NodeState TargetList::NextTarget(Vector3& target, bool& reversing, int& index, Transform& mover) {
    // An empty list has to end here, as the code below could otherwise set the index to -1.
    if (findType != TargetFindType::FollowSequence || ListCount() == 0) return NodeState::Success;
    const bool goesBack = reversing && !loopSequence;
    const bool atEnd = goesBack ? index <= 0 : index >= ListCount() - 1;
    const bool jumpsBack = atEnd && !goesBack && resetOnComplete;

    if (!atEnd) {
        index += goesBack ? -1 : 1;
    } else if (loopSequence || jumpsBack) {
        index = 0;
    } else {
        // With three entries, a walker going forward at index 2 stays there and turns, so the next
        // call gives 1; one going back turns at 0. This also brings an index beyond the end of a
        // shortened list back into range.
        index = goesBack ? 0 : ListCount() - 1;
        reversing = !goesBack;
    }
    // A destroyed entry has no position, so the previous target then stays.
    target = PositionAt(index).value_or(target);
    if (jumpsBack) mover.SetPosition(target);
    return RunningUntil(atEnd);
}

int TargetList::Randomize() {
    // Callers must rule out an empty list, for which the remainder below could divide by zero.
    // Drawing 2 twice running from three entries gives (2 + 1) % 3 = 0, while a single entry
    // simply repeats.
    const int drawn = Random::Range(0, ListCount());
    return previousRandom = drawn == previousRandom ? (drawn + 1) % ListCount() : drawn;
}

std::optional<Vector3> TargetList::PositionAt(int index) const {
    // This range check is what lets EntryPosition index its list unchecked.
    return index >= 0 && index < ListCount() ? EntryPosition(index) : std::nullopt;
}

Vector2 TargetPoints::GetNearestTarget(Vector2 position) {
    const std::optional<Vector2> nearest = Entries::Nearest(point, position);
    return nearest ? Jitter(*nearest, randomOffset) : OwnPosition();
}

Vector2 TargetPoints::GetRandomTarget() {
    return point.empty() ? OwnPosition() : Jitter(point[Randomize()], randomOffset);
}

bool TargetPoints::AddToList(Vector3 entry) {
    point.push_back(entry.XY());
    return true;
}

std::optional<Vector3> TargetPoints::EntryPosition(int index) const { return Jitter(point[index], randomOffset); }

Transform* TargetTransforms::GetNearestTransformTarget(Vector2 position) {
    const std::optional<Ref<Transform>> nearest = Entries::Nearest(transforms, position);
    // Nearest passes over entries without a place, so a list whose transforms have all been
    // destroyed counts as having no targets, just like an empty one.
    hasNoTargets = !nearest;
    return nearest.value_or(OwnTransform());
}

Vector2 TargetTransforms::GetRandomTarget() {
    hasNoTargets = transforms.empty();
    // Any draws without regard to previousRandom, so the same entry may come twice running.
    return Entries::PlaceOf(Entries::Any(transforms).value_or(nullptr)).value_or(OwnPosition());
}

Transform* TargetTransforms::GetRandomTransformTarget() {
    hasNoTargets = transforms.empty();
    Transform* drawn = hasNoTargets ? nullptr : transforms[Randomize()].Get();
    return drawn ? drawn : &OwnTransform();
}

std::optional<Vector3> TargetTransforms::EntryPosition(int index) const {
    return transforms[index] ? std::optional(transforms[index]->Position()) : std::nullopt;
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
