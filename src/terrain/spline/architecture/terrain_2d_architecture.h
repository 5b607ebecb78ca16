#pragma once

#include "terrain/spline/architecture/terrain_2d_architecture_angles.h"
#include "terrain/spline/curve/bezier_spline.h"

namespace Zephrin2d {

/// Divides the spline of its object into runs of ground, wall and ceiling.
class Terrain2DArchitecture final : public Component {
    DESCRIBED(Terrain2DArchitecture);

public:
    using ArchitectureMode = Zephrin2d::ArchitectureMode;
    using Runs = std::vector<SplineSegmentInfo>;

    enum class Aspect {
        AUTO,      ///< As EXTERIOR, but an open line is turned so that it has more ground than ceiling.
        EXTERIOR,  ///< Solid inside.
        INTERIOR,  ///< Solid outside: a cave.
    };

    Aspect aspect = Aspect::AUTO;
    ArchitectureMode architectureMode = ArchitectureMode::PER_SUBDIVISION;
    float exteriorMargin = 10;  ///< How far the rock around a cave reaches.
    Ref<Terrain2DArchitectureAngles> overrideAngle;

    // Set by Refresh.
    bool manualFlip = false;  ///< Whether AUTO turned the runs in use.
    Runs segmentsInfoByTerrainType;
    Runs segmentsInfoBySplinePoints;
    std::vector<TerrainType> stepTerrainTypes;
    std::vector<TerrainType> terrainTypesByPoint;  ///< Of each segment.
    std::vector<float> stepAngles;

    void Refresh();
    void RefreshIfMissingData();
    /// Classifies anew without storing the runs, and sets `manualFlip` to suit them.
    Runs CalculateSegmentsInfo(ArchitectureMode mode, bool setManualFlip);
    bool ShouldAutoAspectInvertSegments(const Runs& runs) const;

    bool IsPerSegment() const { return architectureMode == ArchitectureMode::PER_SEGMENT; }
    const Runs& GetCurrentSegmentsInfo() const;
    bool IsInverted() const { return (aspect == Aspect::INTERIOR) != manualFlip; }
    /// Whether the open air lies to the left of the direction of travel, where the spline's normals point.
    bool IsOpenToTheLeft() const { return Spline().isClockwise != IsInverted(); }

    TerrainType GetTerrainTypeFromAngle(float degree);
    TerrainType GetTerrainTypeFromSplineLength01(float length01);
    TerrainType GetTerrainTypeFromSplineLengthTotal(float length);
    /// NONE if no segment starts at that point.
    TerrainType GetTerrainTypeBySplinePoint(int pointIndex) const;

    /// Along the spline or against it, so that the open air is to the left.
    Vector3 GetDirectionFromLength01(float length01) const;
    Vector3 GetDirectionFromLengthTotal(float length) const;

private:
    /// A loaded classifier has no spline bound yet, so it works its runs out again rather than trust the stored ones.
    void WhenCreated() override { RefreshIfMissingData(); }
    void WhenEditorReset() override;

    BezierSpline& Spline() const { return spline ? *spline : Owner().Require<BezierSpline>(); }
    TerrainType Classify(float degree) const;
    Runs CalculateSegmentsInfoPerSubdivisionPoint();
    Runs CalculateSegmentsInfoSameTypeBetweenPoints();

    Ref<BezierSpline> spline;
    Ref<Terrain2DArchitectureAngles> currArchAngle;
};

}  // namespace Zephrin2d
