/*
 * Describes two components that have no behaviour; only the second has fields.
 */
#include "core/utility/markers.h"

namespace Corvane {

DESCRIBE(Blocks, Component);
DESCRIBE(ElementsPractice, Component, FIELDS(myName, health, slider));

}  // namespace Corvane
