/*
 * Replaces all control points with a ready-made shape or with an imported SplineData. Shapes
 * fitted to the present size measure GetBounds before ReplacePoints, then set the smoothness and
 * work out the handles, since both must be in place when the spline is sampled. Nothing here calls
 * Callbacks directly, so telling listeners is up to the caller.
 */
#include "platform/physics/collider.h"
#include "terrain/spline/curve/bezier_spline.h"
#include "terrain/spline/zephrin_2d_settings.h"

namespace Zephrin2d {
namespace {

using Points = std::vector<Vector3>;

// Sizes under 0.1 become 1, not 0.1, so a flat spline with a height of 0 still yields a shape with
// area.
float UsableSize(float size) { return size < 0.1f ? 1 : size; }

}  // namespace

using enum ShapeTangentMode;

void BezierSpline::ReplacePoints(std::span<const Vector3> positions, bool isOpenEnded) {
    // Read before the spline is replaced, because every old index has to be recorded as removed.
    // Each is paired with point 0, which the new shape also has.
    const int oldCount = PointCount();
    spline = SplineData::Through(positions, isOpenEnded);
    for (int i = 0; i < oldCount; ++i) changes.removedPoints.emplace(i, 0);
    ResetPerPointData();
}

void BezierSpline::SetOnlyAllPointsDirty() {
    // Also drops indices that lie beyond the present point count.
    changes.dirtyPoints.clear();
    for (int i = 0; i < PointCount(); ++i) SetPointDirty(i);
}

void BezierSpline::TakeDefaultsFromSettings() {
    const Zephrin2DSettings& settings = Zephrin2DSettings::GetOrCreateSettings();
    smoothness = settings.bezierSpline_smoothness;
    quality = settings.bezierSpline_quality;
    snapMode = settings.bezierSpline_snapMode;
}

void BezierSpline::Reset() {
    spline = SplineData::Through(Points{{-3, 1, 0}, {3, 1, 0}}, true);
    TakeDefaultsFromSettings();
    ResetPerPointData();
    SetAllTangentsMode(Automatic, true);
}

void BezierSpline::ResetWithLoop() {
    spline = SplineData::Through(Points{{-4, 2, 0}, {4, 2, 0}, {4, -2, 0}, {-4, -2, 0}}, false);
    // Takes the smoothness alone; quality and snap mode keep their present values, unlike in
    // Reset.
    smoothness = Zephrin2DSettings::GetOrCreateSettings().bezierSpline_smoothness;
    ResetPerPointData();
    Refresh();
}

void BezierSpline::MakeShape_Line(float size, bool refresh) {
    ReplacePoints(Points{{-size / 2, 1, 0}, {size / 2, 1, 0}}, true);
    SetLoop(false);
    for (const int index : {0, 1}) {
        SquareHelperPoints(index, false);
        // Written straight to the spline, since SetControlPointMode would work the handles out
        // again. With a size of 8 the points lie at -4 and 4, and both handles of each reach 1.6
        // towards the other.
        spline.SetTangentMode(index, Automatic);
    }
    RefreshIf(refresh);
}

void BezierSpline::ChangeShape_Line(int points) {
    // Zero, one or a negative number keeps the present count, but at least 2, so the division by
    // count - 1 below is never by zero. A width of 6 with 4 points gives x = -3, -1, 1 and 3.
    const int count = points > 1 ? points : std::max(PointCount(), 2);
    const Bounds bounds = GetBounds();
    const float width = UsableSize(bounds.Size().x);
    Points line;
    for (int i = 0; i < count; ++i) {
        line.emplace_back(-width / 2 + static_cast<float>(i) * width / static_cast<float>(count - 1), bounds.center.y,
                          0);
    }
    ReplacePoints(line, true);
    SetLoop(false);
    SetAllTangentsMode(Automatic, true);
}

void BezierSpline::ChangeShape_LineForSegmented(float size) {
    ReplacePoints(Points{{-size / 2, 1, 0}, {-size / 4, 1, 0}, {size / 4, 1, 0}, {size / 2, 1, 0}}, true);
    quality = Zephrin2DSettings::GetOrCreateSettings().bezierSpline_quality;
    SetAllTangentsMode(Automatic, true);
}

void BezierSpline::ChangeShape_Rectangle(float scale, bool refresh) {
    const Vector3 extents = GetBounds().extents * scale;
    // Extents are half sizes, so a flat spline gets y = 1 and a rectangle 2 high.
    const float x = UsableSize(extents.x), y = UsableSize(extents.y);
    ReplacePoints(Points{{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}}, false);
    smoothness = 0;
    SetAllTangentsMode(Automatic, refresh);
}

void BezierSpline::ChangeShape_RegularPolygon(int sides) {
    sides = Maths::Clamp(sides, 3, 90);
    const int wholeDegrees = 360 / sides;
    const Vector3 size = GetBounds().Size();
    // A quarter of width plus height is the mean of the two half sizes: 6 by 2 gives a radius of
    // 2.
    const float radius = UsableSize((size.x + size.y) / 4);
    Points ring;
    for (int i = 0; i < sides; ++i) ring.push_back(DegreesToXY(static_cast<float>(i * wholeDegrees - 90), radius, {}));
    ReplacePoints(ring, false);
    SetLoop(true);
    // Tuned so that these come out round.
    smoothness = sides == 5 ? 0.92f : sides == 8 ? 0.88f : sides == 20 ? 0.8f : 1;
    SetAllTangentsMode(Automatic, true);
}

Vector2 BezierSpline::DegreesToXY(float degrees, float radius, Vector2 origin) {
    const float radians = degrees * Maths::degreesToRadians;
    // The negated sine makes angles run clockwise with y up. The polygon's starting angle of -90
    // therefore gives (0, radius), the top.
    return origin + Vector2(std::cos(radians), std::sin(-radians)) * radius;
}

void BezierSpline::CreateSplineFromShapeController(const SplineData& shape) {
    SplineData imported{.m_IsOpenEnded = shape.m_IsOpenEnded};
    for (int i = 0; i < shape.GetPointCount(); ++i) {
        imported.InsertPointAt(i, shape.GetPosition(i));
        imported.SetTangentMode(i, Automatic);
        imported.SetLeftTangent(i, shape.GetLeftTangent(i));
        imported.SetRightTangent(i, shape.GetRightTangent(i));
    }
    spline = std::move(imported);
    TakeDefaultsFromSettings();
    // Has to come after TakeDefaultsFromSettings, which would overwrite it.
    quality.level = BezierSplineQuality::QualityLevel::Low;
    if (auto* collider = Owner().Find<Platform::Collider>()) collider->SetEnabled(false);
    ResetPerPointData();
    // Not SetAllTangentsMode, which would work out new handles over the imported ones.
    Refresh();
}

}  // namespace Zephrin2d
