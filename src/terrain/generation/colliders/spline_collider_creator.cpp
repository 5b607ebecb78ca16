/*
 * Builds physics colliders from the step points of a spline: edges on child objects under one
 * shared node, and a polygon on the spline's own object. EachFrame acts on refreshOnNextUpdate and
 * calls CreateColliders, which clears the earlier colliders and hands over to AddColliders. With a
 * Terrain2DArchitecture, the edges follow its runs and take their settings by terrain type;
 * without one, a single edge covers the whole spline. The segmented functions build the collider
 * of one segment and clear nothing first.
 */
#include "terrain/generation/colliders/spline_collider_creator.h"

#include "platform/physics/colliders.h"
#include "terrain/generation/terrain/terrain_2d.h"
#include "terrain/spline/utils/geometry.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {
namespace {

using Platform::Collider, Platform::EdgeCollider, Platform::PolygonCollider;
using Points = std::vector<Vector3>;

constexpr auto decorationNodeName = "colliders";

/// The polygons that the builders put on spline objects in this run: a scene stores them like any other, so this
/// list is what tells them from a designer's own.
std::vector<Ref<PolygonCollider>>& BuiltPolygons() {
    // One list for all creators, made on first use.
    static std::vector<Ref<PolygonCollider>> built;
    return built;
}

bool IsBuilt(const PolygonCollider& polygon) {
    return std::ranges::any_of(BuiltPolygons(),
                               [&](const Ref<PolygonCollider>& each) { return each.Get() == &polygon; });
}

PolygonCollider& Remember(PolygonCollider& polygon) {
    // References to destroyed polygons test false and are dropped here, so the list does not grow
    // with every rebuild. A polygon that is reused is not entered twice.
    std::erase_if(BuiltPolygons(), [](const Ref<PolygonCollider>& each) { return !each; });
    if (!IsBuilt(polygon)) BuiltPolygons().emplace_back(polygon);
    return polygon;
}

/// Both ends included.
struct StepRange {
    int first = 0;
    int last = 0;
};

StepRange StepsOfSegment(const BezierSpline& spline, int index) {
    // The last point has no next one to end at, so its segment runs to the final step. In a loop
    // of 31 steps with points at steps 0, 10 and 20, segment 1 covers 10 to 20 and segment 2
    // covers 20 to 30.
    const bool isClosing = index == spline.LastPointIndex();
    return {spline.GetPointData(index).stepPointIndex,
            isClosing ? spline.GetAllStepPointsCount() - 1 : spline.GetPointData(index + 1).stepPointIndex};
}

Points PointsOf(const BezierSpline& spline, StepRange range) {
    Points points;
    // The bounds-checked access throws if a range reaches past the steps; a range whose last lies
    // before its first gives no points.
    for (int i = range.first; i <= range.last; ++i) points.push_back(spline.GetAllStepPoints().at(i));
    return points;
}

void SetLayerIfGiven(SceneObject& object, int layer) {
    // A negative layer means that the object keeps the one it has; EachFrame passes -1 when
    // useObjectLayer is off.
    if (layer >= 0) object.SetLayer(layer);
}

SceneObject& CreateColliderChild(BezierSpline& spline, const std::string& name, Name tag, int layer) {
    // All the children hang under this one node, so Clear can remove them by its name.
    SceneObject& node = Utils::CreateOrFindChildNode(spline.GetTransform(), decorationNodeName);
    SetLayerIfGiven(node, layer);
    SceneObject& child = Scene::Create(name, &node.GetTransform());
    // An empty tag leaves the new object's own in place.
    if (tag != Name()) child.SetTag(tag);
    return child;
}

// Sets what edge and polygon colliders have in common, and returns the collider so that the caller
// can add what is special to its kind. The layer goes to the collider's owner, which for a polygon
// may be the spline's object itself.
template <class Shape>
Shape& Configure(Shape& collider, const Points& points, const PhysicsSettings& settings, int layer) {
    collider.SetPoints(Utils::GetPoints2DFromVector(points));
    collider.material = settings.material;
    collider.SetTrigger(settings.isTrigger);
    collider.usedByEffector = settings.usedByEffector;
    SetLayerIfGiven(collider.Owner(), layer);
    return collider;
}

SceneObject& CreateEdge(BezierSpline& spline, StepRange range, const std::string& name, const PhysicsSettings& settings,
                        int layer) {
    SceneObject& child = CreateColliderChild(spline, name, settings.tag, layer);
    Configure(child.Add<EdgeCollider>(), PointsOf(spline, range), settings, layer).SetRadius(settings.radius);
    return child;
}

SceneObject& CreatePlainEdge(BezierSpline& spline, StepRange range, const PhysicsSettings& settings, int layer) {
    const std::string name = fmt::format("edge collider ( {} -> {})  [empty Physics]", range.first, range.last);
    return CreateEdge(spline, range, name, settings, layer);
}

// Returns null when the settings for this terrain type are disabled, so a run can go without a
// collider while its neighbours have one.
SceneObject* CreateEdgeOfType(BezierSpline& spline, StepRange range, TerrainType type,
                              const SplineColliderSettings& all, int layer) {
    const PhysicsSettings& settings = all.GetCurrentSettings(type);
    if (!settings.enabled) return nullptr;
    const std::string name = fmt::format("edge collider ({} -> {}){}", range.first, range.last, NameOf(type));
    return &CreateEdge(spline, range, name, settings, layer);
}

/// One ring that runs round a frame, in to the spline, round that, and out again the same way.
Points FramedOutline(const BezierSpline& spline, float margin) {
    // The iterator arithmetic below needs at least one step.
    if (spline.GetAllStepPoints().empty()) return {};
    Points points = Utils::GetFrameAround(spline.GetBounds(), margin);
    // Repeats the first corner, which closes the frame before the path turns inward.
    points.push_back(points.front());
    const Points& steps = spline.GetAllStepPoints();
    // Entering at the step nearest to that corner keeps the bridge between frame and spline short.
    const auto entrance = steps.begin() + spline.GetClosestIndexFromPos(points.front().XY());
    // With steps A B C D A and the entrance at C, this adds C D and the next insertion adds A B C.
    // The ring so leaves where it came in, and the A at the seam goes in once.
    points.insert(points.end(), entrance, steps.end() - 1);
    points.insert(points.end(), steps.begin(), entrance + 1);
    return points;
}

/// Empty without a terrain that has one.
std::optional<Skirt> SkirtOf(const BezierSpline& spline) {
    const auto* terrain = spline.Owner().Find<Terrain2D>();
    if (!terrain || terrain->skirtType == SkirtType::NONE) return {};
    return Skirt(spline, terrain->skirtType, terrain->skirtData);
}

/// Empty when the spline encloses nothing.
Points SolidOutline(const BezierSpline& spline, bool exterior, float exteriorMargin) {
    // A looped spline is either the solid itself or, when exterior is false, the hole in a solid
    // that fills the frame around it. An open spline needs a skirt to close it.
    if (spline.Loop()) return exterior ? spline.GetAllStepPoints() : FramedOutline(spline, exteriorMargin);
    const std::optional<Skirt> skirt = SkirtOf(spline);
    return skirt ? skirt->Close(spline.GetAllStepPoints()) : Points();
}

}  // namespace

