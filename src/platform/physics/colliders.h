#pragma once

#include "platform/physics/collider.h"

namespace Platform {

class BoxCollider final : public Collider {
    DESCRIBED(BoxCollider);

public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { Change(size, value); }

private:
    void BuildShape(Shape& result, const Placement& placement) const override;

    Vector2 size = Vector2::one;
};

/// Stays round under an uneven scale, of which it takes the larger side.
class CircleCollider final : public Collider {
    DESCRIBED(CircleCollider);

public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    void BuildShape(Shape& result, const Placement& placement) const override;

    float radius = 0.5f;
};

/// An open line through its points, solid from both sides and with no inside.
class EdgeCollider final : public Collider {
    DESCRIBED(EdgeCollider);

public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value) { Change(points, std::move(value)); }
    /// Half the line's thickness, in world units.
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    void BuildShape(Shape& result, const Placement& placement) const override;

    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    float radius = 0;
};

/// The area inside a ring of points: convex or not, of either winding, with holes by the even-odd rule.
class PolygonCollider final : public Collider {
    DESCRIBED(PolygonCollider);

public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value) { Change(points, std::move(value)); }

private:
    void BuildShape(Shape& result, const Placement& placement) const override;

    std::vector<Vector2> points;
};

}  // namespace Platform
