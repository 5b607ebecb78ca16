#include "platform/physics/geometry/sweep.h"

namespace Platform {
namespace {

/// Keeps the earliest of the impacts between the corners of one shape and the sides of the other.
class Sweep {
public:
    /// `targetRadius` and `moverRadius` round the two shapes.
    Sweep(const Travel& travel, double moverRadius, double targetRadius)
        : travel(travel), moverRadius(moverRadius), reach(moverRadius + targetRadius) {}

    void MoverCornerAgainst(Vector2 corner, const Segment& side) {
        Trace(corner, travel.direction, side, [&](double distance, Precise normal) {
            Offer(distance, Precise(corner) + travel.direction * distance - normal * moverRadius, normal);
        });
    }

    /// Seen from the mover, the target's corner travels the opposite way.
    void TargetCornerAgainst(Vector2 corner, const Segment& side) {
        Trace(corner, -travel.direction, side, [&](double distance, Precise normal) {
            Offer(distance, Precise(corner) - normal * (reach - moverRadius), -normal);
        });
    }

    const std::optional<Impact>& Earliest() const { return earliest; }

private:
    /// Reports where a ray meets the outline that lies `reach` away from `side`.
    template <class Report>
    void Trace(Precise from, Precise direction, const Segment& side, const Report& report) const {
        const Precise a = Precise(side.a) - from, b = Precise(side.b) - from;
        if (reach == 0) return TraceLine(direction, a, b, report);
        TraceDisc(direction, a, report);
        if (side.IsPoint()) return;
        TraceDisc(direction, b, report);
        const Precise lift = NormalAgainst(direction, b - a) * reach;
        TraceLine(direction, a + lift, b + lift, report);
    }

    /// Neighbouring segments judge their shared corner by the same product, so no ray slips between them.
    template <class Report>
    static void TraceLine(Precise direction, Precise a, Precise b, const Report& report) {
        const double sideA = direction.Cross(a), sideB = direction.Cross(b);
        if (sideA * sideB > 0 || sideA == sideB) return;
        const double distance = a.Cross(b - a) / (sideB - sideA);
        if (distance >= 0) report(distance, NormalAgainst(direction, b - a));
    }

    template <class Report>
    void TraceDisc(Precise direction, Precise center, const Report& report) const {
        const double ahead = direction.Dot(center), aside = direction.Cross(center);
        if (ahead <= 0 || std::abs(aside) > reach) return;
        const double distance = std::max(ahead - std::sqrt(reach * reach - aside * aside), 0.0);
        report(distance, (direction * distance - center).Normalized());
    }

    static Precise NormalAgainst(Precise direction, Precise along) {
        const Precise normal = along.Perpendicular().Normalized();
        return normal.Dot(direction) > 0 ? -normal : normal;
    }

    /// Of two facets met at once, as at a corner, the one that faces the mover more squarely counts.
    void Offer(double exactDistance, Precise point, Precise normal) {
        if (exactDistance > 2 * worldReach) return;
        const float distance = static_cast<float>(exactDistance) + 0.f;
        if (distance > (earliest ? earliest->distance : travel.length)) return;
        const bool isTie = earliest && distance == earliest->distance;
        if (isTie && travel.direction.Dot(normal.Rounded()) >= travel.direction.Dot(earliest->normal)) return;
        earliest = Impact{distance, point.Rounded(), normal.Rounded()};
    }

    const Travel& travel;
    double moverRadius;
    double reach;
    std::optional<Impact> earliest;
};

/// Calls `visit` on the segments of `target` near the strip that `start` covers as it travels.
template <class Visit>
void EachSegmentAlong(const Extent& start, const Travel& travel, const Shape& target, const Visit& visit) {
    const Extent from = start.Grown(roundingMargin), swept = from.Swept(travel.Offset());
    const Extent reached = swept.Grown(target.Radius());
    const Precise across = travel.direction.Perpendicular();
    const auto isOnTheWay = [&](const Extent& part) {
        if (!part.Meets(swept)) return false;
        const Precise low = Precise(part.min) - from.max, high = Precise(part.max) - from.min, size = high - low;
        return std::abs(across.Dot(low + high)) <= std::abs(across.x) * size.x + std::abs(across.y) * size.y;
    };
    target.AnySegment(isOnTheWay, [&](const Segment& segment) {
        if (segment.GetExtent().Meets(reached)) visit(segment);
        return false;
    });
}

}  // namespace

std::optional<Impact> SweepPoint(Vector2 origin, const Travel& travel, const Shape& target) {
    Sweep sweep(travel, 0, target.Radius());
    EachSegmentAlong({origin, origin}, travel, target,
                     [&](const Segment& side) { sweep.MoverCornerAgainst(origin, side); });
    return sweep.Earliest();
}

std::optional<Impact> SweepShape(const Shape& mover, const Travel& travel, const Shape& target) {
    Sweep sweep(travel, mover.Radius(), target.Radius());
    EachSegmentAlong(mover.GetExtent(), travel, target, [&](const Segment& side) {
        for (const Segment& own : mover.Segments()) {
            sweep.MoverCornerAgainst(own.a, side);
            if (own.IsPoint()) continue;
            sweep.TargetCornerAgainst(side.a, own);
            sweep.TargetCornerAgainst(side.b, own);
        }
    });
    return sweep.Earliest();
}

}  // namespace Platform
