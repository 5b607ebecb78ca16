/*
 * Copies the spline's step points into a line renderer on a child object, as soon as the spline
 * reports an edit and not on the update after it.
 */
#include "terrain/spline/components/spline_line_renderer.h"

#include "platform/render/line_renderer.h"
#include "terrain/spline/components/scene_decorator_link.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {

DESCRIBE(SplineLineRenderer, SplineModifierWithCallbacks, FIELDS(update, lineRenderer, createdBySceneDecorator),
         METHODS(CreateLineRenderer, UpdatePoints, DeleteLine), OVERLOAD(Refresh));

// A spline that was written by hand is never edited, so its line is drawn when it is baked.
void SplineLineRenderer::WhenValidated() {
    if (IsActiveAndEnabled()) Refresh();
}

void SplineLineRenderer::Refresh() {
    if (createdBySceneDecorator) {
        auto* decorator = SceneDecoratorBase::FindActiveParentSceneDecoratorUntilRoot(Owner());
        if (decorator) decorator->SetSceneDecoratorData(*this, true);
    }
    // Tested after the decorator has had its turn, so that a component which did not outlive that
    // call goes no further.
    if (!IsAlive() || !update) return;
    if (!lineRenderer) CreateLineRenderer();
    UpdatePoints();
}

void SplineLineRenderer::CreateLineRenderer() {
    // Both calls look before they make, so after DeleteLine the new line goes on the same child.
    lineRenderer = Utils::CreateOrFindChildNode(GetTransform(), "Line Renderer").FindOrAdd<LineRenderer>();
    lineRenderer->SetWidths(0.1f, 0.1f);
    UpdatePoints();
}

void SplineLineRenderer::UpdatePoints() {
    RefreshComponents();
    Transform& place = lineRenderer->GetTransform();
    // Step points are in the spline's local space, so the child must add no offset, turn or scale
    // of its own.
    place.SetLocalPosition({});
    place.SetLocalRotation({});
    place.SetLocalScale(Vector3::one);
    lineRenderer->SetUseWorldSpace(false);
    lineRenderer->loop = spline->Loop();
    lineRenderer->SetPositions(spline->GetAllStepPoints());
}

void SplineLineRenderer::DeleteLine() { Scene::DestroyNow(lineRenderer); }

}  // namespace Zephrin2d
