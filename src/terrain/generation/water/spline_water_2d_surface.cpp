/*
 * Samples a stretch of a spline into nodes, builds strip meshes on them and moves the strips to
 * follow the simulated heights. `CreateWaterMesh` clears the earlier build, places the nodes,
 * makes the meshes and the line, and then adds the triggers. Later frames go through
 * `UpdateMeshes`, which builds if nothing is built yet and otherwise moves the vertices. These
 * steps share the node arrays, whose counts are read back from `normals` and `y`, so the arrays
 * must be filled together.
 */
#include "terrain/generation/water/spline_water_2d_surface.h"

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "terrain/spline/utils/images.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {
namespace {

// Objects are created under these names and later found by them for sorting and removal, so both
// sides must use the same constant.
constexpr const char* texturedPart = "Textured Mesh";
constexpr const char* maskPart = "Mask Mesh";
constexpr const char* negativePart = "NegativeMesh";

/// `across` is 1 at the top of a column and 0 at its bottom.
Vector2 TextureCoordinate(RotationMode rotation, float along, float across) {
    switch (rotation) {
        case RotationMode::LEFT: return {across, 1 - along};
        case RotationMode::RIGHT: return {1 - across, along};
        case RotationMode::_180:
        case RotationMode::FLIP_180: return {1 - along, 1 - across};
        case RotationMode::FLIP_HORIZONTAL: return {1 - along, across};
        case RotationMode::FLIP_LEFT: return {1 - across, 1 - along};
        case RotationMode::FLIP_RIGHT: return {across, along};
        default: return {along, across};
    }
}

// Vertex i is a top node and `nodeCount` + i the one below it. With 3 nodes the first column gives
// 0, 1, 4 and 4, 3, 0. Upside down it gives 0, 3, 4 and 4, 1, 0, which reverses the winding for a
// strip whose bottom lies above its top.
std::vector<int> StripTriangles(int nodeCount, bool isUpsideDown) {
    std::vector<int> triangles;
    for (int top = 0; top + 1 < nodeCount; ++top) {
        const int bottom = nodeCount + top;
        const int second = isUpsideDown ? bottom : top + 1;
        const int fourth = isUpsideDown ? top + 1 : bottom;
        triangles.insert(triangles.end(), {top, second, bottom + 1, bottom + 1, fourth, top});
    }
    return triangles;
}

}  // namespace

DESCRIBE(Water2DTestPanel, Component,
         FIELDS(water, lastForceRaw, lastForceAfterMultiplier, lastForceIgnored, lastForceClamped,
                lastForceAfterClamp));
DESCRIBE(WaveKick, Record, FIELDS(pos, force, size));
DESCRIBE(SplineWater2DSurface, Component,
         FIELDS(spline, water, surfacePoints, indexBegin, indexEnd, edgecount, nodecount, x, y, velocities,
                accelerations, baseVertices, meshVertices, normals, triangles, lineRenderer, internalColliderGroups,
                internalColliders),
         OVERLOAD(SimulateWaveAtIndex, const WaveKick&), OVERLOAD(SimulateWaveAreaAtIndex, const WaveKick&),
         OVERLOAD(SimulateWaveAtRandomPosArea, const WaveKick&),
         METHODS(SimulateWaveAtRandomPos, SetTestPanel, CreateMeshes, CreateWaterMesh, CreateSubtractiveMesh,
                 CreateMaskMesh, UpdateMeshes, ApplyOrderToMeshes, ApplyOrderToTexturedMesh, ApplyOrderToMask,
                 ApplyOrderToNegativeMask, CreateLineRendererIfNeeded, DisableLineRenderer, ClearAll));

void Water2DTestPanel::WhenCreated() { water = Owner().Find<SplineWater2DSurface>(); }

void Water2DTestPanel::WhenEnabled() {
    water = Owner().Find<SplineWater2DSurface>();
    if (water) water->SetTestPanel(this);
}

SceneObject& CreateWaterPart(SceneObject& parent, const std::string& name) {
    SceneObject& part = Scene::Create(name, &parent.GetTransform());
    part.SetLayer(parent.Layer());
    part.SetTag(parent.Tag());
    return part;
}

void SplineWater2DSurface::SetParent(SplineWater2D& parentWater, int begin, int end) {
    // `water` must be set first, since `Spline()` and `ValidateIndices` read through it.
    water = parentWater;
    spline = Spline();
    indexBegin = begin;
    indexEnd = end;
    ValidateIndices();
}

