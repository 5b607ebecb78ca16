/*
 * Lays triggers along the surface and turns their reports into touches and splashes. A trigger
 * covers a run of nodes and hands a solid collider to the surface together with the run's first
 * node; with groups on, it stays inactive until something solid is near. Reports gather in an
 * entering and an exiting list between frames, and the two handlers then work them into the list
 * of current touches. A collider splashes when it first touches the surface and again when it has
 * left its last nodes.
 */
#include "platform/physics/colliders.h"
#include "terrain/generation/water/spline_water_2d_surface.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {

using Platform::BoxCollider, Platform::Collider, Platform::PolygonCollider;

DESCRIBE(SplineWaterInternalCollider, Component, FIELDS(water, id));
DESCRIBE(SplineWaterInternalColliderGroup, Component, FIELDS(id, touches, container));

void SplineWaterInternalCollider::WhenTriggerEntered(Collider& other) {
    // Other triggers are skipped, among them the neighbours along the surface. The exit applies
    // the same test.
    if (!other.IsTrigger()) water->AddInnerColliderTouch(id, other);
}

void SplineWaterInternalCollider::WhenTriggerExited(Collider& other) {
    if (!other.IsTrigger()) water->RemoveInnerColliderTouch(id, other);
}

void SplineWaterInternalColliderGroup::WhenTriggerEntered(Collider& other) {
    // With two bodies the count goes 1, 2, then 1, 0: the first to come switches the container on,
    // and the last to go switches it off.
    if (!other.IsTrigger() && touches++ == 0) container->SetActive(true);
}

void SplineWaterInternalColliderGroup::WhenTriggerExited(Collider& other) {
    if (!other.IsTrigger() && --touches == 0) container->SetActive(false);
}

void SplineWater2DSurface::CreateInnerColliders() {
    const Water2DMaterial::WaterCollisionsSettings& settings = *water->currCollisions;
    SceneObject& triggers = CreateWaterPart(Owner(), "Triggers");
    SceneObject* parent = &triggers;
    for (int first = 0; first < EdgeCount(); first += settings.NodesPerTrigger()) {
        // With 5 nodes per trigger, 20 per group and 50 edges, triggers start at 0, 5 and so on up
        // to 45, and groups at 0, 20 and 40.
        if (settings.useColliderGroups && first % settings.NodesPerGroup() == 0) {
            parent = &CreateGroup(triggers, first / settings.NodesPerGroup());
        }
        // In a group the parent is the container, which sits at the group's origin, so the group's
        // position is what has to come off the trigger's.
        CreateTrigger(*parent, parent == &triggers ? Vector3() : parent->GetTransform().Parent()->LocalPosition(),
                      first);
    }
}

/// Returns the container for the group's triggers.
SceneObject& SplineWater2DSurface::CreateGroup(SceneObject& triggers, int id) {
    const Water2DMaterial::WaterCollisionsSettings& settings = *water->currCollisions;
    const int first = id * settings.NodesPerGroup();
    const int last = std::min(first + settings.NodesPerGroup(), EdgeCount());
    // Starts from the end node, which the loop below stops short of.
    Bounds bounds{RestTop(last), {}};
    bounds.Include(Bottom(last));
    for (int node = first; node < last; node += settings.NodesPerTrigger()) {
        bounds.Include(RestTop(node));
        bounds.Include(Bottom(node));
    }

    SceneObject& group = CreateWaterPart(triggers, fmt::format("InnerGroup ({})", id));
    group.SetLayer(settings.groupObjectLayer.value);
    group.SetTag(settings.groupObjectTag);
    group.GetTransform().SetLocalPosition(bounds.center);
    auto& box = group.Add<BoxCollider>();
    box.SetTrigger(true);
    // The margin is added to the whole size, so a margin of 2 leaves 1 on each side.
    box.SetSize(bounds.Size().XY() + Vector2::one * settings.groupColliderMargin);

    SceneObject& container = CreateWaterPart(group, fmt::format("Container{}", id));
    container.SetActive(false);
    auto& keeper = group.Add<SplineWaterInternalColliderGroup>();
    keeper.id = id;
    keeper.container = container;
    internalColliderGroups.emplace_back(keeper);
    return container;
}

