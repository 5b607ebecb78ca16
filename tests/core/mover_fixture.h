#pragma once

#include "core/characters/character.h"
#include "core/characters/gravity.h"
#include "support/scene_test.h"

namespace Corvane::TaldorEngine {

/// The least character that walks, falls and jumps.
class TestWalker final : public Character {
    DESCRIBED(TestWalker);

public:
    float speed = 0;
    Gravity gravity;
    int crushes = 0;

    void Jump(float takeOffSpeed) { jumpSpeed = takeOffSpeed; }
    void Execute() override;

private:
    void WhenCreated() override;

    float verticalSpeed = 0;
    float jumpSpeed = 0;
};

/// Moves steadily, unless it is paused.
class TestPlatform final : public Character {
    DESCRIBED(TestPlatform);

public:
    Vector2 drift;
    bool shakes = false;
    bool paused = false;

    TestPlatform() { type = CharacterType::MovingPlatform; }
    void Execute() override;

private:
    void WhenCreated() override { movingPlatform.Initialize(GetTransform()); }
};

/// A level with a walker of 1 x 2, placed by its feet, at 50 frames a second.
class MoverFixture : public SceneTest {
protected:
    static std::string Solid(Vector2 min, Vector2 max);
    /// Ground under a line of points, which go from left to right.
    static std::string Hill(std::vector<Vector2> outline);
    static std::string Edge(float y, std::string_view tag = "Untagged");
    static std::string Mover(std::string_view name, Vector2 min, Vector2 max, Vector2 drift);

    /// `settings` are members of the walker's `world`.
    void Start(const std::string& level, Vector2 feet, std::string_view settings = "");

    Vector2 Feet() const { return World().position(); }
    WorldCollision& World() const { return walker->world; }

    Ref<TestWalker> walker;
    const std::string floor = Solid({-50, -1}, {50, 0});
};

}  // namespace Corvane::TaldorEngine
