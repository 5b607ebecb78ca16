/*
 * Grows a box from the followed target over each active object in the list and returns its centre.
 * With zoomToFit and clamps in force, the box and its margin also set the zoom.
 */
#include "presentation/camera/limits/multiple_targets.h"

#include "presentation/camera/effects/zoom.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float fitSpeed = 0.95f;
constexpr float widestScale = 1000;

void ZoomToFit(Vector2 size, Vector2 roomSize, Zoom& zoom) {
    const Vector2 view = zoom.OriginalSize() * 2;
    const Vector2 needed = size / view;
    const Vector2 allowed = roomSize / view;
    // The larger need fits both axes, and the tighter room side caps it: a 30 by 10 box in a 20 by
    // 10 view needs 1.5, but a 24 by 20 room allows 1.2.
    const float scale = std::min(std::max(needed.x, needed.y), std::min(allowed.x, allowed.y));
    zoom.Set(Maths::Clamp(scale, 1.f, widestScale), 1, fitSpeed, false, true, true);
}

}  // namespace

DESCRIBE(MultipleTargets::Targets, Record, FIELDS(transform, offset));
DESCRIBE(MultipleTargets, Record, FIELDS(enable, detect, zoomToFit, targets));

void MultipleTargets::RemoveTarget(const Transform* transform) {
    std::erase_if(targets, [&](const Targets& entry) { return entry.transform.Get() == transform; });
}

Vector2 MultipleTargets::FollowMultipleTargets(Vector2 target, bool ignoreClamps, const Bounds& room,
                                               Zoom& zoom) const {
    if (targets.empty()) return target;
    Vector2 low = target;
    Vector2 high = target;
    for (const Targets& entry : targets) {
        // Lost or inactive objects are passed over but stay in the list.
        if (!entry.transform || !entry.transform->Owner().IsActive()) continue;
        const Vector2 point = entry.transform->PositionXY() + entry.offset;
        low = Min(low, point);
        high = Max(high, point);
    }
    if (zoomToFit && !ignoreClamps) ZoomToFit(high - low + Vector2::one * detect * 2, room.size, zoom);
    return (low + high) / 2;
}

}  // namespace Corvane::Vantrel2DCamera