DESCRIBE(SplineColliderCreator, Component, FIELDS(useObjectLayer, physicsSettings, refreshOnNextUpdate),
         METHODS(Refresh), REQUIRES(BezierSpline));

void SplineColliderCreator::WhenCreated() {
    spline = Owner().Require<BezierSpline>();
    // Ties this creator to the spline, so that a refresh of the spline reaches it too.
    spline->onRefreshCallback.Add(this, &SplineColliderCreator::Refresh);
}

void SplineColliderCreator::EachFrame() {
    // The exchange clears the flag as it reads it, so several requests between two frames cost one
    // rebuild.
    if (!std::exchange(refreshOnNextUpdate, false) || !spline) return;
    // Comes first, because AddColliders takes its runs from the architecture.
    if (auto* arch = Owner().Find<Terrain2DArchitecture>()) arch->Refresh();
    CreateColliders(*spline, physicsSettings, useObjectLayer ? Owner().Layer() : -1);
}

bool SplineColliderCreator::OwnsCollidersOf(const SceneObject& object) {
    const auto* creator = object.Find<SplineColliderCreator>();
    // A disabled creator does not count as the owner, nor does one on an inactive object.
    return creator && creator->IsActiveAndEnabled();
}

void SplineColliderCreator::Clear(SceneObject& object) {
    // Takes away the edges and the segment polygons. Polygons on the object itself are left to
    // ClearPolygons.
    Utils::DestroyChildNodes(object.GetTransform(), decorationNodeName);
}

