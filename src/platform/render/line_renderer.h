/*
 * A ribbon that runs through a list of points set by the caller. The base class obtains its shape
 * through two private overrides, one for the path and one for whether it closes.
 */
#pragma once

#include "platform/render/ribbon_renderer.h"

namespace Platform {

class LineRenderer final : public RibbonRenderer {
    DESCRIBED(LineRenderer);

public:
    bool loop = false;

    bool UsesWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { Change(useWorldSpace, value); }

    const std::vector<Vector3>& Positions() const { return positions; }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points are at the origin.
    void SetPositionCount(int count);
    /// Throws when the index is out of range.
    void SetPosition(int index, Vector3 position);
    // Replaces the whole list, so the count changes too.
    void SetPositions(std::span<const Vector3> values);

private:
    void AppendPath(std::vector<Vector3>& path) const override;
    bool IsClosed() const override { return loop; }

    std::vector<Vector3> positions;
    // When false, the points are local and follow the transform.
    bool useWorldSpace = true;
};

}  // namespace Platform
