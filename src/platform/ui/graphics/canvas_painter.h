#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// Adds the graphics at and below `root`, faded by their groups and cut by their masks.
void PaintCanvas(const SceneObject& root, DrawList& list);

}  // namespace Platform
