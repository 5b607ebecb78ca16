#pragma once

#include "support/hero_test.h"
#include "world/health/health.h"

class WeaponTest : public HeroTest {
protected:
    /// An object for `Stage::objects`: an enemy of 100 health, one unit square.
    static std::string Target(std::string_view name, Vector2 position, float recoveryTime = 0) {
        return fmt::format(R"({{"name": "{}", "layer": "Enemy", "position": [{}, {}], "components": [
            {{"type": "BoxCollider"}}, {{"type": "Health", "currentValue": 100, "recoveryTime": {}}}]}})",
                           name, position.x, position.y, recoveryTime);
    }

    float DamageTo(std::string_view name) const { return 100 - Get<Corvane::TaldorEngine::Health>(name).GetValue(); }

    /// How often the event is raised from now on.
    int& Count(Event<>& event) {
        int& count = counts.emplace_back();
        event.Add(*hero, [&count] { ++count; });
        return count;
    }

    /// Runs a few frames with the game paused.
    void PauseAWhile() {
        Tap(KeyCode::Escape);
        Step(5);
        ASSERT_EQ(Time::Delta(), 0);
        Tap(KeyCode::Escape);
    }

private:
    std::list<int> counts;
};
