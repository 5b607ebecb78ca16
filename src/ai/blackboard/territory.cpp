#include "ai/blackboard/territory.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

DESCRIBE(Territory, Blackboard, FIELDS(bounds));

Vector2 Territory::GetRandomTarget() {
    // Braces fix the order of the two draws.
    return bounds.position + Vector2{Random::Range(0.f, bounds.size.x), Random::Range(0.f, bounds.size.y)};
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