void SplineWater2DSurface::CreateTrigger(SceneObject& parent, Vector3 parentPlace, int first) {
    const Water2DMaterial::WaterCollisionsSettings& settings = *water->currCollisions;
    const int last = std::min(first + settings.NodesPerTrigger(), EdgeCount());
    SceneObject& trigger = CreateWaterPart(parent, fmt::format("Trigger {}", first));
    // A grouped trigger inherits the group's layer and tag from its container, so the surface's
    // own are put back here.
    trigger.SetLayer(Owner().Layer());
    trigger.SetTag(Owner().Tag());

    Vector3 center;
    if (settings.colliderType == Water2DMaterial::ColliderType::Pollygon) {
        // The corners are taken relative to this centre because the object is moved there below.
        // They go round the outline in order, so its sides do not cross.
        center = (RestTop(first) + RestTop(last) + Bottom(last) + Bottom(first)).XY() / 4;
        std::vector<Vector2> corners;
        for (const Vector3 corner : {RestTop(first), RestTop(last), Bottom(last), Bottom(first)}) {
            corners.push_back((corner - center).XY());
        }
        trigger.Add<PolygonCollider>().SetPoints(std::move(corners));
    } else {
        const Vector2 along = (RestTop(last) - RestTop(first)).XY();
        // `along` runs forward while the samples' tangents run backwards, so this needs no minus
        // to point the same way as the normals in `PlaceNodes`.
        const Vector2 up = isCurved ? along.Normalized().Perpendicular() : Vector2::up;
        center = (RestTop(first) + RestTop(last)) / 2 - up * Look().depth / 2;
        trigger.GetTransform().SetLocalEuler({0, 0, -Utils::GetAngleFromDir(up)});
        trigger.Add<BoxCollider>().SetSize({along.Length(), std::abs(Look().depth)});
    }
    trigger.GetTransform().SetLocalPosition(center - parentPlace);
    trigger.Require<Collider>().SetTrigger(true);

    auto& reporter = trigger.Add<SplineWaterInternalCollider>();
    reporter.water = this;
    reporter.id = first;
    internalColliders.emplace_back(reporter);
}

void SplineWater2DSurface::CreateExtraCollidersForComposite() {
    int& step = water->simplifyExtraColliderPoints;
    // A step of 0 would keep the loops below from ending. With 10 edges and a step of 4 the
    // outline takes top nodes 0, 4, 8, 10 and bottom nodes 10, 6, 2, 0; the ends are added
    // separately so that no step can skip them.
    step = std::max(step, 1);
    std::vector<Vector2> outline;
    for (int node = 0; node < EdgeCount(); node += step) outline.push_back(RestTop(node).XY());
    outline.push_back(RestTop(EdgeCount()).XY());
    for (int node = EdgeCount(); node > 0; node -= step) outline.push_back(Bottom(node).XY());
    outline.push_back(Bottom(0).XY());

    auto& collider = CreateWaterPart(Owner(), "Additional Collider").Add<PolygonCollider>();
    collider.SetPoints(std::move(outline));
    collider.SetTrigger(true);
    collider.usedByComposite = water->extraCollidersUsedByComposite;
}

void SplineWater2DSurface::Report(std::vector<int>& nodes, int id) const {
    if (!water->currCollisions) return;
    // The run stops before its end node, so neighbouring triggers, whose shapes meet at that node,
    // do not both report it.
    const int end = std::min(id + water->currCollisions->NodesPerTrigger(), GetIndexCount());
    for (int node = id; node < end; ++node) nodes.push_back(node);
}

void SplineWater2DSurface::AddInnerColliderTouch(int id, Collider& other) {
    // A collider already touching the surface gets the new nodes at once and makes no new splash;
    // an unknown one waits in the entering list for the next frame.
    WaterTouches::Touch* known = touchingCollidersOther.Find(other);
    Report((known ? *known : touchingCollidersOther_enter.FindOrAdd(other)).nodes, id);
}

void SplineWater2DSurface::RemoveInnerColliderTouch(int id, Collider& other) {
    Report(touchingCollidersOther_exit.FindOrAdd(other).nodes, id);
}

// A splash's listeners may switch colliders off, which adds to the lists: hence the walks by index.

void SplineWater2DSurface::HandleCollidersEnteringList() {
    for (std::size_t i = 0; i < touchingCollidersOther_enter.All().size(); ++i) {
        const WaterTouches::Touch& entering = touchingCollidersOther_enter.All()[i];
        if (!entering.collider || entering.nodes.empty()) continue;
        WaterTouches::Touch& touch = touchingCollidersOther.FindOrAdd(entering.collider);
        touch.nodes.insert(touch.nodes.end(), entering.nodes.begin(), entering.nodes.end());
        Splash(touch, Crossing::In);
    }
    touchingCollidersOther_enter.Clear();
}

void SplineWater2DSurface::HandleCollidersExitingList() {
    for (std::size_t i = 0; i < touchingCollidersOther_exit.All().size(); ++i) {
        const WaterTouches::Touch& leaving = touchingCollidersOther_exit.All()[i];
        WaterTouches::Touch* touch = leaving.collider ? touchingCollidersOther.Find(leaving.collider) : nullptr;
        if (!touch || leaving.nodes.empty()) continue;
        // For a collider touching 10 nodes, an exit of 5 just takes those off, while an exit of 10
        // counts as leaving the water. The splash comes before the clearing because it is handed
        // the touch with its nodes.
        if (leaving.nodes.size() >= touch->nodes.size()) {
            Splash(*touch, Crossing::Out);
            touch->nodes.clear();
            continue;
        }
        for (const int node : leaving.nodes) {
            const auto found = std::ranges::find(touch->nodes, node);
            if (found != touch->nodes.end()) touch->nodes.erase(found);
        }
    }
    touchingCollidersOther_exit.Clear();
    touchingCollidersOther.DropEmpty();
}

}  // namespace Zephrin2d