// Clamps the two ends separately: with 4 segments begin stays in 0..3 and end in 1..4. A begin of
// 3 with an end of 2 still passes, so `CreateWaterMesh` tests their order itself. An empty spline
// gives 0 and 1.
void SplineWater2DSurface::ValidateIndices() {
    const int end = std::max(Spline().SegmentCount(), 1);
    indexBegin = Maths::Clamp(indexBegin, 0, end - 1);
    indexEnd = Maths::Clamp(indexEnd, 1, end);
}

void SplineWater2DSurface::EachFrame() {
    if (!water) return;
    // Entering goes before exiting: a collider that came and went since the last frame must be in
    // the touch list before its exit is looked up, or the exit would be ignored and the touch
    // would stay.
    HandleCollidersEnteringList();
    HandleCollidersExitingList();
    UpdateMeshes();
}

void SplineWater2DSurface::ClearAll() {
    for (const char* part : {"Triggers", texturedPart, negativePart, maskPart, "Additional Collider"}) {
        Utils::DestroyChildNodes(GetTransform(), part);
    }
    DisableLineRenderer();
    for (WaterTouches* touches :
         {&touchingCollidersOther, &touchingCollidersOther_enter, &touchingCollidersOther_exit}) {
        touches->Clear();
    }
    internalColliderGroups.clear();
    internalColliders.clear();
    // `normals` has to be emptied because `PlaceNodes` appends to it and `GetPointCount` is its
    // size.
    normals.clear();
    baseVertices.clear();
    meshVertices.clear();
    for (std::vector<float>* values : {&y, &velocities, &accelerations}) values->clear();
    isBuilt = false;
}

void SplineWater2DSurface::CreateMeshes() {
    if (water && IsActiveAndEnabled()) CreateWaterMesh();
}

void SplineWater2DSurface::CreateWaterMesh() {
    if (!water) return;
    ClearAll();
    if (!water->currRender) return;
    // Set before the early returns below, so an empty spline or range does not start a new build
    // every frame. Without render settings the flag stays false, and `UpdateMeshes` tries again.
    isBuilt = true;

    spline = Spline();
    ValidateIndices();
    spline->RefreshIfMissingData();
    if (spline->SegmentCount() == 0 || indexEnd <= indexBegin) return;
    // A `pointsPerUnit` of 5 puts samples 0.5 apart. The clamp keeps the divisor off zero and the
    // spacing between about 0.083 and 2.5.
    const float spacing = 2.5f / static_cast<float>(Maths::Clamp(Look().pointsPerUnit, 1, 30));
    const EvenSamples samples = spline->GetEvenlySpacedPointsVec2(spacing, indexBegin, indexEnd, true, 2, false);
    if (!PlaceNodes(samples)) return;

    if (Look().IsTextured()) CreateTexturedMesh(samples);
    CreateMaskMesh();
    CreateSubtractiveMesh();
    ApplyOrderToTexturedMesh();
    RefreshLine();
    // Needed even with the water at rest: the lower row of the subtractive band is filled in here,
    // not in `PlaceNodes`.
    MoveVertices();
    if (water->currCollisions) {
        Name& groupTag = water->currCollisions->groupObjectTag;
        if (groupTag.IsEmpty()) groupTag = "Untagged"_name;
        CreateInnerColliders();
        if (water->createExtraColliders) CreateExtraCollidersForComposite();
    }
    // 21 simulated nodes allow at most 10. The lowered value is stored on the body, and a later
    // build with more nodes does not raise it again.
    water->restrictedEdgePointCount = std::min(water->restrictedEdgePointCount, GetIndexCount() / 2);
}

/// False when the samples span nothing.
bool SplineWater2DSurface::PlaceNodes(const EvenSamples& samples) {
    const int count = CountOf(samples.positions);
    // The negated comparison also turns away a NaN length. Past this point there are at least two
    // nodes and a positive length to spread the texture over.
    if (count < 2 || !(samples.lengths.back() > samples.lengths.front())) return false;
    isClosed = Spline().Loop();
    isCurved = isClosed || Look().meshSegmentType == Water2DMaterial::MeshSegmentType::Curve;

    baseVertices.resize(2 * count);
    subtractiveMaskVertices.resize(2 * count);
    for (int i = 0; i < count; ++i) {
        // The samples' tangents point backwards.
        const Vector2 up = isCurved ? -samples.tangentDirs.at(i).XY().Perpendicular().Normalized() : Vector2::up;
        normals.push_back(up);
        baseVertices[i] = samples.positions[i].XY();
        baseVertices[count + i] = samples.positions[i] - up * Look().depth;
        // `Bottom(i)` cannot be used yet: it takes the row length from `normals`, which is still
        // growing in this loop. The band extends from the resting top away from the bottom.
        subtractiveMaskVertices[i] =
            RestTop(i) + (RestTop(i) - baseVertices[count + i]).Normalized() * Look().subtractiveMaskDepth;
    }
    meshVertices = baseVertices;
    triangles = StripTriangles(count, Look().depth < 0);
    nodecount = count;
    edgecount = count - 1;
    surfacePoints.assign(samples.positions.begin(), samples.positions.end() - 1);

    // 41 samples on a closed spline leave 40 simulated nodes. `MoveVertices` gives sample 40 the
    // height of node 0, so the two move together.
    const int simulated = isClosed ? count - 1 : count;
    x.assign(samples.lengths01.begin(), samples.lengths01.begin() + simulated);
    y.assign(simulated, Look().depth);
    for (std::vector<float>* values : {&velocities, &accelerations, &spreadLeft, &spreadRight})
        values->assign(simulated, 0);
    return true;
}

