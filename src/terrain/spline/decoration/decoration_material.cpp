/*
 * Shares drawing order between the group holders and keeps their ranges in step with the
 * material's global ones. Ranges come in three kinds, default, automatic and manual, and
 * globalManagementType picks the kind in use. Gathering goes from the holders to the global
 * ranges, RecalculateAutoValues goes the other way, and the copy methods move values between
 * kinds. Place in groupHolders matters: when shares are dealt out, earlier holders get higher
 * orders and smaller depths, and the gradient is sampled in the same sequence.
 */
#include "terrain/spline/decoration/decoration_material.h"

#include "terrain/spline/decorators/spline_decorator.h"

namespace Zephrin2d {

using enum DecorationMaterialControlType;

DESCRIBE(DecorationMaterial, Asset,
         FIELDS(globalOrderDependanceType, globalManagementType, renderOrderType, global_range_auto,
                global_range_manual, global_range_default, global_range_2D_dependency, depthDelta3DManagementType,
                globalGradientColor, groupHolders),
         METHODS(Purge, ResetAllGroupValues, RefreshAffectedDecoratorsInScene, RefreshDefaultRange,
                 RefreshDefaultAndAutoRanges, RecalculateManualValues, RecalculateAutoValues,
                 RecalculateDependecy2DRanges, CopyAllManualToAuto, CopyAllAutoToManual, CopyAllDefaultToManual,
                 CopyCurrentDefaultToManual, SaveOrderSettingsToHolders, SetGradientColorsToHolders,
                 RandomizeGradientColorToHolders));

DecorationGroupHolder& DecorationMaterial::AddExistingGroup(DecorationGroup& group) {
    groupHolders.emplace_back().SetGroup(group);
    return groupHolders.back();
}

void DecorationMaterial::RemoveDecorationGroupAllInstances(const DecorationGroup& group) {
    std::erase_if(groupHolders, [&](const auto& holder) { return holder.group.Get() == &group; });
}

void DecorationMaterial::Purge() {
    // Holders without a group go first, because the loop below dereferences the group of each one
    // left.
    std::erase_if(groupHolders, [](const auto& holder) { return !holder.group; });
    for (DecorationGroupHolder& holder : groupHolders) holder.group->Purge();
}

void DecorationMaterial::ResetAllGroupValues() {
    // GetActiveGroups returns a set, so a group held twice is reset once.
    for (DecorationGroup* group : GetActiveGroups()) group->ResetAllDecorationValues();
}

void DecorationMaterial::CopyFrom(const DecorationMaterial& other) {
    if (&other == this) return;
    Platform::CopyFields(*this, other, {});
    // Passing a holder to itself works because its data is copied aside first; the call rebuilds
    // the override settings and clears needsToRefreshTemporalData.
    for (DecorationGroupHolder& holder : groupHolders) holder.CopyFrom(holder);
}

bool DecorationMaterial::IsEmpty() const {
    // True as well when no holder has a group, since all_of holds for an empty set.
    // RefreshDefaultAndAutoRanges and RecalculateManualValues then skip gathering.
    return std::ranges::all_of(GetActiveGroups(), [](const DecorationGroup* group) { return group->IsEmpty(); });
}

bool DecorationMaterial::ContainsDecorationGroup(const DecorationGroup& group) const {
    return std::ranges::any_of(groupHolders, [&](const auto& holder) { return holder.group.Get() == &group; });
}

bool DecorationMaterial::ContainsEnabledDecorationGroup(const DecorationGroup& group) const {
    return std::ranges::any_of(groupHolders,
                               [&](const auto& holder) { return holder.enabled && holder.group.Get() == &group; });
}

bool DecorationMaterial::ContainsHolderGroup(const DecorationGroupHolder& holder) const {
    return std::ranges::any_of(groupHolders, [&](const auto& each) { return &each == &holder; });
}

std::set<Ref<DecorationGroup>> DecorationMaterial::GetActiveGroups() const {
    std::set<Ref<DecorationGroup>> groups;
    for (const DecorationGroupHolder& holder : groupHolders) {
        if (holder.group) groups.insert(holder.group);
    }
    return groups;
}

RenderRange DecorationMaterial::GatherGroupRanges() {
    RenderRange all;
    all.setMinAndMaxValues();
    for (DecorationGroupHolder& holder : groupHolders) {
        if (!holder.group) continue;
        // This sets range_auto to the group's own range too, so a share that RecalculateAutoValues
        // wrote there is gone until it runs again.
        holder.RefreshRangesAutoAndDefault();
        all.Include(holder.range_default);
    }
    all.Validate();
    return all;
}

void DecorationMaterial::RefreshDefaultRange() { global_range_default = GatherGroupRanges(); }

void DecorationMaterial::RefreshDefaultAndAutoRanges() {
    if (!IsEmpty()) global_range_auto = GatherGroupRanges();
    global_range_auto.Validate();
    global_range_default = global_range_auto;
}

void DecorationMaterial::RecalculateManualValues() {
    if (IsEmpty()) return;
    global_range_manual.setMinAndMaxValues();
    for (DecorationGroupHolder& holder : groupHolders) {
        holder.range_manual.Validate();
        // Disabled holders count here as in GatherGroupRanges, but holders without a group count
        // only here.
        global_range_manual.Include(holder.range_manual);
    }
    global_range_manual.Validate();
}

std::vector<Ref<SplineDecorator>> DecorationMaterial::GetActiveDecoratorsInSceneUsingTheseGroups(
    const std::set<Ref<DecorationGroup>>& groups) {
    std::vector<Ref<SplineDecorator>> decorators = SplineDecorator::Running();
    // An empty set of groups removes every decorator, since none_of is true for it.
    std::erase_if(decorators, [&](SplineDecorator* decorator) {
        return std::ranges::none_of(
            groups, [&](DecorationGroup* group) { return group && decorator->ContainsDecorationGroup(*group); });
    });
    return decorators;
}

void DecorationMaterial::RefreshAffectedDecoratorsInScene() const {
    for (SplineDecorator* decorator : GetActiveDecoratorsInSceneUsingTheseGroups(GetActiveGroups())) {
        if (decorator) decorator->RebuildAll(true);
    }
}

void DecorationMaterial::RecalculateAutoValues() {
    global_range_auto.Validate();
    const int count =
        static_cast<int>(std::ranges::count_if(groupHolders, &DecorationGroupHolder::IsEnabledAndActiveForEveryone));
    // Guards the two divisions below; with no enabled holder the old shares stay.
    if (count == 0) return;
    // Integer division drops the remainder: 100 orders for 3 holders give 33 each, and one order
    // stays unused.
    const int ordersEach = global_range_auto.range2D.count / count;
    const float depthEach = global_range_auto.range3D.z / static_cast<float>(count);

    int place = 0;
    for (DecorationGroupHolder& holder : groupHolders) {
        if (!holder.IsEnabledAndActiveForEveryone()) continue;
        RenderRange& range = holder.range_auto;
        range.Validate();
        UpdateDepthDelta(range);

        // The first holder is in front and takes the top block. With 4 holders and a global range
        // that starts at 0 with a count of 100, place 0 gets 75 to 99 and place 3 gets 0 to 24.
        range.range2D.min = global_range_auto.range2D.min + ordersEach * (count - 1 - place);
        // With more holders than orders, ordersEach is 0 and all shares fall on the lowest order;
        // the clamp keeps max from going below min.
        range.range2D.max = range.range2D.min + std::max(ordersEach - 1, 0);
        range.range3D.x = global_range_auto.range3D.x + depthEach * static_cast<float>(place);
        range.range3D.y = range.range3D.x + depthEach;
        // Leaves a gap of one delta before the next holder's depths, unless the slice is so thin
        // that its end would meet or pass its start.
        if (range.range3D.y > range.range3D.x + range.depthDelta) range.range3D.y -= range.depthDelta;
        range.Validate();
        ++place;
    }
}

void DecorationMaterial::UpdateDepthDelta(RenderRange& range) const {
    constexpr float stepsInSpan = 20;
    if (renderOrderType == RenderOrderType::NONE || renderOrderType == RenderOrderType::LAYERS_2D) return;
    // DEFAULT matches neither line and keeps the range's own delta. AUTO takes a twentieth of the
    // span, so a span of 5 gives 0.25.
    if (depthDelta3DManagementType == MANUAL) range.depthDelta = global_range_auto.depthDelta;
    if (depthDelta3DManagementType == AUTO) range.depthDelta = range.range3D.z / stepsInSpan;
}

void DecorationMaterial::RecalculateDependecy2DRanges() {
    const RenderRange::Orders orders = global_range_2D_dependency.range2D;
    const float steps = static_cast<float>(orders.count) - 1;
    const float span = global_range_manual.range3D.z;
    // A depth as a part of the manual span. A zero span gives 0 instead of dividing, which puts
    // the holders on one and the same order.
    const auto shareOf = [span](float depth) { return span != 0 ? depth / span : 0; };

    for (DecorationGroupHolder& holder : groupHolders) {
        holder.range_manual.Validate();
        RenderRange& range = holder.range_2D_dependency = holder.range_manual;
        // Smaller depths give higher orders. With orders from 0, a count of 101 and a span of 8, a
        // holder whose depths start at 2 and span 4 gets a top of 75 and a bottom of 75 - 50 = 25.
        const float top = static_cast<float>(orders.min) + std::trunc((1 - shareOf(range.range3D.x)) * steps);
        range.range2D = {Maths::ToInt(top - std::trunc(shareOf(range.range3D.z) * steps)), Maths::ToInt(top)};
        range.Validate2D();
    }
}

RenderRange& DecorationMaterial::GlobalRange(DecorationMaterialControlType controlType) {
    return controlType == MANUAL ? global_range_manual : controlType == AUTO ? global_range_auto : global_range_default;
}

void DecorationMaterial::CopyRanges(DecorationMaterialControlType from, DecorationMaterialControlType to) {
    if (groupHolders.empty()) return;
    const auto copy = [](RenderRange& source, RenderRange& target) {
        source.Validate();
        target = source;
    };
    for (DecorationGroupHolder& holder : groupHolders) copy(holder.GetRenderRange(from), holder.GetRenderRange(to));
    copy(GlobalRange(from), GlobalRange(to));
}

void DecorationMaterial::CopyAllManualToAuto() { CopyRanges(MANUAL, AUTO); }

void DecorationMaterial::CopyAllAutoToManual() { CopyRanges(AUTO, MANUAL); }

void DecorationMaterial::CopyAllDefaultToManual() { CopyRanges(DEFAULT, MANUAL); }

void DecorationMaterial::CopyCurrentDefaultToManual() {
    if (groupHolders.empty() || renderOrderType == RenderOrderType::NONE) return;
    const auto copy = [this](RenderRange& source, RenderRange& target) {
        source.Validate();
        if (renderOrderType != RenderOrderType::Z_DEPTH_3D) target.range2D = source.range2D;
        // Keeps the orders already in the target, whether its own or just copied, and replaces the
        // depths and the delta together.
        if (renderOrderType != RenderOrderType::LAYERS_2D) target = {target.range2D, source.range3D, source.depthDelta};
    };
    for (DecorationGroupHolder& holder : groupHolders) {
        holder.range_manual.Validate();
        copy(holder.range_default, holder.range_manual);
    }
    copy(global_range_default, global_range_manual);
    // Has to follow the copies above, as it derives the orders from the manual depths.
    if (renderOrderType == RenderOrderType::LAYERS_2D_AND_Z_DEPTH_3D) RecalculateDependecy2DRanges();
}

void DecorationMaterial::SaveOrderSettingsToHolders() {
    for (DecorationGroupHolder& holder : groupHolders) {
        const RenderRange& range = GetRangeFromHolder(holder);
        // Only the override settings are written, so for a holder on BASE_GROUP,
        // GetCurrentGroupData still returns the group's own values.
        DecorationGroupData::RenderOptions& options = holder.overrideGroupData.renderOptions;
        options.sortLayers.orderInLayerMin = range.range2D.min;
        options.sortLayers.orderInLayerMax = range.range2D.max;
        options.sort3D = {range.depthDelta, range.range3D.x, range.range3D.y};
    }
}

void DecorationMaterial::SetGradientColorsToHolders() {
    if (globalGradientColor.tintGradientType == GradientType::GROUP_RANDOM) return RandomizeGradientColorToHolders();
    const auto last = static_cast<float>(CountOf(groupHolders) - 1);
    for (float place = 0; DecorationGroupHolder & holder : groupHolders) {
        // Places are spread over 0 to 1: three holders sample at 0, 0.5 and 1. Disabled holders
        // take a place too.
        holder.tintFromMaterial = globalGradientColor.gradient.Evaluate(Maths::InverseLerp(0, last, place++));
    }
}

void DecorationMaterial::RandomizeGradientColorToHolders() {
    for (DecorationGroupHolder& holder : groupHolders) {
        holder.tintFromMaterial = globalGradientColor.gradient.Evaluate(Random::Value());
    }
}

}  // namespace Zephrin2d
