#include "ai/blackboard/blackboard.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(Blackboard, Component, FIELDS(dataName, blackboardType, hasNoTargets),
         METHODS(ResetIndex, SetColor, SetQuaternion), OVERLOAD(Set, bool), OVERLOAD(Set, float),
         OVERLOAD(Set, Vector2), OVERLOAD(Set, Vector3), OVERLOAD(AddToList, Vector3),
         OVERLOAD(RemoveFromList, Vector3));

}  // namespace Corvane::TaldorEngine::AI
