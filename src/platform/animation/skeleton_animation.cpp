/*
 * Plays a skeleton's animations on its own copy of the bones, and draws the attachments that hang
 * on them. Each frame may swap in the queued entry, then advances the time, poses the bones and
 * raises the events passed. Posing changes only the local values. Bounds and drawing read
 * `toSkeleton`, so `UpdateWorldTransform` has to run after a pose for it to show.
 */
#include "platform/animation/skeleton_animation.h"

#include "platform/base/log.h"
#include "platform/frame/time.h"
#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(SkeletonAnimation, Renderer, FIELDS(data, animation, loop, updateWhenInvisible, scale),
         PROPERTY(scale, Scale, SetScale), WATCHED(currentAnimation, CurrentAnimation), PRIORITY(-1500));

void SkeletonAnimation::WhenLoaded() {
    if (!data) throw ContentError("\"data\" is missing");
    bones.clear();
    for (const BonePose& rest : data->bones) bones.push_back({rest});
    UpdateWorldTransform();
}

void SkeletonAnimation::WhenCreated() {
    // An animation that was set before this point wins over the one named in content.
    if (!current && !animation.IsEmpty()) SetAnimation(animation, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(Name animationName, bool looping) const {
    if (const auto* found = data->FindAnimation(animationName)) return std::make_shared<TrackEntry>(found, looping);
    Log::Warning("{}: there is no animation \"{}\"", Label(), animationName);
    return nullptr;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(Name animationName, bool looping) {
    const auto entry = MakeEntry(animationName, looping);
    if (entry) Begin(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::QueueAnimation(Name animationName, bool looping) {
    if (!current) return SetAnimation(animationName, looping);
    const auto entry = MakeEntry(animationName, looping);
    // There is one place in the queue, so a later call replaces what was waiting.
    if (entry) queued = entry;
    return entry;
}

void SkeletonAnimation::Begin(std::shared_ptr<TrackEntry> entry) {
    current = std::move(entry);
    // Whatever starts also drops the queue, so a direct `SetAnimation` cancels the animation that
    // was to follow.
    queued = nullptr;
    onStart.Raise(0);
}

void SkeletonAnimation::EachFrame() {
    // While this skips, the track's time stands still as well: the animation goes on from where it
    // stopped, and a queued one waits.
    if (!current || (!updateWhenInvisible && !IsVisible())) return;
    if (queued && current->IsComplete()) Begin(queued);

    // Held here, since an event's handler may start another.
    const std::shared_ptr<TrackEntry> entry = current;
    const float since = entry->trackTime;
    entry->trackTime += Time::Delta();
    Pose(*entry);
    RaiseEvents(*entry, since);
}

void SkeletonAnimation::Pose(const TrackEntry& entry) {
    const SkeletonData::Animation& playing = *entry.animation;
    // A new animation writes only the bones it has parts for, so all go back to rest first;
    // otherwise the others would keep the last one's pose and sprite. Starting the same animation
    // again skips this.
    if (std::exchange(posedBy, &playing) != &playing) {
        for (std::size_t i = 0; i < bones.size(); ++i) bones[i] = {data->bones[i]};
    }

    const float time = playing.TimeAfter(entry.trackTime, entry.loop);
    for (const auto& [boneName, part] : playing.parts) {
        BonePose keyed;
        part.position.Sample(time, playing.eased, keyed.position);
        part.rotation.Sample(time, playing.eased, keyed.rotation);
        part.scale.Sample(time, playing.eased, keyed.scale);

        const int index = data->IndexOfBone(boneName);
        const BonePose& rest = data->bones[index];
        Bone& bone = bones.at(index);
        // Keys are relative to the rest pose: a rest rotation of 30 keyed with 10 gives 40, while
        // scales multiply.
        bone.position = rest.position + keyed.position;
        bone.rotation = rest.rotation + keyed.rotation;
        bone.scale = rest.scale * keyed.scale;
        part.sprite.Sample(time, playing.eased, bone.sprite);
    }
}

/// Each event whose moment lies from `since` up to the entry's time, once however many loops that spans.
void SkeletonAnimation::RaiseEvents(const TrackEntry& entry, float since) {
    const float length = entry.animation->length;
    const float until = entry.trackTime;
    for (const auto& [time, eventName] : entry.animation->events.keys) {
        // In a loop, this is the first repeat at or after `since`: with length 2, an event at 0.5
        // and `since` 2.4, the ceiling of 0.95 is 1 and the moment is 2.5. The maximum keeps an
        // event at the very end from landing at 0 in the first round.
        const float moment = entry.loop ? time + std::max(0.f, std::ceil((since - time) / length)) * length : time;
        // A moment equal to `until` is left for the next frame, whose `since` it will be, so it is
        // not raised twice.
        if (moment >= since && moment < until) onEvent.Raise(eventName);
    }
}

Ref<Bone> SkeletonAnimation::FindBone(Name boneName) {
    const int index = data->IndexOfBone(boneName);
    return index < 0 ? nullptr : Ref<Bone>(*this, bones.at(index));
}

void SkeletonAnimation::UpdateWorldTransform() {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // A parent has to come before its children in the data, since its matrix from this same
        // pass is used here.
        const int parent = data->bones[i].parentIndex;
        bones[i].toSkeleton = parent < 0 ? bones[i].ToMatrix() : bones[parent].toSkeleton * bones[i].ToMatrix();
    }
    InvalidateBounds();
}

const Sprite* SkeletonAnimation::SpriteOf(const SkeletonData::Attachment& attachment) const {
    // A keyed sprite replaces that of each attachment on the bone.
    const Sprite* keyed = bones[attachment.boneIndex].sprite;
    return keyed ? keyed : attachment.sprite.Get();
}

Bounds SkeletonAnimation::LocalBounds() const {
    Bounds bounds;
    // Bones are filled only once `data` is known to be there, so this also keeps an unloaded
    // skeleton from reaching through it.
    if (bones.empty()) return bounds;
    for (const SkeletonData::Attachment& attachment : data->attachments) {
        const Sprite* sprite = SpriteOf(attachment);
        if (!sprite) continue;
        const Matrix pose = bones[attachment.boneIndex].toSkeleton * attachment.ToMatrix();
        for (const Vertex& corner : QuadCorners(sprite->LocalRect())) {
            bounds.Include(pose.TransformPoint(corner.position).XY() * scale);
        }
    }
    return bounds;
}

void SkeletonAnimation::Draw(DrawList& list) const {
    if (bones.empty()) return;
    const Matrix toWorld = ToWorld();
    for (const SkeletonData::Attachment& attachment : data->attachments) {
        const Sprite* sprite = SpriteOf(attachment);
        if (!sprite) continue;
        list.AddQuads(PaintWith(sprite->texture), QuadCorners(sprite->LocalRect(), sprite->UvRect(), attachment.color),
                      toWorld * bones[attachment.boneIndex].toSkeleton * attachment.ToMatrix());
    }
}

}  // namespace Platform
