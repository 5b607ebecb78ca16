#include "ai/blackboard/blackboard.h"

namespace Corvane::TaldorEngine::AI {

// Calls try the overloads last first, so a bare path gives an object and one that names a component gives that.
DESCRIBE(Blackboard, Component, FIELDS(dataName, blackboardType, hasNoTargets),
         METHODS(ResetIndex, SetObject, SetColor, SetQuaternion), OVERLOAD(Set, Collider*), OVERLOAD(Set, Transform*),
         OVERLOAD(Set, SceneObject*), OVERLOAD(Set, bool), OVERLOAD(Set, float), OVERLOAD(Set, Vector2),
         OVERLOAD(Set, Vector3), OVERLOAD(AddToList, Transform*), OVERLOAD(AddToList, SceneObject*),
         OVERLOAD(AddToList, Vector3), OVERLOAD(RemoveFromList, Transform*), OVERLOAD(RemoveFromList, SceneObject*),
         OVERLOAD(RemoveFromList, Vector3));

}  // namespace Corvane::TaldorEngine::AI
