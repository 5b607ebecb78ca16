/*
 * Lists the position and velocity of a water point for DESCRIBE.
 */
#include "combat/verlet/point.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(Point, Record, FIELDS(x, y, velocity));

}  // namespace Corvane::TaldorEngine::Interactables
