#pragma once

#include "terrain/generation/terrain/skirt.h"
#include "terrain/generation/terrain/terrain_2d_material_holder.h"
#include "terrain/spline/components/terrain_2d_segment_data.h"

namespace Zephrin2d {

/// Makes terrain of the spline on its object: edge strips, corners, a fill or a skirt, and colliders.
class Terrain2D final : public SplineModifierWithCallbacks {
    DESCRIBED(Terrain2D);

public:
    using SkirtType = Zephrin2d::SkirtType;
    using SkirtData = Zephrin2d::SkirtData;
    using PhysicsSettingsSource = Zephrin2d::PhysicsSettingsSource;
    using Terrain2DMaterialHolder = Zephrin2d::Terrain2DMaterialHolder;
    using Terrain2DSegmentData = Zephrin2d::Terrain2DSegmentData;

    struct Terrain2DPointData {
        DESCRIBED(Terrain2DPointData);

        float width = 1;  ///< Scales the thickness of the strips at a control point.
    };

    int additiveSortInLayer = 0;
    std::vector<Terrain2DMaterialHolder> materialHolders;  ///< Each builds a layer; only one fill is kept.
    SkirtType skirtType = SkirtType::NONE;                 ///< How an open spline is filled.
    SkirtData skirtData;
    float distortion = 0;  ///< The greatest width that RandomizeDistortions gives.
    int meshSubdivision = 1;
    float gridSize = 2;
    bool useGridMesh = false;
    std::vector<Terrain2DSegmentData> perSegmentData;
    std::vector<Terrain2DPointData> perPointData;
    DecorationGroupRandomizer randomizerByType{0};  ///< Picks sprites in PER_SUBDIVISION mode.
    PerTerrainType<int> orderedIndicesByType{};     ///< Places in sorted lists of sprites in PER_SUBDIVISION mode.
    bool serializeMeshes = false;
    Ref<SceneObject> fillMeshObject;

    static Ref<Terrain2DMaterial> GetLastUsedMaterial() { return Terrain2DMaterialHolder::lastUsedMaterial; }

    void RebuildAll();
    void RefreshColliders();

    // For PER_SEGMENT mode. Ranges include both ends.
    void RebuildDirtySegments();
    void RebuildSegment(int index);
    void RebuildSegments(int begin, int end);
    /// With one skirt for all of them.
    void RebuildSegmentsTogether(int begin, int end);
    std::set<int> GetSegmentsToRebuild() const;

    void ClearAll();
    void ClearFill() { Scene::DestroyNow(std::exchange(fillMeshObject, {})); }
    void ClearSegments(int begin, int end);
    void ClearSegment(int index) { ClearSegments(index, index); }

    /// Those that are enabled and would build something.
    std::vector<const Terrain2DMaterialHolder*> GetValidHolders() const;
    bool ContainsTerrainMaterial(const Terrain2DMaterial& material) const;
    bool ContainsEnabledTerrainMaterial(const Terrain2DMaterial& material) const;
    /// True if a holder's link or substitutes changed.
    bool UpdateSceneDecoratorData();

    /// Fits both lists of records to the spline.
    void ValidatePerPointData();
    void AddToCreatedObjects(int segmentIndex, SceneObject& object);
    float GetTerrainWidthAtLen(float length) const;
    TerrainType GetCurrentTerrainTypeForSegment(int index) const;
    /// Steps the segment's override through the types, and ends it on coming back to the segment's own.
    void ChangeTerrainTypeForSegment(int index);

    void RestartRandomizersForSegments() { RestartRandomizersForSegments(0, CountOf(perSegmentData)); }
    /// An `end` out of range means the last segment.
    void RestartRandomizersForSegments(int begin, int end);
    void RandomizeSegmentsSeeds(int begin, int end);
    void RestartRandomizersForSegment(int index) { perSegmentData.at(index).randomizer.Restart(); }
    void RandomizeSegmentSeed(int index) { perSegmentData.at(index).randomizer.Randomize(); }
    void SetSegmentSeed(int index, int seed) { perSegmentData.at(index).randomizer.Restart(seed); }
    /// With `randomize`, from a new seed.
    void RestartRandomizersByType(bool randomize);
    void RestartOrderedIndicesByType() { orderedIndicesByType = {}; }
    void RestartOrderedIndex(TerrainType type) { orderedIndicesByType[type] = 0; }
    void RandomizeAllSegments();
    void RandomizeTextures();
    void RandomizeDistortions();

private:
    void OnUpdateCallback() override;
    void WhenEditorReset() override;

    void OnPointAdded(int index);
    void OnPointsDeleted();
    std::span<Terrain2DSegmentData> SegmentRecords(int begin, int end);
    TerrainType AsFirstMaterialSees(TerrainType type) const;
    TerrainType OwnTypeOfSegment(int index) const;
};

}  // namespace Zephrin2d
