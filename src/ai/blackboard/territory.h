#pragma once

#include "ai/blackboard/blackboard.h"
#include "core/maths/simple_bounds.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// An area of the level that an AI guards or roams.
class Territory final : public Blackboard {
    DESCRIBED(Territory);

public:
    SimpleBounds bounds;

    bool Contains(Vector2 position) const override { return bounds.Contains(position); }
    Vector2 GetRandomTarget() override;

private:
    void WhenCreated() override { bounds.Initialize(); }
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
