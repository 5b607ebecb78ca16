/*
 * Fills a spline with the groups of its current decoration material and follows changes to its
 * points. An update rebuilds all groups or, with a per-segment architecture, the segments around
 * the changed points, while groups that cannot be split are redone whole. Rebuilds clear first and
 * then need PrepareRebuild to succeed. Seeds live in maps while in use and in paired lists of keys
 * and values for storage; LoadSeeds refills the maps from the lists, and StoreSeeds writes them
 * back.
 */
#include "terrain/spline/decorators/spline_decorator.h"

#include <ranges>

#include "platform/render/material.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {
namespace {

const std::string decorationsNodeName = "Decorations";

}  // namespace

DESCRIBE(SplineDecorator::LocalTint, Record,
         FIELDS(useTint, manualTint, tintFromSplineGradient, tintFromSceneDecoratorGradient, material));
DESCRIBE(SplineDecorator, SplineModifierWithCallbacks,
         FIELDS(decorationMaterial, localDecorationMaterial, additiveSortInLayer, groupsCreated, groupsFromProject,
                createdMaterials, needsToUpdateDecorationMaterial, tintMode, materialMode, splineGradientColor,
                localTints, sceneDecoratorUseSettings, sceneGradientColor, sceneDecorationMat, seed, _seedsByGroupsKeys,
                _seedsByGroupsValues, _seedsBySplineSegmentKeys, _seedsBySplineSegmentValues, perSegmentData),
         METHODS(RebuildAll, RebuildAllSplineSegments, RebuildDirtySegments, RefreshIfSceneDecoratorChanged,
                 RandomizeDecorations, RandomizeSplineGradientColorToHolders, RandomizeSceneGradientColorToHolders,
                 ClearAll, LoadSeeds, StoreSeeds, ClearAllSegmentSeeds, SetDecorationMaterial, ValidatePerPointData),
         REQUIRES(Terrain2DArchitecture));

std::vector<Ref<SplineDecorator>> SplineDecorator::Running() {
    std::vector<Ref<SplineDecorator>> decorators;
    for (SplineDecorator* each : Scene::FindAll<SplineDecorator>()) {
        if (each->IsEnabled()) decorators.emplace_back(each);
    }
    return decorators;
}

// So that a seed drawn before any rebuild is stored beside the others, not in place of them.
void SplineDecorator::WhenLoaded() {
    SplineModifierWithCallbacks::WhenLoaded();
    LoadSeeds();
}

void SplineDecorator::WhenEditorReset() {
    SplineModifierWithCallbacks::WhenEditorReset();
    // ClearAll clears the entries of perSegmentData one by one, so the list may only be emptied
    // after it.
    ClearAll();
    perSegmentData.clear();
}

void SplineDecorator::WhenDestroyed() {
    decorationMaterial = nullptr;
    SplineModifierWithCallbacks::WhenDestroyed();
}

DecorationMaterial* SplineDecorator::GetCurrentDecorationMaterial() const {
    // A scene decorator in control wins even if its material is null. Otherwise the spline's
    // assigned material comes before its local one, and callers have to expect null here too.
    if (sceneDecoratorUseSettings.IsInControl()) return sceneDecorationMat;
    return decorationMaterial ? decorationMaterial : localDecorationMaterial;
}

void SplineDecorator::SetDecorationMaterial(Ref<DecorationMaterial> material) {
    // Setting null leaves the last used material as it was and makes the local one current again.
    if (material) SetLastUsedMaterial(material);
    decorationMaterial = material;
}

bool SplineDecorator::ContainsDecorationMaterial(const DecorationMaterial& material) const {
    return GetCurrentDecorationMaterial() == &material;
}

bool SplineDecorator::ContainsDecorationGroup(const DecorationGroup& group) const {
    const DecorationMaterial* material = GetCurrentDecorationMaterial();
    return material && material->ContainsDecorationGroup(group);
}

bool SplineDecorator::ContainsEnabledDecorationGroup(const DecorationGroup& group) const {
    const DecorationMaterial* material = GetCurrentDecorationMaterial();
    return material && material->ContainsEnabledDecorationGroup(group);
}

bool SplineDecorator::AreLocalGroupsEmpty() const {
    // An unset slot counts as empty, so lists that hold nothing but null pass, as do lists without
    // entries.
    const auto isEmpty = [](const DecorationGroup* group) { return !group || group->IsEmpty(); };
    return std::ranges::all_of(groupsCreated, isEmpty) && std::ranges::all_of(groupsFromProject, isEmpty);
}

