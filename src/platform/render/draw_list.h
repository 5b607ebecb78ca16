#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/frustum.h"
#include "platform/render/material.h"
#include "platform/render/vertex.h"

namespace Platform {

class PropertyBlock;

/// How triangles are filled. Everything is optional: the default is plain vertex colour.
struct Paint {
    const Texture* texture = nullptr;  ///< Takes the place of the material's main texture.
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;  ///< Takes precedence over both.
    std::optional<Rect> clip;                   ///< Pixels of the screen, or of the texture being drawn to.
};

/// Triangles in the order they are to be drawn. Neighbours whose paint comes to the same values share a draw call.
/// Resetting keeps the memory, so a list that is refilled every frame does not allocate.
class DrawList {
public:
    /// The value of one shader property.
    struct Value {
        Vector4 vector;
        const Texture* texture = nullptr;

        bool operator==(const Value&) const = default;
    };

    /// Everything but the property values that must match for triangles to be drawn together.
    struct State {
        const Shader* shader = nullptr;
        Material::Blend blend = Material::Blend::Alpha;
        Material::Stencil stencil = Material::Stencil::None;
        Vector4 textureTransform{1, 1, 0, 0};  ///< Scale, then offset.
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };

    struct Instance {
        Matrix pose;
        std::array<Vector4, Shader::maxInstanceProperties> values;
    };

    /// One draw call.
    struct Batch {
        State state;
        std::size_t firstValue = 0;  ///< One value follows for each of the shader's properties.
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::size_t firstInstance = 0;
        std::size_t instanceCount = 0;  ///< 0 when the batch is not instanced.
    };

    /// Three indices a triangle, of either winding. `pose` takes the vertices to the world, or in an overlay to pixels.
    void AddTriangles(const Paint& paint, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                      const Matrix& pose = {});
    /// Four vertices a quad, in order around it.
    void AddQuads(const Paint& paint, std::span<const Vertex> corners, const Matrix& pose = {});
    /// The triangles once for each pose. Instance i takes entry i of the arrays in the paint's property block.
    void AddInstances(const Paint& paint, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                      std::span<const Matrix> poses);
    /// Starts again, for a camera's view or for none.
    void Reset(std::optional<Frustum> newView = {});
    /// For renderers that are too large to add whole.
    const std::optional<Frustum>& View() const { return view; }

    std::span<const Batch> Batches() const { return batches; }
    std::span<const Value> ValuesOf(const Batch& batch) const;
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Instance> Instances() const { return instances; }

private:
    Batch StartBatch(const Paint& paint);
    Batch& ContinueOrStartBatch(const Paint& paint);
    std::uint32_t AppendVertices(std::span<const Vertex> corners, const Matrix& pose);
    void AppendTriangles(Batch& batch, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                         const Matrix& pose);

    std::optional<Frustum> view;
    std::vector<Batch> batches;
    std::vector<Value> values;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Instance> instances;
};

}  // namespace Platform
