#pragma once

#include "platform/animation/skeleton_data.h"
#include "platform/render/renderer.h"

namespace Platform {

/// One bone of a posed skeleton. What code writes to it holds until an animation that keys the bone is next applied.
struct Bone : BonePose {
    Matrix toSkeleton;   ///< As of the last UpdateWorldTransform.
    Ref<Sprite> sprite;  ///< Keyed; it replaces those of the bone's attachments.
};

/// One playing of an animation.
struct TrackEntry {
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
    float trackTime = 0;  ///< Seconds played; it runs on past the end.

    bool IsComplete() const { return trackTime >= animation->length; }
};

/// Draws a skeleton and plays its animations, on one track. It is posed before the level's frame, so game code can
/// turn a bone further in the same frame.
class SkeletonAnimation final : public Renderer {
    DESCRIBED(SkeletonAnimation);

public:
    Ref<SkeletonData> data;
    Name animation;  ///< Played from the start.
    bool loop = true;
    bool updateWhenInvisible = true;

    Handlers<Name> onEvent;  ///< The animation passed one of its events.
    Handlers<int> onStart;   ///< An animation began on the track of that index.

    /// Replaces whatever plays or is queued. An unknown name logs a warning, changes nothing and gives null.
    std::shared_ptr<TrackEntry> SetAnimation(Name animationName, bool looping);
    /// Plays once the current animation is complete, or at once if there is none.
    std::shared_ptr<TrackEntry> QueueAnimation(Name animationName, bool looping);
    Name CurrentAnimation() const { return current ? current->animation->name : Name(); }

    /// Of the whole skeleton; negative mirrors it.
    Vector2 Scale() const { return scale; }
    void SetScale(Vector2 value) { Change(scale, value); }

    /// Empty for an unknown name.
    Ref<Bone> FindBone(Name boneName);
    Vector3 WorldPosition(const Bone& bone) const { return ToWorld().TransformPoint(bone.toSkeleton.Column(3)); }
    /// Works out where the bones are. It runs late in every frame by itself.
    void UpdateWorldTransform();

    void Draw(DrawList& list) const override;

private:
    void WhenLoaded() override;
    void WhenCreated() override;
    void EachFrame() override;
    void EachLateFrame() override { UpdateWorldTransform(); }
    Bounds LocalBounds() const override;

    std::shared_ptr<TrackEntry> MakeEntry(Name animationName, bool looping) const;
    void Begin(std::shared_ptr<TrackEntry> entry);
    void Pose(const TrackEntry& entry);
    void RaiseEvents(const TrackEntry& entry, float since);
    Matrix ToWorld() const { return GetTransform().LocalToWorld() * Matrix::FromPose({}, {}, {scale, 1}); }
    const Sprite* SpriteOf(const SkeletonData::Attachment& attachment) const;

    Vector2 scale = Vector2::one;
    std::vector<Bone> bones;
    std::shared_ptr<TrackEntry> current;
    std::shared_ptr<TrackEntry> queued;
    const SkeletonData::Animation* posedBy = nullptr;
};

}  // namespace Platform
