#pragma once

#include "terrain/spline/components/scene_decorator_link.h"
#include "terrain/spline/components/terrain_2d_segment_data.h"
#include "terrain/spline/decoration/decoration_material.h"
#include "terrain/spline/decoration/decoration_sequencers.h"
#include "terrain/spline/decorators/placement.h"

namespace Zephrin2d {

/// Dresses the spline on its object with the groups of a decoration material, under the child "Decorations". The same
/// spline, material and seeds always give the same decorations.
class SplineDecorator final : public SplineModifierWithCallbacks {
    DESCRIBED(SplineDecorator);

public:
    using Holder = DecorationGroupHolder;
    enum class TintMode { NONE, MANUAL, ALL };
    /// Where this spline's own render material comes from: nowhere, each group's LocalTint, or its gradient.
    enum class MaterialMode { NONE, MANUAL, ALL };

    /// This spline's colours for one group.
    struct LocalTint {
        DESCRIBED(LocalTint);

        bool useTint = false;
        Color manualTint = Color::white;
        Color tintFromSplineGradient = Color::white;
        Color tintFromSceneDecoratorGradient = Color::white;
        Ref<Material> material;
    };

    static inline Ref<DecorationMaterial> lastUsedMaterial;

    Ref<DecorationMaterial> decorationMaterial;
    Ref<DecorationMaterial> localDecorationMaterial;  ///< Used when there is no `decorationMaterial`.
    int additiveSortInLayer = 0;
    std::vector<Ref<DecorationGroup>> groupsCreated;  ///< Both stored for level tools.
    std::vector<Ref<DecorationGroup>> groupsFromProject;
    bool needsToUpdateDecorationMaterial = false;  ///< Its ranges are worked out again before the next rebuild.

    TintMode tintMode = TintMode::NONE;  ///< Stored for level tools.
    MaterialMode materialMode = MaterialMode::NONE;
    RenderGradientColor splineGradientColor;
    std::vector<LocalTint> localTints;  ///< By the index of the material's holders.

    SceneDecoratorUseSettings sceneDecoratorUseSettings;
    RenderGradientColor sceneGradientColor;  ///< This and the material are a scene decorator's substitutes.
    Ref<DecorationMaterial> sceneDecorationMat;

    int seed = 0;
    // Read from the lists below by LoadSeeds, which every rebuild runs first, and written back only by StoreSeeds.
    std::map<int, int> seedsByGroupIndex;     ///< In place of `seed`.
    std::map<int, int> seedsBySplineSegment;  ///< In place of `seed` plus the segment's index.
    // What the scene keeps of the two maps: keys ascending, each value at its key's place.
    std::vector<int> _seedsByGroupsKeys;
    std::vector<int> _seedsByGroupsValues;
    std::vector<int> _seedsBySplineSegmentKeys;
    std::vector<int> _seedsBySplineSegmentValues;
    std::vector<Terrain2DSegmentData> perSegmentData;

    /// Those in the scene that are active and enabled.
    static std::vector<Ref<SplineDecorator>> Running();

    DecorationMaterial* GetCurrentDecorationMaterial() const;
    /// Also offers it to the decorators made next.
    void SetDecorationMaterial(Ref<DecorationMaterial> material);
    static void SetLastUsedMaterial(Ref<DecorationMaterial> material) { lastUsedMaterial = material; }
    static Ref<DecorationMaterial> GetLastUsedMaterial() { return lastUsedMaterial; }
    bool ContainsDecorationMaterial(const DecorationMaterial& material) const;
    bool ContainsDecorationGroup(const DecorationGroup& group) const;
    bool ContainsEnabledDecorationGroup(const DecorationGroup& group) const;
    bool AreLocalGroupsEmpty() const;
    /// -1 when it is not in the current material.
    int GetGroupHolderIndex(const Holder& holder) const;
    std::string GetGroupNodeName(const Holder& holder) const;

    void RebuildAll(bool checkForSceneDecorator);
    void RefreshIfSceneDecoratorChanged();
    // For PER_SEGMENT mode. Ranges include both ends.
    void RebuildSplineSegments(int begin, int end);
    void RebuildAllSplineSegments();
    void RebuildDirtySegments();

    void ClearAll();
    void ClearSegments(int begin, int end);
    /// One record for each segment of the spline; those of segments that are gone take their objects with them.
    void ValidatePerPointData();
    void ClearGroup(const Holder& holder);

    /// Leaves out the segment seeds beyond the spline's segments, and a pair of lists that differ in length.
    void LoadSeeds();
    /// Keeps the group seeds below the holder count and the segment seeds below the segment count; without a material
    /// or holders, none.
    void StoreSeeds();
    void RemoveSegmentSeed(int segmentIndex, bool save = false);
    /// The stored ones too.
    void ClearAllSegmentSeeds();

    // Each gives the sequence that a rebuild would place by. A holder that is not in the material gives null.
    std::unique_ptr<IDecorationGroupRandomizer> GetRandomizerByGroup(Holder& holder) const;
    /// Of the decorator's own material; it logs why there is none.
    std::unique_ptr<IDecorationGroupRandomizer> GetRandomizerByGroupIndex(int groupIndex) const;
    std::unique_ptr<IDecorationGroupRandomizer> GetRandomizerBySplineSegment(int segmentIndex, Holder& holder) const;

