/*
 * Places one list of decorations along a spline, as sprites, as instances of a template, or both.
 * Redecorate removes the last result, restarts the number stream from the seed, and picks one of
 * three loops by the distribution. The loops and the placing methods share that stream, so the
 * order and the number of draws are part of the layout: one draw more or less changes what
 * follows. Peek reads the current number without using it up, while Draw moves on.
 */
#include "terrain/spline/decorators/quick_decorator.h"

#include "platform/render/sprite_renderer.h"
#include "terrain/spline/utils/geometry.h"
#include "terrain/spline/utils/images.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {
namespace {

// DISTANCE nests a second node of this name inside the first, so removing the outer one is enough
// for each distribution.
const std::string decorationNodeName = "simple decorations";
// Bounds the loops that advance by a distance, where a tiny step would otherwise take a huge
// number of rounds.
constexpr int mostPlacements = 5000;

bool AvoidsRepeats(QuickDecorator::SequenceType order) {
    using enum QuickDecorator::SequenceType;
    return order == RANDOM_NO_REPEAT || order == RANDOM_REPEAT_MAX_3;
}

}  // namespace

DESCRIBE(QuickDecorator, SplineModifierWithCallbacks,
         FIELDS(decorations, order, seed, distribution, distributedAmount, margin, density,
                distanceDistributionSettings, maxCreatedObjects, scaleMin, scaleMax, relativeOffsetMin,
                relativeOffsetMax, absoluteOffsetMin, absoluteOffsetMax, facingTowardsSpline, renderOrderType,
                sortingLayerOptions, renderZDepthDelta, renderZDepthMin, renderZDepthMax, setObjectLayer, material,
                tint, useTint, noRepeatIndices, createdMaterials),
         METHODS(Redecorate, Clear, Purge, ResetAllDecorationValues, RandomizeSeed, RestartgroupRandomizer,
                 ResetOrderedIndices));

void QuickDecorator::Purge() {
    std::erase_if(decorations, [](const Decoration& each) { return !each.IsValid(); });
}

void QuickDecorator::ResetAllDecorationValues() { std::ranges::for_each(decorations, &Decoration::ResetValues); }

void QuickDecorator::Clear() {
    for (const Ref<Material>& created : std::exchange(createdMaterials, {})) Scene::DestroyNow(created);
    Utils::DestroyChildNodes(GetTransform(), decorationNodeName);
    // Part of what makes rebuilds repeatable: the ordered sequences begin at the first decoration
    // again.
    orderedIndex = 0;
}

void QuickDecorator::RestartgroupRandomizer(bool randomize) {
    if (randomize) RandomizeSeed();
    stream.Restart(seed);
    // Indices left from the last run would be used up first, and the same seed would then give
    // another layout.
    noRepeatIndices.clear();
}

void QuickDecorator::Redecorate() {
    // The old objects go even if nothing is built afterwards, so a disabled decorator ends up
    // empty.
    Clear();
    RestartgroupRandomizer(false);
    if (!spline || !IsActiveAndEnabled()) return;

    spline->RefreshIfMissingData();
    Transform& node = Utils::CreateOrFindChildNode(GetTransform(), decorationNodeName).GetTransform();
    // The pool has to hold the current settings before the first placement takes from it.
    ResetIndicesRenderOder();
    // GetNextDecoration divides by this scale, and GetCurrentDecoration needs at least one entry.
    if (decorations.empty() || GetTransform().LocalScale().x == 0) return;
    switch (distribution) {
        case DistributionType::DISTANCE: return DecorateDistance_AllSpline(node);
        case DistributionType::CONTIGUOUS:
        case DistributionType::RANDOM: return DecorateSegment(node);
        default: return DecorateDistributed(node);
    }
}

const Decoration& QuickDecorator::GetCurrentDecoration() {
    if (AvoidsRepeats(order) && noRepeatIndices.empty()) {
        const int rounds = order == SequenceType::RANDOM_REPEAT_MAX_3 ? 2 : 1;
        // With 3 decorations and two rounds the list holds 0 to 5, which GetDecorationByIndex
        // wraps so that each decoration is dealt twice before the next shuffle.
        for (int i = 0; i < rounds * CountOf(decorations); ++i) noRepeatIndices.push_back(i);
        stream.Shuffle(noRepeatIndices);
    }
    const int index = AvoidsRepeats(order)            ? noRepeatIndices.front()
                      : order == SequenceType::RANDOM ? stream.GetCurrentValue()
                                                      : orderedIndex;
    return *GetDecorationByIndex(index);
}

