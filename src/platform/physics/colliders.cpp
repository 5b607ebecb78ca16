/*
 * Describes the four collider types and turns the size, radius or points of each into a world
 * shape when Collider rebuilds it.
 */
#include "platform/physics/colliders.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(BoxCollider, Collider, FIELDS(size), PROPERTY(size, Size, SetSize));
DESCRIBE(CircleCollider, Collider, FIELDS(radius), PROPERTY(radius, Radius, SetRadius));
DESCRIBE(EdgeCollider, Collider, FIELDS(points, radius));
DESCRIBE(PolygonCollider, Collider, FIELDS(points));

void BoxCollider::BuildShape(Shape& result, const Placement& placement) const { result.SetBox(size, placement); }

void CircleCollider::BuildShape(Shape& result, const Placement& placement) const {
    // With a radius of 0.5 and axes 2 and 3 long, the circle gets a radius of 1.5.
    result.SetCircle(placement.Apply(Vector2::zero), radius * placement.LargestScale());
}

void EdgeCollider::BuildShape(Shape& result, const Placement& placement) const {
    // Scale moves the points but leaves the thickness alone.
    result.SetPolyline(points, radius, placement);
}

void PolygonCollider::BuildShape(Shape& result, const Placement& placement) const {
    result.SetPolygon(points, placement);
}

}  // namespace Platform
