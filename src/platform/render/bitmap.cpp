/*
 * Loads, saves, scales and converts images held as rows of four-byte pixels, using the stb
 * libraries. Rows are kept bottom first in memory, so both Load and Save flip the image. Load goes
 * through ReadSize, which turns away missing, unreadable or oversized files before any pixels are
 * decoded.
 */
#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <stdexcept>

#include "platform/base/files.h"

namespace Platform {
namespace {

// Must match the byte layout of Color32, since pixel arrays are handed to and from stb as raw
// bytes.
constexpr int channels = 4;

[[noreturn]] void FailToRead(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot read the image {}: {}", file.string(), reason));
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color32 fill) {
    // The cast comes before the multiplication so that the product is computed in size_t and not
    // in int.
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, fill)};
}

Bitmap Bitmap::Placeholder(int width, int height) {
    constexpr int checkSize = 8;
    Bitmap bitmap{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel (8, 0) gives 1 + 0 and is black; (8, 8) gives 1 + 1 and is magenta.
            bitmap.pixels.push_back((x / checkSize + y / checkSize) % 2 == 0 ? Color(1, 0, 1) : Color::black);
        }
    }
    return bitmap;
}

Vector2Int Bitmap::ReadSize(const std::filesystem::path& file) {
    Vector2Int size;
    // The error_code overload keeps a failed lookup from throwing its own exception, so it ends in
    // the same message as a missing file.
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
        FailToRead(file, "there is no such file");
    // stbi_info reads the dimensions without decoding the pixels.
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) FailToRead(file, stbi_failure_reason());
    if (std::max(size.x, size.y) > largestSide) FailToRead(file, fmt::format("a side is over {} pixels", largestSide));
    return size;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    auto [width, height] = ReadSize(file);
    stbi_set_flip_vertically_on_load(true);
    // Asks for four channels whatever the file holds, and the unique_ptr frees stb's buffer even
    // if copying the pixels throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(file.c_str(), &width, &height, nullptr, channels), stbi_image_free);
    if (!decoded) FailToRead(file, "its pixels are damaged");
    const auto* first = reinterpret_cast<const Color32*>(decoded.get());
    return {width, height, {first, first + static_cast<std::size_t>(width) * height}};
}

void Bitmap::Save(const std::filesystem::path& file) const {
    // stb may deliver the encoded image in several pieces, so the bytes are appended.
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    std::string encoded;
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png_to_func(append, &encoded, width, height, channels, pixels.data(), width * channels)) {
        throw std::runtime_error(fmt::format("Cannot encode the image {}", file.string()));
    }
    Files::WritePlain(file, encoded);
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Bitmap resized = Filled(newWidth, newHeight, {});
    // The zeros are strides and mean that rows follow each other without padding.
    stbir_resize_uint8(&pixels.front().r, width, height, 0, &resized.pixels.front().r, newWidth, newHeight, 0,
                       channels);
    return resized;
}

void Bitmap::Premultiply() {
    for (Color32& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

// Only approximately undoes Premultiply, because rounding loses detail: 200 at alpha 128 became
// 100 and comes back as 25564 / 128 = 199. A channel above its alpha is capped at 255.
void Bitmap::Unpremultiply() {
    for (Color32& pixel : pixels) {
        // Alpha 0 would divide by zero, and alpha 255 would change nothing.
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
        }
    }
}

}  // namespace Platform
