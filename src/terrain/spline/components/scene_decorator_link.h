#pragma once

#include "terrain/spline/components/spline_modifier_with_callbacks.h"

namespace Zephrin2d {

/// A scene decorator, as the spline components below it see it: something that themes them by their tag.
class SceneDecoratorBase : public Component {
    DESCRIBED(SceneDecoratorBase);

public:
    /// The nearest running decorator above the object, not on it, that handles its tag; or null.
    static SceneDecoratorBase* FindActiveParentSceneDecoratorUntilRoot(const SceneObject& object);

    virtual bool IsTagInUse(Name tag) const = 0;
    /// Gives the component its substitutes. True if that changed anything.
    virtual bool SetSceneDecoratorData(SplineModifierWithCallbacks& component, bool onlyIfOutdated) = 0;
};

/// A component's link to the scene decorator that governs it, which is renewed on every rebuild.
struct SceneDecoratorUseSettings {
    DESCRIBED(SceneDecoratorUseSettings);

    bool allowSceneDecoratorInThisSpline = true;
    Ref<SceneDecoratorBase> sceneDecorator;

    bool IsInControl() const;
    /// Links to the decorator that governs the object now. True if that is another one.
    bool SceneDecoratorChanged(const SceneObject& object);
    /// Renews the link and the component's substitutes. True if either changed.
    bool UpdateSceneDecoratorData(SplineModifierWithCallbacks& component);
};

}  // namespace Zephrin2d
