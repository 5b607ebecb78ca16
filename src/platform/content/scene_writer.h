#pragma once

#include "platform/reflect/value.h"

namespace Platform {

/// The open scene as content that loads to the same objects. Members at their defaults are left out, and assets that
/// have no path are written in place. Throws ContentError, naming the largest object, as soon as the members alone come
/// to more than `mostBytes` of JSON, so that what no game would load is never built whole.
Value WriteScene(std::uintmax_t mostBytes);

}  // namespace Platform
