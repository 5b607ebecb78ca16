/*
 * Lays a sprite along a spline as a ribbon and puts an asset at each end. An update removes the
 * three created objects, settles the scale of the end assets, and then builds the ribbon and the
 * ends, which read that scale. CreateBase uses one tiled sprite for a straight spline of two
 * points and a row of mesh pieces for the rest. The pieces are cut by length along the spline, and
 * neighbours work out the normal at their join in the same way, so that their edges meet.
 */
#include "terrain/generation/shapes/spline_texture.h"

#include "platform/content/assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_geometry.h"
#include "platform/render/sprite_renderer.h"
#include "terrain/generation/meshes/fill_mesh.h"
#include "terrain/generation/meshes/mesh_serializer.h"
#include "terrain/spline/utils/geometry.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {
namespace {

// Serves as the least width of a piece, which keeps the division in CreateMeshBase away from zero,
// and as the length of spline that may stay uncovered at the end.
constexpr float shortestPiece = 0.01f;

/// The turn of a tiled sprite that points along the spline.
float DegreesOf(RotationMode mode) {
    // The two left turns are taken out first, so a mode that is still quarter-turned on the next
    // line turns right.
    if (mode == RotationMode::LEFT || mode == RotationMode::FLIP_LEFT) return 90;
    if (IsQuarterTurned(mode)) return -90;
    return mode == RotationMode::_180 || mode == RotationMode::FLIP_180 ? 180 : 0;
}

}  // namespace

DESCRIBE(SplineTexture, SplineModifierWithCallbacks,
         FIELDS(scale, textureBase, assetBegin, assetEnd, tint, useTint, material, meshObject, createdObjectEnd,
                createdObjectBegin, additionalOrderInLayer, sortingLayerIDBegin, sortingLayerIDSpline,
                sortingLayerIDEnd, orderInLayerBegin, orderInLayerSpline, orderInLayerEnd, offsetUnits, relativeOffset,
                useObjectLayer, controlMode, orientation, serializeMeshes),
         METHODS(SetStartSample, ClearAll, ClearAllButMesh, SetScaleByControls, CreateBase, AddEndObjects));

void SplineTexture::OnUpdateCallback() {
    ClearAll();
    SetScaleByControls();
    spline->RefreshIfMissingData();
    // ClearAll has already run, so a spline without segments ends up with no ribbon and no ends.
    if (spline->SegmentCount() == 0) return;
    CreateBase();
    AddEndObjects();
}

void SplineTexture::SetStartSample() {
    material = Platform::Assets::FindResource<Material>("Sprite-Diffuse-Layers");
    CreateBase();
}

void SplineTexture::ClearAll() {
    // Each field is emptied as its object goes, so a later clear finds null and not a destroyed
    // object.
    for (auto* object : {&meshObject, &createdObjectEnd, &createdObjectBegin})
        Scene::DestroyNow(std::exchange(*object, {}));
}

void SplineTexture::SetScaleByControls() {
    // SIMPLE overwrites the stored scales of both ends, so values entered in ADVANCED do not
    // survive an update in SIMPLE.
    if (controlMode != ControlMode::SIMPLE) return;
    assetBegin.scale = assetEnd.scale = Vector3::one * scale;
    assetEnd.rotationAngle = 0;
}

void SplineTexture::CreateBase() {
    // A base made before would be left behind, no longer removed by a rebuild.
    Scene::DestroyNow(std::exchange(meshObject, {}));
    spline->RefreshIfMissingData();
    if (!textureBase.sprite) return;
    // CreateSpriteBase and PieceWidth divide by the scale, so zero has to stop here. The old
    // ribbon is gone by then.
    if (scale == 0 || !textureBase.IsUsable())
        return Log::Warning("{}: the ribbon's sprite has no size", Owner().Path());
    // Two points with a single subdivision leave nothing to bend, so one sprite can cover the
    // whole length.
    const bool isStraight = spline->quality.GetCurrentSubdivisionsAmount() == 1 && spline->PointCount() == 2;
    // A tiled sprite is drawn from its texture alone.
    if (isStraight && !textureBase.sprite->texture) return;
    meshObject = isStraight ? CreateSpriteBase() : CreateMeshBase();
}

