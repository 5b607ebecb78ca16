/*
 * Describes both reaction bases, with `Activate` as their listed method.
 */
#include "core/events/reaction_behaviour.h"

namespace Corvane {

DESCRIBE(Impact, Component, METHODS(Activate));
DESCRIBE(TaldorEngine::ReactionBehaviour, Component, METHODS(Activate));

}  // namespace Corvane