    // These draw from the game's shared generator.
    void RandomizeDecorations();
    void RandomizeDecorationGroup(Holder& holder);
    /// A range beyond both ends drops all segment seeds instead.
    void RandomizeSplineSegments(int begin, int end);
    void RandomizeGroupSeed(int groupIndex, bool save = false);
    void RandomizeSegmentSeed(int segmentIndex, bool save = false);
    void RandomizeSplineGradientColorToHolders();
    void RandomizeSceneGradientColorToHolders();
    static int GetRandomSeed() { return Random::Range(1, 1073741823); }

private:
    using Run = SplineSegmentInfo;

    /// The lengths between which something may be placed.
    struct Span {
        float begin = 0;
        float end = 0;
    };

    void ImmediateCallback() override;
    void OnUpdateCallback() override;
    void WhenLoaded() override;
    void WhenEditorReset() override;
    void WhenDestroyed() override;

    // Rebuilding: spline_decorator.cpp.
    void RebuildAllGroups(bool checkForSceneDecorator);
    bool PrepareRebuild(bool checkForSceneDecorator);
    void RebuildSplineSegment_AllGroups(int index);
    void RebuildWholeSplineGroups();
    void OnPointAdded(int index);
    void OnPointsDeleted();
    void ShiftStoredSegmentSeeds(int from, int by);
    void ForgetStoredSegmentSeed(int segmentIndex);
    std::vector<Holder*> HoldersTakingPart() const;
    Transform& GetOrCreateGroupNode(const Holder& holder);

    // Where the current group's decorations go: spline_decorator_distributions.cpp.
    void DecorateGroup(Holder& holder);
    void RebuildSplineSegment_SingleGroup(int segmentIndex, Holder& holder);
    void Begin(std::unique_ptr<IDecorationGroupRandomizer> randomizer, int segmentIndex);
    void DecorateEvenly_AllSpline();
    void DecorateEvenly_OnlySegmentsWithDecorations();
    void DecorateEvenly_OnEachSegment();
    void DecorateDistance_AllSpline();
    void DecorateDistance_OnlySegmentsWithDecorations();
    void DecorateDistance_OnEachSegment();
    void DecorateEachRun(void (SplineDecorator::*decorate)(Span), float emptyDistanceToEdges);
    void DecorateBySegment_Evenly_OnEachSegment(const Run& run);
    void DecorateBySegment_Distance_OnEachSegment(const Run& run);
    void DecorateBySegment_Random(Span span);
    void FillContiguously(Span span);
    void FillRandomly(Span span);
    void SpreadEvenly(Span span);
    void PlaceNudged(float length, Span span);
    SplineDecorationData GetNextDecorationDataAtSplineLength(float length, float end);
    SplineDecorationData GetNextDecorationDataRandomAtSegment(Span span);
    Span SpanWithinSameType(const Run& run, float emptyDistanceToEdges) const;
    float ByLoopRule(float emptyDistanceToEdges) const;
    TerrainType TypeOf(const Run& run) const { return Data().GetCurrentSegmentType(run.terrType); }
    bool IsDecorated(const Run& run) const;
    int& CreatedAmount();
    bool IsAmountLimitReach();

    // What each one looks like: spline_decorator_placement.cpp.
    void PlaceDecoAtLen01(float length01);
    SplineDecorationData Sized(const Decoration& decoration);
    void Locate(SplineDecorationData& data, float length01) const;
    void PlaceDecorationData(const SplineDecorationData& data);
    void PlaceSprite(const SplineDecorationData& data);
    void PlaceInstance(const SplineDecorationData& data);
    void Finish(SceneObject& object, const SplineDecorationData& data, float height);
    void ApplyOffset(const Decoration& decoration, SceneObject& object, float height);
    RenderRange RangeInUse() const;
    void ResetIndicesRenderOder();
    void ApplySortingGroup(SceneObject& object) const;
    void ApplyMaterialAndTint(Renderer& renderer, const Decoration& decoration);
    Material* GetCurrentMaterial() const;
    std::optional<Color> GetGroupColor(const Transform& object);
    std::optional<Color> GetColorFromDecorationMaterial(const Transform& object);
    Color GetColorPerElement(const Transform& object, const RenderGradientColor& gradient);
    void SetGradientColorsToHolders();
    void SpreadGradient(const RenderGradientColor& gradient, Color LocalTint::*tint, bool atRandom);

    Holder& CurrentHolder() const { return currentRandomizer->Holder(); }
    DecorationGroupData& Data() const { return *CurrentHolder().GetCurrentGroupData(); }
    float ScaleX() const { return GetTransform().LocalScale().x; }
    int SegmentCount() const { return spline ? spline->SegmentCount() : 0; }

    std::vector<Ref<Material>> createdMaterials;

    // The pass that is under way: one group, over the whole spline or over one segment.
    std::unique_ptr<IDecorationGroupRandomizer> currentRandomizer;
    int currentSegment = -1;
    Ref<Transform> currentNode;
    PerTerrainType<int> createdDecorationsPerType{};
    OrderPool indicesRenderOder;
};

}  // namespace Zephrin2d