int SplineDecorator::GetGroupHolderIndex(const Holder& holder) const {
    const DecorationMaterial* material = GetCurrentDecorationMaterial();
    for (int index = 0; material && index < CountOf(material->groupHolders); ++index) {
        // Compares addresses, so the holder has to be the element in the current material itself;
        // an equal copy gives -1. The index also serves as the key of the group's seed.
        if (&material->groupHolders[index] == &holder) return index;
    }
    return -1;
}

// Needs a current material, which PrepareRebuild makes sure of. The pointers lead into the
// material's own list, so holders must not be added or removed while they are in use.
std::vector<DecorationGroupHolder*> SplineDecorator::HoldersTakingPart() const {
    std::vector<Holder*> holders;
    for (Holder& holder : GetCurrentDecorationMaterial()->groupHolders) {
        if (holder.IsEnabledAndActiveForEveryone() && !holder.group->IsEmpty()) holders.push_back(&holder);
    }
    return holders;
}

std::string SplineDecorator::GetGroupNodeName(const Holder& holder) const {
    const int index = GetGroupHolderIndex(holder);
    // The index keeps groups of the same name apart: a group Grass in third place gives "(2) Group
    // Grass". Moving a holder therefore changes the name under which its node is found.
    return index < 0 ? "unknown group" : fmt::format("({}) Group {}", index, holder.group->GetName());
}

Transform& SplineDecorator::GetOrCreateGroupNode(const Holder& holder) {
    Transform& all = Utils::CreateOrFindChildNode(GetTransform(), decorationsNodeName).GetTransform();
    return Utils::CreateOrFindChildNode(all, GetGroupNodeName(holder)).GetTransform();
}

void SplineDecorator::ImmediateCallback() {
    if (DecorationMaterial* material = GetCurrentDecorationMaterial()) material->Purge();
}

void SplineDecorator::OnUpdateCallback() {
    // Without segments to work on, or without a record of what changed, there is nothing to narrow
    // the work down by.
    if (!arch || !arch->IsPerSegment() || changes.IsEmpty()) return RebuildAll(true);
    // Added and removed points renumber the segments behind them, so these two shift the data and
    // the stored seeds before they rebuild the dirty segments.
    if (changes.addedPointIndex >= 0) return OnPointAdded(changes.addedPointIndex);
    if (!changes.removedPoints.empty()) return OnPointsDeleted();
    RebuildDirtySegments();
}

void SplineDecorator::RefreshIfSceneDecoratorChanged() {
    // The scene decorator's data was updated by this very call, so RebuildAllGroups is told not to
    // do it again.
    if (sceneDecoratorUseSettings.UpdateSceneDecoratorData(*this)) RebuildAll(false);
}

void SplineDecorator::RebuildAll(bool checkForSceneDecorator) {
    // Has to come first, since the choice below depends on the architecture it refreshes.
    RefreshComponents();
    arch && arch->IsPerSegment() ? RebuildAllSplineSegments() : RebuildAllGroups(checkForSceneDecorator);
}

void SplineDecorator::RebuildAllSplineSegments() {
    ClearAll();
    if (!arch || !arch->IsPerSegment()) return;
    RebuildSplineSegments(0, spline->LastSegmentIndex());
    // The whole spline has been gone through, so the points still marked would only repeat work on
    // the next update.
    changes.dirtyPoints.clear();
}

void SplineDecorator::RebuildAllGroups(bool checkForSceneDecorator) {
    // Clearing before the check means that a rebuild with nothing to build from leaves no old
    // decorations.
    ClearAll();
    if (!PrepareRebuild(checkForSceneDecorator)) return;
    for (Holder* holder : HoldersTakingPart()) DecorateGroup(*holder);
}

