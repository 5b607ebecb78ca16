#pragma once

// For the sources of this folder only.

#include <box2d/box2d.h>

#include "platform/maths/vector.h"

namespace Platform {

inline b2Vec2 ToSolver(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace Platform