const Decoration* QuickDecorator::GetDecorationByIndex(int index) const {
    // The cast turns a negative index into a large positive one, so the remainder stays inside the
    // list. With 3 entries, index 4 gives entry 1.
    return decorations.empty() ? nullptr : &decorations[static_cast<std::size_t>(index) % decorations.size()];
}

void QuickDecorator::MoveToNextDecoration() {
    if (AvoidsRepeats(order)) {
        // Only the shuffled list moves here; the stream stays where it is.
        noRepeatIndices.erase(noRepeatIndices.begin());
        return;
    }
    ++orderedIndex;
    // With RANDOM the current number has just chosen the decoration, so moving on keeps it from
    // setting the scale as well. The stream moves for the plain ordered sequences too.
    stream.GetNextValue();
}

float QuickDecorator::Draw() {
    const float value = Peek();
    stream.GetNextValue();
    return value;
}

float QuickDecorator::DrawOwnScale(const Decoration& decoration) {
    // A default scale uses up no number, so switching it on or off shifts the numbers of the
    // decorations that follow.
    if (decoration.allDefault || decoration.defaultScale) return 1;
    return Maths::LerpUnclamped(decoration.minScale, decoration.maxScale, Draw());
}

void QuickDecorator::DecorateDistributed(Transform& node) {
    const EvenSpread spread(distribution, distributedAmount);
    // The limit counts objects, not positions. A decoration with both a sprite and a template adds
    // 2, so the total can pass the limit by one.
    for (int i = spread.first, created = 0; i < spread.end && created < maxCreatedObjects; ++i) {
        created += PlaceDecoAtLen01(spread.step * static_cast<float>(i), node);
    }
}

void QuickDecorator::DecorateDistance_AllSpline(Transform& node) {
    const float length = spline->Length();
    if (length <= 0) return;
    auto& settings = distanceDistributionSettings;
    settings.Validate();

    Transform& inner = Utils::CreateOrFindChildNode(node, decorationNodeName).GetTransform();
    // A coverage of 0 means the rest of the spline. On a length of 20, a start at 5 with a
    // coverage of 10 ends at 15.
    const float end = settings.coverage == 0 ? length : std::min(length, settings.startAt + settings.coverage);
    float at = settings.startAt;
    // With that start and end and a distance of 4, decorations stand at 5, 9 and 13; the end
    // itself is left out.
    for (int placed = 0; placed < mostPlacements && at < end; ++placed, at += settings.distance) {
        PlaceDecoAtLen01(at / length, inner);
    }
}

void QuickDecorator::DecorateSegment(Transform& node) {
    // The limited value is written back to the setting, so a density of 0 reads 0.001 afterwards.
    // DrawRandomStep divides by it.
    density = Placement::ValidDensity(density);
    if (spline->Length() <= 0) return;

    float at = 0;
    float gapSum = 0;
    // Here the limit counts rounds, so a decoration that creates two objects uses up only one.
    for (int placed = 0; placed < std::min(maxCreatedObjects, mostPlacements) && at < 1; ++placed) {
        const SplineDecorationData data = GetNextDecoration(at, placed == 0);
        // An entry that shows nothing, or one whose middle lies past the end, stops the whole run
        // and is not skipped.
        if (!data.decoration) return;
        // GetNextDecoration reads the current entry without leaving it, so this has to come after
        // it.
        MoveToNextDecoration();
        // For CONTIGUOUS, only the first decoration goes without the margin before it. With a half
        // length of 0.05 and a margin of 0.01, the first step is 0.11 and the later ones are 0.12.
        const float step =
            distribution == DistributionType::RANDOM
                ? DrawRandomStep(data, gapSum)
                : data.halfLength01PlusMargin + (placed == 0 ? data.halfLength01 : data.halfLength01PlusMargin);
        // The position is already in the data; the length given here only serves to look up the
        // direction for facingTowardsSpline.
        PlaceDeco(data, data.LimitedTilt(), at + data.halfLength01, node);
        at += step;
    }
}

/// Short steps add up in `gapSum` until they are made up for by a long one, which gives clusters and clearings.
float QuickDecorator::DrawRandomStep(const SplineDecorationData& data, float& gapSum) {
    // The small extra keeps the share above 0 when the draw is 0.
    const float share = Draw() + 0.0001f;
    const float step = data.halfLength01PlusMargin * share * 1.5f / density;
    gapSum += 1 - share;
    // Shares of 0.6 and then 0.65 bring the sum to 0.4, which leaves the first step short, and
    // then to 0.75, which stretches the second by 8 * 0.65 = 5.2 and starts the sum again.
    if (gapSum <= share) return step;
    gapSum = 0;
    // The stretch grows with the share: up to 1.3 below 0.3, from 1.8 to 3 below 0.5, and 4 or
    // more from there on.
    return step * (share < 0.3f ? share + 1 : share < 0.5f ? 6 * share : 8 * share);
}

