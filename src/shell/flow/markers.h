#pragma once

#include "platform/prelude.h"

// Components that only mark an object in a scene.
namespace TovaleeAdventure {

/// Keeps its object across scenes.
class AnalyticsHelper final : public Component {
    DESCRIBED(AnalyticsHelper);

private:
    void WhenStarted() override { Scene::KeepAcrossScenes(Owner()); }
};

class Setup final : public Component {
    DESCRIBED(Setup);
};

class OverworldConfirmation final : public Component {
    DESCRIBED(OverworldConfirmation);
};

class GameplayCanvas final : public Component {
    DESCRIBED(GameplayCanvas);
};

class RotateAroundPoints final : public Component {
    DESCRIBED(RotateAroundPoints);
};

class WaterHelper final : public Component {
    DESCRIBED(WaterHelper);
};

}  // namespace TovaleeAdventure
