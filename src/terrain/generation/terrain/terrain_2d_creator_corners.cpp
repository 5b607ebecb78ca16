/*
 * Places corner pieces where runs of different terrain types meet, and caps on the ends of an open
 * spline that is all ground. A joint is turned into a corner type and side from its neighbouring
 * step points and its angle, and the material then decides between no corner, a plain sprite or
 * quad, and a mesh morphed to join both strips. Corners made for a segment are recorded with it so
 * that they can be cleared with it; those made by type lie only under the terrain's sprite node
 * and go when that is cleared.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "terrain/generation/terrain/morphed_corner.h"
#include "terrain/generation/terrain/terrain_2d_creator.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

using enum TerrainType;

/// Whether the corner's level leg is ground and not ceiling.
bool IsOnGround(CornerType type, CornerSide side) { return IsTop(type) == (side == CornerSide::Exterior); }

/// How far the strips that meet at the corner lie from the spline->
Vector2 StripOffsets(const Terrain2DMaterial& material, CornerType type, CornerSide side) {
    // Both walls share the offset of RIGHT_WALL, and the sign alone tells the sides apart.
    const float wall = material.walls.IsEmpty() ? material.offset : material.GetOffsetByType(RIGHT_WALL);
    // An exterior left corner and an interior right one get a negative x. An exterior TopLeft thus
    // yields (-wall, ground offset), and an interior TopLeft (wall, minus the ceiling offset).
    const bool facesRight = IsLeft(type) == (side == CornerSide::Interior);
    return {facesRight ? wall : -wall,
            IsOnGround(type, side) ? material.GetOffsetByType(GROUND) : -material.GetOffsetByType(CEILING)};
}

}  // namespace

// Builds the corner at the end of the given segment. The record it is stored in may be another
// segment's, and clearing that segment is what removes the corner.
void Terrain2DCreator::CreateTerrainCornerBySegment(const Holder& holder, int segmentIndex, int storeAtSegmentIndex) {
    const Joint joint{arch->segmentsInfoBySplinePoints.at(segmentIndex),
                      terrain->GetCurrentTerrainTypeForSegment(segmentIndex),
                      terrain->GetCurrentTerrainTypeForSegment(spline->GetNextSegmentIndex(segmentIndex))};
    if (SceneObject* corner = CreateJointCorner(holder, joint))
        terrain->AddToCreatedObjects(storeAtSegmentIndex, *corner);
}

void Terrain2DCreator::CreateTerrainCorners(const Holder& holder) {
    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    const Terrain2DArchitecture::Runs& runs = arch->segmentsInfoByTerrainType;
    if (material.useCorners && !spline->Loop() && runs.size() == 1 && runs[0].terrType == GROUND) CreateEndCaps(holder);

    const auto typeOfRun = [&](int index) {
        // The remainder lets the last joint of a loop lead back to run 0.
        return material.GetCurrentTerrainType(runs[index % runs.size()].terrType);
    };
    // Four runs have 4 joints on a loop and 3 on an open spline. With no runs on an open spline
    // the count is -1 and the loop does not start.
    const int joints = CountOf(runs) - (spline->Loop() ? 0 : 1);
    for (int i = 0; i < joints; ++i) CreateJointCorner(holder, {runs[i], typeOfRun(i), typeOfRun(i + 1)});
}

void Terrain2DCreator::CreateEndCaps(const Holder& holder) {
    for (const int step : {0, spline->GetAllStepPointsCount() - 1}) {
        Corner cap = CornerAtStep(step);
        // On a spline open to the left the first step gets TopLeft and the last TopRight;
        // otherwise they swap. The side stays at its default, Exterior.
        cap.type = (step == 0) == arch->IsOpenToTheLeft() ? CornerType::TopLeft : CornerType::TopRight;
        AddCornerTo(holder, cap);
    }
}

Terrain2DCreator::Corner Terrain2DCreator::CornerAtStep(int step) const {
    const std::vector<Vector3>& points = spline->GetAllStepPoints();
    return {.points = {points.at(spline->GetPreviousStepPointIndex(step)), points.at(step),
                       points.at(spline->GetNextStepPointIndex(step))},
            .normal = spline->GetAllStepNormalsSmooth()[step],
            .widthScale = terrain->GetTerrainWidthAtLen(spline->GetAllStepLenghts()[step])};
}

SceneObject* Terrain2DCreator::CreateJointCorner(const Holder& holder, const Joint& joint) {
    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    const float angle = spline->GetStepPointAngle(joint.run.end);
    // The types compared are the ones shown, after overrides or the material's mapping, so two
    // runs that end up alike get no corner.
    if (!material.useCorners || joint.type == joint.nextType || !material.cornerSprites.AllowsAngle(angle))
        return nullptr;

    Corner corner = CornerAtStep(joint.run.end);
    corner.type = GetCornerTypeWithTerrainTypeV3(corner.points, joint.type, joint.nextType, spline->isClockwise,
                                                 arch->IsInverted());
    // The sign of the angle tells which way the path turns, and the open side tells which way is
    // outward. A positive angle is exterior only when the spline is open to the left.
    corner.side = (angle > 0) == arch->IsOpenToTheLeft() ? CornerSide::Exterior : CornerSide::Interior;
    if (corner.type == CornerType::None) return nullptr;

    if (material.GetCornerTextureInfo(corner.type, corner.side).sprite) {
        // Morphing stretches the corner between two strips, so if either type has no texture the
        // plain corner is used instead.
        const bool joinsTwoStrips =
            !material.IsMaterialTextureInfoEmpty(joint.type) && !material.IsMaterialTextureInfoEmpty(joint.nextType);
        if (joinsTwoStrips && material.cornerSprites.morphCorners) return &CreateMorphedCorner(holder, joint, corner);
        return AddCornerTo(holder, corner);
    }
    // A bottom corner without a sprite may borrow the top one of the same hand, so BottomLeft
    // becomes an exterior TopLeft. Top corners have nothing further to fall back to.
    if (IsTop(corner.type) || !FallsBackToTopCorner(material, joint)) return nullptr;
    corner.type = IsLeft(corner.type) ? CornerType::TopLeft : CornerType::TopRight;
    corner.side = CornerSide::Exterior;
    return AddCornerTo(holder, corner);
}

bool Terrain2DCreator::FallsBackToTopCorner(const Terrain2DMaterial& material, const Joint& joint) const {
    if (material.IsMaterialTextureInfoEmpty(GROUND)) return false;
    const Terrain2DArchitecture::Runs& runs = arch->GetCurrentSegmentsInfo();
    // True at the end of the last run when that run is ground and the first is not. It reads the
    // classifier's types, not the overrides.
    const bool closesOnGround =
        joint.run.segmentIndex == CountOf(runs) - 1 && joint.run.terrType == GROUND && runs.front().terrType != GROUND;
    return closesOnGround || (joint.type == GROUND && material.IsMaterialTextureInfoEmpty(joint.nextType)) ||
           (joint.nextType == GROUND && material.IsMaterialTextureInfoEmpty(joint.type));
}

SceneObject* Terrain2DCreator::AddCornerTo(const Holder& holder, const Corner& corner) {
    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    const MaterialTextureInfo texture = material.GetCornerTextureInfo(corner.type, corner.side);
    if (!texture.sprite) return nullptr;

    const std::string name = fmt::format("corner  {}-{}", NameOf(corner.side), NameOf(corner.type));
    const bool isSprite = material.cornerSprites.cornerDisplayType == CornerSpritesData::CornerDisplayType::SPRITE;
    SceneObject& object =
        isSprite ? CreateCornerSprite(holder, texture, name) : CreateCornerQuad(holder, texture, name);

    Transform& transform = object.GetTransform();
    // The texture's offset is a fraction of the sprite: 0.5 on a sprite 2 wide at width scale 1.5
    // adds 1.5. The strips' own offset does not grow with the width.
    const Vector2 offset =
        StripOffsets(material, corner.type, corner.side) + texture.offset * texture.sprite->Size() * corner.widthScale;
    // Added to the present position, because ApplyOrder may already have put a depth shift in it
    // that a plain assignment would lose.
    transform.SetLocalPosition(transform.LocalPosition() + corner.points[1]);
    transform.SetLocalEuler({0, 0, CornerDegrees(material, corner)});
    transform.Translate(offset * material.scale * spline->GetTransform().LocalScale().XY());
    transform.SetLocalScale(Vector3::one * material.scale * corner.widthScale);
    // Quads skip this, as their vertices and UVs were built with the texture's rotation already in
    // them.
    if (isSprite) Utils::RotateSprite(transform, texture.rotation);
    return &object;
}

SceneObject& Terrain2DCreator::CreateCornerSprite(const Holder& holder, const MaterialTextureInfo& texture,
                                                  const std::string& name) {
    SceneObject& parent = CreateMaterialObjectParent(*holder.GetTerrainMaterial());
    SceneObject& object = Scene::Create(name, &parent.GetTransform());
    object.SetLayer(parent.Layer());
    // A sprite has no mesh to pass to Dress, so its material, colour and order are set directly.
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.SetSprite(texture.sprite);
    renderer.material = holder.GetCurrentMaterial();
    renderer.color = holder.GetColors(NONE).value_or(Color::white);
    ApplyOrder(renderer, holder, holder.GetCurrentSortingOptions().PlaceOfCorners());
    return object;
}

SceneObject& Terrain2DCreator::CreateCornerQuad(const Holder& holder, const MaterialTextureInfo& texture,
                                                const std::string& name) {
    MeshRenderer& renderer = CreateMeshObject(name, CreateMaterialObjectParent(*holder.GetTerrainMaterial()));
    Mesh& mesh = *renderer.GetMesh();
    mesh.SetPositions(texture.GetMeshVerticesWithRotation());
    mesh.SetUvs(
        SplineMeshCreator::GetMeshUVsFromPointsAndUV01(std::array{0.f, 1.f}, *texture.sprite, texture.rotation));
    // The two triangles share the diagonal from vertex 0 to vertex 3.
    mesh.SetTriangles(std::array{0, 1, 3, 3, 2, 0});
    Dress(renderer, holder, texture.sprite->texture, holder.GetColors(NONE),
          holder.GetCurrentSortingOptions().PlaceOfCorners());
    return renderer.Owner();
}

float Terrain2DCreator::CornerDegrees(const Terrain2DMaterial& material, const Corner& corner) const {
    const bool isOnGround = IsOnGround(corner.type, corner.side);
    const float sign = arch->IsOpenToTheLeft() ? 1 : -1;
    // Tells whether the level leg comes after the corner or before it. For an exterior TopLeft on
    // a spline open to the left both sides are true, so the direction is taken from after - at.
    const bool levelLegLeaves = (IsLeft(corner.type) == isOnGround) == arch->IsOpenToTheLeft();
    const auto& [before, at, after] = corner.points;
    // Following the path turns the corner by the smoothed normal; otherwise it lines up with its
    // level leg alone, however the other leg slopes.
    const Vector3 travel = material.cornersFollowsPath ? -corner.normal.Perpendicular()
                           : levelLegLeaves            ? after - at
                                                       : at - before;
    // A direction measured as 90 degrees leaves a ground corner unturned and turns a ceiling
    // corner by 180.
    return 90 - Utils::GetAngleFromDir(travel * sign) + (isOnGround ? 0.f : 180.f);
}

SceneObject& Terrain2DCreator::CreateMorphedCorner(const Holder& holder, const Joint& joint, Corner corner) {
    const Terrain2DMaterial& inUse = *holder.GetTerrainMaterial();
    // Scale, offsets and the parent node come from the holder's own material, while the sprite and
    // the layer come from the one in use.
    const Terrain2DMaterial& material = *holder.GetOwnTerrainMaterial();
    const MaterialTextureInfo texture = inUse.GetCornerTextureInfo(corner.type, corner.side);

    const bool turnsRight = spline->GetStepPointAngle(joint.run.end) > 0;
    const bool joinsFlat = joint.type != GROUND && (joint.nextType == GROUND || joint.nextType == CEILING);
    // A path going from wall to ground has its flat leg last. Swapping the neighbours puts the
    // flat side in points[0], as in ground to wall. The corner is a copy, so the caller's points
    // stay as they were.
    if (joinsFlat) std::swap(corner.points[0], corner.points[2]);

    const Vector2 localScale = spline->GetTransform().LocalScale().XY();
    const Vector2 size = texture.GetSpriteRotatedSize() * material.scale * corner.widthScale;
    // The width scales both axes, so the authored offset keeps its direction on sprites that are
    // not square.
    const Vector2 authored = material.GetCornerOffset(corner.type, corner.side) * size.x;
    // Cancels the signs that StripOffsets gives, so that outward is positive for each corner. An
    // exterior BottomRight has (wall, -ceiling), and times (1, -1) that is (wall, ceiling). An
    // interior TopLeft comes out negative on both axes.
    const Vector2 mirror(IsLeft(corner.type) ? -1 : 1, IsTop(corner.type) ? 1 : -1);
    const MorphedCorner shape{
        .points = corner.points,
        .flipsNormals = joinsFlat == turnsRight,
        .offset = (StripOffsets(material, corner.type, corner.side) + authored) * localScale * mirror,
        .size = size * localScale};

    const std::string name = fmt::format("corner {}-{}", NameOf(corner.side), NameOf(corner.type));
    MeshRenderer& renderer = CreateMeshObject(name, CreateMaterialObjectParent(material));
    renderer.Owner().SetLayer(inUse.objectLayer.value);
    // Must come before Dress, which counts the mesh's positions. The shape is made from the
    // spline's own points, so unlike in AddCornerTo the object is not moved to the corner.
    shape.WriteTo(*renderer.GetMesh(), texture, corner.type);
    Dress(renderer, holder, texture.sprite->texture, holder.GetColors(NONE),
          holder.GetCurrentSortingOptions().PlaceOfCorners());
    return renderer.Owner();
}

}  // namespace Zephrin2d
