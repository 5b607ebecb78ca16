#pragma once

#include "platform/animation/keyed_animation.h"

namespace Platform {

/// A pose in the plane, relative to a parent.
struct BonePose {
    DESCRIBED(BonePose);

    Vector2 position;
    float rotation = 0;  ///< Degrees.
    Vector2 scale = Vector2::one;

    Matrix ToMatrix() const { return Matrix::FromPose(position, Quaternion::FromEuler(0, 0, rotation), {scale, 1}); }
};

/// A figure of bones with sprites on them, and its animations.
class SkeletonData final : public Asset {
    DESCRIBED(SkeletonData);

public:
    struct BoneData : BonePose {
        DESCRIBED(BoneData);

        Name name;
        Name parent;  ///< Empty, or a bone listed earlier.
        int parentIndex = -1;
    };

    struct Attachment : BonePose {
        DESCRIBED(Attachment);

        Name bone;
        Ref<Sprite> sprite;
        Color color = Color::white;
        int boneIndex = -1;
    };

    /// Its parts are bones. Keyed positions and rotations add to a bone's own, scales multiply it, and a keyed sprite
    /// replaces those of its attachments.
    struct Animation : KeyedAnimation {
        DESCRIBED(Animation);

        Keys<Name> events;
    };

    std::vector<BoneData> bones;
    std::vector<Attachment> attachments;  ///< From back to front.
    std::vector<Animation> animations;

    /// -1 and null for unknown names.
    int IndexOfBone(Name boneName) const;
    const Animation* FindAnimation(Name animationName) const;

private:
    void WhenLoaded() override;
    int RequireBone(Name boneName) const;
};

}  // namespace Platform