void SplineTexture::AddEndObjects() {
    // This can be called without ClearAll, so it removes the earlier ends itself.
    for (auto* object : {&createdObjectBegin, &createdObjectEnd}) Scene::DestroyNow(std::exchange(*object, {}));
    spline->RefreshIfMissingData();
    if (spline->SegmentCount() == 0) return;
    createdObjectBegin = AddAssetAtT(assetBegin, 0, "Begin", sortingLayerIDBegin, orderInLayerBegin);
    createdObjectEnd = AddAssetAtT(assetEnd, 1, "End", sortingLayerIDEnd, orderInLayerEnd);
}

SceneObject& SplineTexture::CreateSpriteBase() {
    const Ref<Sprite> sprite = textureBase.sprite;
    const RotationMode mode =
        orientation == OrientationMode::HORIZONTAL ? RotateLeft(textureBase.rotation) : textureBase.rotation;
    const bool isAdaptive = textureBase.stretchType == MaterialTextureInfo::SpriteStretchType::ADAPTATIVE;
    // The transform's scale is applied on top of this size, so the length is divided by it: a
    // spline 6 long at scale 2 gets a size of 3, which is drawn 6 long. The sprite runs along its
    // height, or along its width when quarter-turned.
    Vector2 size = sprite->Size();
    (IsQuarterTurned(mode) ? size.x : size.y) = spline->Length() / scale;

    SpriteRenderer& renderer = CreateSprite("Base Sprite", sprite, sortingLayerIDSpline, orderInLayerSpline);
    renderer.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
    renderer.tileMode = isAdaptive ? SpriteRenderer::TileMode::Adaptive : SpriteRenderer::TileMode::Continuous;
    renderer.adaptiveThreshold = textureBase.stretchValue;
    renderer.SetSize(size);

    Transform& transform = renderer.GetTransform();
    transform.SetLocalPosition((spline->GetPosition(0) + spline->GetPosition(1)) / 2);
    transform.SetLocalEuler({0, 0, DegreesOf(mode) - Utils::GetAngleFromDir(spline->GetDirectionAtT(0))});
    // A flipped mode is mirrored by the negative x scale; DegreesOf gives it the same turn as its
    // unflipped counterpart.
    transform.SetLocalScale({IsFlipped(mode) ? -scale : scale, scale, scale});
    return renderer.Owner();
}

SceneObject& SplineTexture::CreateMeshBase() {
    SceneObject& base = Scene::Create("Base - " + textureBase.sprite->GetName(), &GetTransform());
    base.SetLayer(Owner().Layer());
    MaterialTextureInfo texture = textureBase;
    // A strip runs along the sprite's width, while the tiled sprite runs along its height. So
    // VERTICAL takes the quarter turn here, and HORIZONTAL takes it in CreateSpriteBase. The turn
    // is made on a copy, which leaves textureBase as it was set.
    if (orientation == OrientationMode::VERTICAL) texture.rotation = RotateRight(texture.rotation);

    const float width = std::max(PieceWidth(texture.GetSpriteRotatedWidth()), shortestPiece);
    // Taking off the shortest piece keeps a sliver, or a rounding error in the width, from adding
    // a piece: a length of 4.005 with pieces 2 wide gives 3.995 / 2, rounded up to 2 and not 3.
    const int pieces = Maths::CeilToInt((spline->Length() - shortestPiece) / width);
    for (int i = 0; i < pieces; ++i) CreateMeshBase_Partial(base, texture, static_cast<float>(i) * width, width);
    return base;
}

