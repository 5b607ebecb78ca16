/*
 * Edits a group's four lists of decorations and answers which decoration fits a side of the
 * terrain. Lookups by index or at random go through GetListFromType, while the resets and Purge
 * run over Lists(), so a new list has to be added to both. Changes do not reach the scene by
 * themselves: RefreshAffectedSplinesInScene rebuilds the decorators concerned.
 */
#include "terrain/spline/decoration/decoration_group.h"

#include "terrain/spline/decorators/spline_decorator.h"

#include "platform/render/sprite.h"

namespace Zephrin2d {

DESCRIBE(DecorationGroup, Asset,
         FIELDS(disabledForEveryone, groupData, grounds, ceilings, walls, leftWalls, decorationsGroupsMode),
         METHODS(ResetValues, ResetAllDecorationValues, Purge, RefreshAffectedSplinesInScene));

Decoration DecorationGroup::CreateDecoration(Sprite& sprite) {
    return {.name = "deco - " + sprite.GetName(), .spr = sprite};
}

Decoration DecorationGroup::CreateDecoration(SceneObject& objectToInstantiate) {
    return {.name = "deco - " + objectToInstantiate.GetName(), .objToInstantiate = objectToInstantiate};
}

void DecorationGroup::MoveLeft(std::vector<Decoration>& list, int index) {
    // This check serves MoveRight too, which passes index + 1: in a list of 3, moving entry 2
    // right asks for 3 and does nothing.
    if (index > 0 && index < CountOf(list)) std::swap(list[index - 1], list[index]);
}

// Leaves disabledForEveryone as it is.
void DecorationGroup::ResetValues() {
    for (std::vector<Decoration>* list : Lists()) list->clear();
    groupData.ResetValues();
    decorationsGroupsMode = DecorationsGroupsMode::SameDecorationsOnEverySide;
}

void DecorationGroup::ResetAllDecorationValues() {
    for (std::vector<Decoration>* list : Lists()) std::ranges::for_each(*list, &Decoration::ResetValues);
}

void DecorationGroup::CopyFrom(const DecorationGroup& other) {
    disabledForEveryone = other.disabledForEveryone;
    // Not a full copy: the group data keeps some settings of its own.
    groupData.CopyFrom(other.groupData);
    grounds = other.grounds;
    ceilings = other.ceilings;
    walls = other.walls;
    leftWalls = other.leftWalls;
    decorationsGroupsMode = other.decorationsGroupsMode;
}

void DecorationGroup::RefreshAffectedSplinesInScene() const {
    for (SplineDecorator* decorator : SplineDecorator::Running()) {
        if (!decorator || !decorator->ContainsEnabledDecorationGroup(*this)) continue;
        // Set before Refresh, so that the rebuild can see it.
        decorator->needsToUpdateDecorationMaterial = true;
        decorator->Refresh(false);
    }
}

void DecorationGroup::Purge() {
    for (std::vector<Decoration>* list : Lists()) std::erase_if(*list, std::not_fn(&Decoration::IsValid));
}

// Goes by the type alone, not by decorationsGroupsMode. The span views the list itself, so adding
// or removing entries may leave it dangling.
std::span<const Decoration> DecorationGroup::GetListFromType(TerrainType type) const {
    switch (type) {
        case TerrainType::GROUND: return grounds;
        case TerrainType::LEFT_WALL: return leftWalls;
        case TerrainType::RIGHT_WALL: return walls;
        case TerrainType::CEILING: return ceilings;
        default: return {};
    }
}

const Decoration* DecorationGroup::GetDecorationByTypeAndIndex(TerrainType type, int index) const {
    const std::span<const Decoration> list = GetListFromType(type);
    // Checks for an empty list before the modulo, which would otherwise divide by zero. Index 7 in
    // a list of 3 gives entry 1.
    return list.empty() ? nullptr : &list[static_cast<std::size_t>(index) % list.size()];
}

const Decoration* DecorationGroup::GetRandomDecorationByTerrainType(TerrainType type) const {
    return GetDecorationByTypeAndIndex(type, Random::Range(0, GetDecorationCountFromType(type)));
}

bool DecorationGroup::IsEmpty() const {
    // In this mode the grounds alone decide, even if other lists have entries.
    if (decorationsGroupsMode == DecorationsGroupsMode::SameDecorationsOnEverySide) return grounds.empty();
    return grounds.empty() && ceilings.empty() && walls.empty() && leftWalls.empty();
}

bool DecorationGroup::IsEmpty(TerrainType type) const {
    // FILL and NONE have no list of their own, so they ask about the whole group.
    return type == TerrainType::FILL || type == TerrainType::NONE ? IsEmpty() : GetListFromType(type).empty();
}

}  // namespace Zephrin2d
