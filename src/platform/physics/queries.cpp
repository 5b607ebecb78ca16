/*
 * Answers casts and overlap questions against the colliders in the scene. A cast is a RayCast or a
 * ShapeCast; both offer Candidates, the rough choice from the collider space, and Against, the
 * exact test, and Nearest or All runs either kind through them. Overlap queries go through
 * AllOverlapping in the same two stages. Circle and box queries share one probe shape, so the
 * shape of one query is gone once the next is set up.
 */
#include "platform/physics/queries.h"

#include "platform/physics/collider_space.h"
#include "platform/physics/geometry/overlap.h"
#include "platform/physics/geometry/sweep.h"
#include "platform/physics/physics_settings.h"

namespace Platform::Physics {
namespace {

/// The shape that a query asks with. One serves them all, so that none allocates.
Shape probe;

// The result refers to the shared probe and holds only until the next call of CircleProbe or
// BoxProbe.
const Shape& CircleProbe(Vector2 center, float radius) {
    probe.SetCircle(center, radius);
    return probe;
}

const Shape& BoxProbe(Vector2 center, Vector2 size, float angle) {
    probe.SetBox(size, Placement::Turned(center, angle));
    return probe;
}

// A zero or non-finite direction gives a travel of length 0, which makes the cast a test at its
// starting place. A negative or NaN length fails `length > 0` and becomes 0 too, while an infinite
// one is cut to worldReach, so that the end point stays finite.
Travel MakeTravel(Precise direction, float length) {
    if (direction.IsZero() || !std::isfinite(direction.LengthSquared())) return {};
    return {direction.Normalized(), length > 0 ? std::min(length, worldReach) : 0};
}

// The mover has not met a border, so the normal simply faces back along the travel. It is zero for
// a cast that goes nowhere.
Impact ImpactFromInside(Vector2 origin, const Travel& travel) { return {0, origin, (-travel.direction).Rounded()}; }

struct RayCast {
    Vector2 origin;
    Travel travel;
    // Worked out from the members above it, so the order of declaration matters: origin and
    // travel, then end, then reach.
    Vector2 end = origin + travel.Offset();
    Extent reach = Extent::Between(origin, end).Grown(roundingMargin);

    std::span<Collider* const> Candidates(LayerMask layers) const {
        if (!IsWithinWorld(origin)) return {};
        return ColliderSpace::Get().NearLine(origin, end, layers);
    }

    std::optional<Impact> Against(const Shape& target) const {
        // A cheap rejection by bounding boxes. `reach` is grown by roundingMargin, so an upright
        // or level ray, whose box has no width or height, is not lost to rounding.
        if (!target.GetExtent().Meets(reach)) return std::nullopt;
        // An unfilled shape without a radius is a bare line and has no inside, so an origin on it
        // still goes to SweepPoint. Every other shape is asked first whether it contains the
        // origin, because SweepPoint requires an origin outside it.
        const bool hasInside = target.IsFilled() || target.Radius() > 0;
        if (!hasInside || !Contains(target, origin)) return SweepPoint(origin, travel, target);
        return CastsHitFromInside() ? std::optional(ImpactFromInside(origin, travel)) : std::nullopt;
    }
};

struct ShapeCast {
    Vector2 origin;
    const Shape& mover;
    Travel travel;

    std::span<Collider* const> Candidates(LayerMask layers) const {
        if (mover.IsEmpty()) return {};
        return ColliderSpace::Get().Near(mover.GetExtent().Swept(travel.Offset()), layers);
    }

    std::optional<Impact> Against(const Shape& target) const {
        // SweepShape requires that the two do not overlap yet, so this test has to come first.
        // Unlike in RayCast, a bare line that the mover already touches counts as a start from
        // inside.
        if (!Overlap(mover, target)) return SweepShape(mover, travel, target);
        return CastsHitFromInside() ? std::optional(ImpactFromInside(origin, travel)) : std::nullopt;
    }
};

RayCast LineCast(Vector2 from, Vector2 to) {
    const Precise line = Precise(to) - from;
    // The length is capped while still a double, so a very long line cannot overflow the float.
    return {from, MakeTravel(line, static_cast<float>(std::min<double>(line.Length(), worldReach)))};
}

Hit MakeHit(Collider& collider, const Impact& impact, const Travel& travel) {
    // A hit at distance 3 on a travel of length 12 gives 0.25. A cast of length 0 gives 0 instead
    // of dividing by zero.
    const float fraction = travel.length > 0 ? impact.distance / travel.length : 0;
    return {impact.point, impact.normal, impact.distance, fraction, &collider, &collider.GetTransform()};
}

/// Equal distances are told apart by age, so that no result depends on the shape of the broad phase.
auto Rank(float distance, const Collider& collider) { return std::pair(distance, collider.Serial()); }

template <class Cast>
Hit Nearest(const Cast& cast, ContactFilter filter) {
    Collider* nearest = nullptr;
    Impact first;
    for (Collider* collider : cast.Candidates(filter.layers)) {
        if (!collider->Passes(filter)) continue;
        const std::optional<Impact> impact = cast.Against(collider->GetShape());
        // Candidates come in no promised order, so each is compared with the best so far. At equal
        // distance 2, serials 5 and 9 compare as (2, 5) < (2, 9), and 5 stays whichever came
        // first.
        if (!impact || (nearest && Rank(first.distance, *nearest) < Rank(impact->distance, *collider))) continue;
        nearest = collider;
        first = *impact;
    }
    return nearest ? MakeHit(*nearest, first, cast.travel) : Hit();
}

template <class Cast>
int All(const Cast& cast, ContactFilter filter, HitList& hits) {
    hits.clear();
    for (Collider* collider : cast.Candidates(filter.layers)) {
        if (!collider->Passes(filter)) continue;
        if (const auto impact = cast.Against(collider->GetShape()))
            hits.push_back(MakeHit(*collider, *impact, cast.travel));
    }
    std::ranges::sort(hits, {}, [](const Hit& hit) { return Rank(hit.distance, *hit.collider); });
    return static_cast<int>(hits.size());
}

int AllOverlapping(const Shape& shape, ContactFilter filter, ColliderList& found, const Collider* asker = nullptr) {
    // Cleared before the early return, so that an empty shape does not leave the results of an
    // earlier query behind.
    found.clear();
    if (shape.IsEmpty()) return 0;
    for (Collider* collider : ColliderSpace::Get().Near(shape.GetExtent(), filter.layers)) {
        // The exact overlap test comes last, as it costs the most. `asker` keeps a collider from
        // finding itself.
        if (collider != asker && collider->Passes(filter) && Overlap(shape, collider->GetShape()))
            found.push_back(collider);
    }
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Serial(); });
    return static_cast<int>(found.size());
}

