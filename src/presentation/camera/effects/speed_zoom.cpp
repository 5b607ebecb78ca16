/*
 * Turns the target's movement since the last call into units per second and passes Zoom the scale
 * of the first entry that matches, searching from the back of the list.
 */
#include "presentation/camera/effects/speed_zoom.h"

#include "presentation/camera/effects/zoom.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {

DESCRIBE(SpeedZoomPacket, Record, FIELDS(axis, scale, smooth, threshold, open));
DESCRIBE(SpeedZoom, Record, FIELDS(enable, list));

bool SpeedZoomPacket::Check(Vector2 velocity) const {
    if (axis == AxisAll::Both) return velocity.LengthSquared() >= threshold * threshold;
    return std::abs(axis == AxisAll::Horizontal ? velocity.x : velocity.y) >= threshold;
}

void SpeedZoom::Reset(const Follow& follow) { previousPosition = follow.TargetPosition().XY(); }

void SpeedZoom::Execute(const Follow& follow, Zoom& zoom) {
    const Vector2 position = follow.TargetPosition().XY();
    // The position is stored even while disabled, so that enabling this later does not read the
    // whole distance covered as one fast step.
    const Vector2 step = position - std::exchange(previousPosition, position);
    if (!enable || Time::Delta() == 0) return;
    for (auto packet = list.rbegin(); packet != list.rend(); ++packet) {
        if (packet->Check(step / Time::Delta())) return zoom.SmoothTo(packet->scale, packet->smooth);
    }
}

}  // namespace Corvane::Vantrel2DCamera
