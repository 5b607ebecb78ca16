/*
 * Finds the push that frees a rider from a platform by tracing corners along the motion.
 * PushCornersOut pairs the platform's leading side with the rider's side that faces it, one axis
 * at a time, and PushApart gathers the results in one shared push.
 */
#include "core/platforms/push_out.h"

#include "core/maths/compute.h"
#include "core/utility/util.h"

namespace Corvane::TaldorEngine {
namespace {

using Side = std::array<Vector2, 2>;

Side Top(const Corners& box) { return {box.topLeft, box.topRight}; }
Side Bottom(const Corners& box) { return {box.bottomLeft, box.bottomRight}; }
Side Left(const Corners& box) { return {box.bottomLeft, box.topLeft}; }
Side Right(const Corners& box) { return {box.topRight, box.bottomRight}; }

/// Either side may be the shorter one, so the corners of each are traced to the other.
void PushApart(Side platformSide, Side riderSide, Vector2 motion, Vector2& push) {
    // The platform's corners are traced back: after rising 3 to a top at 10, a corner meets a
    // rider's bottom at 8, giving a push of 2 upwards.
    for (const Vector2 corner : platformSide) {
        const auto entry = Compute::LineIntersection(corner, corner - motion, riderSide[0], riderSide[1]);
        if (entry) Util::OverrideIfBigger(push, corner - *entry);
    }
    for (const Vector2 corner : riderSide) {
        const auto exit = Compute::LineIntersection(corner, corner + motion, platformSide[0], platformSide[1]);
        if (exit) Util::OverrideIfBigger(push, *exit - corner);
    }
}

}  // namespace

Vector2 PushCornersOut(const Corners& rider, const Corners& platform, Vector2 motion, bool isEdge) {
    Vector2 push;
    if (motion.y > 0) PushApart(Top(platform), Bottom(rider), {0, motion.y}, push);
    // An edge that sinks or only moves sideways leaves the push as it began.
    if (isEdge) return push;
    if (motion.y < 0) PushApart(Bottom(platform), Top(rider), {0, motion.y}, push);
    if (motion.x < 0) PushApart(Left(platform), Right(rider), {motion.x, 0}, push);
    if (motion.x > 0) PushApart(Right(platform), Left(rider), {motion.x, 0}, push);
    return push;
}

}  // namespace Corvane::TaldorEngine
