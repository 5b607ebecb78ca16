/*
 * Describes the keyed records, and checks an animation's length on loading.
 */
#include "platform/animation/keyed_animation.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(KeyedPart, Record, FIELDS(position, rotation, scale, sprite));
DESCRIBE(KeyedAnimation, Record, FIELDS(name, length, eased, parts));

void KeyedAnimation::WhenLoaded() const {
    // Negated so that NaN is refused too, which `length <= 0` would let through.
    if (!(length > 0) || std::isinf(length)) throw ContentError("an animation's length must be above 0");
}

}  // namespace Platform
