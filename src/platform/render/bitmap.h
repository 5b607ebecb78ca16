#pragma once

#include <filesystem>
#include <vector>

#include "platform/maths/color.h"

namespace Platform {

/// Pixels in memory, in rows from the bottom left.
struct Bitmap {
    static constexpr int largestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    static Bitmap Filled(int width, int height, Color32 fill);
    /// The magenta and black checks that stand for an image that cannot be read.
    static Bitmap Placeholder(int width, int height);

    /// These throw std::runtime_error, naming the file, when it is missing or is not an image of a usable size.
    static Bitmap Load(const std::filesystem::path& file);
    static Vector2Int ReadSize(const std::filesystem::path& file);

    /// Writes a PNG file.
    void Save(const std::filesystem::path& file) const;

    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Bitmap Resized(int newWidth, int newHeight) const;

    /// Multiplies colour by alpha, so that filtering takes nothing from transparent pixels.
    void Premultiply();
    void Unpremultiply();
};

}  // namespace Platform
