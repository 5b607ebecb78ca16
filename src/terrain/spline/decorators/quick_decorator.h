#pragma once

#include "terrain/spline/components/spline_modifier_with_callbacks.h"
#include "terrain/spline/decoration/decoration_group.h"
#include "terrain/spline/decorators/placement.h"
#include "terrain/spline/utils/seed_randomizer.h"

namespace Zephrin2d {

/// Places one list of decorations along the spline on its object, whatever its slope, under the child
/// "simple decorations". The same seed always gives the same layout.
class QuickDecorator final : public SplineModifierWithCallbacks {
    DESCRIBED(QuickDecorator);

public:
    using DistributionType = DecorationGroupData::DistributionType;
    using SequenceType = DecorationGroupData::SequenceType;
    using RenderOrderType = DecorationGroupData::RenderOrderType;

    std::vector<Decoration> decorations;
    SequenceType order = SequenceType::SORT;
    int seed = 0;

    DistributionType distribution = DistributionType::EVENLY_WITH_EDGES;
    int distributedAmount = 10;
    float margin = 0;  ///< For CONTIGUOUS and RANDOM; it is kept on both sides of each decoration.
    float density = 0.5f;
    DecorationGroupData::DistanceDistributionSettings distanceDistributionSettings;
    int maxCreatedObjects = 1000;  ///< DISTANCE has a limit of its own.

    float scaleMin = 0.5f;
    float scaleMax = 2;
    float relativeOffsetMin = 0;  ///< Away from the spline, in the decoration's own height.
    float relativeOffsetMax = 0;
    float absoluteOffsetMin = 0;  ///< The same in units.
    float absoluteOffsetMax = 0;
    bool facingTowardsSpline = false;  ///< Turns each object's z axis along the spline.

    RenderOrderType renderOrderType = RenderOrderType::LAYERS_2D;
    DecorationGroupData::SortingLayerOptions sortingLayerOptions;
    float renderZDepthDelta = 0;
    float renderZDepthMin = 0;
    float renderZDepthMax = 0;
    bool setObjectLayer = false;  ///< They take this object's layer.
    Ref<Material> material;       ///< For the sprites.
    Color tint = Color::white;
    bool useTint = false;

    void Redecorate();
    void Clear();
    /// Drops the entries that show nothing.
    void Purge();
    void ResetAllDecorationValues();
    void RandomizeSeed() { seed = SeedRandomizer::NewSeed(); }
    /// Starts the placements' numbers again from `seed`, or from a new seed that it keeps.
    void RestartgroupRandomizer(bool randomize);
    void ResetOrderedIndices() { orderedIndex = 0; }

    static Decoration CreateDecoration(auto& spriteOrTemplate) {
        return DecorationGroup::CreateDecoration(spriteOrTemplate);
    }
    /// The index wraps round. Null when the list is empty.
    const Decoration* GetDecorationByIndex(int index) const;
    // The first and the last stay where they are.
    void MoveLeft(int index) { DecorationGroup::MoveLeft(decorations, index); }
    void MoveRight(int index) { DecorationGroup::MoveRight(decorations, index); }

private:
    void ImmediateCallback() override { Purge(); }
    void OnUpdateCallback() override { Redecorate(); }

    const Decoration& GetCurrentDecoration();
    void MoveToNextDecoration();
    float Peek() const { return stream.GetCurrentFloat01(); }
    float Draw();
    float DrawOwnScale(const Decoration& decoration);

    void DecorateDistributed(Transform& node);
    void DecorateSegment(Transform& node);
    void DecorateDistance_AllSpline(Transform& node);
    float DrawRandomStep(const SplineDecorationData& data, float& gapSum);
    SplineDecorationData GetNextDecoration(float currLength, bool isFirst);
    void Locate(SplineDecorationData& data, float length01) const;

    // Both return how many objects they created.
    int PlaceDecoAtLen01(float length01, Transform& parent);
    int PlaceDeco(const SplineDecorationData& data, float tilt, float length01, Transform& parent);
    SceneObject& PlaceSprite(const SplineDecorationData& data, float tilt);
    SceneObject& PlaceInstance(const SplineDecorationData& data, float tilt);
    void Pose(SceneObject& object, const SplineDecorationData& data, float tilt) const;
    void ApplyOffset(const Decoration& decoration, SceneObject& object, float height);
    std::optional<Color> TintFor(const Decoration& decoration) const;
    void ApplyTint(Renderer& renderer, Color color);
    void ResetIndicesRenderOder();

    std::vector<Ref<Material>> createdMaterials;

    SeedRandomizer stream;
    std::vector<int> noRepeatIndices;
    int orderedIndex = 0;
    OrderPool indicesRenderOder;
};

}  // namespace Zephrin2d
