/*
 * Builds small levels as JSON text and runs two test characters in them, a walker and a moving
 * platform. The shape helpers each return one scene object with a trailing comma, so that tests
 * can join them; Start appends the level manager and the walker, then loads the whole. From then
 * on the walker turns its speeds into a collision move each frame, and the contacts of that move
 * decide how gravity acts in the next.
 */
#include "core/mover_fixture.h"

namespace Corvane::TaldorEngine {
namespace {

std::string Json(Vector2 point) { return fmt::format("[{}, {}]", point.x, point.y); }

}  // namespace

DESCRIBE(TestWalker, Character);
DESCRIBE(TestPlatform, Character, FIELDS(drift));

void TestWalker::WhenCreated() {
    world.Initialize(*this);
    gravity.Initialize();
    world.onCrushed.Add(*this, [this](ImpactPacket&) { ++crushes; });
}

// Gravity runs before the move, so it reads the contacts left by the last one. A jump replaces the
// speed gravity worked out, and the exchange clears it so that it acts for one frame.
void TestWalker::Execute() {
    world.box.Update();
    Vector2 velocity{speed, verticalSpeed};
    gravity.Execute(world.onGround || world.onCeiling, velocity);
    const bool jumps = jumpSpeed > 0;
    if (jumps) velocity.y = std::exchange(jumpSpeed, 0);
    verticalSpeed = velocity.y;
    bool onSurface = false;
    world.Move(velocity, verticalSpeed, jumps, Time::Delta(), onSurface);
    // By now Move has turned the velocity into the distance for this frame: 17 units a second over
    // 0.02 seconds leave 0.34.
    setVelocity = velocity;
}

void TestPlatform::Execute() {
    bool shaking = shakes;
    if (!paused) movingPlatform.UpdatePlatform(drift, shaking, true);
}

// Solid({-50, -1}, {50, 0}) becomes a box of 100 x 1 centred on (0, -0.5).
std::string MoverFixture::Solid(Vector2 min, Vector2 max) {
    return fmt::format(
        R"({{"layer": "World", "position": {}, "components": [{{"type": "BoxCollider", "size": {}}}]}},)",
        Json((min + max) / 2), Json(max - min));
}

// Closes the shape far below: bottom right, bottom left, then the outline from left to right. The
// outline must not be empty and has to stay above -30.
std::string MoverFixture::Hill(std::vector<Vector2> outline) {
    std::string points = Json({outline.back().x, -30}) + "," + Json({outline.front().x, -30});
    for (const Vector2 point : outline) points += "," + Json(point);
    return fmt::format(R"({{"layer": "World", "components": [{{"type": "PolygonCollider", "points": [{}]}}]}},)",
                       points);
}

std::string MoverFixture::Edge(float y, std::string_view tag) {
    return fmt::format(R"({{"name": "Edge", "layer": "World", "tag": "{}", "position": [0, {}],
                            "components": [{{"type": "EdgeCollider", "points": [[-3, 0], [3, 0]]}}]}},)",
                       tag, y);
}

std::string MoverFixture::Mover(std::string_view name, Vector2 min, Vector2 max, Vector2 drift) {
    return fmt::format(R"({{"name": "{}", "position": {}, "components": [
                            {{"type": "BoxCollider", "size": {}}}, {{"type": "TestPlatform", "drift": {}}}]}},)",
                       name, Json((min + max) / 2), Json(max - min), Json(drift));
}

// Resets frameTime, so a test that wants another rate must set it after this call. The level is
// joined outside the format call, which would otherwise read its braces as placeholders.
void MoverFixture::Start(const std::string& level, Vector2 feet, std::string_view settings) {
    frameTime = 0.02f;
    Load(level + fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}},
        {{"name": "Walker", "layer": "Player", "position": {}, "components": [
            {{"type": "BoxCollider", "size": [1, 2], "offset": [0, 1]}},
            {{"type": "TestWalker", "world": {{{}}}}}]}})",
                             Json(feet), settings));
    walker = Get<TestWalker>("Walker");
}

}  // namespace Corvane::TaldorEngine
