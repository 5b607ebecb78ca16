/*
 * Chooses how much of a spline's terrain to rebuild after an edit, and keeps the records of points
 * and segments in step with the spline. An update either rebuilds everything or shifts the records
 * for an added or removed point, marks dirty points and rebuilds the segments they touch. The
 * pieces themselves come from short-lived Terrain2DCreator objects, whose construction refits the
 * records by their tail, so records must be shifted before a creator is made. Colliders, seeds,
 * type overrides and point widths are handled here as well.
 */
#include "terrain/generation/terrain/terrain_2d.h"

#include <ranges>

#include "terrain/generation/colliders/spline_collider_creator.h"
#include "terrain/generation/terrain/terrain_2d_creator.h"

namespace Zephrin2d {

DESCRIBE(Terrain2D::Terrain2DPointData, Record, FIELDS(width));
DESCRIBE(Terrain2D, SplineModifierWithCallbacks,
         FIELDS(additiveSortInLayer, materialHolders, skirtType, skirtData, distortion, meshSubdivision, gridSize,
                useGridMesh, perSegmentData, perPointData, randomizerByType, serializeMeshes, fillMeshObject),
         METHODS(RebuildAll, RandomizeTextures, RefreshColliders, ClearAll, ClearFill, RebuildDirtySegments,
                 RebuildSegment, ClearSegment, ValidatePerPointData, RandomizeAllSegments, RandomizeDistortions,
                 ChangeTerrainTypeForSegment, RestartRandomizersForSegment, RandomizeSegmentSeed,
                 RestartRandomizersByType, RestartOrderedIndicesByType, RestartOrderedIndex, UpdateSceneDecoratorData),
         OVERLOAD(RestartRandomizersForSegments), REQUIRES(Terrain2DArchitecture));

void Terrain2D::WhenEditorReset() {
    SplineModifierWithCallbacks::WhenEditorReset();
    // Must run while perSegmentData still holds its records, because ClearSegments reaches what
    // the segments created through them.
    ClearAll();
    materialHolders = {Terrain2DMaterialHolder()};
    skirtData = {};
    perSegmentData.clear();
    perPointData.clear();
}

// Partial updates need PER_SEGMENT mode and a known change. An added point is dealt with before
// removed ones, and a plain move falls through to the dirty points.
void Terrain2D::OnUpdateCallback() {
    if (!arch->IsPerSegment() || changes.IsEmpty()) return RebuildAll();
    if (changes.addedPointIndex >= 0) return OnPointAdded(changes.addedPointIndex);
    if (!changes.removedPoints.empty()) return OnPointsDeleted();
    RebuildDirtySegments();
}

void Terrain2D::OnPointAdded(int index) {
    if (index >= spline->PointCount()) return;
    if (spline->SegmentCount() == 0) return RebuildAll();
    // Resizing the list later would put the new record at the tail and leave every later point
    // with its neighbour's width. The minimum keeps the position valid: index 5 with 3 records
    // inserts at 3.
    perPointData.emplace(perPointData.begin() + std::min(index, CountOf(perPointData)));
    // An open spline has one segment fewer than points. Adding point 3 to the end of three points
    // gives min(3, 2, 2) = 2, the new last segment.
    perSegmentData.emplace(perSegmentData.begin() +
                           std::min({index, spline->LastSegmentIndex(), CountOf(perSegmentData)}));
    changes.dirtyPoints.insert(std::max(index - 1, 0));
    RebuildDirtySegments();
}

void Terrain2D::OnPointsDeleted() {
    // Erasing a record moves those after it down by one. Taken from the back, an ascending list
    // erases 4 before 2, while both indices still fit.
    for (const auto& [index, previous] : changes.removedPoints | std::views::reverse) {
        if (index < CountOf(perPointData)) perPointData.erase(perPointData.begin() + index);
        EraseSegmentOfPoint(perSegmentData, index);
        changes.dirtyPoints.insert(Maths::Clamp(previous, 0, spline->LastSegmentIndex()));
    }
    // RebuildDirtySegments empties only the dirty points. Removals left here would erase further
    // records at the next update.
    changes.removedPoints.clear();
    RebuildDirtySegments();
}

void Terrain2D::RebuildAll() {
    // An event may call this straight after an edit, when the runs are still those of the old samples.
    RefreshComponents();
    arch->Refresh();
    Terrain2DCreator(*this).Refresh();
    // Comes last, since the creator's Refresh goes through ClearAll, which also clears the
    // colliders unless SplineColliderCreator owns them.
    RefreshColliders();
}

// One creator serves all the segments and the fill, so the records are validated once. Outside
// PER_SEGMENT mode the dirty points are dropped without a rebuild.
void Terrain2D::RebuildDirtySegments() {
    if (!changes.dirtyPoints.empty() && arch->IsPerSegment()) {
        Terrain2DCreator creator(*this);
        RefreshColliders();
        for (const int index : GetSegmentsToRebuild()) creator.RebuildSegment(index);
        creator.RebuildFillPolygon();
    }
    changes.dirtyPoints.clear();
}

std::set<int> Terrain2D::GetSegmentsToRebuild() const {
    std::set<int> segments;
    // The end point of an open spline starts no segment, but moving it reshapes the one before it.
    for (const int point : changes.dirtyPoints) {
        if (point < 0 || point >= spline->PointCount() || spline->SegmentCount() == 0) continue;
        // A point shapes the segment before it and the one it starts, and the set merges overlaps:
        // points 1 and 2 give segments 0, 1 and 2. For the end point 3 of an open spline both
        // values are 2.
        segments.insert({spline->GetPreviousSegmentIndex(point), std::min(point, spline->LastSegmentIndex())});
    }
    return segments;
}

void Terrain2D::RebuildSegment(int index) { Terrain2DCreator(*this).RebuildSegment(index); }

void Terrain2D::RebuildSegments(int begin, int end) {
    Terrain2DCreator(*this).RebuildSegments(begin, end, Terrain2DCreator::Skirts::None);
}

void Terrain2D::RebuildSegmentsTogether(int begin, int end) {
    Terrain2DCreator(*this).RebuildSegments(begin, end, Terrain2DCreator::Skirts::Shared);
}

void Terrain2D::RefreshColliders() {
    // When SplineColliderCreator owns the object's colliders, the terrain neither clears nor adds
    // any.
    if (SplineColliderCreator::OwnsCollidersOf(Owner())) return;
    SplineColliderCreator::Clear(Owner());
    SplineColliderCreator::ClearPolygons(Owner());
    for (const Terrain2DMaterialHolder* holder : GetValidHolders()) {
        if (!holder->createColliders) continue;
        SplineColliderCreator::AddColliders(*spline, holder->GetCurrentColliderSettings(),
                                            holder->GetTerrainMaterial()->objectLayer.value);
    }
}

void Terrain2D::ClearAll() {
    if (!SplineColliderCreator::OwnsCollidersOf(Owner())) SplineColliderCreator::Clear(Owner());
    Terrain2DCreator::ClearAll(GetTransform());
    ClearFill();
    ClearSegments(0, CountOf(perSegmentData));
}

void Terrain2D::ClearSegments(int begin, int end) {
    // SegmentRecords takes a negative end as the whole list, so it is raised to 0 to keep such a
    // call from clearing every record.
    std::ranges::for_each(SegmentRecords(begin, std::max(end, 0)), &Terrain2DSegmentData::Clear);
}

// Both ends are included and bad ranges are clamped. With 5 records, (1, 3) gives 1 to 3, (2, -1)
// gives 2 to 4, and (7, 9) gives an empty span. Resizing perSegmentData invalidates the span.
std::span<Terrain2DSegmentData> Terrain2D::SegmentRecords(int begin, int end) {
    const int count = CountOf(perSegmentData);
    const int limit = end < 0 || end >= count ? count : end + 1;
    return std::span(perSegmentData).first(limit).subspan(Maths::Clamp(begin, 0, limit));
}

// The pointers lead into materialHolders, so they hold only until that vector changes.
std::vector<const Terrain2DMaterialHolder*> Terrain2D::GetValidHolders() const {
    std::vector<const Terrain2DMaterialHolder*> valid;
    for (const Terrain2DMaterialHolder& holder : materialHolders) {
        const Terrain2DMaterial* material = holder.GetTerrainMaterial();
        if (holder.enabled && material && !material->IsEmpty()) valid.push_back(&holder);
    }
    return valid;
}

bool Terrain2D::ContainsTerrainMaterial(const Terrain2DMaterial& material) const {
    return std::ranges::any_of(materialHolders,
                               [&](auto& holder) { return holder.terrainMaterial.Get() == &material; });
}

bool Terrain2D::ContainsEnabledTerrainMaterial(const Terrain2DMaterial& material) const {
    return std::ranges::any_of(
        materialHolders, [&](auto& holder) { return holder.enabled && holder.terrainMaterial.Get() == &material; });
}

bool Terrain2D::UpdateSceneDecoratorData() {
    bool changed = false;
    // By index, since a decorator may add holders.
    for (std::size_t i = 0; i < materialHolders.size(); ++i) {
        // The |= still calls the update for each holder after one has reported a change, where a
        // short-circuiting test would skip the rest.
        changed |= materialHolders[i].sceneDecoratorUseSettings.UpdateSceneDecoratorData(*this);
    }
    return changed;
}

void Terrain2D::ValidatePerPointData() {
    // Surplus records are cleared before the resize drops them, or what they refer to could no
    // longer be reached. With 5 records and 3 segments this clears 3 and 4.
    ClearSegments(spline->SegmentCount(), CountOf(perSegmentData));
    perPointData.resize(spline->PointCount());
    perSegmentData.resize(spline->SegmentCount());
}

void Terrain2D::AddToCreatedObjects(int segmentIndex, SceneObject& object) {
    if (segmentIndex >= CountOf(perSegmentData)) perSegmentData.resize(segmentIndex + 1);
    perSegmentData.at(segmentIndex).AddToCreatedObjects(object);
}

float Terrain2D::GetTerrainWidthAtLen(float length) const {
    const auto widthAt = [this](int point) { return perPointData.at(point).width; };
    if (length <= 0) return widthAt(0);
    if (spline->Length() - length < 0.001f) return widthAt(spline->Loop() ? 0 : spline->LastPointIndex());

    const int from = spline->GetIndexFromLength(length), to = spline->GetNextPointIndex(from);
    // On a loop's closing segment the next point is 0, whose length cannot serve as an end, so the
    // full length stands in. With the last point at 30 and a length of 40, position 35 blends the
    // two widths equally.
    const float end = to == 0 ? spline->Length() : spline->GetSplineLengthUntilPoint(to);
    return Maths::Lerp(widthAt(from), widthAt(to),
                       Maths::InverseLerp(spline->GetSplineLengthUntilPoint(from), end, length));
}

TerrainType Terrain2D::AsFirstMaterialSees(TerrainType type) const {
    const Terrain2DMaterial* material = materialHolders.empty() ? nullptr : materialHolders[0].GetOwnTerrainMaterial();
    return material ? material->GetCurrentTerrainType(type) : type;
}

TerrainType Terrain2D::OwnTypeOfSegment(int index) const {
    return AsFirstMaterialSees(arch->segmentsInfoBySplinePoints.at(index).terrType);
}

TerrainType Terrain2D::GetCurrentTerrainTypeForSegment(int index) const {
    const Terrain2DSegmentData& segment = perSegmentData.at(index);
    return segment.changeTerrainType ? segment.overrideTerrainType : OwnTypeOfSegment(index);
}

// Each entry of the table is the type that follows its index. Left walls go through the first
// material, so the cycle stops at the type that material really shows.
void Terrain2D::ChangeTerrainTypeForSegment(int index) {
    using enum TerrainType;
    const TerrainType wall = AsFirstMaterialSees(LEFT_WALL);
    const PerTerrainType<TerrainType> following{{wall, RIGHT_WALL, CEILING, NONE, wall, GROUND}};
    const TerrainType next = following[GetCurrentTerrainTypeForSegment(index)];

    Terrain2DSegmentData& segment = perSegmentData[index];
    // The flag alone tells whether an override is active, because NONE is both the cleared value
    // and a type the cycle can choose.
    segment.changeTerrainType = next != OwnTypeOfSegment(index);
    segment.overrideTerrainType = segment.changeTerrainType ? next : NONE;
}

void Terrain2D::RestartRandomizersForSegments(int begin, int end) {
    for (Terrain2DSegmentData& segment : SegmentRecords(begin, end)) segment.randomizer.Restart();
}

void Terrain2D::RandomizeSegmentsSeeds(int begin, int end) {
    for (Terrain2DSegmentData& segment : SegmentRecords(begin, end)) segment.randomizer.Randomize();
}

void Terrain2D::RestartRandomizersByType(bool randomize) {
    if (randomize) randomizerByType.Randomize();
    randomizerByType.Restart();
}

void Terrain2D::RandomizeAllSegments() {
    Terrain2DCreator creator(*this);
    for (int i = 0; i < CountOf(perSegmentData); ++i) {
        // Segments with an overridden type keep their seed and their pieces.
        if (perSegmentData[i].changeTerrainType) continue;
        RandomizeSegmentSeed(i);
        if (arch->IsPerSegment()) creator.RebuildSegment(i);
    }
}

void Terrain2D::RandomizeTextures() {
    RandomizeAllSegments();
    RestartRandomizersByType(true);
    // Must follow the reseeding: the rebuild rewinds the randomizers but does not reseed them.
    RebuildAll();
}

void Terrain2D::RandomizeDistortions() {
    ValidatePerPointData();
    for (Terrain2DPointData& point : perPointData) point.width = Random::Range(0.f, distortion);
    // With equal widths at both ends, the closing segment of a loop has an even width. The new
    // widths show only after a rebuild.
    if (spline->Loop()) perPointData.back().width = perPointData.front().width;
}

}  // namespace Zephrin2d
