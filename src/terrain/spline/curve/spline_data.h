#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

enum class ShapeTangentMode { Linear, Continuous, Broken, Automatic };

/// In content: `[x, y]` for a corner, `[x, y, "smooth"]`, `[x, y, "level"]`, or its members by name.
struct SplineControlPoint {
    DESCRIBED(SplineControlPoint);

    float height = 1;
    bool corner = false;
    float bevelCutoff = 0;
    float bevelSize = 0;
    Vector3 leftTangent;  ///< Both tangents are relative to `position`.
    Vector3 rightTangent;
    Vector3 position;
    ShapeTangentMode mode = ShapeTangentMode::Linear;
    int spriteIndex = 0;
    int subdivisionsOverride = -1;

    bool awaitsLevelTangents = false;  ///< Only while loading, until its neighbours are known.
};

/// The control points of a spline. In content, a bare list of points leaves the open flag as it is.
struct SplineData {
    DESCRIBED(SplineData);

    /// The least distance between neighbouring points. The first and the last are neighbours even when open.
    static constexpr float KEpsilon = 0.01f;

    bool m_IsOpenEnded = false;
    std::vector<SplineControlPoint> m_ControlPoints;

    /// Corners at these positions. Like every edit below, throws std::invalid_argument if neighbours come too close.
    static SplineData Through(std::span<const Vector3> positions, bool isOpenEnded);

    bool IsOpenEnded() const { return m_IsOpenEnded || GetPointCount() <= 2; }
    int GetPointCount() const { return CountOf(m_ControlPoints); }

    void Clear() { m_ControlPoints.clear(); }
    void CopyFrom(const SplineData& other) { *this = other; }
    void InsertPointAt(int index, Vector3 point);
    /// Never goes below two points.
    void RemovePointAt(int index);

    Vector3 GetPosition(int index) const { return m_ControlPoints.at(index).position; }
    void SetPosition(int index, Vector3 point);
    /// Moves several points at once, or none of them.
    void SetPositions(const std::map<int, Vector3>& positionsByIndex);
    bool IsPositionValid(int index, int next, Vector3 point) const;

    // The tangents of a Linear point read as zero and ignore writes.
    Vector3 GetLeftTangent(int index) const;
    Vector3 GetRightTangent(int index) const;
    void SetLeftTangent(int index, Vector3 tangent);
    void SetRightTangent(int index, Vector3 tangent);

    ShapeTangentMode GetTangentMode(int index) const { return m_ControlPoints.at(index).mode; }
    void SetTangentMode(int index, ShapeTangentMode mode) { m_ControlPoints.at(index).mode = mode; }

    /// Of the positions, tangents and modes.
    std::uint32_t GetHashCode() const;

private:
    bool IsLinear(int index) const { return GetTangentMode(index) == ShapeTangentMode::Linear; }
    void RequireValid(int index, int next, Vector3 point) const;
};

}  // namespace Zephrin2d

namespace Platform {
DECLARE_CODEC(Zephrin2d::SplineControlPoint);
DECLARE_CODEC(Zephrin2d::SplineData);
}  // namespace Platform
