/*
 * Keeps one OpenGL texture that is filled from bitmaps, sampled, drawn to and read back. The
 * constructors allocate and fill it, while filters, smaller levels and the framebuffer wait until
 * a bind first needs them. Binding it as a target marks the smaller levels as stale, and the next
 * smooth bind with mipmaps builds them again.
 */
#include "platform/render/gl/image.h"

#include <GLES3/gl3.h>

#include "platform/render/window.h"

namespace Platform::Gl {
namespace {

/// Smaller levels would blend the neighbouring sprites of a sheet.
constexpr int smallestMipmapLevel = 4;

GLint ShrinkFilter(Sampling sampling) {
    if (!sampling.smooth) return GL_NEAREST;
    // Blending two levels is softer, and twice the work for a software rasteriser.
    return sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
}

}  // namespace

Image::Image(const Bitmap& bitmap) : kind(GL_TEXTURE_2D), width(bitmap.width), height(bitmap.height) {
    Create();
    glTexImage2D(kind, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

// Needs at least one layer. The first sets the size, and as many pixels are read from each of the
// others.
Image::Image(std::span<const Bitmap> layers)
    : kind(GL_TEXTURE_2D_ARRAY), width(layers.front().width), height(layers.front().height) {
    Create();
    const auto count = static_cast<GLsizei>(layers.size());
    glTexImage3D(kind, 0, GL_RGBA8, width, height, count, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (GLsizei layer = 0; layer < count; ++layer) {
        glTexSubImage3D(kind, 0, 0, 0, layer, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, layers[layer].pixels.data());
    }
}

// OpenGL ignores the name 0, so an image that was never drawn to needs no check.
Image::~Image() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &texture);
}

void Image::Create() {
    Window::RequireContext();
    // Images are made on first use, in the middle of binding others: use a unit that no shader samples.
    glActiveTexture(GL_TEXTURE15);
    glGenTextures(1, &texture);
    glBindTexture(kind, texture);
    // Level 4 is a sixteenth of the size: 256 pixels shrink to 16 and no further.
    glTexParameteri(kind, GL_TEXTURE_MAX_LEVEL, smallestMipmapLevel);
}

void Image::BindAsTexture(int unit, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture);
    // The first bind always applies, as nothing is recorded yet. OpenGL's default shrinking filter
    // wants mipmaps, and without them the texture could not be sampled.
    if (applied != sampling) Apply(sampling);
    if (sampling.mipmaps && sampling.smooth && !std::exchange(hasMipmaps, true)) glGenerateMipmap(kind);
}

void Image::Apply(Sampling sampling) {
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, sampling.smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, ShrinkFilter(sampling));
    applied = sampling;
}

void Image::BindAsTarget() {
    hasMipmaps = false;
    const bool isNew = framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The framebuffer object keeps its attachments, so they are made only once.
    if (!isNew) return;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

// Goes through the framebuffer, which stays bound afterwards: select a surface again before
// drawing.
Bitmap Image::Read() {
    BindAsTarget();
    Bitmap bitmap = Bitmap::Filled(width, height, {});
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace Platform::Gl
