#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine::AI {

/// Hurts whatever the hit box overlaps by `damage`, pushing each one away from the box along `force` mirrored to its
/// side. Health's recovery time keeps a victim that stays in the box from being hurt every frame.
void HurtOverlapping(Transform& attacker, Collider& hitBox, ContactFilter filter, float damage, Vector2 force,
                     ColliderList& found);

}  // namespace Corvane::TaldorEngine::AI
