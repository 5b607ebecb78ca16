#pragma once

#include <set>

#include "terrain/spline/decoration/decoration_group_holder.h"
#include "terrain/spline/decoration/render_colors.h"

namespace Zephrin2d {

class SplineDecorator;

/// The groups that decorate a spline, from the front to the back, and how drawing order is shared between them.
class DecorationMaterial final : public Asset {
    DESCRIBED(DecorationMaterial);

public:
    using DecorationMaterialControlType = Zephrin2d::DecorationMaterialControlType;
    using RenderOrderType = DecorationGroupData::RenderOrderType;
    enum class RenderOrderDependanceType { INDEPENDENT, _2D_DEPENDS_ON_3D };

    RenderOrderDependanceType globalOrderDependanceType = RenderOrderDependanceType::_2D_DEPENDS_ON_3D;
    DecorationMaterialControlType globalManagementType = DecorationMaterialControlType::AUTO;
    RenderOrderType renderOrderType = RenderOrderType::Z_DEPTH_3D;
    RenderRange global_range_auto{{0, 100, 100}, {-5, 5, 10}};  ///< What AUTO shares out.
    RenderRange global_range_manual;
    RenderRange global_range_default;
    RenderRange global_range_2D_dependency;
    DecorationMaterialControlType depthDelta3DManagementType = DecorationMaterialControlType::AUTO;
    RenderGradientColor globalGradientColor;
    std::vector<DecorationGroupHolder> groupHolders;

    /// The holder stays valid until the list changes.
    DecorationGroupHolder& AddExistingGroup(DecorationGroup& group);
    void RemoveDecorationGroupAllInstances(const DecorationGroup& group);
    /// Drops holders without a group, and purges the groups.
    void Purge();
    void ResetAllGroupValues();
    void CopyFrom(const DecorationMaterial& other);

    bool IsEmpty() const;
    bool ContainsDecorationGroup(const DecorationGroup& group) const;
    bool ContainsEnabledDecorationGroup(const DecorationGroup& group) const;
    bool ContainsHolderGroup(const DecorationGroupHolder& holder) const;
    /// Of disabled holders too.
    std::set<Ref<DecorationGroup>> GetActiveGroups() const;

    /// The running decorators whose materials hold one of the groups.
    static std::vector<Ref<SplineDecorator>> GetActiveDecoratorsInSceneUsingTheseGroups(
        const std::set<Ref<DecorationGroup>>& groups);
    /// Rebuilds those that share a group with this material.
    void RefreshAffectedDecoratorsInScene() const;

    RenderRange& GetRangeFromHolder(DecorationGroupHolder& holder) const {
        return holder.GetRenderRange(globalManagementType);
    }

    RenderRange& GlobalRange(DecorationMaterialControlType controlType);

    // These gather the holders' ranges into the global ones.
    void RefreshDefaultRange();
    void RefreshDefaultAndAutoRanges();
    void RecalculateManualValues();

    /// Shares the automatic range out between the enabled holders.
    void RecalculateAutoValues();
    /// Gives nearer manual depths higher orders.
    void RecalculateDependecy2DRanges();

    void CopyAllManualToAuto();
    void CopyAllAutoToManual();
    void CopyAllDefaultToManual();
    /// Only the half that `renderOrderType` uses.
    void CopyCurrentDefaultToManual();
    /// Writes the ranges in use into the holders' own settings.
    void SaveOrderSettingsToHolders();

    void SetGradientColorsToHolders();
    /// Draws from the game's shared generator.
    void RandomizeGradientColorToHolders();

private:
    void WhenLoaded() override { RecalculateAutoValues(); }

    RenderRange GatherGroupRanges();
    void CopyRanges(DecorationMaterialControlType from, DecorationMaterialControlType to);
    void UpdateDepthDelta(RenderRange& range) const;
};

}  // namespace Zephrin2d
