/*
 * Turns a chosen test on one or two numbers into Success or Failure for the nodes that compare.
 */
#include "ai/nodes/logic/comparison.h"

namespace Corvane::TaldorEngine::AI {

NodeState Compare(VariableLogicType logic, float a, float b) {
    using enum VariableLogicType;
    switch (logic) {
        case Greater: return SuccessIf(a > b);
        case Less: return SuccessIf(a < b);
        case Equal: return SuccessIf(a == b);
        case GreaterOrEqualTo: return SuccessIf(a >= b);
        case LessOrEqualTo: return SuccessIf(a <= b);
        case IsTrue: return SuccessIf(a > 0);
        case IsFalse: return SuccessIf(a <= 0);
        case IsEven: return SuccessIf(std::fmod(a, 2.f) == 0);
        // The remainder keeps sign and fraction: 3 gives 1, -3 gives -1 and 2.5 gives 0.5, all odd
        // here.
        case IsOdd: return SuccessIf(std::fmod(a, 2.f) != 0);
        default: return NodeState::Failure;
    }
}

}  // namespace Corvane::TaldorEngine::AI
