/*
 * Fixes the order of work within a frame and at shutdown. The clocks move first, since the later
 * phases depend on them; then come input, physics, the frame hooks, drawing and sound. Destruction
 * and scene changes wait for the end, when these phases are done with the objects.
 */
#include "platform/frame/frame.h"

#include "platform/audio/mixer.h"
#include "platform/audio/music.h"
#include "platform/content/scene_loader.h"
#include "platform/frame/time.h"
#include "platform/input/hardware.h"
#include "platform/input/input_feed.h"
#include "platform/input/player_input.h"
#include "platform/input/pointers.h"
#include "platform/physics/physics_step.h"
#include "platform/physics/pointer_press.h"
#include "platform/render/draw_queue.h"
#include "platform/render/drawing.h"
#include "platform/render/renderer_index.h"
#include "platform/scene/hook_schedule.h"
#include "platform/scene/life_cycle.h"
#include "platform/services/preferences.h"
#include "platform/tween/tween_sequence.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"

namespace Platform {
namespace {

void HearTheOutsideWorld() {
    InputHardware::Poll();
    InputFeed::BeginFrame();
    PlayerInput::RaiseAll();
    Pointers::RaiseChanges();
    EventSystem::Update();
    Physics::SendPointerPresses();
    Routines::Resume(Routines::Phase::RealTime);
}

void StepPhysics() {
    // Starts that the input handlers left pending run before the first physics hook.
    HookSchedule::RunPendingStarts();
    // Runs no step, one or several, depending on how far the game clock is ahead. A frame of 0.1 s
    // at scale 1 gives 5 steps of 0.02 s, and at scale 0 none.
    while (Time::NextPhysicsStep()) {
        HookSchedule::Run(Hook::PhysicsStep);
        Physics::Step(Time::physicsStep);
        Routines::Resume(Routines::Phase::PhysicsStep);
    }
}

void Update() {
    HookSchedule::Run(Hook::Frame);
    HookSchedule::RunPendingStarts();
    Routines::Resume(Routines::Phase::Frame);
    TweenSequence::UpdateAll();
    HookSchedule::Run(Hook::LateFrame);
}

void Present() {
    HookSchedule::RunPendingStarts();
    Canvas::UpdateAll();
    RendererIndex::Get().UpdateVisibility();
    Drawing::DrawToWindow();
}

void AdvanceSound(float realSeconds) {
    SoundEvent::FollowEmitters();
    Music::Advance(realSeconds);
    Mixer::Advance(realSeconds);
}

// Freeing comes last, so that it also covers what the scene change has destroyed.
void FinishFrame() {
    Routines::Resume(Routines::Phase::EndOfFrame);
    LifeCycle::DestroyDue();
    SceneLoader::ApplyPendingChange();
    LifeCycle::FreeDestroyed();
}

}  // namespace

void RunFrame(float realSeconds) {
    Time::BeginFrame(realSeconds);
    DrawQueue::Clear();
    HearTheOutsideWorld();
    StepPhysics();
    Update();
    Present();
    AdvanceSound(realSeconds);
    FinishFrame();
}

// The pending change is dropped first, so that no new scene comes in. The scene goes before the
// persistent objects, so its objects can still use those while they unload. Preferences are
// flushed after both, to include what is saved during unloading.
void ShutDown() {
    SceneLoader::CancelPendingChange();
    LifeCycle::Unload(LifeCycle::Unloading::SceneOnly);
    LifeCycle::Unload(LifeCycle::Unloading::PersistentToo);
    Preferences::Flush();
    LifeCycle::FreeDestroyed();
}

}  // namespace Platform
