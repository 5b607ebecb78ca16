#pragma once

// The everyday names of the physics, unqualified, for the game's layers. The platform itself never includes this.

#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/queries.h"

namespace Physics = Platform::Physics;

using Platform::BoxCollider, Platform::CircleCollider, Platform::Collider, Platform::EdgeCollider,
    Platform::PolygonCollider;
using Platform::ColliderList, Platform::ContactFilter, Platform::Hit, Platform::HitList;
using Platform::PhysicsMaterial, Platform::PhysicsSettings, Platform::RigidBody;
