/*
 * Makes sprites from textures, either while importing an asset path or directly through
 * Sprite::Create. Import splits the path at a colon to pick a named cut of a sheet; a path without
 * one gives the whole texture, unless its JSON describes a sprite itself. Both ways end in Cut,
 * which takes the scale, and a missing pivot, from the texture.
 */
#include "platform/render/sprite.h"

#include "platform/base/spelling.h"
#include "platform/content/assets.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

Ref<Sprite> Cut(Texture& texture, const SpriteCut& cut) {
    const Ref<Sprite> sprite =
        Sprite::Create(texture, cut.rect, cut.pivot.value_or(texture.pivot), texture.pixelsPerUnit);
    sprite->border = cut.border;
    return sprite;
}

Ref<Sprite> WholeOf(Texture& texture) {
    return Cut(texture, {.rect = Rect::FromCorners({}, texture.Size()), .border = texture.border});
}

Ref<Sprite> CutByName(const std::string& sheet, const std::string& name) {
    Texture& texture = Assets::Load<Texture>(sheet);
    const auto found = std::ranges::find(texture.sprites, name, &SpriteCut::name);
    // The name is looked up first, so the checks below run only when the sheet does not list it.
    if (found != texture.sprites.end()) return Cut(texture, *found);
    // The whole sheet is missing: that has been logged, and its placeholder is shown.
    if (!Assets::Exists(sheet) && !Assets::Exists(sheet, ".png")) return WholeOf(texture);

    // Gathers the names that the sheet does list, for the suggestion in the error.
    std::vector<std::string> names;
    for (const SpriteCut& cut : texture.sprites) names.push_back(cut.name);
    throw ContentError(fmt::format("\"{}\" has no sprite \"{}\"{}", sheet, name, DidYouMean(name, names)));
}

// The "texture" field tells a sprite's own description from the settings of a picture at the same
// path. Import returns null for the former.
bool IsDescribedAsSprite(const std::string& path) {
    return Assets::Exists(path) && Assets::ReadJson(path).Find("texture");
}

Asset* Import(const std::string& path) {
    // "art/hero:run_0" gives the sheet "art/hero" and the sprite "run_0". Only the first colon
    // splits, so a sprite's name may contain more.
    if (const std::size_t colon = path.find(':'); colon != std::string::npos) {
        return CutByName(path.substr(0, colon), path.substr(colon + 1));
    }
    return IsDescribedAsSprite(path) ? nullptr : WholeOf(Assets::Load<Texture>(path)).Get();
}

const AssetImporter importer(Sprite::StaticType, Import);

}  // namespace

DESCRIBE(Sprite, Asset, FIELDS(texture, rect, pivot, border, pixelsPerUnit));

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    Sprite& sprite = NewAsset<Sprite>();
    sprite.texture = texture;
    sprite.rect = rect;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const Vector2 whole = texture->Size();
    // A rect from 32 to 64 pixels across a texture 128 wide becomes 0.25 to 0.5.
    return Rect::FromCorners(rect.Min() / whole, rect.Max() / whole);
}

}  // namespace Platform
