#pragma once

#include <string_view>
#include <vector>

namespace Corvane::Vantrel2DCamera {

/// The first entry with that name, or null.
template <class T>
T* FindNamed(std::vector<T>& entries, std::string_view name) {
    for (T& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace Corvane::Vantrel2DCamera
