#pragma once

#include "terrain/spline/decoration/decoration_group.h"
#include "terrain/spline/decoration/render_range.h"

namespace Zephrin2d {

enum class GroupSettingsDataSource { LOCAL, BASE_GROUP };

/// Where render ranges come from: the groups' own settings, shares of one range, or values set by hand.
enum class DecorationMaterialControlType { DEFAULT, AUTO, MANUAL };

/// A group as one decoration material uses it.
struct DecorationGroupHolder {
    DESCRIBED(DecorationGroupHolder);

    bool enabled = true;
    bool unfolded = true;                              ///< Stored for level tools.
    bool hasDifferencesWithBaseGroupSettings = false;  ///< Stored for level tools.
    GroupSettingsDataSource groupSettingsDataSource = GroupSettingsDataSource::BASE_GROUP;
    DecorationGroupData overrideGroupData;
    RenderRange range_manual;
    RenderRange range_auto;
    RenderRange range_default;
    RenderRange range_2D_dependency;  ///< Orders that follow the manual depths.
    bool needsToRefreshTemporalData = false;
    Color tintFromMaterial = Color::white;
    Ref<DecorationGroup> group;

    void SetGroup(Ref<DecorationGroup> value);
    void CopyFrom(const DecorationGroupHolder& other);
    void Reset();
    void ResetOverridenSettings();
    void ResetAllRanges();
    void RefreshRangesAutoAndDefault();

    bool IsEnabledAndActiveForEveryone() const { return enabled && group && !group->disabledForEveryone; }
    RenderRange& GetRenderRange(DecorationMaterialControlType controlType);
    /// Null when it uses the group's data and has no group.
    DecorationGroupData* GetCurrentGroupData();
    bool CanBeDecoratedByIndividualSegments();
};

}  // namespace Zephrin2d