// The strips share one two-row layout, so the same triangle list fits them even when a caller
// replaces the positions.
MeshRenderer& SplineWater2DSurface::CreateStrip(const std::string& name, Ref<Material> material) {
    auto& renderer = CreateWaterPart(Owner(), name).Add<MeshRenderer>();
    Mesh& strip = NewAsset<Mesh>(renderer);
    strip.SetPositions(meshVertices);
    strip.SetTriangles(triangles);
    renderer.SetMesh(strip);
    renderer.material = material;
    return renderer;
}

void SplineWater2DSurface::CreateMaskMesh() {
    if (!water || !water->currRender || !Look().IsMasked() || meshVertices.empty()) return;
    Utils::DestroyChildNodes(GetTransform(), maskPart);
    maskMesh = CreateStrip(maskPart, Look().watermaskMaterial).GetMesh();
    ApplyOrderToMask();
}

void SplineWater2DSurface::CreateSubtractiveMesh() {
    if (!water || !water->currRender || !Look().IsSubtracted() || meshVertices.empty()) return;
    Utils::DestroyChildNodes(GetTransform(), negativePart);
    subtrativeMaskMesh = CreateStrip(negativePart, Look().subtractiveMaskMaterial).GetMesh();
    subtrativeMaskMesh->SetPositions(subtractiveMaskVertices);
    ApplyOrderToNegativeMask();
}

void SplineWater2DSurface::ApplyOrderToMeshes() const {
    ApplyOrderToTexturedMesh();
    ApplyOrderToMask();
    ApplyOrderToNegativeMask();
}

void SplineWater2DSurface::ApplyOrderToTexturedMesh() const { ApplyOrder(texturedPart, Look().orderInLayer); }

void SplineWater2DSurface::ApplyOrderToMask() const { ApplyOrder(maskPart, Look().watermaskOrderInLayer); }

void SplineWater2DSurface::ApplyOrderToNegativeMask() const {
    ApplyOrder(negativePart, Look().subtractiveMaskOrderInLayer);
}

void SplineWater2DSurface::ApplyOrder(const std::string& part, int order) const {
    if (!water || !water->currRender) return;
    const Transform* strip = GetTransform().FindChild(part);
    if (!strip) return;
    auto& renderer = strip->Owner().Require<MeshRenderer>();
    renderer.sortingLayer = Look().sortingLayer;
    renderer.sortingOrder = order + water->additiveSortInLayer;
}

void SplineWater2DSurface::CreateTexturedMesh(const EvenSamples& samples) {
    MeshRenderer& renderer = CreateStrip(texturedPart, Look().material);
    mesh = renderer.GetMesh();

    const MaterialTextureInfo& info = Look().textureInfo;
    const std::vector<float>& lengths = samples.lengths;
    std::vector<Vector2> uvs;
    // The coordinates must follow the vertex order, top row first. With lengths from 3 to 13, a
    // sample at 8 lands on 0.5, so the texture spreads by distance, not by node number.
    for (const float across : {1.f, 0.f}) {
        for (const float length : lengths) {
            uvs.push_back(
                TextureCoordinate(info.rotation, Maths::InverseLerp(lengths.front(), lengths.back(), length), across));
        }
    }
    mesh->SetUvs(uvs);

    if (!renderer.material) return;
    Material& copy = renderer.OwnMaterial();
    if (info.IsUsable() && info.sprite->texture) {
        copy.texture = info.sprite->texture;
        copy.textureOffset = info.offset;
        copy.textureScale = GetScaleAfterStretch(info, lengths.back() - lengths.front());
    }
    if (Look().useTint) Utils::Tint(copy, Look().tint);
}

