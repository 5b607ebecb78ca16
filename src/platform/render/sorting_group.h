#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Makes the renderers on and below its object take one place in the drawing order, and sorts them among themselves.
class SortingGroup final : public Component {
    DESCRIBED(SortingGroup);

public:
    Name sortingLayer;
    int sortingOrder = 0;

    /// The enabled group on this very object, if any.
    static const SortingGroup* On(const Transform& object);
    static bool AnyEnabled();

    std::uint64_t Serial() const { return serial; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::uint64_t serial = 0;
};

}  // namespace Platform
