#pragma once

#include "combat/props/jumping_motion.h"

namespace Corvane::TaldorEngine {

/// One sprite that is launched whenever it is enabled.
class JumpingObject final : public JumpingSettings {
    DESCRIBED(JumpingObject);

public:
    Ref<Platform::SpriteRenderer> sprite;  ///< Hidden as it reaches the target.

private:
    void WhenEnabled() override;
    void EachFrame() override;

    JumpingMotion motion;
    float counter = 0;
};

class JumpingObjects;

/// One sprite of a group.
class JumpingObjectItem {
    DESCRIBED(JumpingObjectItem);

public:
    Ref<Platform::Sprite> sprite;
    Ref<SceneObject> sceneObject;  ///< Made when it is first launched, unless the group has a child for it.

    bool IsActive() const { return sceneObject && sceneObject->IsActiveSelf(); }
    void Launch(JumpingObjects& group);
    /// Each later `index` times out half a second later.
    void Step(const JumpingObjects& group, int index);

private:
    /// False once it has gone.
    bool Fade(float seconds);

    Ref<Platform::SpriteRenderer> renderer;
    JumpingMotion motion;
    float counter = 0;
    float fadeCounter = 0;
    float fadeVariance = 0;
};

/// A handful of sprites that are launched whenever it is enabled. It switches itself off after the last.
class JumpingObjects final : public JumpingSettings {
    DESCRIBED(JumpingObjects);

public:
    float fadeOut = 0;      ///< Seconds, after the time-out.
    bool isRandom = false;  ///< Launches only from `randomMin` to `randomMax` of them.
    int randomMin = 0;
    int randomMax = 0;
    std::vector<JumpingObjectItem> item;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;
};

}  // namespace Corvane::TaldorEngine
