/*
 * Runs the solver first, so that trigger pairs are judged after the bodies have moved.
 */
#include "platform/physics/physics_step.h"

#include "platform/physics/bodies/solver.h"
#include "platform/physics/trigger_pairs.h"

namespace Platform::Physics {

void Step(float seconds) {
    Solver::Get().Step(seconds);
    TriggerPairs::Get().Step();
}

}  // namespace Platform::Physics
