#pragma once

#include "terrain/spline/decoration/decoration.h"
#include "terrain/spline/decoration/decoration_group_data.h"

namespace Zephrin2d {

/// Decorations that are placed by one rule, in a list for each side of the terrain.
class DecorationGroup final : public Asset {
    DESCRIBED(DecorationGroup);

public:
    enum class DecorationsGroupsMode { SameDecorationsOnEverySide, GroundWallsCeiling };

    bool disabledForEveryone = false;
    DecorationGroupData groupData;
    std::vector<Decoration> grounds;
    std::vector<Decoration> ceilings;
    std::vector<Decoration> walls;  ///< Right walls, and left ones when the group mirrors them.
    std::vector<Decoration> leftWalls;
    DecorationsGroupsMode decorationsGroupsMode = DecorationsGroupsMode::SameDecorationsOnEverySide;

    static Decoration CreateDecoration(Sprite& sprite);
    static Decoration CreateDecoration(SceneObject& objectToInstantiate);
    /// Swaps the entry with its neighbour, if it has one on that side.
    static void MoveLeft(std::vector<Decoration>& list, int index);
    static void MoveRight(std::vector<Decoration>& list, int index) { MoveLeft(list, index + 1); }

    void ResetValues();
    void ResetAllDecorationValues();
    void CopyFrom(const DecorationGroup& other);
    /// Drops the entries that show nothing.
    void Purge();
    /// Rebuilds the running decorators that place this group.
    void RefreshAffectedSplinesInScene() const;

    /// Empty for FILL and NONE.
    std::span<const Decoration> GetListFromType(TerrainType type) const;
    int GetDecorationCountFromType(TerrainType type) const { return CountOf(GetListFromType(type)); }
    /// The index wraps. Null for an empty list.
    const Decoration* GetDecorationByTypeAndIndex(TerrainType type, int index) const;
    /// Draws from the game's shared generator.
    const Decoration* GetRandomDecorationByTerrainType(TerrainType type) const;
    TerrainType GetCurrentSegmentType(TerrainType type) const { return groupData.GetCurrentSegmentType(type); }

    bool IsEmpty() const;
    bool IsEmpty(TerrainType type) const;

private:
    std::array<std::vector<Decoration>*, 4> Lists() { return {&grounds, &ceilings, &walls, &leftWalls}; }
};

}  // namespace Zephrin2d
