#include "world/level/game_timer.h"

namespace Corvane::TaldorEngine {

DESCRIBE(GameTimer, Component, FIELDS(time, pause, gameTime), METHODS(Pause));

void GameTimer::EachLateFrame() {
    if (pause) return;
    gameTime += Time::Delta();
    const int seconds = Maths::FloorToInt(gameTime);
    time.Raise(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace Corvane::TaldorEngine
