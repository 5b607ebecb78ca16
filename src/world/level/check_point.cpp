/*
 * Saves the index of an area that the player reaches, and later puts the player back there. Each
 * frame tests the player against the areas and saves for those whose save type asks for it;
 * ResetPlayer reads the index back and looks up its area.
 */
#include "world/level/check_point.h"

#include "core/level/world_manager.h"
#include "player/player.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "world/variables/save_records.h"

namespace Corvane::TaldorEngine {

DESCRIBE(CheckPoint::Checks, Record, FIELDS(index, onReset, onSave, saveType, playerDirection, bounds));
DESCRIBE(CheckPoint, Component,
         FIELDS(checkPointName, hasDefault, defaultIndex, input, onReset, onSave, type, checkPoints),
         METHODS(ResetPlayer, SaveManually, ResetCheckPoint));
DESCRIBE(BoundaryArea, Component, FIELDS(SimpleBounds));

void CheckPoint::WhenCreated() { WorldManager::RegisterInput(input); }

void CheckPoint::WhenStarted() {
    // The bounds are set up before ResetPlayer reads a position from them.
    for (Checks& area : checkPoints) area.bounds.Initialize();
    ResetPlayer();
}

void CheckPoint::EachFrame() {
    const Transform* player = Player::PlayerTransform();
    if (!player) return;
    // Tested slightly above the player's position: after ResetPlayer puts the player 0.01 above
    // the bottom edge, the point lies 0.11 above it.
    const Vector2 point = player->PositionXY() + Vector2(0, 0.1f);
    for (Checks& area : checkPoints) {
        // Keeps last frame's answer, so an automatic area saves once per entry and not on each
        // frame inside.
        const bool wasInside = std::exchange(area.inside, area.bounds.Contains(point));
        if (area.inside && WantsToSave(area, !wasInside)) Save(area);
    }
    // Cleared after the loop, so that one request reaches all areas; without a player it stays
    // pending.
    saveManually = false;
}

bool CheckPoint::WantsToSave(const Checks& area, bool justEntered) const {
    switch (area.saveType) {
        case CheckPointSaveType::OnButtonPress: return input && input->Pressed();
        case CheckPointSaveType::SaveManually: return saveManually;
        default: return justEntered;
    }
}

void CheckPoint::Save(const Checks& area) const {
    // With 3 saved, area 2 is refused, while area 3 saves again and raises its events. With
    // nothing saved the comparison is against -1, so area 0 passes.
    if (type == CheckPointType::Priority && area.index < SavedIndex(noArea)) return;
    Storage::Save(SaveFloat{static_cast<float>(area.index)}, WorldManager::saveFolder, checkPointName);
    area.onSave.Raise();
    onSave.Raise();
}

int CheckPoint::SavedIndex(int fallback) const {
    return Maths::ToInt(
        Storage::Load(SaveFloat{static_cast<float>(fallback)}, WorldManager::saveFolder, checkPointName).value);
}

void CheckPoint::ResetPlayer() {
    const auto area = std::ranges::find(checkPoints, SavedIndex(hasDefault ? defaultIndex : noArea), &Checks::index);
    Transform* player = Player::PlayerTransform();
    if (area == checkPoints.end() || !player) return;

    // LeaveAsIs is 2, which is no direction, so it must not reach the cast below.
    if (area->playerDirection != PlayerDirection::LeaveAsIs) {
        Player::SetPlayerDirection(static_cast<int>(area->playerDirection));
    }
    player->SetPosition(area->bounds.bottomCenter() + Vector2(0, 0.01f));
    GameCamera::ResetCameras();
    area->onReset.Raise();
    onReset.Raise();
}

void CheckPoint::ResetCheckPoint() { Storage::Delete(WorldManager::saveFolder, checkPointName); }

}  // namespace Corvane::TaldorEngine
