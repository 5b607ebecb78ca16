/*
 * Only describes the settings of a surface; the component runs no code.
 */
#include "combat/areas/friction.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(Friction, Component, FIELDS(type, friction, slideSpeed, autoSpeed, foldOut));

}  // namespace Corvane::TaldorEngine::Interactables
