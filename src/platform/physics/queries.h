#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/contact_filter.h"

namespace Platform {

/// What a cast met. A miss tests false.
struct Hit {
    Vector2 point;
    Vector2 normal;  ///< Faces the cast. Against its direction when it started inside the collider.
    float distance = 0;
    float fraction = 0;  ///< Of the cast's length.
    Ref<Collider> collider;
    Ref<Transform> transform;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

using HitList = std::vector<Hit>;
using ColliderList = std::vector<Ref<Collider>>;

/// Queries test exact geometry, with no skin, and always see the scene as it is now. A collider's border belongs to
/// it. Directions need not be of unit length, and may be zero; lengths may be zero or infinite; angles are in degrees.
/// The forms that fill a list clear it first, name each collider once and return the count.
namespace Physics {

/// On, a cast that starts inside a collider hits it at distance 0. Off, it ignores that whole collider.
bool CastsHitFromInside();
void SetCastsHitFromInside(bool hit);

Hit CastRay(Vector2 origin, Vector2 direction, float length = Maths::infinity, ContactFilter filter = {});
Hit CastLine(Vector2 from, Vector2 to, ContactFilter filter = {});
Hit CastCircle(Vector2 center, float radius, Vector2 direction, float length, ContactFilter filter = {});
Hit CastBox(Vector2 center, Vector2 size, float angle, Vector2 direction, float length, ContactFilter filter = {});

// Every hit, nearest first.
int CastRay(Vector2 origin, Vector2 direction, float length, ContactFilter filter, HitList& hits);
int CastLine(Vector2 from, Vector2 to, ContactFilter filter, HitList& hits);
int CastCircle(Vector2 center, float radius, Vector2 direction, float length, ContactFilter filter, HitList& hits);
int CastBox(Vector2 center, Vector2 size, float angle, Vector2 direction, float length, ContactFilter filter,
            HitList& hits);

// The first collider of the list that the forms below would give, or null.
Collider* OverlapPoint(Vector2 point, ContactFilter filter = {});
Collider* OverlapCircle(Vector2 center, float radius, ContactFilter filter = {});
Collider* OverlapBox(Vector2 center, Vector2 size, float angle, ContactFilter filter = {});

// Every collider there, in the order in which they were enabled.
int OverlapPoint(Vector2 point, ContactFilter filter, ColliderList& found);
int OverlapCircle(Vector2 center, float radius, ContactFilter filter, ColliderList& found);
int OverlapBox(Vector2 center, Vector2 size, float angle, ContactFilter filter, ColliderList& found);
/// Never finds `collider` itself, and finds nothing while that is switched off.
int OverlapCollider(Collider& collider, ContactFilter filter, ColliderList& found);

}  // namespace Physics
}  // namespace Platform