/// False when there is nothing to build with.
bool SplineDecorator::PrepareRebuild(bool checkForSceneDecorator) {
    // Comes before the lookup of the material, because a scene decorator that takes or gives up
    // control changes which one is current.
    if (checkForSceneDecorator) sceneDecoratorUseSettings.UpdateSceneDecoratorData(*this);
    DecorationMaterial* material = GetCurrentDecorationMaterial();
    if (!arch || !material || material->groupHolders.empty() || !IsActiveAndEnabled()) return false;

    spline->RefreshIfMissingData();
    arch->RefreshIfMissingData();
    // The flag is lowered as it is read. Since this stands after the early return, a flag raised
    // on a disabled decorator waits until a rebuild gets this far.
    if (std::exchange(needsToUpdateDecorationMaterial, false)) {
        material->RefreshDefaultRange();
        material->RecalculateAutoValues();
    }
    SetGradientColorsToHolders();
    ValidatePerPointData();
    // Seeds that are only in the maps are lost here, so a new seed has to be stored before a
    // rebuild.
    LoadSeeds();
    return spline->Length() > 0;
}

void SplineDecorator::ValidatePerPointData() {
    const int segments = spline->SegmentCount();
    // The surplus entries must be cleared while they still exist, as resizing drops them: with 6
    // entries and 4 segments, these are 4 and 5.
    if (segments < CountOf(perSegmentData)) ClearSegments(segments, CountOf(perSegmentData));
    perSegmentData.resize(segments);
}

namespace {

/// Lists that differ in length, which only a hand-made file can give, are left out with a word to the designer.
void ReadSeeds(std::map<int, int>& seeds, const std::vector<int>& keys, const std::vector<int>& values, int below,
               const SceneObject& object, std::string_view kind) {
    if (keys.size() != values.size()) {
        Log::Warning(
            "'{}' could not load its decoration seeds by {}: their keys and values differ in number. Fix the "
            "two lists by hand.",
            object.GetName(), kind);
        return;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys at or above the limit are ignored, and where a key occurs twice the later value
        // wins.
        if (keys[i] < below) seeds[keys[i]] = values[i];
    }
}

// Appends to the lists, so the caller has to empty them first.
void WriteSeeds(const std::map<int, int>& seeds, std::vector<int>& keys, std::vector<int>& values, int below) {
    for (const auto& [key, value] : seeds) {
        if (key >= below) continue;
        keys.push_back(key);
        values.push_back(value);
    }
}

}  // namespace

// A group's seed belongs to its place in the material, so the number of segments does not limit it.
void SplineDecorator::LoadSeeds() {
    seedsByGroupIndex.clear();
    seedsBySplineSegment.clear();
    constexpr int anyGroup = std::numeric_limits<int>::max();
    ReadSeeds(seedsByGroupIndex, _seedsByGroupsKeys, _seedsByGroupsValues, anyGroup, Owner(), "group");
    ReadSeeds(seedsBySplineSegment, _seedsBySplineSegmentKeys, _seedsBySplineSegmentValues, SegmentCount(), Owner(),
              "segment");
}

void SplineDecorator::StoreSeeds() {
    for (std::vector<int>* list :
         {&_seedsByGroupsKeys, &_seedsByGroupsValues, &_seedsBySplineSegmentKeys, &_seedsBySplineSegmentValues}) {
        list->clear();
    }
    const DecorationMaterial* material = GetCurrentDecorationMaterial();
    // The lists are already empty at this point, so without a material or its groups no seed stays
    // stored.
    if (!material || material->groupHolders.empty()) return;
    // Groups are limited on writing, though not on reading: with 3 holders, the keys 0 to 2 are
    // kept.
    WriteSeeds(seedsByGroupIndex, _seedsByGroupsKeys, _seedsByGroupsValues, CountOf(material->groupHolders));
    WriteSeeds(seedsBySplineSegment, _seedsBySplineSegmentKeys, _seedsBySplineSegmentValues, SegmentCount());
}

// Empties the stored lists along with the map; otherwise the next LoadSeeds would bring the seeds
// back.
void SplineDecorator::ClearAllSegmentSeeds() {
    seedsBySplineSegment.clear();
    _seedsBySplineSegmentKeys.clear();
    _seedsBySplineSegmentValues.clear();
}

void SplineDecorator::RandomizeGroupSeed(int groupIndex, bool save) {
    // Without save the new seed lives in the map alone and lasts until the next LoadSeeds.
    seedsByGroupIndex[groupIndex] = GetRandomSeed();
    if (save) StoreSeeds();
}

void SplineDecorator::RandomizeSegmentSeed(int segmentIndex, bool save) {
    seedsBySplineSegment[segmentIndex] = GetRandomSeed();
    if (save) StoreSeeds();
}

