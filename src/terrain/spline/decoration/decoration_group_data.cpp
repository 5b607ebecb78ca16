/*
 * Describes the settings by which a group of decorations is placed, and keeps them consistent when
 * they are copied, reset or limited. Resetting is a copy from default settings, so whatever
 * CopyFrom leaves alone also survives a reset.
 */
#include "terrain/spline/decoration/decoration_group_data.h"

#include "platform/render/material.h"

namespace Zephrin2d {

DESCRIBE(DecorationGroupData::ContinuousDistributionSettings, Record, FIELDS(margin, emptyDistanceToEdges));
DESCRIBE(DecorationGroupData::RandomDistributionSettings, Record, FIELDS(density, emptyDistanceToEdges));
DESCRIBE(DecorationGroupData::EvenlyDistributionSettings, Record,
         FIELDS(distributionType, distributedAmount, emptyDistanceToEdges));
DESCRIBE(DecorationGroupData::DistanceDistributionSettings, Record,
         FIELDS(distance, startAt, coverage, emptyDistanceToEdges, distributionType));
DESCRIBE(DecorationGroupData::ScaleByListData, Record, FIELDS(scales));
DESCRIBE(DecorationGroupData::ScaleData, Record, FIELDS(scaleType, scaleByListData));
// The limits themselves, which SetLimitToEachTerrainType fills, are not among the described
// fields.
DESCRIBE(DecorationGroupData::AmountLimitData, Record, FIELDS(amountLimitType));
DESCRIBE(DecorationGroupData::SortingLayerOptions, Record,
         FIELDS(layer, sortingLayerId, orderInLayerMin, orderInLayerMax, useSortingGroupsForObjects));
DESCRIBE(DecorationGroupData::Sorting3DOptions, Record, FIELDS(depthDelta, depthMin, depthMax));
DESCRIBE(DecorationGroupData::RenderOptions, Record,
         FIELDS(setObjectLayer, setObjectTag, renderOrderType, sortLayers, sort3D, renderMaterial, tintColor, useTint));
DESCRIBE(DecorationGroupData, Record,
         FIELDS(distributionType, sequenceType, relativeOffsetMin, relativeOffsetMax, absoluteOffsetMin,
                absoluteOffsetMax, scaleData, minScale, maxScale, useProportionalScale, vecMinScale, vecMaxScale,
                useFixedRotation, fixedRotationAngle, emptyDistanceToEdges, mirrorWallDecorations,
                continuousDistributionSettings, randomDistributionSettings, evenlyDistributionSettings,
                distanceDistributionSettings, amountLimitData, renderOptions));

// Raises values that are too low and sets no upper bound: a distance of 0 becomes 0.1, and a
// startAt of -2 becomes 0.
void DecorationGroupData::DistanceDistributionSettings::Validate() {
    distance = std::max(distance, 0.1f);
    startAt = std::max(startAt, 0.f);
    coverage = std::max(coverage, 0.f);
}

// Replaces any separate limits: an amount of 5 sets the overall limit and the one for each terrain
// type to 5.
void DecorationGroupData::AmountLimitData::SetLimitToEachTerrainType(int amount) {
    limit = amount;
    limitsPerTerrainType.fill(amount);
}

void DecorationGroupData::CopyFrom(const DecorationGroupData& other) {
    // Takes the whole of `other` and puts three settings back, so a new member is copied unless it
    // is restored here too.
    const DecorationGroupData before = std::exchange(*this, DecorationGroupData(other));
    emptyDistanceToEdges = before.emptyDistanceToEdges;
    mirrorWallDecorations = before.mirrorWallDecorations;
    distanceDistributionSettings = before.distanceDistributionSettings;
}

void DecorationGroupData::ResetValues() {
    DecorationGroupData defaults;
    // CopyFrom would overwrite the limit type, so it is carried over in the defaults. The limits
    // themselves go back to their defaults.
    defaults.amountLimitData.amountLimitType = amountLimitData.amountLimitType;
    CopyFrom(defaults);
}

bool DecorationGroupData::CanBeDecoratedByIndividualSegments() const {
    // These two qualify whatever their coverage settings say.
    if (distributionType == DistributionType::CONTIGUOUS || distributionType == DistributionType::RANDOM) return true;
    // DISTANCE has a coverage setting of its own, and the remaining types use the evenly one. With
    // DISTANCE set to ON_EACH_SEGMENT the answer is true, even if the evenly settings differ.
    const EvenlyDistributionType coverage = distributionType == DistributionType::DISTANCE
                                                ? distanceDistributionSettings.distributionType
                                                : evenlyDistributionSettings.distributionType;
    return coverage == EvenlyDistributionType::ON_EACH_SEGMENT;
}

}  // namespace Zephrin2d
