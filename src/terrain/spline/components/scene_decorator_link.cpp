/*
 * Finds the decorator that governs an object by climbing its parents, and keeps a component's link
 * and substitutes in step with what that search finds.
 */
#include "terrain/spline/components/scene_decorator_link.h"

namespace Zephrin2d {

DESCRIBE(SceneDecoratorBase, Component);
DESCRIBE(SceneDecoratorUseSettings, Record, FIELDS(allowSceneDecoratorInThisSpline, sceneDecorator));

SceneDecoratorBase* SceneDecoratorBase::FindActiveParentSceneDecoratorUntilRoot(const SceneObject& object) {
    for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent()) {
        // An ancestor whose decorators are switched off or don't handle the tag is passed over,
        // and the climb goes on.
        for (SceneDecoratorBase* decorator : above->Owner().FindAll<SceneDecoratorBase>()) {
            if (decorator->IsActiveAndEnabled() && decorator->IsTagInUse(object.Tag())) return decorator;
        }
    }
    return nullptr;
}

bool SceneDecoratorUseSettings::IsInControl() const {
    return allowSceneDecoratorInThisSpline && sceneDecorator && sceneDecorator->IsActiveAndEnabled();
}

bool SceneDecoratorUseSettings::SceneDecoratorChanged(const SceneObject& object) {
    SceneDecoratorBase* found = SceneDecoratorBase::FindActiveParentSceneDecoratorUntilRoot(object);
    return std::exchange(sceneDecorator, found).Get() != found;
}

bool SceneDecoratorUseSettings::UpdateSceneDecoratorData(SplineModifierWithCallbacks& component) {
    if (!allowSceneDecoratorInThisSpline) return false;
    const bool wasRelinked = SceneDecoratorChanged(component.Owner());
    // Both steps run before their results are joined: with `||` between the calls, a new link
    // would skip the substitutes.
    const bool wasOutdated = sceneDecorator && sceneDecorator->SetSceneDecoratorData(component, true);
    return wasRelinked || wasOutdated;
}

}  // namespace Zephrin2d
