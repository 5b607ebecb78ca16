/*
 * Restarting or enabling sets the counter back to 0, and the late frame in which it reaches `time`
 * switches the owner off.
 */
#include "core/utility/basic_timer.h"

#include "core/utility/clock.h"

namespace Corvane {

DESCRIBE(BasicTimer, Component, FIELDS(time, onRestart, onEnable), METHODS(Restart));

void BasicTimer::Restart() {
    counter = 0;
    onRestart.Raise();
    Owner().SetActive(true);
}

void BasicTimer::WhenEnabled() {
    counter = 0;
    onEnable.Raise();
}

void BasicTimer::EachLateFrame() {
    if (Clock::Timer(counter, time)) Owner().SetActive(false);
}

}  // namespace Corvane
