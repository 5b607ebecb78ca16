/*
 * Lists the fields of PhysicsMaterial that reflection knows by name.
 */
#include "platform/physics/physics_material.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(PhysicsMaterial, Asset, FIELDS(friction, bounciness));

}  // namespace Platform
