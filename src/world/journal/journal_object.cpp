/*
 * Describes the two base assets of the journal, without any fields.
 */
#include "world/journal/journal_object.h"

namespace Corvane::TaldorEngine {

DESCRIBE(JournalObject, Asset);
DESCRIBE(JournalInventory, Asset);

}  // namespace Corvane::TaldorEngine
