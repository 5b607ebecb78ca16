#include "combat/areas/friction.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(Friction, Component, FIELDS(type, friction, slideSpeed, autoSpeed));

}  // namespace Corvane::TaldorEngine::Interactables
