#pragma once

#include "terrain/generation/meshes/fill_mesh.h"
#include "terrain/generation/meshes/strip.h"
#include "terrain/generation/terrain/terrain_2d.h"

namespace Zephrin2d {

/// Builds a terrain's pieces under its child "Terrain2D Sprites". It lasts for one rebuild.
class Terrain2DCreator {
public:
    enum class Skirts { None, OneEach, Shared };

    /// Brings the terrain's records and materials up to date.
    explicit Terrain2DCreator(Terrain2D& terrain) { SetTerrain(terrain); }

    /// Builds for this terrain from now on, with its spline, classifier and holders as they are now.
    void SetTerrain(Terrain2D& terrain);

    static void ClearAll(Transform& terrainRoot);
    void Refresh();

    // For PER_SEGMENT mode. Ranges include both ends.
    void RebuildSegments(int begin, int end, Skirts skirts);
    void RebuildSegment(int index) { RebuildSegments(index, index, Skirts::OneEach); }
    void RebuildFillPolygon();

    /// The runs to build strips over: all of them by type, or those of the segments from `begin` to `end`.
    std::vector<SplineSegmentInfo> GetSegmentsToRebuild(int begin, int end) const;
    /// Puts the object under the material's node, where it stands at the spline's origin.
    void SetObjectAsChild(SceneObject& object, const Terrain2DMaterial& material);
    void RestartOrderedIndicesIfNeeded(const SplineSegmentInfo& segment, TerrainType segmentType,
                                       const TerrainTextureList& textureList);
    void RestartOrderedIndex_Segments() { orderedIndex = 0; }

private:
    using Holder = Terrain2DMaterialHolder;

    /// One sprite's share of a run.
    struct Piece {
        MaterialTextureInfo texture;
        TerrainType type;
        Vector2 size;  ///< Along the run, and across it.
        float lenBegin = 0;
        bool isFirst = false;
        bool isLast = false;

        float LenEnd() const { return lenBegin + size.x; }
    };

    /// A segment with the types on both sides of it, which are NONE beyond the ends.
    struct Segment {
        SplineSegmentInfo run;
        TerrainType previousType, type, nextType;
        bool beginIsSmooth = false;
        bool endIsSmooth = false;
    };

    struct Corner {
        CornerPoints points;
        CornerType type = CornerType::None;
        CornerSide side = CornerSide::Exterior;
        Vector2 normal;
        float widthScale = 1;
    };

    /// Where one run ends and one of another type begins.
    struct Joint {
        SplineSegmentInfo run;
        TerrainType type, nextType;
    };

    // terrain_2d_creator.cpp

    void ValidateAllData();
    void RestarRandomizers(int begin, int end);
    int GetTextureIndex(const TerrainTextureList& list, TerrainType type, int segmentIndex);
    int& OrderedIndexOf(TerrainType type);
    SceneObject& CreateMaterialObjectParent(const Terrain2DMaterial& material);
    void ApplyOrder(Renderer& renderer, const Holder& holder, SortingSettings::Place place);
    /// Gives a finished mesh its material, texture, colour and place in the drawing order.
    void Dress(MeshRenderer& renderer, const Holder& holder, Ref<Texture> texture, std::optional<Color> color,
               SortingSettings::Place place);

    // terrain_2d_creator_strips.cpp

    std::vector<Piece> LayOutRun(const Terrain2DMaterial& material, const SplineSegmentInfo& run, TerrainType type);
    void CreateTerrain_BySplineSegments(const Holder& holder, int begin, int end);
    void CreateSegment(const Holder& holder, int index);
    Segment DescribeSegment(const Terrain2DMaterial& material, int index) const;
    void CreateSpriteForSegmentMesh_BySplineSegments(const Holder& holder, const Segment& segment, const Piece& piece);
    Vector2 GetInterpolatedNormal_ForSplineSegment(const Segment& segment, float length, int stepIndex) const;
    void MitreJoin(Strip& strip, Strip::End end, int stepIndex) const;
    void CreateTerrain_BySubdivisionPoint(const Holder& holder);
    std::vector<StripSample> SamplePieceOfRun(const Terrain2DMaterial& material, const SplineSegmentInfo& run,
                                              const Piece& piece) const;
    RotationMode RotationAlongSpline(const Piece& piece, bool isClimbing, bool mirrorsWalls) const;
    Strip CreateStrip(const Terrain2DMaterial& material, const Piece& piece,
                      std::span<const StripSample> samples) const;
    SceneObject& CreateStripObject(const Holder& holder, const Piece& piece, const Strip& strip,
                                   const std::string& name);

    // terrain_2d_creator_corners.cpp

    void CreateTerrainCornerBySegment(const Holder& holder, int segmentIndex, int storeAtSegmentIndex);
    void CreateTerrainCorners(const Holder& holder);
    void CreateEndCaps(const Holder& holder);
    Corner CornerAtStep(int stepIndex) const;
    SceneObject* CreateJointCorner(const Holder& holder, const Joint& joint);
    bool FallsBackToTopCorner(const Terrain2DMaterial& material, const Joint& joint) const;
    SceneObject* AddCornerTo(const Holder& holder, const Corner& corner);
    SceneObject& CreateCornerSprite(const Holder& holder, const MaterialTextureInfo& texture, const std::string& name);
    SceneObject& CreateCornerQuad(const Holder& holder, const MaterialTextureInfo& texture, const std::string& name);
    float CornerDegrees(const Terrain2DMaterial& material, const Corner& corner) const;
    SceneObject& CreateMorphedCorner(const Holder& holder, const Joint& joint, Corner corner);

    // terrain_2d_creator_fill.cpp

    bool IsFillPolygon(const Terrain2DMaterial& material) const { return spline->Loop() && material.HasFill(); }
    bool IsFillSkirt(const Terrain2DMaterial& material) const;
    void CreateFill(const Holder& holder);
    void ReplaceFill(const Holder& holder, const std::string& name, std::vector<Vector3> outline);
    void CreateSkirts(const Holder& holder, int begin, int end, Skirts skirts);
    void CreateSkirt(const Holder& holder, int begin, int end);
    SceneObject* CreateFillObject(const Holder& holder, const std::string& name, std::vector<Vector3> outline);

    Terrain2D* terrain = nullptr;
    BezierSpline* spline = nullptr;
    Terrain2DArchitecture* arch = nullptr;
    std::vector<const Holder*> holders;
    std::optional<Skirt> skirt;

    /// The place in a sorted list of sprites in PER_SEGMENT mode, whatever the type; the terrain keeps one a type for
    /// PER_SUBDIVISION mode.
    int orderedIndex = 0;
};

}  // namespace Zephrin2d