/// None if its middle would lie beyond the end of the spline.
SplineDecorationData QuickDecorator::GetNextDecoration(float currLength, bool isFirst) {
    constexpr float sizeOfAnEmptyTemplate = 0.1f;
    const Decoration& decoration = GetCurrentDecoration();
    if (!decoration.IsValid()) return {};
    const Bounds bounds = decoration.GetBounds();
    // A template without bounds gets a small width, since a width of 0 without a margin would
    // leave the loop standing on one spot.
    const float width =
        decoration.objToInstantiate && bounds.Size() == Vector3::zero ? sizeOfAnEmptyTemplate : bounds.Size().x;

    const float ownScale = DrawOwnScale(decoration);
    const float scale = ownScale * Maths::LerpUnclamped(scaleMin, scaleMax, Draw());
    // The flip only peeks, so turning randomFlipX on changes no later number.
    SplineDecorationData data{&decoration, Vector3::one * scale, decoration.randomFlipX && Peek() > 0.5f};
    // A negative scale mirrors but still takes up room, hence the absolute value. A width of 2 at
    // scale 1 on a length of 20 gives 0.05.
    data.halfLength01 = std::abs(scale) * width / 2 / spline->Length();
    data.halfLength01PlusMargin = data.halfLength01 + margin / spline->Length();

    float at = currLength + (isFirst ? data.halfLength01 : data.halfLength01PlusMargin);
    if (at > 1) return {};
    if (const SceneObject* original = decoration.objToInstantiate) {
        // A template is placed by its own origin, which may lie off the middle of its bounds, so
        // the position is moved against that offset.
        const float offCenter = bounds.center.x - original->GetTransform().Position().x;
        at =
            currLength + data.halfLength01 - scale * offCenter / 2 / (GetTransform().LocalScale().x * spline->Length());
    }
    Locate(data, at);
    return data;
}

void QuickDecorator::Locate(SplineDecorationData& data, float length01) const {
    // The spline answers in this object's space. The point is brought into the world here, while
    // the angle stays local and gets the object's rotation in Pose.
    data.pos = GetTransform().TransformPoint(spline->GetPositionFromLength01(length01));
    data.angle = Utils::GetAngleFromDir(spline->GetDirectionFromLength01(length01));
}

int QuickDecorator::PlaceDecoAtLen01(float length01, Transform& parent) {
    const Decoration& decoration = GetCurrentDecoration();
    // Moving on this early does no harm to the reference above, which points at the list entry and
    // not at the index.
    MoveToNextDecoration();
    const float ownScale = DrawOwnScale(decoration);
    const float size = GetTransform().LocalScale().x * ownScale * Maths::LerpUnclamped(scaleMin, scaleMax, Peek());
    // Unlike in GetNextDecoration, the flip draws here, and only where randomFlipX is set, so
    // setting it shifts the numbers that follow.
    SplineDecorationData data{&decoration, Vector3::one * size, decoration.randomFlipX && Draw() > 0.5f};
    Locate(data, length01);
    return PlaceDeco(data, data.Tilt(), length01, parent);
}

int QuickDecorator::PlaceDeco(const SplineDecorationData& data, float tilt, float length01, Transform& parent) {
    const Decoration& decoration = *data.decoration;
    SceneObject* last = nullptr;
    if (decoration.spr) {
        last = &PlaceSprite(data, tilt);
        last->GetTransform().SetParent(&parent);
    }
    if (decoration.objToInstantiate) {
        last = &PlaceInstance(data, tilt);
        last->GetTransform().SetParent(&parent);
    }
    if (last && facingTowardsSpline) {
        // This replaces the tilt that Pose gave and does not add to it.
        last->GetTransform().SetRotation(Quaternion::LookRotation(spline->GetDirectionFromLength01(length01)));
    }
    return (decoration.spr ? 1 : 0) + (decoration.objToInstantiate ? 1 : 0);
}

