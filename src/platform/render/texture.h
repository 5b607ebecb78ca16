#pragma once

#include <filesystem>

#include "platform/maths/rect.h"
#include "platform/render/silhouette.h"
#include "platform/scene/asset.h"

namespace Platform {

namespace Gl {
class Image;
}

/// One sprite of a sheet.
struct SpriteCut {
    DESCRIBED(SpriteCut);

    std::string name;
    Rect rect;
    std::optional<Vector2> pivot;  ///< The texture's, if not given.
    Vector4 border;
};

/// An image, which can also be drawn to. Pixels have straight alpha and run in rows from the bottom left, as texture
/// coordinates do. The asset "art/hills" is `art/hills.png` with the fields in `art/hills.json`, if there is one; the
/// pixels are decoded only when they are drawn or read.
class Texture final : public Asset {
    DESCRIBED(Texture);

public:
    enum class Wrap { Clamp, Repeat };
    enum class Filter { Point, Bilinear };

    Wrap wrap = Wrap::Clamp;
    Filter filter = Filter::Bilinear;
    bool mipmaps = true;  ///< Keeps a shrunken image from shimmering.

    // For the sprites made from it; see Sprite.
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    std::vector<SpriteCut> sprites;

    Texture();
    ~Texture() override;

    /// These last for the rest of the run, unless they are destroyed.
    static Ref<Texture> Create(int width, int height, Color fill = Color::clear);
    /// For a shader's TextureArray property. The layers are stretched to one size.
    static Ref<Texture> CreateArray(std::vector<Ref<Texture>> layers);
    /// One pixel, and as a sprite one unit square. Content calls it "builtin/white".
    static Ref<Texture> White();

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return {static_cast<float>(size.x), static_cast<float>(size.y)}; }
    bool IsArray() const { return !layers.empty(); }

    std::span<const Color32> Pixels() const { return CurrentBitmap().pixels; }
    /// Changes made through the result show the next time the texture is drawn.
    std::span<Color32> EditPixels();
    /// Coordinates outside the image follow `wrap`.
    Color PixelAt(int x, int y) const;
    /// Discards the image.
    void Resize(int width, int height, Color fill = Color::clear);

    // For the drawing code.

    void Bind(int unit) const;
    /// Known for an image file that has been drawn and not changed.
    const Silhouette* GetSilhouette() const { return image && !file.empty() ? &silhouette : nullptr; }
    Gl::Image& ImageToDrawOn();

private:
    static Asset* Import(const std::string& path);
    static const struct AssetImporter importer;

    void WhenLoaded() override;
    void UseFile(const std::filesystem::path& png);
    Bitmap Decode() const;
    const Bitmap& CurrentBitmap() const;
    Gl::Image& CurrentImage() const;

    Vector2Int size;  ///< Content gives it only for a texture that has no file and is drawn to.
    std::vector<Ref<Texture>> layers;

    // The pixels are in whichever of these is set; those that are set agree.
    mutable std::filesystem::path file;
    mutable std::optional<Bitmap> bitmap;
    mutable std::unique_ptr<Gl::Image> image;

    mutable Silhouette silhouette;
};

}  // namespace Platform
