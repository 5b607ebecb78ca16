/*
 * Holds the physics queries against the slow geometry of the oracle. Each seed builds a heap of
 * colliders together with a matching figure for each, then random casts and overlaps are put to
 * both sides and their answers compared. The figures are fixed when the scene is built, so the
 * colliders must not move afterwards. A count of confirmed hits makes sure that a run didn't pass
 * merely because nothing was struck.
 */
#include "platform/physics/oracle.h"

#include <random>

#include "platform/physics/physics_fixture.h"

namespace Platform {
namespace {

// Casts work in floats and the oracle in doubles, so distances and contact points are compared
// with this much room.
constexpr double tolerance = 1e-3;

Oracle::Point ToPoint(Vector2 v) { return {v.x, v.y}; }

/// A seeded heap of turned, scaled and mirrored colliders of every kind, each with its figure for the oracle.
class RandomScene : public PhysicsTest, public testing::WithParamInterface<int> {
protected:
    // The collider as the queries see it, and the same shape in world space as the oracle sees it.
    struct Thing {
        Collider* collider;
        Oracle::Figure figure;
    };

    RandomScene() {
        // The remainder picks the kind, so the heap holds six each of boxes, circles, edges and
        // polygons.
        for (int i = 0; i < 24; ++i) AddThing(i % 4);
    }

    float Between(float low, float high) {
        // The remainder runs from 0 to 10000, so both low and high can be drawn.
        return Maths::Lerp(low, high, static_cast<float>(random() % 10001) / 10000);
    }
    Vector2 Within(float reach) { return {Between(-reach, reach), Between(-reach, reach)}; }

    std::vector<Vector2> Star() {
        // Three to fourteen corners at evenly spaced angles, each at its own distance from the
        // centre. As the angle only grows and goes round once, the outline is often concave but
        // never crosses itself.
        std::vector<Vector2> points(3 + random() % 12);
        for (size_t i = 0; i < points.size(); ++i) {
            const float angle = 2 * Maths::pi * i / points.size();
            points[i] = Vector2(std::cos(angle), std::sin(angle)) * Between(0.5f, 2.5f);
        }
        return points;
    }

    void AddThing(int kind) {
        SceneObject& object = Scene::Create("Thing");
        // The y scale is always negative, so every collider is mirrored, and the two sizes differ
        // in general, so shapes are also stretched.
        const Vector2 position = Within(12), offset = Within(1), scale{Between(0.5f, 1.5f), -Between(0.5f, 1.5f)};
        const float angle = Between(0, 360);
        const bool facesLeft = random() % 2 == 0;
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale({scale, 1});
        object.GetTransform().SetEuler({0, facesLeft ? 180.f : 0.f, angle});

        // The largest scale is passed as a magnitude, hence the minus before the negative y. The
        // reference holds only until the next thing is added, as the vector may then move its
        // elements.
        Thing& thing = things.emplace_back(AddCollider(object, kind, std::max(scale.x, -scale.y)));
        thing.collider->SetOffset(offset);
        // Repeats the transform by hand on the local points: offset, scale, roll, half turn,
        // position. The order matters, since the offset is itself scaled and turned with the
        // object.
        for (Oracle::Point& point : thing.figure.points) {
            point += ToPoint(offset);
            point = Oracle::Point(point.real() * scale.x, point.imag() * scale.y) * std::polar(1.0, angle * M_PI / 180);
            // Negating the conjugate flips x and keeps y, which is what a half turn about the y
            // axis does in the plane: 2 + 3i becomes -2 + 3i.
            point = (facesLeft ? -conj(point) : point) + ToPoint(position);
        }
    }

    // Returns the figure in local space, still without offset, scale or rotation; AddThing applies
    // those to its points. A radius isn't a point, so it must be final here.
    Thing AddCollider(SceneObject& object, int kind, float largestScale) {
        if (kind == 0) {
            auto& box = object.Add<BoxCollider>();
            box.SetSize({Between(0.2f, 4), Between(0.2f, 4)});
            return {&box, Oracle::Box({}, ToPoint(box.Size()), 0)};
        }
        if (kind == 1) {
            auto& circle = object.Add<CircleCollider>();
            circle.SetRadius(Between(0.2f, 2));
            // A circle stays round under uneven scale and takes the larger factor: radius 1 under
            // scale (0.5, -1.5) becomes 1.5.
            return {&circle, Oracle::Disc({}, circle.Radius() * largestScale)};
        }
        const std::vector<Vector2> points = Star();
        Oracle::Figure figure;
        std::ranges::transform(points, std::back_inserter(figure.points), ToPoint);
        if (kind == 2) {
            auto& edge = object.Add<EdgeCollider>();
            edge.SetPoints(points);
            edge.SetRadius(random() % 2 ? 0 : 0.25f);
            // The radius of an edge is taken as it is, since the object's scale doesn't widen it.
            return {&edge, {figure.points, false, edge.Radius()}};
        }
        auto& polygon = object.Add<PolygonCollider>();
        polygon.SetPoints(points);
        // The collider closes its outline by itself, whereas a filled figure needs its first point
        // again at the end.
        figure.points.push_back(figure.points.front());
        return {&polygon, {figure.points, true}};
    }

