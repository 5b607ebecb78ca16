#pragma once

#include "core/collision/box_info.h"

namespace Corvane::TaldorEngine {

/// How far a rider must move to be out of a platform that ran into it by `motion`. An edge only pushes upwards.
Vector2 PushCornersOut(const Corners& rider, const Corners& platform, Vector2 motion, bool isEdge);

}  // namespace Corvane::TaldorEngine