SceneObject& QuickDecorator::PlaceSprite(const SplineDecorationData& data, float tilt) {
    const Decoration& decoration = *data.decoration;
    SpriteRenderer& sprite = Placement::CreateSprite(*decoration.spr);
    SceneObject& object = sprite.Owner();
    sprite.material = material;
    if (const std::optional<Color> color = TintFor(decoration)) ApplyTint(sprite, *color);
    Pose(object, data, tilt);

    // Packed sprites choose their order by the number before the offsets' draws, and spaced ones by the one after.
    const bool isPacked = distribution == DistributionType::CONTIGUOUS || distribution == DistributionType::RANDOM;
    // ApplyOffset draws only where the two ends of an offset differ, so with fixed offsets both
    // choices are the same number.
    const float earlyChoice = Peek();
    ApplyOffset(decoration, object, decoration.spr->LocalBounds().Size().y * std::abs(data.vecScale.y));
    indicesRenderOder.Apply(object, isPacked ? earlyChoice : Peek());
    return object;
}

SceneObject& QuickDecorator::PlaceInstance(const SplineDecorationData& data, float tilt) {
    const Decoration& decoration = *data.decoration;
    SceneObject& object = Placement::CreateInstance(*decoration.objToInstantiate);
    // Without a tint, white is applied: a sprite loses the colour it had in the template, and
    // another renderer with a material still gets its own copy.
    if (auto* renderer = object.Find<Renderer>()) ApplyTint(*renderer, TintFor(decoration).value_or(Color::white));
    Pose(object, data, tilt);
    // The choice is read before the offsets draw, whatever the distribution.
    indicesRenderOder.Apply(object, Peek());
    const float height = decoration.GetBounds().Size().y * data.vecScale.y;
    // A height of 0 would cancel the relative offset, so it then counts in units.
    ApplyOffset(decoration, object, height == 0 ? 1 : height);
    return object;
}

void QuickDecorator::Pose(SceneObject& object, const SplineDecorationData& data, float tilt) const {
    if (setObjectLayer) object.SetLayer(Owner().Layer());
    Transform& transform = object.GetTransform();
    transform.SetPosition(data.pos);
    transform.SetLocalScale(data.vecScale * Vector3(data.flipX ? -1 : 1, 1, 1));
    transform.SetRotation(GetTransform().Rotation());
    // Turned on top of the object's own rotation, because the angle was measured in that object's
    // space.
    transform.Rotate({0, 0, tilt});
}

void QuickDecorator::ApplyOffset(const Decoration& decoration, SceneObject& object, float height) {
    const auto between = [this](float low, float high) {
        return low == high ? low : Maths::LerpUnclamped(low, high, Draw());
    };
    const float own = decoration.allDefault ? 0 : decoration.relativeOffsetY;
    const float relative = own + between(relativeOffsetMin, relativeOffsetMax);
    const float absolute = between(absoluteOffsetMin, absoluteOffsetMax);
    // A height of 2 with a relative offset of 0.5 and an absolute one of 0.1 moves the object by
    // 1.1.
    object.GetTransform().Translate({0, relative * height + absolute, 0});
}

std::optional<Color> QuickDecorator::TintFor(const Decoration& decoration) const {
    const bool hasOwn = decoration.useTint && !decoration.allDefault;
    // With both tints on, they are mixed half and half: white over black gives a mid grey.
    if (hasOwn) return useTint ? Lerp(tint, decoration.tint, 0.5f) : decoration.tint;
    return useTint ? std::optional(tint) : std::nullopt;
}

void QuickDecorator::ApplyTint(Renderer& renderer, Color color) {
    if (auto* sprite = As<SpriteRenderer>(&renderer)) {
        sprite->color = color;
    } else if (renderer.material) {
        // The copy keeps the tint off other objects that use the same material. It is recorded so
        // that Clear can destroy it.
        renderer.material = createdMaterials.emplace_back(CopyAsset(*renderer.material, *this));
        Utils::Tint(*renderer.material, color);
    }
}

void QuickDecorator::ResetIndicesRenderOder() {
    const auto& sorting = sortingLayerOptions;
    // The count and the span are left unset, since OrderPool works from the ends alone.
    const RenderRange range{
        {sorting.orderInLayerMin, sorting.orderInLayerMax}, {renderZDepthMin, renderZDepthMax, 0}, renderZDepthDelta};
    const bool stepsFromTheBack = renderOrderType == RenderOrderType::LAYERS_2D_AND_Z_DEPTH_3D &&
                                  sorting.orderInLayerMin == sorting.orderInLayerMax;
    indicesRenderOder.Reset({renderOrderType, range, sorting.sortingLayerId, stepsFromTheBack});
}

}  // namespace Zephrin2d