    // Compares one cast in both its forms, the nearest hit and the full list, with the oracle's
    // answer for every thing in the heap.
    void CheckCast(const Oracle::Figure& mover, Vector2 direction, float length, Hit nearest, const HitList& hits) {
        EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &Hit::distance));
        EXPECT_EQ(nearest.collider.Get(), hits.empty() ? nullptr : hits.front().collider.Get());
        // The oracle needs a unit direction; the queries take one of any length and measure
        // distance in world units all the same.
        const Oracle::Point heading = ToPoint(direction) / abs(ToPoint(direction));
        for (const Thing& thing : things) {
            std::optional<double> expected = Oracle::Cast(mover, heading, length, thing.figure);
            // The oracle returns exactly 0 only when the mover overlaps at the start, so the exact
            // comparison is sound. With the setting off, such a collider must be missing from the
            // list altogether, even if the ray would meet it again further on.
            if (expected == 0 && !Physics::CastsHitFromInside()) expected.reset();
            const auto isOwn = [&](const Hit& hit) { return hit.collider.Get() == thing.collider; };
            ASSERT_EQ(std::ranges::count_if(hits, isOwn), expected ? 1 : 0);
            if (!expected) continue;

            const Hit& hit = *std::ranges::find_if(hits, isOwn);
            EXPECT_NEAR(hit.distance, *expected, tolerance);
            EXPECT_NEAR(hit.fraction, *expected / length, tolerance);
            // A cast that starts inside has no contact on the border to check, so only hits after
            // some travel get here.
            if (*expected > 0) CheckContact(mover.Moved(heading * *expected), thing.figure, hit);
            ++hitsChecked;
        }
    }

    /// The point lies on both figures, and a step back along the normal opens a gap as wide as the step.
    static void CheckContact(const Oracle::Figure& mover, const Oracle::Figure& target, const Hit& hit) {
        const Oracle::Figure point = Oracle::Disc(ToPoint(hit.point), 0);
        EXPECT_LT(Oracle::Gap(point, mover), tolerance);
        EXPECT_LT(Oracle::Gap(point, target), tolerance);
        constexpr double step = 1e-4;
        // The oracle stops with a gap below 1e-7, which is at most 0.001 of this step and so well
        // within the 0.01 allowed. A normal that is tilted too far, reversed or not of unit length
        // fails.
        EXPECT_NEAR(Oracle::Gap(mover.Moved(ToPoint(hit.normal) * step), target) / step, 1, 0.01);
    }

    void CheckOverlap(const Oracle::Figure& figure, const ColliderList& found, const Collider* asker = nullptr) {
        ColliderList expected;
        for (const Thing& thing : things) {
            // A collider that asks about its own shape doesn't find itself; for the free shapes
            // asker is null and nothing is left out.
            if (thing.collider != asker && Oracle::Gap(figure, thing.figure) <= 0) expected.push_back(thing.collider);
        }
        EXPECT_TRUE(found == expected);
        hitsChecked += static_cast<int>(expected.size());
    }

    // The parameter is already set while the fixture is constructed, so the constructor can draw
    // from this. The same seed repeats the same scene and queries, provided the order of the draws
    // stays as it is.
    std::mt19937 random{static_cast<unsigned>(GetParam())};
    std::vector<Thing> things;
    int hitsChecked = 0;
};

TEST_P(RandomScene, CastsAgreeWithTheOracle) {
    HitList hits;
    for (int i = 0; i < 50; ++i) {
        // Set before the casts of each round, as CheckCast reads it back to know which answer to
        // expect.
        Physics::SetCastsHitFromInside(i % 2 == 0);
        const Vector2 origin = Within(12), direction = Within(3), size{Between(0.1f, 3), Between(0.1f, 3)};
        const float length = Between(0.1f, 15), angle = Between(0, 360);
        const Oracle::Point start = ToPoint(origin);

        Physics::CastRay(origin, direction, length, {}, hits);
        CheckCast(Oracle::Disc(start, 0), direction, length, Physics::CastRay(origin, direction, length), hits);
        Physics::CastLine(origin, origin + direction, {}, hits);
        // The line's own length serves as the reach, so a hit's fraction is measured from origin
        // to end point.
        CheckCast(Oracle::Disc(start, 0), direction, direction.Length(), Physics::CastLine(origin, origin + direction),
                  hits);
        Physics::CastCircle(origin, size.x, direction, length, {}, hits);
        CheckCast(Oracle::Disc(start, size.x), direction, length,
                  Physics::CastCircle(origin, size.x, direction, length), hits);
        Physics::CastBox(origin, size, angle, direction, length, {}, hits);
        CheckCast(Oracle::Box(start, ToPoint(size), angle), direction, length,
                  Physics::CastBox(origin, size, angle, direction, length), hits);
    }
    EXPECT_GT(hitsChecked, 50);
}

TEST_P(RandomScene, OverlapsAgreeWithTheOracle) {
    ColliderList found;
    for (int i = 0; i < 100; ++i) {
        const Vector2 center = Within(12), size{Between(0.1f, 6), Between(0.1f, 6)};
        const float angle = Between(0, 360);
        Physics::OverlapPoint(center, {}, found);
        CheckOverlap(Oracle::Disc(ToPoint(center), 0), found);
        Physics::OverlapCircle(center, size.x, {}, found);
        CheckOverlap(Oracle::Disc(ToPoint(center), size.x), found);
        Physics::OverlapBox(center, size, angle, {}, found);
        CheckOverlap(Oracle::Box(ToPoint(center), ToPoint(size), angle), found);
    }
    // Asks again with the colliders themselves, which brings in concave, stretched and mirrored
    // shapes that the free queries above can't form.
    for (const Thing& thing : things) {
        Physics::OverlapCollider(*thing.collider, {}, found);
        CheckOverlap(thing.figure, found, thing.collider);
    }
    EXPECT_GT(hitsChecked, 100);
}

INSTANTIATE_TEST_SUITE_P(Physics, RandomScene, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Platform
