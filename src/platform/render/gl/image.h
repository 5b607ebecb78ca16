#pragma once

#include <span>

#include "platform/render/bitmap.h"

namespace Platform::Gl {

struct Sampling {
    bool repeat = false;
    bool smooth = true;
    bool mipmaps = false;

    bool operator==(const Sampling&) const = default;
};

/// Premultiplied pixels held by OpenGL, which can be sampled and drawn to.
class Image {
public:
    explicit Image(const Bitmap& bitmap);
    /// An array of images, all of one size.
    explicit Image(std::span<const Bitmap> layers);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    void BindAsTexture(int unit, Sampling sampling);
    void BindAsTarget();
    Bitmap Read();

private:
    void Create();
    void Apply(Sampling sampling);

    unsigned kind;
    int width;
    int height;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
    std::optional<Sampling> applied;
    bool hasMipmaps = false;
};

}  // namespace Platform::Gl
