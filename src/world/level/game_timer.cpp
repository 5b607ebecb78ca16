#include "world/level/game_timer.h"

namespace Corvane::TaldorEngine {

DESCRIBE(GameTimer, Component, FIELDS(time, pause, gameTime), METHODS(Pause));

namespace {

// At least two digits after the sign, so a clock started below zero reads "-01:-01".
std::string TwoDigits(int value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(static_cast<long long>(value)));
}

}  // namespace

void GameTimer::EachLateFrame() {
    if (pause) return;
    gameTime += Time::Delta();
    const int minutes = Maths::FloorToInt(gameTime / 60);
    const int seconds = Maths::FloorToInt(std::fmod(gameTime, 60.0f));
    time.Raise(TwoDigits(minutes) + ":" + TwoDigits(seconds));
}

}  // namespace Corvane::TaldorEngine