// Divides the surface's size by that of one sprite tile and rounds the result unless the stretch
// is continuous. 2.5 repeats become 3 with a `stretchValue` of 0.4 and 2 with 0.6, while 0.25 is
// raised to 1 if it rounds down.
Vector2 SplineWater2DSurface::GetScaleAfterStretch(const MaterialTextureInfo& info, float totalLen) const {
    if (!water->currRender) return Vector2::one;
    const auto fit = [&](float repeats) {
        if (info.stretchType == MaterialTextureInfo::SpriteStretchType::CONTINUOUS) return repeats;
        const float whole = std::trunc(repeats);
        return std::max(whole + (repeats - whole > info.stretchValue ? 1 : 0), 1.f);
    };
    const auto turned = [&](Vector2 pair) { return info.IsSpriteRotated() ? Vector2(pair.y, pair.x) : pair; };
    // A rotated sprite is turned to measure it against the surface, and the result is turned back
    // to the texture's axes. A 2 by 4 sprite at scale 1 on a surface 10 long and 4 deep repeats
    // 2.5 by 2 times; rounded up to 3 by 2, that returns (2, 3).
    const Vector2 repeats = Vector2(totalLen, Look().depth) / (info.DivisibleScale() * turned(info.sprite->Size()));
    return turned({fit(repeats.x), fit(repeats.y)});
}

void SplineWater2DSurface::RefreshLine() {
    // Before its first build a surface has no vertices, whatever heights its scene gave it.
    if (!water->updateLineRenderer || !water->currRender || !isBuilt || y.empty()) return DisableLineRenderer();
    CreateLineRendererIfNeeded();
    LineRenderer& line = *lineRenderer;
    // The points are in the surface's own space, so a direct child must sit at its origin. A line
    // with another parent keeps its place.
    if (line.GetTransform().Parent() == &GetTransform()) line.GetTransform().SetLocalPosition({});
    line.SetEnabled(true);
    line.SetUseWorldSpace(false);
    line.loop = IsWholeRing();
    line.sortingLayer = Look().sortingLayer;
    line.sortingOrder = Look().orderInLayer + water->additiveSortInLayer;
    line.SetPositions(std::span(meshVertices).first(y.size()));
    if (!water->useLineRendererGradient) return;
    if (!water->lineRendererGradient) water->lineRendererGradient = Utils::CreateGradientFromColor({1, 0, 0});
    line.colors = *water->lineRendererGradient;
}

void SplineWater2DSurface::CreateLineRendererIfNeeded() {
    if (lineRenderer) return;
    SceneObject& object = Utils::CreateOrFindChildNode(GetTransform(), "Line");
    // Must be asked before `FindOrAdd`, which hides the difference. A renderer that was already
    // there keeps its own material and widths.
    const bool isNew = !object.Find<LineRenderer>();
    lineRenderer = object.FindOrAdd<LineRenderer>();
    if (!isNew) return;
    lineRenderer->material = water && water->currRender ? Look().material : nullptr;
    lineRenderer->SetWidths(0.1f, 0.1f);
    lineRenderer->SetUseWorldSpace(false);
    if (!water) return;
    lineRenderer->loop = IsWholeRing();
    lineRenderer->sortingOrder = water->additiveSortInLayer;
}

void SplineWater2DSurface::DisableLineRenderer() {
    if (!lineRenderer) {
        if (const Transform* object = GetTransform().FindChild("Line"))
            lineRenderer = object->Owner().Find<LineRenderer>();
    }
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

void SplineWater2DSurface::UpdateMeshes() {
    if (!isBuilt) return CreateMeshes();
    if (!y.empty()) MoveVertices();
}

// Needs a non-empty `y`, since the node index is taken modulo its size. With a depth of 3, a
// height of 3.2 puts the top 0.2 beyond its rest along the normal. The bottom row stays where it
// is.
void SplineWater2DSurface::MoveVertices() {
    const int count = GetPointCount();
    for (int i = 0; i < count; ++i) {
        meshVertices[i] = Bottom(i) + normals[i] * y[i % GetIndexCount()];
        // The band's lower row is the water's top edge, so no gap opens between them as the waves
        // move.
        subtractiveMaskVertices[count + i] = meshVertices[i];
    }
    if (mesh) mesh->SetPositions(meshVertices);
    if (maskMesh) maskMesh->SetPositions(meshVertices);
    if (subtrativeMaskMesh) subtrativeMaskMesh->SetPositions(subtractiveMaskVertices);
    if (water->updateLineRenderer && lineRenderer) lineRenderer->SetPositions(std::span(meshVertices).first(y.size()));
}

}  // namespace Zephrin2d
