/*
 * Turns the bone names of a loaded skeleton into indices and rejects content whose names do not
 * fit together. The lookups scan in list order and give the first match, which the load step uses
 * to notice duplicates. Once that step has run without throwing, a parent sits before its children
 * in the list and every attachment has a valid boneIndex.
 */
#include "platform/animation/skeleton_data.h"

#include "platform/base/spelling.h"
#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(BonePose, Record, FIELDS(position, rotation, scale));
DESCRIBE(SkeletonData::BoneData, BonePose, FIELDS(name, parent));
DESCRIBE(SkeletonData::Attachment, BonePose, FIELDS(bone, sprite, color));
DESCRIBE(SkeletonData::Animation, KeyedAnimation, FIELDS(events));
DESCRIBE(SkeletonData, Asset, FIELDS(bones, attachments, animations));

int SkeletonData::IndexOfBone(Name boneName) const {
    const auto found = std::ranges::find(bones, boneName, &BoneData::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const SkeletonData::Animation* SkeletonData::FindAnimation(Name animationName) const {
    const auto found = std::ranges::find(animations, animationName, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

void SkeletonData::WhenLoaded() {
    for (int index = 0; BoneData & bone : bones) {
        // The lookup gives the first bone of that name, so a second "arm" at 3 gets the index of
        // the first, say 1, and throws.
        if (IndexOfBone(bone.name) != index) throw ContentError(fmt::format("two bones are called \"{}\"", bone.name));
        bone.parentIndex = bone.parent.IsEmpty() ? -1 : RequireBone(bone.parent);
        // A root's -1 passes. A bone that names itself as parent has parentIndex equal to index,
        // so it is refused too.
        if (bone.parentIndex >= index) throw ContentError(fmt::format("\"{}\" must come after its parent", bone.name));
        ++index;
    }
    for (Attachment& attachment : attachments) attachment.boneIndex = RequireBone(attachment.bone);
    for (const Animation& animation : animations) {
        for (const auto& [boneName, part] : animation.parts) RequireBone(boneName);
    }
}

int SkeletonData::RequireBone(Name boneName) const {
    if (const int index = IndexOfBone(boneName); index >= 0) return index;
    std::vector<std::string> names;
    for (const BoneData& bone : bones) names.push_back(bone.name.Text());
    throw ContentError(fmt::format("there is no bone \"{}\"{}", boneName, DidYouMean(boneName.Text(), names)));
}

}  // namespace Platform
