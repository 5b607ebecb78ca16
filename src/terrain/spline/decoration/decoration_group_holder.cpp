/*
 * Keeps one group's settings and render ranges as a decoration material uses them. Assigning a
 * group resets both: the override settings are copied from the group's data, and the ranges are
 * derived from it. Later reads choose between override and group through groupSettingsDataSource,
 * and between the ranges through the control type.
 */
#include "terrain/spline/decoration/decoration_group_holder.h"

namespace Zephrin2d {

DESCRIBE(DecorationGroupHolder, Record,
         FIELDS(enabled, unfolded, hasDifferencesWithBaseGroupSettings, groupSettingsDataSource, overrideGroupData,
                range_manual, range_auto, range_default, range_2D_dependency, needsToRefreshTemporalData,
                tintFromMaterial, group));

void DecorationGroupHolder::SetGroup(Ref<DecorationGroup> value) {
    group = value;
    Reset();
}

void DecorationGroupHolder::CopyFrom(const DecorationGroupHolder& other) {
    DecorationGroupData data;
    // Built before the assignment below, so a holder can be passed to itself. Fields that
    // DecorationGroupData::CopyFrom leaves alone end at their defaults.
    data.CopyFrom(other.overrideGroupData);
    *this = other;
    overrideGroupData = std::move(data);
    needsToRefreshTemporalData = false;
}

void DecorationGroupHolder::Reset() {
    enabled = unfolded = true;
    groupSettingsDataSource = GroupSettingsDataSource::BASE_GROUP;
    ResetOverridenSettings();
    ResetAllRanges();
    tintFromMaterial = Color::white;
}

void DecorationGroupHolder::ResetOverridenSettings() {
    if (group) {
        overrideGroupData.CopyFrom(group->groupData);
    } else {
        overrideGroupData.ResetValues();
    }
    hasDifferencesWithBaseGroupSettings = false;
}

void DecorationGroupHolder::ResetAllRanges() {
    range_2D_dependency = {};
    RefreshRangesAutoAndDefault();
    // The refresh keeps a manual range whose count is not negative, so a full reset has to
    // overwrite it here.
    range_manual = range_auto;
}

void DecorationGroupHolder::RefreshRangesAutoAndDefault() {
    range_auto = range_default = group ? Utils::RangesHelper::GetRangeFromGroup(group->groupData) : RenderRange();
    // Values set by hand survive a refresh, unless there is no group or the order count is
    // negative.
    if (!group || range_manual.range2D.count < 0) range_manual = range_auto;
}

RenderRange& DecorationGroupHolder::GetRenderRange(DecorationMaterialControlType controlType) {
    if (controlType == DecorationMaterialControlType::MANUAL) return range_manual;
    return controlType == DecorationMaterialControlType::AUTO ? range_auto : range_default;
}

DecorationGroupData* DecorationGroupHolder::GetCurrentGroupData() {
    if (groupSettingsDataSource == GroupSettingsDataSource::LOCAL) return &overrideGroupData;
    return group ? &group->groupData : nullptr;
}

bool DecorationGroupHolder::CanBeDecoratedByIndividualSegments() {
    const DecorationGroupData* data = GetCurrentGroupData();
    return data && data->CanBeDecoratedByIndividualSegments();
}

}  // namespace Zephrin2d