// CONTINUOUS keeps the sprite's own width, and the last piece is cut short. The other types
// stretch the pieces to fit a whole number: a length of 10 with a sprite 2 wide at scale 1.5 makes
// 3.33 tiles, and if WholeTiles settles on 3, each piece is 3.33 long.
float SplineTexture::PieceWidth(float spriteWidth) const {
    if (textureBase.stretchType == MaterialTextureInfo::SpriteStretchType::CONTINUOUS) return spriteWidth;
    return spline->Length() / Platform::WholeTiles(spline->Length() / (spriteWidth * scale), textureBase.stretchValue);
}

std::vector<StripSample> SplineTexture::SamplePiece(float start, float width) const {
    const std::vector<float>& lengths = spline->GetAllStepLenghts();
    const std::vector<Vector2>& smoothNormals = spline->GetAllStepNormalsSmooth();
    // On an open spline the normal follows the direction just after the join. On a loop it is
    // taken from the directions on both sides added together, and the start and the end share the
    // first smooth normal, which closes the seam.
    const auto normalAtJoin = [&](float length) {
        constexpr float reach = 1e-4f;
        if (!spline->Loop()) return Utils::GetNormal(spline->GetDirectionFromLengthTotal(length + reach));
        if (length == 0 || spline->Length() - length < shortestPiece) return smoothNormals.front();
        return Utils::GetNormal(spline->GetDirectionFromLengthTotal(length - reach) +
                                spline->GetDirectionFromLengthTotal(length + reach));
    };
    std::vector<StripSample> samples;
    const auto sample = [&](float length, Vector2 normal) {
        samples.push_back({spline->GetPositionFromLengthTotal(length), normal, length, (length - start) / width});
    };

    const float end = std::min(start + width, spline->Length());
    sample(start, normalAtJoin(start));
    // Starting one step further on and stopping before the end keeps a step point that lies on a
    // join from being sampled twice.
    for (int step = spline->GetStepPointIndexFromLengthTotal(start) + 1; step < CountOf(lengths) && lengths[step] < end;
         ++step) {
        sample(lengths[step], smoothNormals[step]);
    }
    sample(end, normalAtJoin(end));
    return samples;
}

void SplineTexture::CreateMeshBase_Partial(SceneObject& parent, const MaterialTextureInfo& texture, float start,
                                           float width) {
    const std::vector<StripSample> samples = SamplePiece(start, width);
    const float height = texture.GetSpriteRotatedHeight();
    const int firstStep = spline->GetStepPointIndexFromLengthTotal(start);
    // Only then does each sample lie on a step point, and so have a corner angle.
    const bool widensCorners =
        spline->Loop() && start + width >= spline->Length() && spline->GetAllStepLenghts()[firstStep] == start;

    Strip strip(samples, *texture.sprite, texture.rotation);
    for (int i = 0; i < CountOf(samples); ++i) {
        // The widening is added to the scale before the sprite's height multiplies both.
        const float thickness = height * (scale + (widensCorners ? WideningAt(firstStep + i, height) : 0));
        const Vector2 normal = samples[i].normal;
        // offsetUnits is not scaled, while relativeOffset counts in thicknesses of the ribbon:
        // with height 2, scale 1.5, offsetUnits 1 and relativeOffset 0.5 the ribbon moves by 1 +
        // 1.5 = 2.5. Corner widening does not move the middle line.
        strip.Spread(i, normal * (offsetUnits + height * relativeOffset * scale), normal * (thickness / 2));
    }

    MeshRenderer& renderer = CreateMeshObject(fmt::format("Mesh - {}", firstStep), parent);
    strip.WriteTo(*renderer.GetMesh());
    ApplyOrder(renderer, sortingLayerIDSpline, orderInLayerSpline);
    // The texture is written to the material on the next line, so the piece needs a copy;
    // otherwise the shared material would change for its other users.
    GiveOwnMaterial(renderer);
    if (renderer.material) renderer.material->texture = texture.sprite->texture;
    if (serializeMeshes) MeshSerializer::AddMeshSerializer(renderer, material);
}

