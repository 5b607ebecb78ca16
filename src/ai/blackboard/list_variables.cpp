/*
 * Registers the three list variables with their `value` field, and appends points without refusing
 * any, not even duplicates.
 */
#include "ai/blackboard/list_variables.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

DESCRIBE(SceneObjectListVariable, Blackboard, FIELDS(value));
DESCRIBE(TransformListVariable, Blackboard, FIELDS(value));
DESCRIBE(Vector3ListVariable, Blackboard, FIELDS(value));

bool Vector3ListVariable::AddToList(Vector3 entry) {
    value.push_back(entry);
    return true;
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
