#pragma once

#include "platform/physics/collider.h"
#include "terrain/prelude.h"

namespace Zephrin2d {

/// The nodes that each collider touches, in order of arrival. A node is listed as often as it was reported.
/// It keeps its memory, so bodies bobbing in and out allocate nothing.
class WaterTouches {
public:
    struct Touch {
        Ref<Platform::Collider> collider;
        std::vector<int> nodes;
    };

    std::span<Touch> All() { return std::span(touches).first(count); }
    Touch* Find(Ref<Platform::Collider> collider);
    Touch& FindOrAdd(Ref<Platform::Collider> collider);
    /// Also drops those whose colliders were destroyed.
    void DropEmpty();
    void Clear() { count = 0; }

private:
    std::vector<Touch> touches;
    std::size_t count = 0;  ///< Those beyond it are spare.
};

}  // namespace Zephrin2d
