/*
 * Looks tags up by a search through the list on an object's component; an object without the
 * component has no tags.
 */
#include "combat/effects/tags.h"

namespace Corvane::TaldorEngine {

DESCRIBE(TagListSO, Asset, FIELDS(tags));
DESCRIBE(TaldorTag, Component, FIELDS(tagListSO, tags), METHODS(AddTag, Contains));
DESCRIBE(Tag, Component, FIELDS(tagID));

bool TaldorTag::ObjectHasTag(const Transform* transform, Name tag) {
    const TaldorTag* tagged = transform ? transform->Owner().Find<TaldorTag>() : nullptr;
    return tagged && tagged->Contains(tag);
}

void TaldorTag::AddTag(Name tag) {
    // Asks first, so that repeated calls do not lengthen the list.
    if (!Contains(tag)) tags.push_back(tag);
}

}  // namespace Corvane::TaldorEngine
