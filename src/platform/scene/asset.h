#pragma once

#include "platform/scene/object_store.h"
#include "platform/scene/ref.h"

namespace Platform {

/// Shared data. One loaded by path (see Assets) is mutable, compared by identity and outlives scenes.
class Asset : public Object {
    DESCRIBED(Asset);

public:
    /// Where it was loaded from, without the extension. Empty for one made by code or written in place in content.
    const std::string& Path() const { return assetPath; }
    /// The last part of the path, or the name it was given: "jump" for "sound/jump", "run_0" for "art/hero:run_0".
    std::string GetName() const;
    void SetName(const std::string& value) { givenName = value; }
    std::string Label() const override;

private:
    friend class Assets;

    std::string assetPath;
    std::string givenName;
};

/// Makes an asset that lasts for the rest of the run.
template <class T>
T& NewAsset() {
    return ObjectStore::Adopt(std::make_unique<T>());
}

/// Makes an asset that is destroyed with `owner` and copied with it. A bake stores it with the scene.
template <class T>
T& NewAsset(const Object& owner) {
    T& asset = NewAsset<T>();
    ObjectStore::Tie(asset, owner);
    return asset;
}

/// A copy of the original's stored fields, belonging to `owner`.
Asset& CopyAsset(Asset& original, const Object& owner);

template <class T>
T& CopyAsset(T& original, const Object& owner) {
    return static_cast<T&>(CopyAsset(static_cast<Asset&>(original), owner));
}

}  // namespace Platform