void SplineColliderCreator::ClearPolygons(SceneObject& object) {
    // A baked scene does not say which of its polygons the bake built, so a rebuild in the running game takes them
    // all for the bake's. A bake starts from the designer's scene, in which every polygon is the designer's.
    const bool mayHoldBakedPolygons = !Scene::IsEditMode();
    for (PolygonCollider* polygon : object.FindAll<PolygonCollider>()) {
        if (mayHoldBakedPolygons || IsBuilt(*polygon)) Scene::DestroyNow(polygon);
    }
}

void SplineColliderCreator::CreateColliders(BezierSpline& spline, const SplineColliderSettings& settings,
                                            int objectLayer) {
    SceneObject& object = spline.Owner();
    Clear(object);
    // Just one path updates its polygon in place: a loop without an architecture and with polygons
    // enabled. The architecture path adds a new polygon at every rebuild, and the remaining cases
    // build none, so there the old ones have to go.
    const bool reusesPolygon =
        !object.Find<Terrain2DArchitecture>() && settings.polygonCollider.enabled && spline.Loop();
    if (!reusesPolygon) ClearPolygons(object);
    AddColliders(spline, settings, objectLayer);
}

void SplineColliderCreator::AddColliders(BezierSpline& spline, const SplineColliderSettings& settings,
                                         int objectLayer) {
    // Without steps, the last index would be -1 and there would be nothing to outline.
    if (spline.GetAllStepPoints().empty()) return;
    auto* arch = spline.Owner().Find<Terrain2DArchitecture>();
    if (!arch) {
        if (settings.edgeCollider.enabled) CreateChildrenAndColliderEdges(spline, settings.edgeCollider, objectLayer);
        if (settings.polygonCollider.enabled) {
            // The spline's own loop is the solid here, so the margin of 0 is not used.
            CreateChildrenAndColliderPolygon(spline, settings.polygonCollider, true, 0, objectLayer);
        }
        return;
    }

    // The runs read below must exist, also when no refresh of the architecture came before this
    // call.
    arch->RefreshIfMissingData();
    for (const SplineSegmentInfo& run : arch->GetCurrentSegmentsInfo()) {
        CreateChildrenAndColliderEdges(spline, settings, run, objectLayer);
    }
    // INTERIOR alone makes the loop a hollow with solid ground around it; the other aspects fill
    // the loop.
    const bool exterior = arch->aspect != Terrain2DArchitecture::Aspect::INTERIOR;
    CreateChildrenAndColliderPolygon(spline, settings, exterior, arch->exteriorMargin, objectLayer);
}

void SplineColliderCreator::CreateChildrenAndColliderEdges(BezierSpline& spline, const PhysicsSettings& settings,
                                                           int objectLayer) {
    // One edge from the first step to the last, whatever the terrain types along it.
    CreatePlainEdge(spline, {0, spline.GetAllStepPointsCount() - 1}, settings, objectLayer);
}

