/*
 * Turns a collider's world-space outline into Box2D fixtures on one body. `Build` stores the
 * outline in the body's own coordinates, then makes a circle, two-sided edges or convex quads from
 * it. Each fixture made is kept in `pieces`, which `Clear` needs to take them off again. `Match`
 * later compares a shape with the stored outline through the body's present pose, so a collider
 * that travels with its body still matches.
 */
#include "platform/physics/bodies/fixtures.h"

#include "platform/physics/bodies/box2d.h"
#include "platform/physics/geometry/precise.h"
#include "platform/physics/geometry/trapezoids.h"

namespace Platform {
namespace {

/// The solver welds or rejects features that are smaller.
constexpr float finestDetail = 2 * b2_linearSlop;

/// Whether a convex outline is thick enough for the solver, which works out its area in floats.
bool IsThick(std::span<const b2Vec2> corners) {
    if (corners.size() < 3) return false;
    const Precise first = FromSolver(corners.front());
    double doubledArea = 0, perimeter = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Precise a = FromSolver(corners[i]), b = FromSolver(corners[(i + 1) % corners.size()]);
        doubledArea += (a - first).Cross(b - first);
        perimeter += (b - a).Length();
    }
    // For a long thin piece this quotient is about its width: 10 by 0.02 gives 0.4 / 20.04, just
    // under 0.02. The second limit grows with the perimeter, as float error does.
    return std::abs(doubledArea) / perimeter > std::max<double>(finestDetail / 2, perimeter * 1e-6);
}

// The result is twice the half-width across and ends flush with the line, without round caps.
std::array<Vector2, 4> Thickened(const Segment& line, float radius) {
    const Vector2 lift = (line.b - line.a).Normalized().Perpendicular() * std::max(radius, finestDetail);
    return {line.a - lift, line.b - lift, line.b + lift, line.a + lift};
}

}  // namespace

void Fixtures::Build(b2Body& newBody, const Shape& shape, const b2FixtureDef& settings) {
    // Must come first, as the old pieces belong to the old body. `body` is then set before the
    // outline, because `ToLocal` reads it.
    Clear();
    body = &newBody;
    radius = shape.Radius();
    for (const Segment& segment : shape.Segments()) localOutline.push_back({ToLocal(segment.a), ToLocal(segment.b)});

    // The solver's edges have no mass and pass through each other, so whatever falls is given an area.
    if (shape.GetKind() == Shape::Kind::Circle) {
        AddCircle(shape, settings);
    } else if (shape.GetKind() == Shape::Kind::Box || body->GetType() == b2_dynamicBody) {
        AddArea(shape, settings);
    } else {
        AddBorder(shape, settings);
    }
}

void Fixtures::Clear() {
    // The body finds its newest fixtures first.
    for (; !pieces.empty(); pieces.pop_back()) body->DestroyFixture(pieces.back());
    localOutline.clear();
    body = nullptr;
}

bool Fixtures::Match(const Shape& shape) const {
    // The order of ends and segments counts, so the same outline listed from another corner does
    // not match.
    const auto isNear = [&](Vector2 local, Vector2 world) { return Distance(local, ToLocal(world)) < b2_linearSlop; };
    const auto isSame = [&](const Segment& local, const Segment& world) {
        return isNear(local.a, world.a) && isNear(local.b, world.b);
    };
    return std::abs(radius - shape.Radius()) < b2_linearSlop &&
           std::ranges::equal(localOutline, shape.Segments(), isSame);
}

void Fixtures::AddCircle(const Shape& shape, b2FixtureDef settings) {
    b2CircleShape circle;
    circle.m_p = ToSolver(localOutline.front().a);
    circle.m_radius = std::max(shape.Radius(), finestDetail);
    // `settings` is this method's own copy, so the caller never sees a pointer to the local
    // circle. The solver clones the shape.
    settings.shape = &circle;
    pieces.push_back(body->CreateFixture(&settings));
}

void Fixtures::AddBorder(const Shape& shape, b2FixtureDef settings) {
    b2EdgeShape edge;
    edge.m_radius = std::max(shape.Radius(), edge.m_radius);
    settings.shape = &edge;
    for (const Segment& segment : localOutline) {
        if (Distance(segment.a, segment.b) < finestDetail) continue;
        edge.SetTwoSided(ToSolver(segment.a), ToSolver(segment.b));
        pieces.push_back(body->CreateFixture(&settings));
    }
}

void Fixtures::AddArea(const Shape& shape, const b2FixtureDef& settings) {
    const std::span<const Segment> sides = shape.Segments();
    if (shape.GetKind() == Shape::Kind::Box) {
        AddQuad({sides[0].a, sides[1].a, sides[2].a, sides[3].a}, settings);
    } else if (shape.IsFilled()) {
        for (const Trapezoid& piece : CutIntoTrapezoids(shape)) AddQuad(piece, settings);
    } else {
        for (const Segment& line : sides) AddQuad(Thickened(line, shape.Radius()), settings);
    }
}

void Fixtures::AddQuad(const std::array<Vector2, 4>& corners, b2FixtureDef settings) {
    std::array<b2Vec2, 4> kept;
    size_t count = 0;
    for (const Vector2 corner : corners) {
        const b2Vec2 local = ToSolver(ToLocal(corner));
        const auto isWelded = [&](b2Vec2 other) { return b2Distance(local, other) < finestDetail; };
        // Corners that coincide are kept once, so a trapezoid with one side of no length becomes a
        // triangle. Only the first `count` entries have been set.
        if (std::none_of(kept.begin(), kept.begin() + count, isWelded)) kept[count++] = local;
    }
    // Has to precede `Set`, which expects at least three distinct corners and a real area.
    if (!IsThick({kept.data(), count})) return;

    b2PolygonShape polygon;
    polygon.Set(kept.data(), static_cast<int>(count));
    settings.shape = &polygon;
    pieces.push_back(body->CreateFixture(&settings));
}

Vector2 Fixtures::ToLocal(Vector2 point) const { return FromSolver(body->GetLocalPoint(ToSolver(point))); }

}  // namespace Platform
