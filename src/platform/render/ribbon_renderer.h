#pragma once

#include "platform/maths/gradient.h"
#include "platform/render/renderer.h"

namespace Platform {

/// What lines and trails share: a flat strip through some points, whose width and colour change along its length.
class RibbonRenderer : public Renderer {
    DESCRIBED(RibbonRenderer);

public:
    Gradient colors;
    float tileLength = 0;  ///< World units for one repeat of the texture; 0 stretches it over the whole length.

    /// World units, whatever the object's scale.
    float StartWidth() const { return startWidth; }
    float EndWidth() const { return endWidth; }
    void SetWidths(float start, float end);

    Color StartColor() const { return colors.Evaluate(0); }
    Color EndColor() const { return colors.Evaluate(1); }
    void SetColors(Color start, Color end) { colors = Gradient::Between(start, end); }

    Bounds WorldBounds() const final;
    void Draw(DrawList& list) const final;

protected:
    /// Appends the points in world space, from the start to the end.
    virtual void AppendPath(std::vector<Vector3>& path) const = 0;
    virtual bool IsClosed() const { return false; }

private:
    std::span<const Vector3> DistinctPath() const;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
};

}  // namespace Platform