void SplineDecorator::RemoveSegmentSeed(int segmentIndex, bool save) {
    // The erasure stands first in the condition so that it happens without save too; the lists are
    // rewritten only if a seed was there.
    if (seedsBySplineSegment.erase(segmentIndex) > 0 && save) StoreSeeds();
}

void SplineDecorator::RebuildSplineSegments(int begin, int end) {
    RefreshComponents();
    ClearSegments(begin, end);
    if (!PrepareRebuild(true)) return;
    // The end is inclusive and is limited to segments that both the spline and the architecture
    // know. Asked for 2 to 9 where the last index is 6, it rebuilds 2 to 6.
    const int last = std::min({end, spline->LastSegmentIndex(), CountOf(arch->segmentsInfoBySplinePoints) - 1});
    for (int index = std::max(begin, 0); index <= last; ++index) RebuildSplineSegment_AllGroups(index);
    RebuildWholeSplineGroups();
}

void SplineDecorator::RebuildSplineSegment_AllGroups(int index) {
    for (Holder* holder : HoldersTakingPart()) {
        if (holder->CanBeDecoratedByIndividualSegments()) RebuildSplineSegment_SingleGroup(index, *holder);
    }
}

void SplineDecorator::RebuildWholeSplineGroups() {
    for (Holder* holder : HoldersTakingPart()) {
        // The counterpart of the test in RebuildSplineSegment_AllGroups: between them, each holder
        // that takes part is handled one way or the other, not both.
        if (holder->CanBeDecoratedByIndividualSegments()) continue;
        if (!Scene::IsEditMode()) {
            Log::Warning(
                "the DecorationGroup : '{}' cant be rebuilt by segments. Rebuilding ALL spline decorations for it.\n\n"
                "Distribution types that uses Distribute through:\n"
                " [ALL_SPLINE] or [ALL_SPLINE__ONLY_SEGMENTS_WITH_DECORATIONS]\n"
                "are not compatible with Decorating by Segments",
                GetGroupNodeName(*holder));
        }
        // Clearing the segments does not remove this group's own node, and without this the new
        // decorations would be added to the old ones.
        ClearGroup(*holder);
        DecorateGroup(*holder);
    }
}

void SplineDecorator::RebuildDirtySegments() {
    // Brings the maps in line with the stored lists, which an added or removed point has just
    // renumbered.
    LoadSeeds();
    std::set<int> segments;
    // The end point of an open spline starts no segment, but moving it reshapes the one before it.
    for (const int point : std::exchange(changes.dirtyPoints, {})) {
        // Points may be marked with indices that no longer exist, above all after a removal, so
        // those outside the spline are skipped.
        if (point < 0 || point >= spline->PointCount() || spline->SegmentCount() == 0) continue;
        // A point shapes the segment it starts and the one before it. Neighbouring points share a
        // segment, which the set keeps from being rebuilt twice.
        segments.insert({std::min(point, spline->LastSegmentIndex()), spline->GetPreviousSegmentIndex(point)});
    }
    if (!arch->IsPerSegment()) return;
    for (const int index : segments) RebuildSplineSegments(index, index);
}

void SplineDecorator::OnPointAdded(int index) {
    if (index >= spline->PointCount()) return;
    // Keeps the later entries with their segments. On an open spline that grows from 4 segments to
    // 5, a point added at index 5 gets its entry at 4, the end of the list.
    const int place = std::min({index, spline->LastSegmentIndex(), CountOf(perSegmentData)});
    perSegmentData.emplace(perSegmentData.begin() + place);
    // Makes room for the new segment, which starts without a stored seed: for index 2, the keys 2
    // and 3 become 3 and 4.
    ShiftStoredSegmentSeeds(index, 1);
    RebuildDirtySegments();
}

void SplineDecorator::OnPointsDeleted() {
    // Goes from the back, so that erasing one entry does not move those still to be erased.
    for (const auto& [index, previous] : changes.removedPoints | std::views::reverse) {
        EraseSegmentOfPoint(perSegmentData, index);
        const int next = spline->GetNextSegmentIndex(previous);
        // The segments around the gap have a new shape. Indices that fall outside the spline are
        // sorted out by RebuildDirtySegments.
        changes.dirtyPoints.insert(
            {spline->GetPreviousSegmentIndex(previous), previous, next, spline->GetNextSegmentIndex(next)});
    }
    // All removed seeds go before any key is shifted, while the keys still follow the old
    // numbering. Removing 1 and 3 from the keys 0 to 4 leaves 0, 2 and 4, which the shifts turn
    // into 0, 1 and 2.
    for (const int index : changes.removedPoints | std::views::keys) ForgetStoredSegmentSeed(index);
    // The highest index comes first, or a key could slip below a limit that still applies to it.
    // With 1, 3 and 5 removed, key 6 goes to 5, 4 and 3; in rising order it would stop at 4.
    for (const int index : changes.removedPoints | std::views::keys | std::views::reverse) {
        ShiftStoredSegmentSeeds(index, -1);
    }
    changes.removedPoints.clear();
    RebuildDirtySegments();
}

