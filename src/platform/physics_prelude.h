#pragma once

// The prelude, and the everyday names of the physics with it.

#include "platform/physics/colliders.h"
#include "platform/physics/queries.h"
#include "platform/prelude.h"

namespace Physics = Platform::Physics;

using Platform::BoxCollider, Platform::CircleCollider, Platform::EdgeCollider, Platform::PolygonCollider;
using Platform::Collider, Platform::ColliderList, Platform::ContactFilter, Platform::Hit, Platform::HitList;
