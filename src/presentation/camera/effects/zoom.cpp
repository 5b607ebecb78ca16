/*
 * Scales the camera's view through one of three values: orthographic size, field of view or depth.
 * Set stores a request, Execute moves tempScale along it, and Apply writes the result to whichever
 * value the camera uses. The originals taken in Initialize are the base for every scale, so
 * Initialize must come first.
 */
#include "presentation/camera/effects/zoom.h"

#include "core/maths/compute.h"
#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float shortestTween = 0.00001f;
constexpr float fallbackDistance = 0.1f;

}  // namespace

DESCRIBE(Zoom, Record, FIELDS(type, playerDepth, lockZoom, counter, tempScale, startScale, timeScale, isTween));

void Zoom::Initialize(const Vantrel2DCamera& main) {
    // The view is not put back here, because the camera is taken only on the next line.
    Reset(false);
    camera = main.cameraRef;
    pixelPerfect = main.pixelPerfect;
    cameraFOV = camera->fieldOfView;
    cameraDepth = camera->GetTransform().Position().z;
    cameraDistance = Distance() != 0 ? Distance() : cameraDepth != 0 ? cameraDepth : fallbackDistance;

    const Vector2 shape{camera->Aspect(), 1};
    orthographicHalfSize = shape * camera->orthographicSize;
    perspectiveHalfSize = shape * HalfHeightAt(cameraDistance, cameraFOV);
}

void Zoom::Reset(bool resetZoom) {
    scale = startScale = tempScale = speed = 1;
    counter = 0;
    isTween = lockZoom = active = false;
    if (resetZoom) ZoomCamera(1, true);
}

void Zoom::Set(float newScale, float newDuration, float newSpeed, bool tweens, bool usesTimeScale, bool run) {
    // A refused request leaves the running one as it was.
    if (newScale <= 0 || lockZoom) return;
    scale = newScale;
    duration = std::max(newDuration, shortestTween);
    speed = newSpeed;
    isTween = tweens;
    timeScale = usesTimeScale;
    // Starting from the scale shown now keeps a request that interrupts another from jumping.
    startScale = tempScale;
    counter = 0;
    active = true;
    if (run) Execute();
}

void Zoom::Execute() {
    if (active) ZoomCamera(scale, false);
    if (pixelPerfect) pixelPerfect->zoomScale = tempScale;
}

void Zoom::ZoomCamera(float newScale, bool setImmediately) {
    // A step reads the stored request and ignores newScale.
    Apply(setImmediately ? TargetCameraSize(newScale) : ZoomLerp());
}

float Zoom::ZoomLerp() {
    if (isTween) {
        counter += timeScale ? Time::Delta() : Time::UnscaledDelta();
        // The step that ends the tween is still applied, since Execute has already checked active.
        active = counter < duration;
    }
    tempScale = isTween ? Maths::Lerp(startScale, scale, counter / duration) : Compute::Lerp(startScale, scale, speed);
    // An orthographic size of 5 at scale 2 becomes 10.
    return tempScale * Origin();
}

float Zoom::TargetCameraSize(float newScale) const {
    return IsFov() ? FieldOfViewFor(perspectiveHalfSize.y * newScale, cameraDistance) : Origin() * newScale;
}

float Zoom::Origin() const {
    if (camera->orthographic) return orthographicHalfSize.y;
    return IsFov() ? cameraFOV : cameraDepth;
}

void Zoom::Apply(float value) const {
    if (camera->orthographic) {
        camera->orthographicSize = value;
    } else if (IsFov()) {
        camera->fieldOfView = value;
    } else {
        camera->GetTransform().SetPosition(Tooly::SetDepth(camera->GetTransform().Position(), value));
    }
}

}  // namespace Corvane::Vantrel2DCamera
