/*
 * Names and labels assets by their path, and copies them field by field into new ones tied to an
 * owner.
 */
#include "platform/scene/asset.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(Asset, Object);

std::string Asset::GetName() const {
    // With no separator in the path, npos + 1 wraps to 0 and the whole path is the name.
    return givenName.empty() ? assetPath.substr(assetPath.find_last_of("/:") + 1) : givenName;
}

std::string Asset::Label() const { return assetPath.empty() ? Object::Label() : assetPath; }

Asset& CopyAsset(Asset& original, const Object& owner) {
    auto& copy = static_cast<Asset&>(ObjectStore::Adopt(original.GetType().Create()));
    ObjectStore::Tie(copy, owner);
    copy.SetName(original.GetName());
    original.BeforeStored();
    CopyFields(copy, original, Remap());
    copy.WhenLoaded();
    return copy;
}

}  // namespace Platform
