/*
 * Sums the pulls of the regions round the target, and raises their events and moves the zoom on
 * the way. Each region is tested at the target as already shifted by the ones before it, so the
 * order of the list matters where circles overlap. The inside flags carry over between steps, and
 * Reset clears them without raising onExit.
 */
#include "presentation/camera/follow/regions.h"

#include "presentation/camera/effects/zoom.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float fallbackSmooth = 0.1f;
constexpr float zoomBackSeconds = 2;

}  // namespace

DESCRIBE(Regions::Region, Record,
         FIELDS(type, zoom, smooth, outerRegion, innerRegion, transform, position, onExit, onEnter, center, inside,
                pull));
DESCRIBE(Regions, Record, FIELDS(enable, regions));

void Regions::Reset() {
    for (Region& region : regions) region.inside = false;
}

Vector3 Regions::Offset(Vector3 target, Follow& follow) {
    Vector3 offset;
    if (!enable) return offset;
    for (Region& region : regions) {
        if (!region.Execute(target + offset, *follow.zoom)) continue;
        // A snap, even over a glide: the pull, which fades in from the outer radius, is the smoothing.
        follow.ForceTargetClamp();
        offset += (region.center - target) * region.pull;
    }
    return offset;
}

bool Regions::Region::Execute(Vector3 target, Zoom& cameraZoom) {
    center = type == RegionType::Position ? position : transform ? transform->Position() : target;
    const float distance = Distance(target.XY(), center.XY());
    if (distance > outerRegion) {
        if (inside) Leave(cameraZoom);
        return false;
    }
    if (!inside) Enter(cameraZoom);
    // With radii 10 and 5, a distance of 8 gives 1 - 3 / 5 = 0.4. Equal radii never reach the
    // division, since the outer check has already returned.
    pull = distance <= innerRegion ? 1 : 1 - (distance - innerRegion) / (outerRegion - innerRegion);
    if (zoom > 0) cameraZoom.SmoothTo(Maths::Lerp(originalScale, zoom, pull), smooth == 0 ? fallbackSmooth : smooth);
    return true;
}

void Regions::Region::Enter(const Zoom& cameraZoom) {
    inside = true;
    onEnter.Raise();
    // Taken once at entry, because Execute then changes the scale and a later reading would move
    // the start of the blend.
    originalScale = cameraZoom.Scale();
}

void Regions::Region::Leave(Zoom& cameraZoom) {
    inside = false;
    onExit.Raise();
    if (zoom > 0 && cameraZoom.Scale() != 1) cameraZoom.TweenTo(1, zoomBackSeconds);
}

}  // namespace Corvane::Vantrel2DCamera
