/*
 * Replays a draw list with OpenGL calls. Draw selects the surface, uploads the list's vertices,
 * indices and instances in one go, then walks the batches in order and sets program, uniforms,
 * blending, stencil and scissor before each draw call. These steps meet in the state of the OpenGL
 * context, so order matters: a surface is selected before it is cleared, and the instance buffer
 * must still be bound when a batch points its attributes into it.
 */
#include "platform/render/gl/device.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/image.h"
#include "platform/render/gl/program.h"
#include "platform/render/window.h"

namespace Platform::Gl {
namespace {

using Blend = Material::Blend;
using Stencil = Material::Stencil;

struct Buffers {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint instances = 0;
};

struct PixelBox {
    int x, y, width, height;
};

// Rounds the edges, not the size, so areas that share an edge still meet. An area at x 0.4 that is
// 1.2 wide ends at 1.6 and becomes 0 to 2, two pixels wide and not one. A negative size becomes 0,
// as OpenGL rejects it.
PixelBox Snap(Rect area) {
    constexpr float limit = 1 << 20;
    const auto snap = [](float value) { return Maths::RoundToInt(Maths::Clamp(value, -limit, limit)); };
    const int x = snap(area.x), y = snap(area.y);
    return {x, y, std::max(snap(area.Max().x) - x, 0), std::max(snap(area.Max().y) - y, 0)};
}

void ClipTo(Rect area) {
    const PixelBox box = Snap(area);
    glScissor(box.x, box.y, box.width, box.height);
}

Rect Intersection(Rect a, Rect b) { return Rect::FromCorners(Max(a.Min(), b.Min()), Min(a.Max(), b.Max())); }

void Select(const Surface& surface) {
    Window::RequireContext();
    if (surface.target) {
        surface.target->ImageToDrawOn().BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const PixelBox box = Snap(surface.viewport);
    glViewport(box.x, box.y, box.width, box.height);
    // The viewport does not limit glClear, but the scissor does.
    glEnable(GL_SCISSOR_TEST);
    ClipTo(surface.viewport);
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Each attribute remembers the buffer that was bound when it was described. Upload refills the
// same buffers, so the layout is set up once.
Buffers CreateBuffers() {
    Buffers buffers;
    for (GLuint* buffer : {&buffers.vertices, &buffers.indices, &buffers.instances}) glGenBuffers(1, buffer);
    const auto describe = [](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
    };
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    describe(Attribute::position, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(Attribute::uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(Attribute::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(Attribute::uv2, 2, GL_FLOAT, offsetof(Vertex, uv2));
    return buffers;
}

// Binds even when there is nothing to copy, since later calls rely on the binding.
template <class T>
void Fill(GLenum kind, GLuint buffer, std::span<const T> items) {
    glBindBuffer(kind, buffer);
    if (!items.empty()) glBufferData(kind, items.size_bytes(), items.data(), GL_STREAM_DRAW);
}

/// Leaves the instance buffer bound, for the batches to point into.
void Upload(const DrawList& list) {
    static const Buffers buffers = CreateBuffers();
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, list.Indices());
    Fill(GL_ARRAY_BUFFER, buffers.vertices, list.Vertices());
    Fill(GL_ARRAY_BUFFER, buffers.instances, list.Instances());
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        // Colour becomes source * target + target * (1 - alpha). On a target of 0.8, an opaque 0.5
        // gives 0.4, and a fully clear source of 0 leaves 0.8.
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

bool ChangesMask(Stencil stencil) { return stencil == Stencil::Write || stencil == Stencil::Subtract; }

void SetStencil(Stencil stencil) {
    const bool draws = !ChangesMask(stencil);
    glColorMask(draws, draws, draws, draws);
    if (stencil == Stencil::None) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // The reference is 1 for Write and Inside, 0 for Subtract and Outside. The first of each pair
    // stores it in the mask; the second draws only where the mask already equals it.
    glStencilFunc(draws ? GL_EQUAL : GL_ALWAYS, stencil == Stencil::Write || stencil == Stencil::Inside, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : GL_REPLACE);
}

// A missing texture, or one of the wrong sort for the sampler, is replaced by a white pixel, which
// leaves a colour multiplied by it unchanged.
void BindTexture(int unit, const Texture* texture, ShaderProperty::Kind kind) {
    const bool wantsArray = kind == ShaderProperty::Kind::TextureArray;
    if (texture && texture->IsArray() == wantsArray) return texture->Bind(unit);
    static const Bitmap whitePixel = Bitmap::Filled(1, 1, Color::white);
    // Never destroyed: the driver may be gone by the time statics are.
    static Image& white = *new Image(whitePixel);
    static Image& whiteArray = *new Image({&whitePixel, 1});
    (wantsArray ? whiteArray : white).BindAsTexture(unit, {.smooth = false});
}

// The values, the shader's properties and the program's uniform places run in parallel. Instance
// attributes are numbered just as Declarations numbers them.
void SetProperties(const Program& program, const Shader& shader, std::span<const DrawList::Value> values) {
    int unit = 0;
    GLuint attribute = Attribute::instanceValues;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ShaderProperty& property = shader.Properties()[i];
        const Vector4 vector = values[i].vector;
        const GLint uniform = program.properties[i];
        // A constant attribute counts only while its array is disabled, so the arrays that
        // DrawInstances enables take precedence.
        if (property.perInstance) {
            glVertexAttrib4f(attribute++, vector.x, vector.y, vector.z, vector.w);
        } else if (property.IsTexture()) {
            BindTexture(unit, values[i].texture, property.kind);
            glUniform1i(uniform, unit++);
        } else if (property.kind == ShaderProperty::Kind::Float) {
            glUniform1f(uniform, vector.x);
        } else {
            glUniform4f(uniform, vector.x, vector.y, vector.z, vector.w);
        }
    }
}

// Feeds the instance matrix as constants, one attribute for each column, so the vertices stay
// where they are.
void DrawOnce(const DrawList::Batch& batch) {
    constexpr Matrix identity;
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttrib4fv(Attribute::instancePose + column, &identity.cells[column * 4]);
    }
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, BufferOffset(batch.firstIndex * sizeof(GLuint)));
}

void DrawInstances(const DrawList::Batch& batch) {
    constexpr GLuint vectors = sizeof(DrawList::Instance) / sizeof(Vector4);
    for (GLuint i = 0; i < vectors; ++i) {
        // The draw call has no argument for a first instance, so the start is built into each
        // pointer.
        const std::size_t offset = batch.firstInstance * sizeof(DrawList::Instance) + i * sizeof(Vector4);
        const GLuint attribute = Attribute::instancePose + i;
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance), BufferOffset(offset));
        glVertexAttribDivisor(attribute, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                            BufferOffset(batch.firstIndex * sizeof(GLuint)), batch.instanceCount);
    // Left enabled, these arrays would hide the constants that DrawOnce sets.
    for (GLuint i = 0; i < vectors; ++i) glDisableVertexAttribArray(Attribute::instancePose + i);
}

bool UsesMask(const DrawList::Batch& batch) { return batch.state.stencil != Stencil::None; }

}  // namespace

void Clear(const Surface& surface, Color color) {
    Select(surface);
    // Premultiplied like the images: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Draw(const Surface& surface, const DrawList& list, const Matrix& viewProjection, float time) {
    if (list.Batches().empty()) return;
    Select(surface);
    Upload(list);
    if (std::ranges::any_of(list.Batches(), UsesMask)) glClear(GL_STENCIL_BUFFER_BIT);

    const Rect view = surface.viewport;
    for (const DrawList::Batch& batch : list.Batches()) {
        const DrawList::State& state = batch.state;
        // The mask changes wherever a pixel survives, so these batches need the program that
        // discards pixels below half alpha.
        const Program& program = Program::For(*state.shader, ChangesMask(state.stencil));
        glUseProgram(program.id);
        // Uniforms belong to a program, so they are sent again after each switch. OpenGL ignores
        // those whose place is -1.
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection.cells.data());
        glUniform4f(program.viewport, view.x, view.y, view.width, view.height);
        glUniform1f(program.time, time);
        const Vector4 transform = state.textureTransform;
        glUniform4f(program.textureTransform, transform.x, transform.y, transform.z, transform.w);
        SetProperties(program, *state.shader, list.ValuesOf(batch));
        SetBlend(state.blend);
        SetStencil(state.stencil);
        ClipTo(state.clip ? Intersection(*state.clip, view) : view);
        batch.instanceCount > 0 ? DrawInstances(batch) : DrawOnce(batch);
    }
    // Turns colour writes back on, which a last batch that changes the mask leaves off; the next
    // glClear obeys that setting too.
    SetStencil(Stencil::None);
}

}  // namespace Platform::Gl
