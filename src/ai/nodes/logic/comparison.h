#pragma once

#include "ai/tree/node.h"

namespace Corvane::TaldorEngine::AI {

// clang-format off
enum class VariableLogicType {
    Greater, Less, Equal, GreaterOrEqualTo, LessOrEqualTo,
    IsTrue, IsFalse, IsEven, IsOdd,
    Null, NotNull,  ///< Of a blackboard's transform. For a number, neither holds.
};
// clang-format on

enum class CompareTo { FloatValue, OtherVariable };

/// The tests from IsTrue on ignore `b`.
NodeState Compare(VariableLogicType logic, float a, float b);

/// The settings of a node that tests a number against a constant or a `Variable`.
template <class Variable>
struct Comparison {
    VariableLogicType logic = VariableLogicType::Greater;
    CompareTo compareTo = CompareTo::FloatValue;
    float compareFloat = 0;
    Ref<Variable> compareVariable;  ///< A missing one counts as 0.

    NodeState Test(float value) const {
        if (compareTo == CompareTo::FloatValue) return Compare(logic, value, compareFloat);
        return Compare(logic, value, compareVariable ? compareVariable->GetValue() : 0);
    }
};

}  // namespace Corvane::TaldorEngine::AI
