/*
 * Holds a texture's pixels in up to three forms: a PNG file, a bitmap in memory and an image for
 * drawing. CurrentBitmap and CurrentImage make the missing form on demand from one that exists,
 * even in const methods. Whatever changes the pixels has to drop the other forms, or stale ones
 * would be used. Bitmaps kept here have straight alpha and images premultiplied alpha, so the
 * conversion happens on each passage between them.
 */
#include "platform/render/texture.h"

#include "platform/base/log.h"
#include "platform/content/assets.h"
#include "platform/reflect/describe.h"
#include "platform/render/gl/image.h"

namespace Platform {
namespace {

constexpr std::string_view whitePath = "builtin/white";
constexpr int placeholderSize = 64;

int UsableSide(int side) { return Maths::Clamp(side, 1, Bitmap::largestSide); }

/// A sprite beyond its picture, or of no size, would draw nothing or the wrong pixels without a word. It is named once,
/// here, and shows the whole picture instead, so that the sprites and objects that use the sheet load and say nothing
/// more of it.
void ReportSpritesOutside(std::span<SpriteCut> sprites, Vector2 picture, std::string_view sheet) {
    // A rect may touch the far edges: at x 96 and width 32 it still fits a picture 128 wide.
    for (SpriteCut& cut : sprites) {
        Rect& rect = cut.rect;
        const bool isInside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                              rect.x + rect.width <= picture.x && rect.y + rect.height <= picture.y;
        if (isInside) continue;
        Log::Error(
            "{}.json: the sprite \"{}\" has the rect [{}, {}, {}, {}], which does not lie within its picture of {} by "
            "{} "
            "pixels",
            sheet, cut.name, rect.x, rect.y, rect.width, rect.height, picture.x, picture.y);
        rect = {0, 0, picture.x, picture.y};
    }
}

// Works on its own copy, so a bitmap that the texture keeps stays straight.
Bitmap Premultiplied(Bitmap bitmap) {
    bitmap.Premultiply();
    return bitmap;
}

}  // namespace

DESCRIBE(SpriteCut, Record, FIELDS(name, rect, pivot, border));
DESCRIBE(Texture, Asset, FIELDS(wrap, filter, mipmaps, pixelsPerUnit, pivot, border, sprites, size, layers));

const AssetImporter Texture::importer(Texture::StaticType, Texture::Import);

Texture::Texture() = default;
Texture::~Texture() = default;

Ref<Texture> Texture::Create(int width, int height, Color fill) {
    Texture& texture = NewAsset<Texture>();
    texture.mipmaps = false;
    texture.Resize(width, height, fill);
    return texture;
}

Ref<Texture> Texture::CreateArray(std::vector<Ref<Texture>> layers) {
    Texture& texture = NewAsset<Texture>();
    texture.layers = std::move(layers);
    // Does by hand what loading would: it checks the fields and takes the size from the layers.
    texture.WhenLoaded();
    return texture;
}

Ref<Texture> Texture::White() { return Assets::Load<Texture>(whitePath); }

Asset* Texture::Import(const std::string& path) {
    if (path == whitePath) {
        const Ref<Texture> white = Create(1, 1, Color::white);
        // One pixel per unit makes the single pixel one world unit wide.
        white->pixelsPerUnit = 1;
        return white;
    }
    const std::filesystem::path png = Assets::File(path, ".png");
    // Without a JSON file the picture is used with the default settings.
    if (!Assets::Exists(path)) {
        Texture& texture = NewAsset<Texture>();
        texture.UseFile(png);
        return &texture;
    }
    const Value fields = Assets::ReadJson(path);
    // A description with its own size or layers does not draw on a picture, so none is looked for.
    if (fields.Find("size") || fields.Find("layers")) return nullptr;
    Texture& texture = NewAsset<Texture>();
    Assets::ReadInto(texture, path);
    texture.UseFile(png);
    // A picture that cannot be read has been named, and its placeholder has no size to measure the sprites by.
    if (!texture.file.empty()) ReportSpritesOutside(texture.sprites, texture.Size(), path);
    return &texture;
}

// Width and height are taken separately: layers of 64 x 32 and 16 x 128 give 64 x 128. Sides are
// then clamped, so a size of 0 becomes 1.
void Texture::WhenLoaded() {
    if (!(pixelsPerUnit > 0)) throw ContentError("pixelsPerUnit must be above 0");
    for (const Ref<Texture>& layer : layers) size = {std::max(size.x, layer->size.x), std::max(size.y, layer->size.y)};
    size = {UsableSide(size.x), UsableSide(size.y)};
}

void Texture::UseFile(const std::filesystem::path& png) {
    try {
        // Only the size is read now; decoding waits until the pixels are needed. The file is set
        // afterwards, so a failure leaves it empty, which Import checks for.
        size = Bitmap::ReadSize(png);
        file = png;
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
        size = {placeholderSize, placeholderSize};
        bitmap = Bitmap::Placeholder(size.x, size.y);
    }
}

// The bitmap must be fetched before the file and image are dropped, as it may come from them. The
// next Bind builds a new image, and writes made through an old span after that do not reach it, so
// call this again for each edit.
std::span<Color32> Texture::EditPixels() {
    CurrentBitmap();
    file.clear();
    image.reset();
    return bitmap->pixels;
}

Color Texture::PixelAt(int x, int y) const {
    const auto inside = [this](int at, int side) {
        // For a side of 4, -1 wraps to 3. The second remainder is needed because % keeps the sign
        // in C++.
        return wrap == Wrap::Repeat ? (at % side + side) % side : Maths::Clamp(at, 0, side - 1);
    };
    const Bitmap& pixels = CurrentBitmap();
    return pixels.At(inside(x, pixels.width), inside(y, pixels.height)).ToColor();
}

void Texture::Resize(int width, int height, Color fill) {
    size = {UsableSide(width), UsableSide(height)};
    bitmap = Bitmap::Filled(size.x, size.y, fill);
    file.clear();
    image.reset();
}

void Texture::Bind(int unit) const {
    CurrentImage().BindAsTexture(unit, {wrap == Wrap::Repeat, filter == Filter::Bilinear, mipmaps});
}

// Makes the image the only holder of the pixels, so that CurrentBitmap reads back what was drawn.
// Call it again before later drawing, since a bitmap read back in between would otherwise remain
// in use.
Gl::Image& Texture::ImageToDrawOn() {
    Gl::Image& target = CurrentImage();
    file.clear();
    bitmap.reset();
    return target;
}

Bitmap Texture::Decode() const {
    if (file.empty()) return Bitmap::Filled(UsableSide(size.x), UsableSide(size.y), {});
    try {
        return Bitmap::Load(file);
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
        // With the file forgotten, the failure is logged once and the placeholder serves from then
        // on.
        file.clear();
        return bitmap.emplace(Bitmap::Placeholder(size.x, size.y));
    }
}

const Bitmap& Texture::CurrentBitmap() const {
    if (bitmap) return *bitmap;
    // The image is read back only when nothing else can supply the pixels. With a file, decoding
    // it again gives the original straight colours.
    if (!image || !file.empty() || IsArray()) return bitmap.emplace(Decode());
    bitmap = image->Read();
    bitmap->Unpremultiply();
    return *bitmap;
}

Gl::Image& Texture::CurrentImage() const {
    if (image) return *image;
    if (IsArray()) {
        std::vector<Bitmap> stack;
        for (const Texture* layer : layers) {
            // An empty layer is filled by Decode at the texture's own size. The rest are resized
            // to match, since the layers of an array share one size, and premultiplying first
            // keeps the colour of transparent pixels from bleeding into visible ones.
            stack.push_back(Premultiplied(layer ? layer->CurrentBitmap() : Decode()).Resized(size.x, size.y));
        }
        image = std::make_unique<Gl::Image>(stack);
    } else {
        // A file's pixels are not kept in memory as well.
        const Bitmap pixels = Premultiplied(bitmap ? *bitmap : Decode());
        image = std::make_unique<Gl::Image>(pixels);
        // Tested after Decode, which clears the file when it cannot be read, so a placeholder gets
        // no silhouette.
        if (!file.empty()) silhouette = Silhouette(pixels);
    }
    return *image;
}

}  // namespace Platform
