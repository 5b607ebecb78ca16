/*
 * Turns a place along the spline, given as a 0..1 share of its length, into a finished scene
 * object. PlaceDecoAtLen01 takes the next decoration from currentRandomizer, fills a
 * SplineDecorationData and passes it to the sprite or the instance step, both of which end in
 * Finish. The randomizer is shared by the steps, so reordering them changes which number each one
 * gets. Finish also relies on localTints, which SpreadGradient sizes and fills, and on the range
 * that ResetIndicesRenderOder last handed to indicesRenderOder.
 */
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "terrain/spline/decorators/spline_decorator.h"
#include "terrain/spline/utils/geometry.h"
#include "terrain/spline/utils/images.h"

namespace Zephrin2d {
namespace {

using OrderType = DecorationGroupData::RenderOrderType;

bool IsPerElement(const RenderGradientColor& gradient) {
    return gradient.tintGradientType == GradientType::PER_ELEMENT_RANDOM ||
           gradient.tintGradientType == GradientType::PER_ELEMENT_GRADIENT_BY_DEPTH;
}

/// The holder's own, whichever it otherwise uses, and then its group's.
std::array<const DecorationGroupData::RenderOptions*, 2> RenderOptionsOf(const DecorationGroupHolder& holder) {
    // The order is the priority, as callers take the first entry that has what they need. The
    // holder's group must be set.
    return {&holder.overrideGroupData.renderOptions, &holder.group->groupData.renderOptions};
}

}  // namespace

void SplineDecorator::PlaceDecoAtLen01(float length01) {
    const Decoration* decoration = currentRandomizer->GetCurrentDecoration();
    // The index moves on before the null check, so an empty entry uses up its turn and leaves a
    // gap.
    currentRandomizer->NextDecorationIndex();
    if (!decoration) return;
    SplineDecorationData data = Sized(*decoration);
    data.flipX = decoration->randomFlipX && currentRandomizer->GetCurrentNeutralFloat01() > 0.5f;
    Locate(data, length01);
    PlaceDecorationData(data);
}

SplineDecorationData SplineDecorator::Sized(const Decoration& decoration) {
    const Vector3 ownScale = currentRandomizer->GetDecoScale(decoration);
    SplineDecorationData data{&decoration, ownScale * currentRandomizer->GetRandomGroupScale() * ScaleX()};
    // A mirrored scale still gives a positive length: an x scale of -0.5 on bounds 4 wide gives 2.
    if (decoration.IsValid()) data.length = std::abs(data.vecScale.x) * decoration.GetBounds().Size().x;
    return data;
}

void SplineDecorator::Locate(SplineDecorationData& data, float length01) const {
    // The position goes to world space but the angle does not, because Finish sets the decorator's
    // rotation first and tilts the object from there.
    data.pos = GetTransform().TransformPoint(spline->GetPositionFromLength01(length01));
    data.angle = Utils::GetAngleFromDir(arch->GetDirectionFromLength01(length01));
}

void SplineDecorator::PlaceDecorationData(const SplineDecorationData& data) {
    if (data.decoration->spr) PlaceSprite(data);
    if (data.decoration->objToInstantiate) PlaceInstance(data);
}

void SplineDecorator::PlaceSprite(const SplineDecorationData& data) {
    SpriteRenderer& renderer = Placement::CreateSprite(*data.decoration->spr);
    renderer.SetFlipX(data.flipX);
    renderer.GetTransform().SetLocalScale(data.vecScale);
    renderer.GetTransform().SetRotation(GetTransform().Rotation());
    // The height is measured after scaling but before Finish tilts the object, since the tilt
    // would change the world bounds and with them the relative offset.
    Finish(renderer.Owner(), data, renderer.WorldBounds().Size().y);
}

void SplineDecorator::PlaceInstance(const SplineDecorationData& data) {
    SceneObject& instance = Placement::CreateInstance(*data.decoration->objToInstantiate);
    auto* sprite = instance.Find<SpriteRenderer>();
    if (data.flipX && sprite) sprite->SetFlipX(true);
    // Without a sprite renderer to flip, a negative x scale does the mirroring; doing both would
    // cancel out.
    instance.GetTransform().SetLocalScale(data.vecScale * Vector3(data.flipX && !sprite ? -1 : 1, 1, 1));
    const float height = data.decoration->GetBounds().Size().y * data.vecScale.y;
    // A template without height counts as 1 high, so that its relative offset does not vanish.
    Finish(instance, data, height == 0 ? 1 : height);
}

// The order of steps matters. The offset starts from the pose set just before it,
// ApplySortingGroup copies the order that a sprite has been given by then, and the tint comes
// after parenting because a depth gradient reads the local z.
void SplineDecorator::Finish(SceneObject& object, const SplineDecorationData& data, float height) {
    const DecorationGroupData& group = Data();
    if (group.renderOptions.setObjectLayer) object.SetLayer(group.renderOptions.sortLayers.layer.value);

    Transform& transform = object.GetTransform();
    transform.SetPosition(data.pos);
    transform.SetRotation(GetTransform().Rotation());
    transform.Rotate({0, 0, group.useFixedRotation ? group.fixedRotationAngle : data.LimitedTilt()});
    ApplyOffset(*data.decoration, object, height);
    if (!currentNode) currentNode = GetOrCreateGroupNode(CurrentHolder());
    transform.SetParent(currentNode);

    indicesRenderOder.Apply(object, currentRandomizer->GetCurrentFloat01());
    if (group.renderOptions.sortLayers.useSortingGroupsForObjects) ApplySortingGroup(object);
    if (auto* renderer = object.Find<Renderer>()) ApplyMaterialAndTint(*renderer, *data.decoration);
    // A negative currentSegment keeps the object out of the per-segment lists.
    if (currentSegment >= 0) perSegmentData.at(currentSegment).AddToCreatedObjects(object);
}

// Adds a share of the height to a fixed distance. With an own offset of 0.1, both relative limits
// at 0.2, both absolute limits at 0.5 and a height of 2, the move is 0.3 * 2 + 0.5 = 1.1.
void SplineDecorator::ApplyOffset(const Decoration& decoration, SceneObject& object, float height) {
    const auto between = [this](float low, float high) {
        // Equal limits use up no random number. A real range reads the current one and then moves
        // on, so the relative and absolute offsets do not share a number.
        if (low == high) return low;
        const float share = currentRandomizer->GetCurrentNeutralFloat01();
        currentRandomizer->NextNeutralRandom();
        return Maths::LerpUnclamped(low, high, share);
    };
    const DecorationGroupData& group = Data();
    const float own = decoration.allDefault ? 0 : decoration.relativeOffsetY;
    const float relative = own + between(group.relativeOffsetMin, group.relativeOffsetMax);
    const float absolute = between(group.absoluteOffsetMin, group.absoluteOffsetMax);
    object.GetTransform().Translate({0, relative * height + absolute, 0});
}

RenderRange SplineDecorator::RangeInUse() const {
    const DecorationMaterial& material = *GetCurrentDecorationMaterial();
    RenderRange range = material.GetRangeFromHolder(CurrentHolder());
    const bool ordersFollowDepths =
        material.renderOrderType == OrderType::LAYERS_2D_AND_Z_DEPTH_3D &&
        material.globalManagementType == DecorationMaterialControlType::MANUAL &&
        material.globalOrderDependanceType == DecorationMaterial::RenderOrderDependanceType::_2D_DEPENDS_ON_3D;
    if (ordersFollowDepths) range.range2D = CurrentHolder().range_2D_dependency.range2D;
    // Both ends shift alike, so the width stays: -5 to 5 with an additive 10 becomes 5 to 15. The
    // range is a local copy, so repeated calls do not add up.
    range.range2D.min += additiveSortInLayer;
    range.range2D.max += additiveSortInLayer;
    return range;
}

// The range is worked out at the time of the call, so a change of group or of additiveSortInLayer
// needs another call before the next object is placed.
void SplineDecorator::ResetIndicesRenderOder() {
    indicesRenderOder.Reset({GetCurrentDecorationMaterial()->renderOrderType, RangeInUse(),
                             Data().renderOptions.sortLayers.sortingLayerId});
}

/// Keeps the pieces of a template together among their neighbours.
void SplineDecorator::ApplySortingGroup(SceneObject& object) const {
    const std::vector<SpriteRenderer*> sprites = object.FindAllBelow<SpriteRenderer>();
    if (sprites.size() == 1) {
        // A template's own group would otherwise hide the order just given to its only sprite.
        auto* group = object.Find<Platform::SortingGroup>();
        // A sprite on a child does not pass its order on; the group then stays as the template has
        // it.
        if (group && &sprites.front()->Owner() == &object) {
            group->sortingLayer = sprites.front()->sortingLayer;
            group->sortingOrder = sprites.front()->sortingOrder;
        }
        return;
    }
    if (object.GetTransform().ChildCount() < 2) return;
    auto& group = object.FindOrAdd<Platform::SortingGroup>();
    group.sortingLayer = Data().renderOptions.sortLayers.sortingLayerId;
    group.sortingOrder = RangeInUse().range2D.min;
}

void SplineDecorator::ApplyMaterialAndTint(Renderer& renderer, const Decoration& decoration) {
    std::optional<Color> color = GetGroupColor(renderer.GetTransform());
    // The decoration's tint meets the group's colour halfway, so 1 and 0 in a channel give 0.5.
    // Without a group colour it blends with itself and stays unchanged.
    if (!decoration.allDefault && decoration.useTint)
        color = Lerp(decoration.tint, color.value_or(decoration.tint), 0.5f);
    auto* sprite = As<SpriteRenderer>(&renderer);
    const bool tintsMaterial = color && !sprite;
    if (color && sprite) sprite->color = *color;

    Material* original = GetCurrentMaterial();
    // A renderer that is no sprite can take the colour only through a material, so its present one
    // is copied if no other is chosen.
    if (!original && tintsMaterial) original = renderer.material;
    if (!original) return;
    // The copy belongs to this renderer, so tinting it leaves the shared original as it was.
    renderer.material = createdMaterials.emplace_back(CopyAsset(*original, *this));
    if (tintsMaterial) Utils::Tint(*renderer.material, *color);
}

Material* SplineDecorator::GetCurrentMaterial() const {
    const auto options = RenderOptionsOf(CurrentHolder());
    // The whole list is built before the search, so the conditions also guard the reads:
    // localTints is looked up only in MANUAL mode. Null entries fall through to the next.
    const Ref<Material> inOrder[] = {
        materialMode == MaterialMode::ALL ? splineGradientColor.material : nullptr,
        materialMode == MaterialMode::MANUAL ? localTints.at(GetGroupHolderIndex(CurrentHolder())).material : nullptr,
        sceneDecoratorUseSettings.IsInControl() ? sceneGradientColor.material : nullptr,
        GetCurrentDecorationMaterial()->globalGradientColor.material,
        options[0]->renderMaterial,
        options[1]->renderMaterial,
    };
    for (Material* material : inOrder) {
        if (material) return material;
    }
    return nullptr;
}

/// The spline's colours come before the scene decorator's, and those before the material's.
std::optional<Color> SplineDecorator::GetGroupColor(const Transform& object) {
    // This lookup runs even when no tint is in use and throws if the index is out of range, so
    // localTints must already be sized for the current groups.
    const LocalTint& local = localTints.at(GetGroupHolderIndex(CurrentHolder()));
    if (splineGradientColor.useTint) {
        return IsPerElement(splineGradientColor) ? GetColorPerElement(object, splineGradientColor)
                                                 : local.tintFromSplineGradient;
    }
    if (local.useTint) return local.manualTint;
    if (sceneDecoratorUseSettings.IsInControl() && sceneGradientColor.useTint) {
        return IsPerElement(sceneGradientColor) ? GetColorPerElement(object, sceneGradientColor)
                                                : local.tintFromSceneDecoratorGradient;
    }
    return GetColorFromDecorationMaterial(object);
}

std::optional<Color> SplineDecorator::GetColorFromDecorationMaterial(const Transform& object) {
    const RenderGradientColor& global = GetCurrentDecorationMaterial()->globalGradientColor;
    if (global.useTint && IsPerElement(global)) return GetColorPerElement(object, global);
    if (global.useTint && decorationMaterial) return CurrentHolder().tintFromMaterial;
    for (const auto* options : RenderOptionsOf(CurrentHolder())) {
        if (options->useTint) return options->tintColor;
    }
    return {};
}

Color SplineDecorator::GetColorPerElement(const Transform& object, const RenderGradientColor& gradient) {
    if (gradient.tintGradientType == GradientType::PER_ELEMENT_RANDOM) {
        return gradient.gradient.Evaluate(currentRandomizer->GetNextNeutralFloat01());
    }
    DecorationMaterial& material = *GetCurrentDecorationMaterial();
    const Vector3 depths = material.GlobalRange(material.globalManagementType).range3D;
    // The share runs from depths.x over an extent of depths.z: from 2 over 4, a local z of 3 gives
    // 0.25. Without a positive extent the gradient's start is used, which avoids dividing by zero.
    return gradient.gradient.Evaluate(depths.z > 0 ? (object.LocalPosition().z - depths.x) / depths.z : 0);
}

void SplineDecorator::SetGradientColorsToHolders() {
    // Runs even if the spline's tint is off, because GetGroupColor needs localTints sized in any
    // case.
    SpreadGradient(splineGradientColor, &LocalTint::tintFromSplineGradient,
                   splineGradientColor.tintGradientType == GradientType::GROUP_RANDOM);
    if (!sceneDecoratorUseSettings.IsInControl()) return;
    SpreadGradient(sceneGradientColor, &LocalTint::tintFromSceneDecoratorGradient,
                   sceneGradientColor.tintGradientType == GradientType::GROUP_RANDOM);
}

void SplineDecorator::RandomizeSplineGradientColorToHolders() {
    SpreadGradient(splineGradientColor, &LocalTint::tintFromSplineGradient, true);
}

// Stores the colours even while the scene decorator is not in control; GetGroupColor then passes
// them over.
void SplineDecorator::RandomizeSceneGradientColorToHolders() {
    SpreadGradient(sceneGradientColor, &LocalTint::tintFromSceneDecoratorGradient, true);
}

// The member pointer lets one loop fill either stored colour and leave the rest of each LocalTint,
// such as a manual tint, alone. Resizing keeps entries by index, not by group.
void SplineDecorator::SpreadGradient(const RenderGradientColor& gradient, Color LocalTint::*tint, bool atRandom) {
    const DecorationMaterial* material = GetCurrentDecorationMaterial();
    if (!material) return;
    localTints.resize(material->groupHolders.size());
    for (int i = 0; i < CountOf(localTints); ++i) {
        // Three groups land at 0, 0.5 and 1 on the gradient.
        const float evenly = Maths::InverseLerp(0, static_cast<float>(localTints.size() - 1), static_cast<float>(i));
        localTints[i].*tint = gradient.gradient.Evaluate(atRandom ? Random::Range(0.f, 1.f) : evenly);
    }
}

}  // namespace Zephrin2d
