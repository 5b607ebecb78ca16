/*
 * Describes the save records by their fields: one value for the single ones, a list for the
 * others, and an id for each transform entry.
 */
#include "world/variables/save_records.h"

namespace Corvane::TaldorEngine {

DESCRIBE(SaveBool, Record, FIELDS(value));
DESCRIBE(SaveFloat, Record, FIELDS(value));
DESCRIBE(SaveString, Record, FIELDS(value));
DESCRIBE(SaveVector3, Record, FIELDS(value));
DESCRIBE(SaveStringList, Record, FIELDS(list));
DESCRIBE(SaveTransformList, Record, FIELDS(list));
DESCRIBE(SaveTransformList::Entry, Record, FIELDS(instanceID));

}  // namespace Corvane::TaldorEngine