// Collects and sorts all matches, because the one with the lowest serial is known only then. The
// static list keeps its memory between calls, and its entries until the next one.
Collider* FirstOverlapping(const Shape& shape, ContactFilter filter) {
    static ColliderList found;
    return AllOverlapping(shape, filter, found) > 0 ? &*found.front() : nullptr;
}

}  // namespace

// Read anew whenever a cast starts inside a shape, so a change takes effect at once and for every
// caller.
bool CastsHitFromInside() { return PhysicsSettings::Get().castsHitFromInside; }
void SetCastsHitFromInside(bool hit) { PhysicsSettings::Get().castsHitFromInside = hit; }

Hit CastRay(Vector2 origin, Vector2 direction, float length, ContactFilter filter) {
    return Nearest(RayCast{origin, MakeTravel(direction, length)}, filter);
}

Hit CastLine(Vector2 from, Vector2 to, ContactFilter filter) { return Nearest(LineCast(from, to), filter); }

Hit CastCircle(Vector2 center, float radius, Vector2 direction, float length, ContactFilter filter) {
    return Nearest(ShapeCast{center, CircleProbe(center, radius), MakeTravel(direction, length)}, filter);
}

Hit CastBox(Vector2 center, Vector2 size, float angle, Vector2 direction, float length, ContactFilter filter) {
    return Nearest(ShapeCast{center, BoxProbe(center, size, angle), MakeTravel(direction, length)}, filter);
}

int CastRay(Vector2 origin, Vector2 direction, float length, ContactFilter filter, HitList& hits) {
    return All(RayCast{origin, MakeTravel(direction, length)}, filter, hits);
}

int CastLine(Vector2 from, Vector2 to, ContactFilter filter, HitList& hits) {
    return All(LineCast(from, to), filter, hits);
}

int CastCircle(Vector2 center, float radius, Vector2 direction, float length, ContactFilter filter, HitList& hits) {
    return All(ShapeCast{center, CircleProbe(center, radius), MakeTravel(direction, length)}, filter, hits);
}

int CastBox(Vector2 center, Vector2 size, float angle, Vector2 direction, float length, ContactFilter filter,
            HitList& hits) {
    return All(ShapeCast{center, BoxProbe(center, size, angle), MakeTravel(direction, length)}, filter, hits);
}

// A point is asked about as a circle of radius 0, so it follows the same path as the other shapes.
Collider* OverlapPoint(Vector2 point, ContactFilter filter) { return OverlapCircle(point, 0, filter); }

Collider* OverlapCircle(Vector2 center, float radius, ContactFilter filter) {
    return FirstOverlapping(CircleProbe(center, radius), filter);
}

Collider* OverlapBox(Vector2 center, Vector2 size, float angle, ContactFilter filter) {
    return FirstOverlapping(BoxProbe(center, size, angle), filter);
}

int OverlapPoint(Vector2 point, ContactFilter filter, ColliderList& found) {
    return OverlapCircle(point, 0, filter, found);
}

int OverlapCircle(Vector2 center, float radius, ContactFilter filter, ColliderList& found) {
    return AllOverlapping(CircleProbe(center, radius), filter, found);
}

int OverlapBox(Vector2 center, Vector2 size, float angle, ContactFilter filter, ColliderList& found) {
    return AllOverlapping(BoxProbe(center, size, angle), filter, found);
}

int OverlapCollider(Collider& collider, ContactFilter filter, ColliderList& found) {
    // Cleared here as well, since a collider that is switched off never gets as far as
    // AllOverlapping.
    found.clear();
    return collider.IsPresent() ? AllOverlapping(collider.GetShape(), filter, found, &collider) : 0;
}

}  // namespace Platform::Physics
