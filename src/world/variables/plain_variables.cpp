/*
 * Names the fields and methods of the string and vector variables to DESCRIBE; both list the same
 * set, inherited except for afterLoad.
 */
#include "world/variables/plain_variables.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldString, WorldVariable, FIELDS(currentValue, isDataAsset, soReference, afterLoad),
         METHODS(Refresh, SetValue, SetValueAndSave, RestoreValue));
DESCRIBE(WorldVector3, WorldVariable, FIELDS(currentValue, isDataAsset, soReference, afterLoad),
         METHODS(Refresh, SetValue, SetValueAndSave, RestoreValue));

}  // namespace Corvane::TaldorEngine
