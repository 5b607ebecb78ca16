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
                localTints, sceneDecoratorUseSettings, sceneGradientColor, sceneDecorationMat, seed, seedsByGroupIndex,
                seedsBySplineSegment, perSegmentData),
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

void SplineDecorator::WhenEditorReset() {
    SplineModifierWithCallbacks::WhenEditorReset();
    ClearAll();
    perSegmentData.clear();
}

void SplineDecorator::WhenDestroyed() {
    decorationMaterial = nullptr;
    SplineModifierWithCallbacks::WhenDestroyed();
}

DecorationMaterial* SplineDecorator::GetCurrentDecorationMaterial() const {
    if (sceneDecoratorUseSettings.IsInControl()) return sceneDecorationMat;
    return decorationMaterial ? decorationMaterial : localDecorationMaterial;
}

void SplineDecorator::SetDecorationMaterial(Ref<DecorationMaterial> material) {
    if (material) lastUsedMaterial = material;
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
    const auto isEmpty = [](const DecorationGroup* group) { return !group || group->IsEmpty(); };
    return std::ranges::all_of(groupsCreated, isEmpty) && std::ranges::all_of(groupsFromProject, isEmpty);
}

int SplineDecorator::GetGroupHolderIndex(const Holder& holder) const {
    const DecorationMaterial* material = GetCurrentDecorationMaterial();
    for (int index = 0; material && index < CountOf(material->groupHolders); ++index) {
        if (&material->groupHolders[index] == &holder) return index;
    }
    return -1;
}

std::vector<DecorationGroupHolder*> SplineDecorator::HoldersTakingPart() const {
    std::vector<Holder*> holders;
    for (Holder& holder : GetCurrentDecorationMaterial()->groupHolders) {
        if (holder.IsEnabledAndActiveForEveryone() && !holder.group->IsEmpty()) holders.push_back(&holder);
    }
    return holders;
}

std::string SplineDecorator::GetGroupNodeName(const Holder& holder) const {
    const int index = GetGroupHolderIndex(holder);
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
    if (!arch || !arch->IsPerSegment() || changes.IsEmpty()) return RebuildAll(true);
    if (changes.addedPointIndex >= 0) return OnPointAdded(changes.addedPointIndex);
    if (!changes.removedPoints.empty()) return OnPointsDeleted();
    RebuildDirtySegments();
}

void SplineDecorator::RefreshIfSceneDecoratorChanged() {
    if (sceneDecoratorUseSettings.UpdateSceneDecoratorData(*this)) RebuildAll(false);
}

void SplineDecorator::RebuildAll(bool checkForSceneDecorator) {
    RefreshComponents();
    arch && arch->IsPerSegment() ? RebuildAllSplineSegments() : RebuildAllGroups(checkForSceneDecorator);
}

void SplineDecorator::RebuildAllSplineSegments() {
    ClearAll();
    if (!arch || !arch->IsPerSegment()) return;
    RebuildSplineSegments(0, spline->LastSegmentIndex());
    changes.dirtyPoints.clear();
}

void SplineDecorator::RebuildAllGroups(bool checkForSceneDecorator) {
    ClearAll();
    if (!PrepareRebuild(checkForSceneDecorator)) return;
    for (Holder* holder : HoldersTakingPart()) DecorateGroup(*holder);
}

/// False when there is nothing to build with.
bool SplineDecorator::PrepareRebuild(bool checkForSceneDecorator) {
    if (checkForSceneDecorator) sceneDecoratorUseSettings.UpdateSceneDecoratorData(*this);
    DecorationMaterial* material = GetCurrentDecorationMaterial();
    if (!arch || !material || material->groupHolders.empty() || !IsActiveAndEnabled()) return false;

    spline->RefreshIfMissingData();
    arch->RefreshIfMissingData();
    if (std::exchange(needsToUpdateDecorationMaterial, false)) {
        material->RefreshDefaultRange();
        material->RecalculateAutoValues();
    }
    SetGradientColorsToHolders();
    ValidatePerPointData();
    StoreSeeds();
    return spline->Length() > 0;
}

void SplineDecorator::ValidatePerPointData() {
    const int segments = spline->SegmentCount();
    if (segments < CountOf(perSegmentData)) ClearSegments(segments, CountOf(perSegmentData));
    perSegmentData.resize(segments);
}

void SplineDecorator::LoadSeeds() {
    if (!spline) return;
    const int segments = spline->SegmentCount();
    std::erase_if(seedsBySplineSegment, [&](const auto& entry) { return entry.first >= segments; });
}

void SplineDecorator::StoreSeeds() {
    const DecorationMaterial* material = GetCurrentDecorationMaterial();
    if (!material || material->groupHolders.empty()) {
        seedsByGroupIndex.clear();
        seedsBySplineSegment.clear();
        return;
    }
    const int groups = CountOf(material->groupHolders);
    std::erase_if(seedsByGroupIndex, [&](const auto& entry) { return entry.first < 0 || entry.first >= groups; });
    LoadSeeds();
}

void SplineDecorator::RandomizeGroupSeed(int groupIndex, bool save) {
    seedsByGroupIndex[groupIndex] = GetRandomSeed();
    if (save) StoreSeeds();
}

