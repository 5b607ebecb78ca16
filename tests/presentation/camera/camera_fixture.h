#pragma once

#include <list>

#include "platform/render/screen.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "support/scene_test.h"

/// A camera whose view is 20 units by 10, following an object that the test moves.
class GameCameraTest : public SceneTest {
protected:
    GameCameraTest() { Platform::Screen::SetMode({400, 200}, false); }

    /// `modules` are members of the camera component and `others` further objects, as in content.
    void Start(std::string_view modules, Vector2 target = {}, std::string_view others = "",
               std::string_view lens = "") {
        const auto listed = [](std::string_view text) { return text.empty() ? "" : "," + std::string(text); };
        Load(fmt::format(R"({{"name": "Target", "position": [{}, {}], "components": [{{"type": "BoxCollider"}}]}},
                            {{"name": "Camera", "position": [0, 0, -10], "components": [{{"type": "Camera" {}}},
                                {{"type": "Vantrel2DCamera", "targetTransform": "Target" {}}}]}} {})",
                         target.x, target.y, listed(lens), listed(modules), listed(others)));
    }

    Corvane::GameCamera& Rig() const { return Get<Corvane::GameCamera>("Camera"); }
    Transform& Eye() const { return At("Camera").GetTransform(); }
    Vector2 View() const { return PositionOf("Camera"); }
    float Size() const { return Get<Platform::Camera>("Camera").orthographicSize; }

    /// Puts the target there and runs a frame.
    void Jump(Vector2 position) {
        At("Target").GetTransform().SetPositionXY(position);
        Step();
    }
    void Walk(Vector2 goal, float speed = 10) {
        while (PositionOf("Target") != goal) Jump(MoveTowards(PositionOf("Target"), goal, speed * frameTime));
    }
    /// Counts the times an event is raised.
    const int& Count(Event<>& event) {
        int& count = counts.emplace_back();
        event.Add(Rig(), [&count] { ++count; });
        return count;
    }

    static auto IsAt(float x, float y, float tolerance = 0.01f) { return IsNear(Vector2(x, y), tolerance); }

private:
    std::list<int> counts;
};
