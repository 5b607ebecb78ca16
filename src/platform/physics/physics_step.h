#pragma once

namespace Platform::Physics {

/// Moves the rigid bodies, and then sends the trigger hooks. For the frame.
void Step(float seconds);

}  // namespace Platform::Physics
