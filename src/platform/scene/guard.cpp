/*
 * Logs a failure once for each pair of object and message, and words the error for a reference
 * that cannot be used.
 */
#include "platform/scene/guard.h"

#include <set>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/scene/object_store.h"
#include "platform/scene/ref.h"

namespace Platform {

void Detail::ThrowMissing(std::string_view typeName, bool wasDestroyed) {
    throw std::runtime_error(
        fmt::format("used a {} that {}", DottedName(typeName), wasDestroyed ? "was destroyed" : "is not set"));
}

void ReportFailure(Detail::Handle culprit, const std::exception& failure) {
    static std::set<std::pair<Detail::Handle, std::string>> reported;
    if (!reported.emplace(culprit, failure.what()).second) return;
    // Forgets destroyed objects whenever something new is reported, which limits the set's growth.
    // The culprit's entries stay even if it is gone, or its failure could be logged again.
    std::erase_if(reported, [&](const auto& entry) { return entry.first != culprit && !entry.first.IsAlive(); });

    const Object* object = ObjectStore::Find(culprit);
    Log::Error("{}: {}", object ? object->Label() : "a destroyed object", failure.what());
}

}  // namespace Platform
