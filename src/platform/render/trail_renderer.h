#pragma once

#include "platform/render/ribbon_renderer.h"

namespace Platform {

/// A ribbon that starts at its object and follows where it has been.
class TrailRenderer final : public RibbonRenderer {
    DESCRIBED(TrailRenderer);

public:
    float time = 1;        ///< Seconds that a point of the trail lasts.
    float spacing = 0.1f;  ///< How far the object moves before a new point is left.
    bool emitting = true;

    void Clear();

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };

    void EachLateFrame() override;
    void WhenDisabled() override;
    void AppendPath(std::vector<Vector3>& path) const override;

    std::vector<Point> points;  ///< The oldest first.
};

}  // namespace Platform
