#pragma once

#include "ai/blackboard/variables.h"
#include "ai/characters/ai_base.h"

namespace Corvane::TaldorEngine::AI {

/// An AI that runs every branch of its root in every frame.
class AITree final : public AIBase {
    DESCRIBED(AITree);

public:
    /// A level reset sets it, and does nothing else: putting things back is up to a branch that watches it.
    Ref<BlackboardData::BoolVariable> reset;

    void ResetAI() override;

private:
    void Think() override { root->RunTree(velocity, signals.characterDirection, GetTransform().PositionXY()); }
};

}  // namespace Corvane::TaldorEngine::AI