void SplineColliderCreator::CreateChildrenAndColliderEdges(BezierSpline& spline, const SplineColliderSettings& settings,
                                                           const SplineSegmentInfo& info, int objectLayer) {
    CreateEdgeOfType(spline, {info.begin, info.end}, info.terrType, settings, objectLayer);
}

void SplineColliderCreator::CreateChildrenAndColliderPolygon(BezierSpline& spline, const PhysicsSettings& settings,
                                                             bool exterior, float exteriorMargin, int objectLayer) {
    // An open spline gets no polygon in this overload, which has no use for a skirt.
    if (!spline.Loop()) return;
    const auto polygons = spline.Owner().FindAll<PolygonCollider>();
    // A polygon built earlier in this run is preferred to whichever one FindOrAdd would come upon
    // first, so an object with several keeps the same one in use.
    const auto built = std::ranges::find_if(polygons, [](const PolygonCollider* each) { return IsBuilt(*each); });
    auto& polygon = Remember(built != polygons.end() ? **built : spline.Owner().FindOrAdd<PolygonCollider>());
    Configure(polygon, SolidOutline(spline, exterior, exteriorMargin), settings, objectLayer);
    polygon.usedByComposite = settings.usedByComposite;
}

void SplineColliderCreator::CreateChildrenAndColliderPolygon(BezierSpline& spline,
                                                             const SplineColliderSettings& settings, bool exterior,
                                                             float exteriorMargin, int objectLayer) {
    // Adds a new polygon on every call, and so relies on ClearPolygons having run before;
    // otherwise they would pile up.
    if (!settings.polygonCollider.enabled) return;
    // An open spline without a skirt has an empty outline, and then no collider is added at all.
    if (const Points outline = SolidOutline(spline, exterior, exteriorMargin); !outline.empty()) {
        Configure(Remember(spline.Owner().Add<PolygonCollider>()), outline, settings.polygonCollider, objectLayer);
    }
}

// Does not look at settings.enabled, so the decision whether to build is the caller's. The child
// is there in every case, which is why this returns a reference.
SceneObject& SplineColliderCreator::CreateChildrenAndColliderEdges_Segmented(int segmentIndex, BezierSpline& spline,
                                                                             const PhysicsSettings& settings,
                                                                             int objectLayer) {
    return CreatePlainEdge(spline, StepsOfSegment(spline, segmentIndex), settings, objectLayer);
}

// The range comes from the segment index; info supplies nothing but the terrain type. Null means
// that this type is disabled.
SceneObject* SplineColliderCreator::CreateChildrenAndColliderEdges_Segmented(int segmentIndex, BezierSpline& spline,
                                                                             const SplineColliderSettings& settings,
                                                                             const SplineSegmentInfo& info,
                                                                             int objectLayer) {
    return CreateEdgeOfType(spline, StepsOfSegment(spline, segmentIndex), info.terrType, settings, objectLayer);
}

SceneObject* SplineColliderCreator::CreateChildrenAndColliderPolygon_Segmented(int segmentIndex, BezierSpline& spline,
                                                                               const PhysicsSettings& settings,
                                                                               int objectLayer) {
    if (!spline.Loop()) return nullptr;
    Points points = PointsOf(spline, StepsOfSegment(spline, segmentIndex));
    // The skirt, if there is one, closes the segment's open line into a shape. Without it the
    // segment's own points are the outline.
    if (const std::optional<Skirt> skirt = SkirtOf(spline)) points = skirt->Close(std::move(points));
    SceneObject& child = CreateColliderChild(spline, "polygon collider", settings.tag, objectLayer);
    // Not entered in BuiltPolygons: this polygon sits on a child under the shared node and goes
    // when Clear removes that.
    Configure(child.Add<PolygonCollider>(), points, settings, objectLayer).usedByComposite = settings.usedByComposite;
    return &child;
}

}  // namespace Zephrin2d