float SplineTexture::WideningAt(int stepIndex, float spriteHeight) const {
    // The sample that closes the loop can lie one past the last step, so the index is held to the
    // last one.
    const float angle = std::abs(spline->GetStepPointAngle(std::min(stepIndex, spline->GetAllStepPointsCount() - 1)));
    return (180 - angle) / 180 * spriteHeight * 0.76f * (angle < 50 ? 1.3f : 1);
}

SceneObject* SplineTexture::AddAssetAtT(const MaterialAssetInfo& asset, float t, const std::string& name, Name layer,
                                        int order) {
    // With neither a sprite nor a template the end stays empty. When both are set, the sprite
    // wins.
    if (!asset.sprite && !asset.gameObj) return nullptr;
    SceneObject& object = asset.sprite ? CreateSprite(name, asset.sprite, layer, order).Owner()
                                       : Scene::Instantiate(*asset.gameObj, {.parent = &GetTransform()});
    if (useObjectLayer) object.SetLayer(Owner().Layer());
    // A sprite got its material, tint and order in CreateSprite, so only instances are handled
    // here. They share the material unless a tint calls for a copy.
    if (auto* renderer = object.Find<Renderer>(); renderer && material && !asset.sprite) {
        renderer->material = material;
        if (useTint) GiveOwnMaterial(*renderer);
        ApplyOrder(*renderer, layer, order);
    }

    const bool isSubdivided = spline->quality.GetCurrentSubdivisionsAmount() > 1;
    const Vector3 direction = isSubdivided ? spline->GetDirectionFromLength01(t) : spline->GetDirectionAtT(t);
    const float degrees = (orientation == OrientationMode::HORIZONTAL ? 90.f : 0.f) - Utils::GetAngleFromDir(direction);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(spline->GetPositionAtT(t));
    transform.SetLocalScale({asset.scale.XY(), 1});
    transform.SetLocalEuler({0, 0, degrees + asset.rotationAngle});
    // An instance is measured as it now stands, with its own scale and turn and those of its parents, and with every
    // part, shown or not.
    const Vector3 size = asset.sprite ? asset.sprite->Size() : Utils::GetBounds(object, Inactive::Include).Size();
    // The offset counts in sizes of the asset: a sprite 2 wide with offset 0.5 and scale 1.5 moves
    // by 1.5.
    transform.Translate(size * asset.offset * asset.scale);
    return &object;
}

SpriteRenderer& SplineTexture::CreateSprite(const std::string& name, Ref<Sprite> sprite, Name layer, int order) {
    SceneObject& object = Scene::Create(name + " - " + sprite->GetName(), &GetTransform());
    if (useObjectLayer) object.SetLayer(Owner().Layer());
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.material = material;
    // A sprite is tinted through its renderer, so it needs no copy of the material, unlike a mesh.
    if (useTint) renderer.color = tint;
    ApplyOrder(renderer, layer, order);
    return renderer;
}

void SplineTexture::ApplyOrder(Renderer& renderer, Name layer, int order) const {
    renderer.sortingLayer = layer;
    // The addition moves the ribbon and its ends together: with 10, the default orders 1, 0 and 1
    // become 11, 10 and 11, and the ends stay above the ribbon within a shared layer.
    renderer.sortingOrder = additionalOrderInLayer + order;
}

void SplineTexture::GiveOwnMaterial(Renderer& renderer) const {
    // Without a material to copy, the renderer keeps whatever it has and the tint is not applied.
    if (!material) return;
    renderer.material = Platform::CopyAsset(*material, renderer);
    if (!useTint) return;
    for (const Name property : {"_Color"_name, "_TintColor"_name}) renderer.material->SetColor(property, tint);
}

}  // namespace Zephrin2d
