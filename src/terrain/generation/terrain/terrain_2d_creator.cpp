/*
 * Prepares a terrain for building and runs its rebuilds, whole or for a range of segments, over
 * the holders that are valid at that time. Construction refreshes the data and caches pointers to
 * the spline, the classifier and the holders, so a creator must not outlive changes to them. A
 * rebuild clears old pieces, rewinds the randomizers and then makes fills, strips and skirts for
 * each holder. The helpers below pick sprites, parent the new objects and give finished meshes
 * their look and order.
 */
#include "terrain/generation/terrain/terrain_2d_creator.h"

#include <ranges>

#include "platform/render/mesh_renderer.h"
#include "terrain/generation/meshes/mesh_serializer.h"
#include "terrain/generation/meshes/terrain_2d_block.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {
namespace {

// Building and clearing both find the root node by this name, so the two must agree or old pieces
// would stay in the scene.
constexpr auto decorationNodeName = "Terrain2D Sprites";

}  // namespace

void Terrain2DCreator::SetTerrain(Terrain2D& target) {
    target.RefreshComponents();
    terrain = &target;
    spline = &*target.spline;
    arch = &*target.arch;
    ValidateAllData();
    // Collected after ValidateAllData, because a scene decorator may add holders there, and
    // growing the vector would leave earlier pointers dangling.
    holders = terrain->GetValidHolders();
    for (const Holder* holder : holders) {
        Terrain2DMaterial& material = *holder->GetTerrainMaterial();
        material.SetDefaultMaterialIfNull();
        // Changes the material itself: a scale of 0 or below becomes 0.01, so pieces never shrink
        // to nothing or turn inside out.
        material.scale = std::max(material.scale, 0.01f);
    }
    // SetTerrain can be called again for another terrain, so a skirt from the last one must go
    // even if the new spline is a loop.
    skirt.reset();
    if (!spline->Loop() && terrain->skirtType != SkirtType::NONE)
        skirt.emplace(*spline, terrain->skirtType, terrain->skirtData);
}

void Terrain2DCreator::ValidateAllData() {
    spline->RefreshIfMissingData();
    arch->RefreshIfMissingData();
    terrain->ValidatePerPointData();
    terrain->UpdateSceneDecoratorData();
    for (const Holder& holder : terrain->materialHolders) {
        // The holder's own material and the one in use may differ, and either may be null.
        for (Terrain2DMaterial* material : {holder.terrainMaterial, holder.GetTerrainMaterial()}) {
            if (material) material->Purge();
        }
    }
}

void Terrain2DCreator::ClearAll(Transform& terrainRoot) { Utils::DestroyChildNodes(terrainRoot, decorationNodeName); }

void Terrain2DCreator::Refresh() {
    terrain->ClearAll();
    if (spline->SegmentCount() == 0) return;
    RestarRandomizers(-1, -1);
    // Only one fill is kept, so the order of holders matters. RebuildFillPolygon walks them the
    // same way, which lets a partial rebuild settle on the same fill as a full one.
    for (const Holder* holder : holders | std::views::reverse) {
        CreateFill(*holder);
        if (arch->IsPerSegment()) {
            CreateTerrain_BySplineSegments(*holder, 0, spline->LastSegmentIndex());
        } else {
            CreateTerrain_BySubdivisionPoint(*holder);
        }
    }
}

void Terrain2DCreator::RebuildSegments(int begin, int end, Skirts skirts) {
    if (!arch->IsPerSegment()) return;
    if (begin < 0 || begin >= spline->SegmentCount()) {
        Log::Error("ERROR creating terrain for segmentIndex {}. terrain.perSegmentData only contains {}elements", begin,
                   terrain->perSegmentData.size());
    }
    // A bad begin is logged and then clamped. With 4 segments, (2, 9) builds 2 and 3, while (5, 5)
    // becomes 5 to 3 and returns before anything is cleared.
    begin = std::max(begin, 0);
    end = std::min(end, spline->LastSegmentIndex());
    if (begin > end) return;
    terrain->ClearSegments(begin, end);
    // Rewinding each segment's stream makes it draw the same sprites as before, so an edit does
    // not reshuffle the textures.
    RestarRandomizers(begin, end);
    for (const Holder* holder : holders) {
        CreateTerrain_BySplineSegments(*holder, begin, end);
        if (IsFillSkirt(*holder->GetTerrainMaterial())) CreateSkirts(*holder, begin, end, skirts);
    }
}

void Terrain2DCreator::RebuildFillPolygon() {
    terrain->ClearFill();
    for (const Holder* holder : holders | std::views::reverse) {
        if (IsFillPolygon(*holder->GetTerrainMaterial())) CreateFill(*holder);
    }
}

void Terrain2DCreator::RestarRandomizers(int begin, int end) {
    // Any end out of range means the last segment, so Refresh passes -1 and -1 to restart them
    // all. In PER_SUBDIVISION mode the range plays no part, as the streams belong to types.
    if (end < 0 || end >= spline->SegmentCount()) end = spline->LastSegmentIndex();
    if (arch->IsPerSegment()) {
        terrain->RestartRandomizersForSegments(std::max(begin, 0), end);
        RestartOrderedIndex_Segments();
    } else {
        terrain->RestartRandomizersByType(false);
        terrain->RestartOrderedIndicesByType();
    }
}

