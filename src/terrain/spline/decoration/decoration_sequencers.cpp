/*
 * Picks the next decoration of a group and draws the numbers for scales. The main stream decides
 * the sequence, while the neutral one feeds the ranged scales, so changing a scale range does not
 * disturb the sequence. Set terrainType before asking for a decoration: it selects the list, and
 * in the per-type class the main stream and the order as well.
 */
#include "terrain/spline/decoration/decoration_sequencers.h"

namespace Zephrin2d {

using enum DecorationGroupData::SequenceType;

const DecorationGroupData& IDecorationGroupRandomizer::Data() const {
    const DecorationGroupData* data = holder.GetCurrentGroupData();
    if (!data) throw std::runtime_error("a decoration holder has no group");
    return *data;
}

const Decoration* IDecorationGroupRandomizer::GetCurrentDecoration() {
    const auto at = [this](int index) { return holder.group->GetDecorationByTypeAndIndex(terrainType, index); };
    Order& order = CurrentOrder();
    if (Data().sequenceType == SORT) return at(order.orderedIndex);
    // Neither this value nor orderedIndex above is reduced to the list's length here;
    // GetDecorationByTypeAndIndex receives them as they are.
    if (Data().sequenceType == RANDOM) return at(Stream().GetCurrentValue());
    if (order.nonRepeatIndices.empty()) GenerateNonRepeatedIndices();
    return order.nonRepeatIndices.empty() ? nullptr : at(order.nonRepeatIndices.front());
}

void IDecorationGroupRandomizer::NextDecorationIndex() {
    Order& order = CurrentOrder();
    if (Data().sequenceType == SORT) {
        ++order.orderedIndex;
    } else if (Data().sequenceType == RANDOM) {
        GetNextInt();
    } else if (order.nonRepeatIndices.empty()) {
        // Filling an empty list counts as the step, so the front of the new pass becomes current
        // and nothing is skipped.
        GenerateNonRepeatedIndices();
    } else {
        order.nonRepeatIndices.erase(order.nonRepeatIndices.begin());
    }
}

void IDecorationGroupRandomizer::GenerateNonRepeatedIndices() {
    std::vector<int>& indices = CurrentOrder().nonRepeatIndices;
    const int count = holder.group->GetDecorationCountFromType(terrainType);
    const int copies = Data().sequenceType == RANDOM_REPEAT_MAX_3 ? 2 : 1;
    // Three decorations with two copies give 0, 1, 2, 0, 1, 2 before the shuffle. A count of 0
    // skips the loop, and with it the division by zero.
    for (int i = 0; i < count * copies; ++i) indices.push_back(i % count);
    Stream().Shuffle(indices);
}

void IDecorationGroupRandomizer::ResetOrderedIndices() {
    for (Order& order : Orders()) order.orderedIndex = 0;
}

void IDecorationGroupRandomizer::ResetNonRepeatedIndices() {
    for (Order& order : Orders()) order.nonRepeatIndices.clear();
}

float IDecorationGroupRandomizer::GetNextNeutralFloat01() {
    NextNeutralRandom();
    return GetCurrentNeutralFloat01();
}

Vector3 IDecorationGroupRandomizer::GetRandomGroupScale() {
    const DecorationGroupData& data = Data();
    if (data.scaleData.scaleType == DecorationGroupData::ScaleType::ByRange) {
        return data.useProportionalScale ? GetMinMaxRandomScale(data.minScale, data.maxScale)
                                         : GetMinMaxRandomScale(data.vecMinScale, data.vecMaxScale);
    }
    const std::vector<Vector3>& scales = data.scaleData.scaleByListData.scales;
    if (scales.empty()) return Vector3::one;
    // Drawn from the main stream, so with two or more scales this also moves what RANDOM reads; a
    // single scale draws nothing.
    return scales[scales.size() == 1 ? 0 : GetNextInt() % CountOf(scales)];
}

Vector3 IDecorationGroupRandomizer::GetDecoScale(const Decoration& deco) {
    return deco.allDefault || deco.defaultScale ? Vector3::one : GetMinMaxRandomScale(deco.minScale, deco.maxScale);
}

Vector3 IDecorationGroupRandomizer::GetRandomScale() {
    // Braces draw from left to right.
    return Vector3{GetNextNeutralFloat01(), GetNextNeutralFloat01(), GetNextNeutralFloat01()};
}

Vector3 IDecorationGroupRandomizer::GetMinMaxRandomScale(float min, float max) {
    return Vector3::one * Maths::LerpUnclamped(min, max, GetNextNeutralFloat01());
}

void DecorationGroupRandomizerBySegmentIndex::Restart() {
    randomizer.Restart();
    // Indices left from the old pass have to go too, or the order would not begin afresh.
    order = {};
}

void DecorationGroupRandomizerByTerrainType::Restart() {
    randomizer.Restart();
    orders = {};
}

}  // namespace Zephrin2d
