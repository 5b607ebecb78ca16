#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// The tags that designers choose from. The game does not read it.
class TagListSO final : public Asset {
    DESCRIBED(TagListSO);

public:
    std::vector<Name> tags;
};

/// Gives an object any number of tags, such as what a surface is made of.
class TaldorTag final : public Component {
    DESCRIBED(TaldorTag);

public:
    Ref<TagListSO> tagListSO;
    std::vector<Name> tags;

    /// False for a missing object.
    static bool ObjectHasTag(const Transform* transform, Name tag);

    bool Contains(Name id) const { return std::ranges::find(tags, id) != tags.end(); }
    void AddTag(Name tag);
};

/// A marker for level tools.
class Tag final : public Component {
    DESCRIBED(Tag);

public:
    std::string tagID;
};

}  // namespace Corvane::TaldorEngine
