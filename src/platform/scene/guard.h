#pragma once

#include <exception>

#include "platform/scene/object.h"

namespace Platform {

/// Logs the failure as an error naming the object, unless the same object already failed in the same way.
void ReportFailure(Detail::Handle culprit, const std::exception& failure);

/// Runs `work` for an object so that its failure costs only itself.
template <class Work>
void Guarded(Detail::Handle culprit, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure);
    }
}

template <class Work>
void Guarded(const Object& culprit, Work&& work) {
    Guarded(culprit.GetHandle(), work);
}

}  // namespace Platform
