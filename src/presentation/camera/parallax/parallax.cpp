/*
 * Repeats sprites sideways by setting a copy on either side and moving the layer by whole widths
 * as the camera passes. `Parallax::Execute` measures the camera's step in x and hands it to each
 * layer, which moves by its rate in a flat view or by depth in perspective. `Create` must run
 * before a layer can repeat, since it measures the width and makes the copies.
 */
#include "presentation/camera/parallax/parallax.h"

#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::Vantrel2DCamera {
namespace {

using Platform::SpriteRenderer;

/// In perspective, a layer catches up by one width in each pass.
constexpr int settlingPasses = 5;

void Attach(const SpriteRenderer& copy, Transform& layer, float worldOffset) {
    Transform& place = copy.GetTransform();
    place.SetParent(&layer, Keep::LocalPose);
    place.SetLocalScale(Vector3::one);
    place.SetLocalRotation({});
    // The offset is in world units, so it is converted to the layer's space: under a layer scaled
    // by 2, a width of 10 becomes 5.
    place.SetLocalPosition(layer.InverseTransformPoint(layer.Position() + Vector3::right * worldOffset));
}

}  // namespace

DESCRIBE(ParallaxLayer, Record, FIELDS(transform, parallaxRate, autoScroll, open));
DESCRIBE(Parallax, Record, FIELDS(enable, parallax));
DESCRIBE(Backdrop, Component, FIELDS(layers));

void ParallaxLayer::Create() {
    renderer = transform ? transform->Owner().Find<SpriteRenderer>() : nullptr;
    // Without a sprite `length` stays 0 and there are no copies; the layer still moves, but never
    // wraps.
    if (!renderer) return;
    startPosition = transform->PositionXY();
    length = renderer->WorldBounds().Size().x;
    scroll = 0;

    // Both are made before either is attached, or the second would be a copy of the first as well.
    extendRight = Scene::Instantiate(*renderer);
    extendLeft = Scene::Instantiate(*renderer);
    Attach(*extendRight, *transform, length);
    Attach(*extendLeft, *transform, -length);
}

void ParallaxLayer::Execute(const Camera& camera, float deltaX) {
    if (!transform) return;
    camera.orthographic ? MoveFlat(camera.GetTransform().PositionXY(), deltaX) : MoveInPerspective(camera, deltaX);
}

void ParallaxLayer::MoveFlat(Vector2 camera, float deltaX) {
    const float lag = 1 - parallaxRate.x;
    if (autoScroll != 0) scroll += Time::Delta() * autoScroll - lag * deltaX;
    if (std::abs(scroll) > length) scroll = 0;

    // How far the camera is from the layer's own centre, which stands at `camera.x *
    // parallaxRate.x` plus start and scroll.
    const float ahead = camera.x * lag - (startPosition.x + scroll);
    // Skips several widths at once. With rate 0.5, length 20 and the camera at 90, `ahead` is 45,
    // so the start moves by 40 and the layer lands at 85. The check on `length` prevents a
    // division by zero.
    if (length > 0 && std::abs(ahead) > length) startPosition.x += std::trunc(ahead / length) * length;
    transform->SetPositionXY(camera * parallaxRate + startPosition + Vector2::right * scroll);
}

void ParallaxLayer::MoveInPerspective(const Camera& camera, float deltaX) {
    const Vector3 eye = camera.GetTransform().Position();
    const float moved = eye.x - std::exchange(previousCenter, eye.x);
    // Just this frame's step, unlike in `MoveFlat`, where `scroll` adds up.
    scroll = autoScroll != 0 ? Time::Delta() * autoScroll - deltaX : 0;

    Vector3 position = transform->Position() + Vector3::right * scroll;
    const float halfWidth = HalfHeightAt(std::abs(position.z - eye.z), camera.fieldOfView) * camera.Aspect();
    // A side is tested only if the camera or the scroll heads for it. With length 30, half width
    // 12 and the layer at 0, it jumps to 30 once the camera passes 18.
    if ((moved > 0 || scroll < 0) && eye.x + halfWidth > position.x + length) {
        position.x += length;
    } else if ((moved < 0 || scroll > 0) && eye.x - halfWidth < position.x - length) {
        position.x -= length;
    }
    transform->SetPosition(position);
}

void ParallaxLayer::RefreshImages() const {
    // Covers the copies too, as they exist only with a renderer. `length` isn't measured again, so
    // the spacing suits a sprite of the same width.
    if (!renderer) return;
    extendRight->SetSprite(renderer->GetSprite());
    extendLeft->SetSprite(renderer->GetSprite());
}

void Parallax::Initialize(const Camera& camera) {
    for (ParallaxLayer& layer : parallax) layer.Create();
    Reset(camera);
}

void Parallax::Add(const std::vector<ParallaxLayer>& layers, const Camera& camera) {
    // `Create` runs on the stored entry; the caller's layer gets no copies.
    for (const ParallaxLayer& layer : layers) parallax.emplace_back(layer).Create();
    Reset(camera);
}

void Parallax::Reset(const Camera& camera) {
    // Keeps the next `Execute` from taking the jump for a step of the camera.
    previousCameraX = camera.GetTransform().Position().x;
    for (int pass = 0; pass < settlingPasses; ++pass) {
        for (ParallaxLayer& layer : parallax) layer.Execute(camera, 0);
    }
}

void Parallax::Execute(const Camera& camera) {
    if (!enable) return;
    const float x = camera.GetTransform().Position().x;
    const float deltaX = x - std::exchange(previousCameraX, x);
    for (ParallaxLayer& layer : parallax) layer.Execute(camera, deltaX);
}

void Parallax::RefreshParallaxImage(int index) const {
    if (index >= 0 && index < std::ssize(parallax)) parallax[index].RefreshImages();
}

void Backdrop::WhenStarted() {
    if (Vantrel2DCamera* main = Vantrel2DCamera::mainCamera) main->parallax.Add(layers, *main->cameraRef);
}

}  // namespace Corvane::Vantrel2DCamera