void SplineDecorator::RandomizeSegmentSeed(int segmentIndex, bool save) {
    seedsBySplineSegment[segmentIndex] = GetRandomSeed();
    if (save) StoreSeeds();
}

void SplineDecorator::RemoveSegmentSeed(int segmentIndex, bool save) {
    if (seedsBySplineSegment.erase(segmentIndex) > 0 && save) StoreSeeds();
}

void SplineDecorator::RebuildSplineSegments(int begin, int end) {
    RefreshComponents();
    ClearSegments(begin, end);
    if (!PrepareRebuild(true)) return;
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
        if (holder->CanBeDecoratedByIndividualSegments()) continue;
        if (!Scene::IsEditMode()) {
            Log::Warning(
                "the DecorationGroup : '{}' cant be rebuilt by segments. Rebuilding ALL spline decorations for it.\n\n"
                "Distribution types that uses Distribute through:\n"
                " [ALL_SPLINE] or [ALL_SPLINE__ONLY_SEGMENTS_WITH_DECORATIONS]\n"
                "are not compatible with Decorating by Segments",
                GetGroupNodeName(*holder));
        }
        ClearGroup(*holder);
        DecorateGroup(*holder);
    }
}

void SplineDecorator::RebuildDirtySegments() {
    std::set<int> segments;
    // The end point of an open spline starts no segment, but moving it reshapes the one before it.
    for (const int point : std::exchange(changes.dirtyPoints, {})) {
        if (point < 0 || point >= spline->PointCount() || spline->SegmentCount() == 0) continue;
        segments.insert({std::min(point, spline->LastSegmentIndex()), spline->GetPreviousSegmentIndex(point)});
    }
    if (!arch->IsPerSegment()) return;
    for (const int index : segments) RebuildSplineSegments(index, index);
}

void SplineDecorator::OnPointAdded(int index) {
    if (index >= spline->PointCount()) return;
    const int place = std::min({index, spline->LastSegmentIndex(), CountOf(perSegmentData)});
    perSegmentData.emplace(perSegmentData.begin() + place);
    ShiftSegmentSeeds(index, 1);
    RebuildDirtySegments();
}

void SplineDecorator::OnPointsDeleted() {
    for (const auto& [index, previous] : changes.removedPoints | std::views::reverse) {
        EraseSegmentOfPoint(perSegmentData, index);
        RemoveSegmentSeed(index);
        ShiftSegmentSeeds(index, -1);

        const int next = spline->GetNextSegmentIndex(previous);
        changes.dirtyPoints.insert(
            {spline->GetPreviousSegmentIndex(previous), previous, next, spline->GetNextSegmentIndex(next)});
    }
    changes.removedPoints.clear();
    RebuildDirtySegments();
}

/// Keeps each seed with its segment when the segments from `from` on are renumbered.
void SplineDecorator::ShiftSegmentSeeds(int from, int by) {
    std::map<int, int> shifted;
    for (const auto& [index, value] : seedsBySplineSegment) shifted[index >= from ? index + by : index] = value;
    seedsBySplineSegment = std::move(shifted);
}

void SplineDecorator::ClearAll() {
    for (const Ref<Material>& material : std::exchange(createdMaterials, {})) Scene::DestroyNow(material);
    Utils::DestroyChildNodes(GetTransform(), decorationsNodeName);
    ClearSegments(0, CountOf(perSegmentData));
}

void SplineDecorator::ClearSegments(int begin, int end) {
    const int last = std::min(std::max(end, 0), CountOf(perSegmentData) - 1);
    for (int index = std::max(begin, 0); index <= last; ++index) perSegmentData[index].Clear();
}

void SplineDecorator::ClearGroup(const Holder& holder) {
    if (Transform* all = GetTransform().FindChild(decorationsNodeName)) {
        Utils::DestroyChildNodes(*all, GetGroupNodeName(holder));
    }
}

void SplineDecorator::RandomizeDecorations() {
    seed = GetRandomSeed();
    RebuildAll(true);
}

void SplineDecorator::RandomizeDecorationGroup(Holder& holder) {
    const int index = GetGroupHolderIndex(holder);
    if (index < 0 || !holder.group) return;
    RandomizeGroupSeed(index, true);
    holder.group->Purge();
    ClearGroup(holder);
    Transform& all = Utils::CreateOrFindChildNode(GetTransform(), decorationsNodeName).GetTransform();
    Utils::DestroyChildNodes(all, holder.group->GetName() + " (fill)");
    if (!holder.group->IsEmpty() && !holder.group->disabledForEveryone && PrepareRebuild(false)) DecorateGroup(holder);
}

void SplineDecorator::RandomizeSplineSegments(int begin, int end) {
    if (begin <= 0 && end >= spline->SegmentCount()) {
        ClearAllSegmentSeeds();
    } else {
        for (int index = std::max(begin, 0); index <= std::min(end, spline->LastSegmentIndex()); ++index) {
            RandomizeSegmentSeed(index);
        }
    }
    StoreSeeds();
    RebuildSplineSegments(begin, end);
}

}  // namespace Zephrin2d
