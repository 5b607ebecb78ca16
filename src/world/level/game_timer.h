#pragma once

#include "core/events/events.h"

namespace Corvane::TaldorEngine {

/// Counts the game time spent in a scene.
class GameTimer final : public Component {
    DESCRIBED(GameTimer);

public:
    EventString time;  ///< Each frame, as "07:45".
    bool pause = false;
    float gameTime = 0;

    void Pause(bool value) { pause = value; }
    float GameTime() const { return gameTime; }

private:
    void EachLateFrame() override;
};

}  // namespace Corvane::TaldorEngine
