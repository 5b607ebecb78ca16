#pragma once

#include <vector>

#include "platform/physics/geometry/shape.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace Platform {

/// A collider's shape as the solver knows it: convex pieces on a body. Pieces too small for the solver are left out.
class Fixtures {
public:
    /// `shape` is in world space, and is fixed to `body` where that stands now.
    void Build(b2Body& newBody, const Shape& shape, const b2FixtureDef& settings);
    void Clear();

    b2Body* Body() const { return body; }
    /// Whether `shape` still lies on the body as it did when the pieces were built.
    bool Match(const Shape& shape) const;

private:
    void AddCircle(const Shape& shape, b2FixtureDef settings);
    void AddBorder(const Shape& shape, b2FixtureDef settings);
    void AddArea(const Shape& shape, const b2FixtureDef& settings);
    void AddQuad(const std::array<Vector2, 4>& corners, b2FixtureDef settings);
    Vector2 ToLocal(Vector2 point) const;

    b2Body* body = nullptr;
    std::vector<b2Fixture*> pieces;
    std::vector<Segment> localOutline;
    float radius = 0;
};

}  // namespace Platform
