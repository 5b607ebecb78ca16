/*
 * Copies, resets and measures a decoration.
 */
#include "terrain/spline/decoration/decoration.h"

#include "platform/render/sprite.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {

DESCRIBE(Decoration, Record,
         FIELDS(name, allDefault, spr, objToInstantiate, tint, useTint, defaultRotation, maxRotation, defaultScale,
                minScale, maxScale, vecMinScale, vecMaxScale, relativeOffsetY, randomFlipX));

void Decoration::CopyFrom(const Decoration& other) {
    // Copies everything and then restores the exceptions, so a new member is copied unless it is
    // restored below.
    const Decoration before = std::exchange(*this, Decoration(other));
    vecMinScale = before.vecMinScale;
    vecMaxScale = before.vecMaxScale;
}

void Decoration::ResetValues() { *this = {.name = name, .spr = spr, .objToInstantiate = objToInstantiate}; }

// Needs a valid decoration: without a template, the sprite is used unchecked. A template wins over
// a sprite.
Bounds Decoration::GetBounds() const {
    return objToInstantiate ? Utils::GetBounds(*objToInstantiate) : spr->LocalBounds();
}

}  // namespace Zephrin2d
