/*
 * Closes a circular opening on a target, loads the next scene and opens the circle again.
 * EachFrame first re-aims the circle and then steps the stage; the LoadScene state spans both the
 * load and the hold. Cover and Uncover drive _Progress, and the shader squares what is left of it:
 * at 0.5 the radius is a quarter of the full reach.
 */
#include "world/transitions/open_circle_transition.h"

#include "platform/render/camera.h"

namespace OmbrixGames::Drevask::runtime {
namespace {

using Platform::SceneLoader, Platform::ShaderProperty;

// Wide open, the circle just clears the furthest corner. It slows down as it closes on its target.
const Platform::Shader circle({.name = "Circle",
                               .properties = {ShaderProperty::Float("_Progress"),
                                              ShaderProperty::Vector("_Offset", {0.5f, 0.5f})},
                               .fragment = R"(
    const float softness = 2.;
    float reach = length(max(_Offset.xy, 1. - _Offset.xy) * viewSize) + softness;
    float opening = 1. - clamp(_Progress, 0., 1.);
    float radius = reach * opening * opening;
    return color * smoothstep(radius - softness, radius, length((ViewPoint() - _Offset.xy) * viewSize));
)"});

}  // namespace

DESCRIBE(OpenCircleTransition, Transition);

void OpenCircleTransition::EachFrame() {
    FollowTarget();
    if (transitionState == TransitionState::StateIn) {
        if (Cover()) LoadNextScene();
    } else if (transitionState == TransitionState::LoadScene) {
        EndLoad();
        if (Hold()) transitionState = TransitionState::StateOut;
    } else if (Uncover()) {
        // Cleared before Finish hands control to the owner, so a tag set during that call
        // survives. Unless a tag is set again, the next run aims at the middle.
        followTag = {};
        followTr = nullptr;
        Finish();
    }
}

void OpenCircleTransition::FollowTarget() {
    if (followTag.IsEmpty()) return material->SetVector("_Offset"_name, {0.5f, 0.5f});
    if (!followTr) {
        if (const SceneObject* target = Scene::FindByTag(followTag)) followTr = target->GetTransform();
    }
    const Platform::Camera* camera = Platform::Camera::Main();
    // Without a camera or a target the last _Offset stays, and a missing target is looked for
    // again in the next frame.
    if (!camera || !followTr) return;
    const Vector3 centre = camera->WorldToViewportPoint(followTr->Position());
    material->SetVector("_Offset"_name, {centre.x, centre.y});
}

void OpenCircleTransition::LoadNextScene() {
    transitionState = TransitionState::LoadScene;
    owner->BeforeSceneLoad.Raise();
    if (owner->NextSceneName.empty() && owner->NextSceneIndex < 0) {
        Log::Warning("No Valid Scene To Load");
        // The state is already LoadScene, so the hold and the uncover still follow.
        return owner->AfterSceneLoad.Raise();
    }
    loading = owner->NextSceneName.empty() ? SceneLoader::Load(owner->NextSceneIndex)
                                           : SceneLoader::Load(owner->NextSceneName);
    SceneLoader::onLoaded.Add(this, &OpenCircleTransition::EndLoad);
}

/// As soon as the new scene is there, or in the next frame if it failed to load.
void OpenCircleTransition::EndLoad() {
    // Reached from onLoaded and from each LoadScene frame; emptying loading lets only the first of
    // them raise the event.
    if (std::exchange(loading, nullptr)) owner->AfterSceneLoad.Raise();
}

Routine OpenCircleTransition::YieldTransition() {
    Log::Warning("No Implement");
    co_await NextFrame();
}

}  // namespace OmbrixGames::Drevask::runtime
