/*
 * Finds, creates and destroys named children of a transform, and measures the box that an object
 * takes up together with its descendants.
 */
#include "terrain/spline/utils/scene_nodes.h"

#include "platform/render/renderer.h"
#include "terrain/spline/curve/bezier_spline.h"

namespace Zephrin2d::Utils {

SceneObject& CreateOrFindChildNode(Transform& parent, const std::string& name) {
    const Transform* child = parent.FindChild(name);
    return child ? child->Owner() : CreateChildNodeConsecutiveName(parent, name);
}

SceneObject& CreateChildNodeConsecutiveName(Transform& parent, const std::string& name) {
    return Scene::Create(name, &parent);
}

void DestroyChildNodes(Transform& parent, std::string_view name) {
    // The loop runs over a copy, since destroying a child changes the parent's own list. Null
    // references are skipped.
    const std::vector<Ref<Transform>> children(parent.Children().begin(), parent.Children().end());
    for (const Transform* child : children) {
        if (child && child->Owner().GetName() == name) Scene::DestroyNow(child->Owner());
    }
}

Bounds GetBounds(const SceneObject& object, Inactive shown) {
    Bounds bounds{object.GetTransform().Position(), {}};
    Inactive parts = shown;
    if (!object.Find<Renderer>()) {
        parts = Inactive::Include;
        const std::vector<BezierSpline*> splines = object.FindAllBelow<BezierSpline>(parts);
        // The first spline's box replaces the starting one, a point at the object's position, so
        // that position need not lie inside the result.
        if (!splines.empty()) bounds = splines.front()->GetBounds();
        for (const BezierSpline* spline : splines) bounds.Include(spline->GetBounds());
    }
    for (const Renderer* renderer : object.FindAllBelow<Renderer>(parts)) bounds.Include(renderer->WorldBounds());
    return bounds;
}

}  // namespace Zephrin2d::Utils
