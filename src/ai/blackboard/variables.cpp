/*
 * Lists the fields that each blackboard variable exposes under its type's description; the
 * behaviour is all in the header. A field added to a variable there has to be named here as well
 * to be part of the description.
 */
#include "ai/blackboard/variables.h"

#include "ai/characters/ai_fsm.h"
#include "ai/characters/ai_tree.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

DESCRIBE(BoolVariable, Blackboard, FIELDS(value));
DESCRIBE(FloatVariable, Blackboard, FIELDS(value));
DESCRIBE(IntVariable, Blackboard, FIELDS(value));
DESCRIBE(StringVariable, Blackboard, FIELDS(value));
DESCRIBE(ColorVariable, Blackboard, FIELDS(value));
DESCRIBE(QuaternionVariable, Blackboard, FIELDS(value));
DESCRIBE(ObjectVariable, Blackboard, FIELDS(value));
DESCRIBE(TreeVariable, Blackboard, FIELDS(value));
DESCRIBE(AIFSMVariable, Blackboard, FIELDS(value));
DESCRIBE(Vector2Variable, Blackboard, FIELDS(value));
DESCRIBE(Vector3Variable, Blackboard, FIELDS(value));
DESCRIBE(TransformVariable, Blackboard, FIELDS(value));
DESCRIBE(SceneObjectVariable, Blackboard, FIELDS(value));
DESCRIBE(Collider2DVariable, Blackboard, FIELDS(value));
// Unlike the `value` of the others, `raycastHit2D` is not listed.
DESCRIBE(RaycastHit2DVariable, Blackboard);

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
