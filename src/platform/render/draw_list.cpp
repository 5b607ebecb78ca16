/*
 * Gathers triangles into shared vertex and index arrays and cuts them into batches, one for each
 * draw call. Each added piece first has its paint resolved to a state and a run of property
 * values, and then either extends the last batch or starts a new one. Batches refer to the arrays
 * by position, so data is only ever appended between resets.
 */
#include "platform/render/draw_list.h"

#include "platform/render/property_block.h"

namespace Platform {
namespace {

DrawList::State StateOf(const Paint& paint) {
    const Material* material = paint.material;
    if (!material) return {.shader = &Shader::Default(), .clip = paint.clip};
    const Vector2 scale = material->textureScale;
    const Vector2 offset = material->textureOffset;
    return {
        &material->GetShader(), material->blend, material->stencil, {scale.x, scale.y, offset.x, offset.y}, paint.clip};
}

// The property block wins, then the paint's own texture, which stands in for "_MainTex" alone,
// then the material. The result is null when none of them has one.
const Texture* TextureOf(const Paint& paint, Name property) {
    if (const Texture* own = paint.properties ? paint.properties->GetTexture(property).Get() : nullptr) return own;
    if (paint.texture && property == "_MainTex"_name) return paint.texture;
    return paint.material ? paint.material->GetTexture(property).Get() : nullptr;
}

std::span<const Vector4> OwnVectors(const Paint& paint, Name property) {
    return paint.properties ? paint.properties->GetVectors(property) : std::span<const Vector4>();
}

// For an array in the property block this is its first entry; without a block value or a material,
// the shader's initial value is used.
Vector4 VectorOf(const Paint& paint, const ShaderProperty& property) {
    if (const auto own = OwnVectors(paint, property.name); !own.empty()) return own.front();
    return paint.material ? paint.material->GetVector(property.name) : property.initial;
}

}  // namespace

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> corners,
                            std::span<const std::uint32_t> triangles, const Matrix& pose) {
    if (!triangles.empty()) AppendTriangles(ContinueOrStartBatch(paint), corners, triangles, pose);
}

// One to three vertices left over at the end get no indices. A quad whose first vertex lands at 8
// becomes the triangles 8, 9, 10 and 8, 10, 11.
void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> corners, const Matrix& pose) {
    if (corners.empty()) return;
    Batch& batch = ContinueOrStartBatch(paint);
    for (std::uint32_t first = AppendVertices(corners, pose); first + 4 <= vertices.size(); first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Counted from the batch's own start, so it also covers the indices of earlier calls when the
    // batch was continued. This holds because only the last batch ever grows.
    batch.indexCount = indices.size() - batch.firstIndex;
}

void DrawList::AddInstances(const Paint& paint, std::span<const Vertex> corners,
                            std::span<const std::uint32_t> triangles, std::span<const Matrix> poses) {
    if (poses.empty() || triangles.empty()) return;
    // Instances get a batch of their own even when the paint matches the one before, since the
    // instance range belongs to the whole draw call.
    Batch& batch = batches.emplace_back(StartBatch(paint));
    // The vertices stay in the mesh's own space here, as each instance carries its pose.
    AppendTriangles(batch, corners, triangles, {});
    batch.firstInstance = instances.size();
    batch.instanceCount = poses.size();
    for (const Matrix& pose : poses) instances.push_back({pose});

    // Slots count only the per-instance properties, in the shader's order, and must stay below
    // Shader::maxInstanceProperties.
    std::size_t slot = 0;
    for (const ShaderProperty& property : batch.state.shader->Properties()) {
        if (!property.perInstance) continue;
        const std::span<const Vector4> own = OwnVectors(paint, property.name);
        const Vector4 shared = VectorOf(paint, property);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            // With 2 entries for 5 poses, instances 2 to 4 take the shared value, which is then
            // entry 0 of the same array.
            instances[batch.firstInstance + i].values[slot] = i < own.size() ? own[i] : shared;
        }
        ++slot;
    }
}

// Batches and spans obtained before this call must not be used after it.
void DrawList::Reset(std::optional<Frustum> newView) {
    view = newView;
    batches.clear();
    values.clear();
    vertices.clear();
    indices.clear();
    instances.clear();
}

std::span<const DrawList::Value> DrawList::ValuesOf(const Batch& batch) const {
    return std::span(values).subspan(batch.firstValue, batch.state.shader->Properties().size());
}

// Appends the values of every shader property but does not add the batch to the list. The caller
// must either add it or take the values off again.
DrawList::Batch DrawList::StartBatch(const Paint& paint) {
    const Batch batch{.state = StateOf(paint), .firstValue = values.size(), .firstIndex = indices.size()};
    for (const ShaderProperty& property : batch.state.shader->Properties()) {
        values.push_back(property.IsTexture() ? Value{.texture = TextureOf(paint, property.name)}
                                              : Value{.vector = VectorOf(paint, property)});
    }
    return batch;
}

// Only the last batch is compared, so paints A, B, A give three batches: merging the two As would
// change the drawing order. The reference is good until another batch is added.
DrawList::Batch& DrawList::ContinueOrStartBatch(const Paint& paint) {
    const Batch next = StartBatch(paint);
    // The state is compared before the values, so both runs are known to belong to the same shader
    // and to have the same length.
    const bool continues = !batches.empty() && batches.back().instanceCount == 0 &&
                           batches.back().state == next.state &&
                           std::ranges::equal(ValuesOf(batches.back()), ValuesOf(next));
    if (!continues) return batches.emplace_back(next);
    // The batch already holds equal values, so the run that StartBatch just appended is dropped.
    values.resize(next.firstValue);
    return batches.back();
}

// Moves the vertices by the pose as they are copied, which lets pieces with different poses share
// a batch. Returns the position of the first one, to be added to the piece's own indices.
std::uint32_t DrawList::AppendVertices(std::span<const Vertex> corners, const Matrix& pose) {
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (Vertex& vertex : std::span(vertices).subspan(first)) vertex.position = pose.TransformPoint(vertex.position);
    return static_cast<std::uint32_t>(first);
}

void DrawList::AppendTriangles(Batch& batch, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                               const Matrix& pose) {
    const std::uint32_t first = AppendVertices(corners, pose);
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Indices can come from content, and the driver would read outside the buffer.
        if (std::max({a, b, c}) >= corners.size()) continue;
        indices.insert(indices.end(), {first + a, first + b, first + c});
    }
    batch.indexCount = indices.size() - batch.firstIndex;
}

}  // namespace Platform
