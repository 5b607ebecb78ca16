/*
 * Fixes the order in which a level's systems are set up, run each frame, reset and saved. Each
 * phase is one override that calls the systems in turn, mostly through static functions, so they
 * share state and a later line sees what earlier ones left. The level's own events are raised
 * among these calls, which decides what their listeners find already done.
 */
#include "core/level/level_steps.h"

#include "ai/characters/ai_damage.h"
#include "ai/pathfinding/pathfinding.h"
#include "ai/pathfinding/pathfinding_basic.h"
#include "ai/pathfinding/pathfinding_rt.h"
#include "ai/tree/root.h"
#include "combat/effects/slow_motion.h"
#include "combat/effects/world_effects.h"
#include "combat/foliage/foliage.h"
#include "combat/projectiles/projectile_base.h"
#include "combat/teleports/teleport.h"
#include "combat/verlet/rope.h"
#include "combat/water/water.h"
#include "core/characters/character.h"
#include "core/characters/tool.h"
#include "core/level/world_manager.h"
#include "core/platforms/moving_platform_detect.h"
#include "player/player.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "presentation/tween/wiggle.h"
#include "world/dialogue/dialogue.h"
#include "world/dialogue/dialogue_bubble.h"
#include "world/inventory/inventory.h"
#include "world/journal/journal.h"
#include "world/level/check_point.h"
#include "world/variables/transform_tracker.h"
#include "world/variables/world_bool.h"

namespace Corvane::TaldorEngine {
namespace {

/// The order of everything in a level. Each list reads from top to bottom, one system a line.
class GameSteps final : public LevelSteps {
    void Create(WorldManager& level) override {
        level.ResetDifficultyVariables();
        level.InitializeSaveState();
        Journal::Find(level.GetTransform());
        WorldManager::FindLayers();
        MovingPlatformDetect::Setup();
        level.Owner().Add<Wiggle>();
    }

    void Frame(WorldManager& level) override {
        // Taken before SlowMotion runs, so the AI's step keeps the length read at the start of the
        // frame.
        AI::Root::deltaTime = Time::Delta();
        SlowMotion::Run();
        Interactables::WaterBatch::Run();
        MovingPlatformDetect::Run();
        // All three kinds of grid are handled before the players and AI characters take their turn
        // in this frame.
        AI::BlackboardData::Pathfinding::OccupiedNodes();
        AI::BlackboardData::PathfindingRT::OccupiedNodes();
        AI::BlackboardData::PathfindingBasic::OccupiedNodes();
        Player::Run();
        Character::AICharacters();
        Player::PostAIRun();
        ProjectileBase::Projectiles();
        Interactables::Foliage::RunFoliage();
        level.update.Raise(false);
        level.PauseInput();
        // Comes last, so the query state lasts through the players, characters, projectiles and
        // update listeners.
        MovingPlatformDetect::ResetQuery();
    }

    void LateFrame(WorldManager& level) override {
        Character::LateAICharacters();
        Interactables::Foliage::LateUpdateFoliage();
        Interactables::Foliage::DrawFoliage();
        level.lateUpdate.Raise(false);
    }

    void EndOfFrame(WorldManager& level) override {
        level.ClearInputs();
        level.endOfFrameUpdate.Raise(false);
        // A block lasts to the end of the frame at most, even one set by a listener just above;
        // whoever needs it longer must set it again each frame.
        Inventory::blockInventories = false;
    }

    void Reset(WorldManager& level) override {
        level.ResetInputs();
        // The same events are raised with false in ordinary frames; true tells listeners that this
        // is a reset.
        level.update.Raise(true);
        level.lateUpdate.Raise(true);
        level.endOfFrameUpdate.Raise(true);
        level.worldResetAll.Raise();
        // Follows the listeners, so a time scale that one of them set does not outlast the reset.
        Time::SetScale(1);
        Inventory::blockInventories = false;
        SlowMotion::Reset();
        Character::ResetMovingPlatforms();
        Player::ResetPlayers();
        Interactables::Water::ResetWaves();
        Interactables::Rope::ResetRopes();
        ProjectileBase::ResetProjectiles();
        Dialogue::ResetDialogue(true);
        DialogueBubble::ResetDialogue();
        WorldEffects::ResetEffects();
        WorldBoolTracker::ClearAll();
        TransformTracker::Reset();
        Tool::ResetTools();
        Interactables::Teleport::ResetAll();
        WorldVariable::ResetAndClear();
        Character::ResetAllAI();
        CheckPoint::ResetPlayerAll();
        // The cameras follow the players' and checkpoints' resets, so they start from where those
        // left the players.
        GameCamera::ResetCameras();
        // Input is released last, so a block set before the reset holds until every system above
        // is done.
        level.BlockPlayerInput(false);
    }

    void Save(WorldManager& level) override {
        WorldVariable::SaveData();
        InventorySO::SaveData();
        // Listeners run after the variables and inventories are saved, so a change they make to
        // those comes too late for this save.
        level.onSave.Raise();
        level.SaveTheOptions();
    }

    void Leave(WorldManager& level) override {
        // Saving must precede the clearing, or the temporary children would be gone before they
        // could be saved.
        level.Save();
        WorldVariable::ClearTempChildren();
        InventorySO::ClearTempChildren();
    }

    // The value is static, so one level's difficulty would otherwise carry over to the next.
    void ResetDifficultyVariables() override { AI::AIDamage::difficulty = 1; }
    void BlockPlayers(bool block) override { Player::BlockAllInputs(block); }
    void BlockPlayersForPause(bool block) override { Player::BlockAllInputsRemember(block); }
};

// One object can serve every level, since the class has no fields and is handed the level where it
// needs it.
GameSteps steps;

}  // namespace
}  // namespace Corvane::TaldorEngine