/// Keeps each stored seed with its segment when the segments from `from` on are renumbered.
void SplineDecorator::ShiftStoredSegmentSeeds(int from, int by) {
    for (int& key : _seedsBySplineSegmentKeys) {
        if (key >= from) key += by;
    }
}

void SplineDecorator::ForgetStoredSegmentSeed(int segmentIndex) {
    // Runs backwards, so that an erasure moves only entries already looked at. A key without a
    // value at the same place is left alone.
    for (std::size_t i = _seedsBySplineSegmentKeys.size(); i-- > 0;) {
        if (_seedsBySplineSegmentKeys[i] != segmentIndex || i >= _seedsBySplineSegmentValues.size()) continue;
        _seedsBySplineSegmentKeys.erase(_seedsBySplineSegmentKeys.begin() + static_cast<std::ptrdiff_t>(i));
        _seedsBySplineSegmentValues.erase(_seedsBySplineSegmentValues.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SplineDecorator::ClearAll() {
    for (const Ref<Material>& material : std::exchange(createdMaterials, {})) Scene::DestroyNow(material);
    Utils::DestroyChildNodes(GetTransform(), decorationsNodeName);
    ClearSegments(0, CountOf(perSegmentData));
}

void SplineDecorator::ClearSegments(int begin, int end) {
    // The end is inclusive and capped at the last entry, so callers may pass the count itself.
    // With an empty list it becomes -1 and the loop does not run.
    const int last = std::min(std::max(end, 0), CountOf(perSegmentData) - 1);
    for (int index = std::max(begin, 0); index <= last; ++index) perSegmentData[index].Clear();
}

void SplineDecorator::ClearGroup(const Holder& holder) {
    // Looks for the node and does not create it, so clearing leaves no empty node behind.
    if (Transform* all = GetTransform().FindChild(decorationsNodeName)) {
        Utils::DestroyChildNodes(*all, GetGroupNodeName(holder));
    }
}

void SplineDecorator::RandomizeDecorations() {
    // Only the common seed is drawn anew; the stored seeds of groups and segments stay.
    seed = GetRandomSeed();
    RebuildAll(true);
}

void SplineDecorator::RandomizeDecorationGroup(Holder& holder) {
    const int index = GetGroupHolderIndex(holder);
    if (index < 0 || !holder.group) return;
    // Stored at once, because PrepareRebuild below loads the seeds again and would drop one that
    // is only in the map.
    RandomizeGroupSeed(index, true);
    holder.group->Purge();
    ClearGroup(holder);
    Transform& all = Utils::CreateOrFindChildNode(GetTransform(), decorationsNodeName).GetTransform();
    // The group's fill has a node of its own, named without the index, which ClearGroup does not
    // look for.
    Utils::DestroyChildNodes(all, holder.group->GetName() + " (fill)");
    // The preparation stands last, so it is skipped for a group that is empty after the purge or
    // disabled for everyone. Such a group just stays cleared.
    if (!holder.group->IsEmpty() && !holder.group->disabledForEveryone && PrepareRebuild(false)) DecorateGroup(holder);
}

void SplineDecorator::RandomizeSplineSegments(int begin, int end) {
    // For the whole spline the segments' own seeds are dropped, not drawn again. This needs an end
    // of at least the segment count, one past the last index.
    if (begin <= 0 && end >= spline->SegmentCount()) {
        ClearAllSegmentSeeds();
    } else {
        for (int index = std::max(begin, 0); index <= std::min(end, spline->LastSegmentIndex()); ++index) {
            RandomizeSegmentSeed(index);
        }
    }
    // Has to come before the rebuild, which reads the seeds back from the stored lists.
    StoreSeeds();
    RebuildSplineSegments(begin, end);
}

}  // namespace Zephrin2d
