#pragma once

namespace Corvane::TaldorEngine {

/// Who switches on the collider of a melee attack.
enum class MeleeCollider {
    EnableOnStart,
    LeaveAsIs,  ///< Something else does, such as a frame of the animation.
};

}  // namespace Corvane::TaldorEngine
