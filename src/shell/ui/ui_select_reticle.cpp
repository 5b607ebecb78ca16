/*
 * Finds or makes the single selection frame, fits it over the control it is given and makes it
 * pulse. Instance keeps the frame in a static reference and fills that again when it is empty.
 * OnChangeParent records the control in parentRectTr, which EachFrame reads to know whether there
 * is anything to pulse on.
 */
#include "shell/ui/ui_select_reticle.h"

#include "platform/content/assets.h"
#include "platform/ui/graphics/image.h"

namespace ombrix::games::brellix::runtime {

using Platform::RectTransform;

namespace {
constexpr float restingScale = 1.1f;
}

DESCRIBE(UISelectReticle, Component, FIELDS(_persistent, amplitude, speedTime), REQUIRES(RectTransform));
DESCRIBE(UISelectReticleSO, Asset, FIELDS(DefaultReticle));

UISelectReticle& UISelectReticle::Instance() {
    if (instance) return *instance;
    for (UISelectReticle* reticle : Scene::FindAll<UISelectReticle>()) {
        // The test comes before the assignment, so the first reticle found stays and later ones
        // go. In the other order the first would be destroyed too.
        if (instance) Scene::Destroy(reticle->Owner());
        if (!instance) instance = reticle;
    }
    if (!instance) instance = CreateDefault();
    return *instance;
}

UISelectReticle& UISelectReticle::CreateDefault() {
    const auto* resource = Platform::Assets::FindResource<UISelectReticleSO>("UISelecReticleDB");
    if (resource && resource->DefaultReticle) return Scene::Instantiate(*resource->DefaultReticle);

    Log::Warning("There is no default reticle, so the selection has no frame");
    SceneObject& dummy = RectTransform::Create("DummyUIReticle").Owner();
    // Callers get a working reticle either way; this one just draws nothing.
    dummy.Add<Platform::Image>().SetEnabled(false);
    return dummy.Add<UISelectReticle>();
}

void UISelectReticle::WhenCreated() {
    // Keeps a layout group on the control from arranging the frame as one more child.
    RectTransform::Of(*this).ignoreLayout = true;
    if (_persistent) Scene::KeepAcrossScenes(Owner());
}

void UISelectReticle::OnChangeParent(RectTransform* parent) {
    parentRectTr = parent;
    if (!parent) return Scene::KeepAcrossScenes(Owner());

    RectTransform& frame = RectTransform::Of(*this);
    frame.SetParent(parent, Keep::LocalPose);
    frame.SetLocalRotation(Quaternion::identity);
    frame.SetLocalScale(Vector3::one * restingScale);
    frame.SetAnchor(RectTransform::Anchor::Fill);
    // With anchors that fill the parent, a zero size delta means exactly the control's size; the
    // resting scale then lets the frame stand out by a tenth.
    frame.SetSizeDelta(Vector2::zero);
    frame.SetAnchoredPosition(Vector2::zero);
}

void UISelectReticle::EachFrame() {
    if (!parentRectTr) return;
    // With the default amplitude the scale swings between 1.0 and 1.2. Unscaled time keeps it
    // moving while the game is paused.
    GetTransform().SetLocalScale(Vector3::one * (restingScale + std::sin(Time::UnscaledNow() * speedTime) * amplitude));
}

}  // namespace ombrix::games::brellix::runtime