int& Terrain2DCreator::OrderedIndexOf(TerrainType type) {
    return arch->IsPerSegment() ? orderedIndex : terrain->orderedIndicesByType[type];
}

void Terrain2DCreator::RestartOrderedIndicesIfNeeded(const SplineSegmentInfo&, TerrainType segmentType,
                                                     const TerrainTextureList& textureList) {
    if (textureList.textureOrder != TerrainTextureList::TextureOrder::SORT_RESTART_ON_EACH_SEGMENT) return;
    if (arch->IsPerSegment()) {
        RestartOrderedIndex_Segments();
    } else {
        // Only this type's place goes back to 0; the other types carry on through their lists.
        terrain->RestartOrderedIndex(segmentType);
    }
}

std::vector<SplineSegmentInfo> Terrain2DCreator::GetSegmentsToRebuild(int begin, int end) const {
    if (!arch->IsPerSegment()) return arch->segmentsInfoByTerrainType;
    std::vector<SplineSegmentInfo> runs;
    for (const SplineSegmentInfo& run : arch->segmentsInfoBySplinePoints) {
        if (run.segmentIndex >= begin && run.segmentIndex <= end) runs.push_back(run);
    }
    return runs;
}

void Terrain2DCreator::SetObjectAsChild(SceneObject& object, const Terrain2DMaterial& material) {
    Transform& transform = object.GetTransform();
    transform.SetParent(&CreateMaterialObjectParent(material).GetTransform(), Platform::Keep::LocalPose);
    transform.SetLocalPosition(Vector3::zero);
    transform.SetLocalRotation(Quaternion::identity);
    transform.SetLocalScale(Vector3::one);
}

int Terrain2DCreator::GetTextureIndex(const TerrainTextureList& list, TerrainType type, int segmentIndex) {
    // Keeps the remainders below from dividing by zero. The 0 is then no valid index, so callers
    // must cope with an empty list.
    if (list.Count() == 0) return 0;
    if (list.textureOrder == TerrainTextureList::TextureOrder::RANDOM) {
        SeedRandomizer& stream = arch->IsPerSegment() ? terrain->perSegmentData.at(segmentIndex).randomizer
                                                      : terrain->randomizerByType.StreamOf(type);
        return stream.GetNextValue() % list.Count();
    }
    // The place may have been reached in a longer list.
    int& place = OrderedIndexOf(type);
    // The modes return different ends of the step. From place 0 in a list of 3, PER_SUBDIVISION
    // gives 0, 1, 2 and PER_SEGMENT gives 1, 2, 0. A place of 4 left by a longer list counts as 1
    // and then wraps to 0.
    const int before = place % list.Count();
    place = place >= list.Count() - 1 ? 0 : place + 1;
    return arch->IsPerSegment() ? place : before;
}

SceneObject& Terrain2DCreator::CreateMaterialObjectParent(const Terrain2DMaterial& material) {
    SceneObject& root = Utils::CreateOrFindChildNode(terrain->GetTransform(), decorationNodeName);
    SceneObject& node = Utils::CreateOrFindChildNode(root.GetTransform(), "Material: " + material.GetName());
    root.SetLayer(material.objectLayer.value);
    node.SetLayer(material.objectLayer.value);
    return node;
}

void Terrain2DCreator::ApplyOrder(Renderer& renderer, const Holder& holder, SortingSettings::Place place) {
    const SortingSettings::RenderOrderType orderType = holder.GetCurrentSortingOptions().renderOrderType;
    // The two tests are independent, so an order type that is neither of those named gets both the
    // sorting layer and the depth shift.
    if (orderType != SortingSettings::RenderOrderType::Z_DEPTH_3D) {
        renderer.sortingLayer = place.layer;
        renderer.sortingOrder = terrain->additiveSortInLayer + place.order;
    }
    if (orderType != SortingSettings::RenderOrderType::LAYERS_2D) {
        Transform& transform = renderer.GetTransform();
        // Adds to the position, so calling this twice on one object would shift it twice.
        transform.SetLocalPosition(transform.LocalPosition() + Vector3::forward * place.z);
    }
}

void Terrain2DCreator::Dress(MeshRenderer& renderer, const Holder& holder, Ref<Texture> texture,
                             std::optional<Color> color, SortingSettings::Place place) {
    if (const Ref<Material> current = holder.GetCurrentMaterial()) {
        renderer.material = current;
        auto& block = renderer.Owner().Add<Terrain2DBlock>();
        block.SetData(renderer, texture);
        block.ApplyPropertyBlockData();
        Mesh& mesh = *renderer.GetMesh();
        // One colour for each vertex, so the positions must be in the mesh before Dress is called.
        mesh.SetColors(std::vector(mesh.Positions().size(), color.value_or(Color::white)));
    }
    ApplyOrder(renderer, holder, place);
    if (terrain->serializeMeshes) MeshSerializer::AddMeshSerializer(renderer, renderer.material);
}

}  // namespace Zephrin2d
