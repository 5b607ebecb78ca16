#pragma once

#include "platform/reflect/value.h"

namespace Platform {

/// The open scene as content that loads to the same objects. Members at their defaults are left out, and assets that
/// have no path are written in place.
Value WriteScene();

}  // namespace Platform
