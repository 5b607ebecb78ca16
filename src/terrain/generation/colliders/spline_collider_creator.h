#pragma once

#include "terrain/generation/colliders/spline_collider_settings.h"
#include "terrain/spline/curve/bezier_spline.h"

namespace Zephrin2d {

/// Builds the colliders of a spline: edges under the child "colliders", and polygons on the spline's own object.
///
/// As a component it takes them over from the terrain or polygon beside it, and builds them in the running game: on
/// the first frame, and on the frame after each edit. A negative `objectLayer` leaves layers as they are.
class SplineColliderCreator final : public Component {
    DESCRIBED(SplineColliderCreator);

public:
    bool useObjectLayer = true;
    SplineColliderSettings physicsSettings;
    bool refreshOnNextUpdate = false;

    void Refresh() { refreshOnNextUpdate |= IsActiveAndEnabled(); }

    static bool OwnsCollidersOf(const SceneObject& object);
    /// Destroys the collider children.
    static void Clear(SceneObject& object);
    /// Destroys the polygons that the builders put there; a designer's own stay.
    static void ClearPolygons(SceneObject& object);

    /// Replaces all colliders.
    static void CreateColliders(BezierSpline& spline, const SplineColliderSettings& settings, int objectLayer);
    /// Adds one more set.
    static void AddColliders(BezierSpline& spline, const SplineColliderSettings& settings, int objectLayer);

    /// Along the whole spline, whether or not the settings are enabled.
    static void CreateChildrenAndColliderEdges(BezierSpline& spline, const PhysicsSettings& settings, int objectLayer);
    /// Along one run, if the settings for its type are on.
    static void CreateChildrenAndColliderEdges(BezierSpline& spline, const SplineColliderSettings& settings,
                                               const SplineSegmentInfo& info, int objectLayer);
    /// For a closed spline; reuses the polygon built before, or else the object's. Unless `exterior`, the solid lies
    /// around the spline.
    static void CreateChildrenAndColliderPolygon(BezierSpline& spline, const PhysicsSettings& settings, bool exterior,
                                                 float exteriorMargin, int objectLayer);
    /// Adds a polygon, if that is on. An open spline needs a terrain with a skirt.
    static void CreateChildrenAndColliderPolygon(BezierSpline& spline, const SplineColliderSettings& settings,
                                                 bool exterior, float exteriorMargin, int objectLayer);

    static SceneObject& CreateChildrenAndColliderEdges_Segmented(int segmentIndex, BezierSpline& spline,
                                                                 const PhysicsSettings& settings, int objectLayer);
    /// Null if the settings for the run's type are off.
    static SceneObject* CreateChildrenAndColliderEdges_Segmented(int segmentIndex, BezierSpline& spline,
                                                                 const SplineColliderSettings& settings,
                                                                 const SplineSegmentInfo& info, int objectLayer);
    /// Null for an open spline.
    static SceneObject* CreateChildrenAndColliderPolygon_Segmented(int segmentIndex, BezierSpline& spline,
                                                                   const PhysicsSettings& settings, int objectLayer);

private:
    void WhenValidated() override { refreshOnNextUpdate = true; }
    void WhenCreated() override;
    void EachFrame() override;

    Ref<BezierSpline> spline;
};

}  // namespace Zephrin2d
