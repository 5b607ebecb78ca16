#pragma once

#include "terrain/spline/architecture/terrain_type.h"

namespace Zephrin2d {

/// How a group's decorations are placed.
struct DecorationGroupData {
    DESCRIBED(DecorationGroupData);

    enum class DistributionType { DISTANCE, CONTIGUOUS, RANDOM, EVENLY_WITH_EDGES, EVENLY, EVENLY_FOR_LOOP };
    /// The part of the spline that a count or a distance covers.
    enum class EvenlyDistributionType { ALL_SPLINE, ALL_SPLINE__ONLY_SEGMENTS_WITH_DECORATIONS, ON_EACH_SEGMENT };
    enum class SequenceType { SORT, RANDOM, RANDOM_NO_REPEAT, RANDOM_REPEAT_MAX_3 };
    enum class AmountLimitType { TOTAL_COUNT, PER_SEGMENT, PER_SEGMENT_TYPE };
    enum class RenderOrderType { NONE, LAYERS_2D, Z_DEPTH_3D, LAYERS_2D_AND_Z_DEPTH_3D };
    enum class ScaleType { ByRange, ByList };

    struct ContinuousDistributionSettings {
        DESCRIBED(ContinuousDistributionSettings);

        float margin = 0;  ///< The gap between neighbours.
        float emptyDistanceToEdges = 0;
    };

    struct RandomDistributionSettings {
        DESCRIBED(RandomDistributionSettings);

        float density = 0.5f;
        float emptyDistanceToEdges = 0;
    };

    struct EvenlyDistributionSettings {
        DESCRIBED(EvenlyDistributionSettings);

        EvenlyDistributionType distributionType = EvenlyDistributionType::ALL_SPLINE__ONLY_SEGMENTS_WITH_DECORATIONS;
        int distributedAmount = 10;
        float emptyDistanceToEdges = 0;
    };

    struct DistanceDistributionSettings {
        DESCRIBED(DistanceDistributionSettings);

        float distance = 1;
        float startAt = 0;
        float coverage = 0;  ///< The length covered from `startAt`; 0 reaches the end.
        float emptyDistanceToEdges = 0;
        EvenlyDistributionType distributionType = EvenlyDistributionType::ALL_SPLINE__ONLY_SEGMENTS_WITH_DECORATIONS;

        void Validate();
    };

    struct ScaleByListData {
        DESCRIBED(ScaleByListData);

        std::vector<Vector3> scales{Vector3::one};
    };

    struct ScaleData {
        DESCRIBED(ScaleData);

        ScaleType scaleType = ScaleType::ByRange;
        ScaleByListData scaleByListData;
    };

    /// The limits guard against runaway settings, and are not stored.
    struct AmountLimitData {
        DESCRIBED(AmountLimitData);

        static constexpr int usualLimit = 1000;

        AmountLimitType amountLimitType = AmountLimitType::TOTAL_COUNT;

        AmountLimitData() { SetLimitToEachTerrainType(usualLimit); }
        void SetLimitToEachTerrainType(int amount);
        int GetLimit() const { return limit; }
        int GetLimit(TerrainType type) const { return limitsPerTerrainType[type]; }

    private:
        PerTerrainType<int> limitsPerTerrainType;
        int limit;
    };

    struct SortingLayerOptions {
        DESCRIBED(SortingLayerOptions);

        LayerNumber layer;
        Name sortingLayerId;
        int orderInLayerMin = 0;
        int orderInLayerMax = 0;
        bool useSortingGroupsForObjects = true;  ///< Draws each instance of a template as one.
    };

    struct Sorting3DOptions {
        DESCRIBED(Sorting3DOptions);

        float depthDelta = 0;
        float depthMin = 0;
        float depthMax = 1;
    };

    struct RenderOptions {
        DESCRIBED(RenderOptions);

        bool setObjectLayer = false;
        bool setObjectTag = false;
        RenderOrderType renderOrderType = RenderOrderType::LAYERS_2D;
        SortingLayerOptions sortLayers;
        Sorting3DOptions sort3D;
        Ref<Material> renderMaterial;
        Color tintColor = Color::white;
        bool useTint = false;
    };

    DistributionType distributionType = DistributionType::CONTIGUOUS;
    SequenceType sequenceType = SequenceType::RANDOM;
    float relativeOffsetMin = 0;  ///< Away from the spline, in the decoration's own size.
    float relativeOffsetMax = 0;
    float absoluteOffsetMin = 0;  ///< The same in units.
    float absoluteOffsetMax = 0;
    ScaleData scaleData;
    float minScale = 0.5f;
    float maxScale = 2;
    bool useProportionalScale = true;  ///< One factor for all axes, in place of the vector scales.
    Vector3 vecMinScale = Vector3::one;
    Vector3 vecMaxScale = Vector3::one;
    bool useFixedRotation = false;
    float fixedRotationAngle = 90;
    float emptyDistanceToEdges = 0;  ///< Placement reads the one in the distribution's settings.
    bool mirrorWallDecorations = true;
    ContinuousDistributionSettings continuousDistributionSettings;
    RandomDistributionSettings randomDistributionSettings;
    EvenlyDistributionSettings evenlyDistributionSettings;
    DistanceDistributionSettings distanceDistributionSettings;
    AmountLimitData amountLimitData;
    RenderOptions renderOptions;

    /// Both leave `emptyDistanceToEdges`, `mirrorWallDecorations` and the distance settings.
    void CopyFrom(const DecorationGroupData& other);
    void ResetValues();

    TerrainType GetCurrentSegmentType(TerrainType type) const { return Mirrored(type, mirrorWallDecorations); }
    bool CanBeDecoratedByIndividualSegments() const;
};

}  // namespace Zephrin2d
