#include "ai/blackboard/blackboard.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(Blackboard, Component, FIELDS(dataName, blackboardType, hasNoTargets), METHODS(ResetIndex),
         OVERLOAD(Set, bool), OVERLOAD(Set, float));

}  // namespace Corvane::TaldorEngine::AI
