#pragma once

#include "platform/animation/keys.h"
#include "platform/render/sprite.h"

namespace Platform {

/// How one bone or one object moves.
struct KeyedPart {
    DESCRIBED(KeyedPart);

    Keys<Vector2> position;
    Keys<float> rotation;  ///< Degrees about z.
    Keys<Vector2> scale;
    Keys<Ref<Sprite>> sprite;
};

struct KeyedAnimation {
    DESCRIBED(KeyedAnimation);

    Name name;
    float length = 1;   ///< Seconds.
    bool eased = true;  ///< Slows into and out of each key.
    std::map<Name, KeyedPart> parts;

    /// Where in the animation it stands after playing for `seconds`.
    float TimeAfter(float seconds, bool loop) const {
        return loop ? Maths::Repeat(seconds, length) : Maths::Clamp(seconds, 0.f, length);
    }

    void WhenLoaded() const;
};

}  // namespace Platform
