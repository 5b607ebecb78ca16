/*
 * Plays a list of sprites while lifting the player over a corner. StartAnimation stores the
 * corner; after that IsPlaying steps AnimationComplete once a frame and turns the summed lift into
 * a velocity. The body is put on top near the end, and Reset gives the sprites back to their
 * engine.
 */
#include "player/abilities/walls/corner_grab_animation.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "player/abilities/walls/corner_grab.h"
#include "player/player.h"
#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Fast enough to bring the player down onto the top within the frame.
constexpr float settlingSpeed = 40;

bool ExitOnCeiling(const BoxInfo& box) { return Compute::Valid(CastAtLevel(box.topCenter(), box.up, 0.25f)); }

}  // namespace

DESCRIBE(CornerGrabFrame, Record, FIELDS(sprite, y));
DESCRIBE(CornerGrabAnimation, Record,
         FIELDS(animationTime, finalPosition, onAnimationStart, onAnimationEnd, animation));

void CornerGrabAnimation::Initialize(const Player& player) {
    renderer = player.Owner().Find<Platform::SpriteRenderer>();
    if (renderer) spriteEngine = player.Owner().Find<CorvaneSprite::SpriteEngineBase>();
}

void CornerGrabAnimation::Reset() {
    // Unpauses only after a pull-up of its own, so a Reset at another time leaves the engine's
    // pause as it is.
    if (isGrabbing && spriteEngine) spriteEngine->pause = false;
    isGrabbing = holdingMP = false;
}

void CornerGrabAnimation::StartAnimation(const WorldCollision& world, int wallDirection, Vector2 corner) {
    if (world.onCeiling) return;
    isGrabbing = true;
    holdingMP = world.mp.holding();
    topCorner = corner;
    wallDirectionRef = wallDirection;
    spriteIndex = -1;
    cornerOffsetY = 0;
}

bool CornerGrabAnimation::IsPlaying(AbilityManager& player, Vector2& velocity) {
    if (!isGrabbing) return false;
    const WorldCollision& world = player.world;
    // A platform's corner moves, so it is looked for again each frame. When the head is over three
    // quarters of the body's height above it, the probe falls short and the last corner found is
    // kept.
    if (holdingMP) topCorner = CornerGrab::FindTopCorner(world.box, wallDirectionRef, velocity.y).value_or(topCorner);
    // A ceiling cuts the pull-up short before AnimationComplete can advance, so onAnimationEnd is
    // not raised then.
    if (world.onCeiling || AnimationComplete(player, velocity) || ExitOnCeiling(world.box)) {
        Reset();
        return false;
    }
    SignalOnWall(player.signals, wallDirectionRef, "wallCornerGrab"_name);
    const float gap = cornerOffsetY + topCorner.y - world.box.top();
    // Closes the whole gap in one frame, so the head keeps exact pace with the frames.
    velocity = {world.onWall() ? wallDirectionRef * wallPressure : 0, Time::Delta() > 0 ? gap / Time::Delta() : 0};
    return true;
}

bool CornerGrabAnimation::AnimationComplete(AbilityManager& player, Vector2& velocity) {
    if (spriteEngine) spriteEngine->pause = true;
    const int frames = static_cast<int>(animation.size());
    // An empty animation gets through on this branch and ends in the same call, so the division by
    // frames is never reached with 0.
    if (spriteIndex < 0) {
        timer = 0;
        onAnimationStart.Raise();
    } else if (!Clock::Timer(timer, animationTime / frames)) {
        return false;
    }

    const bool placesEarly = finalPosition == GrabFinalPosition::SetOnSecondToLastFrame && frames > 0;
    if (++spriteIndex < frames) Show(animation[spriteIndex]);
    // With four frames, index 3 is the last one appearing and index 4 is its end.
    if (spriteIndex == (placesEarly ? frames - 1 : frames)) SetFinalPosition(player.world);
    if (spriteIndex < frames) return false;

    velocity = {0, -settlingSpeed};
    player.world.onGround = true;
    player.signals.SetDirection(wallDirectionRef);
    onAnimationEnd.Raise();
    return true;
}

void CornerGrabAnimation::Show(const CornerGrabFrame& frame) {
    // Each y adds to those before: two frames of 0.5 hold the head 1 above the corner.
    cornerOffsetY += frame.y;
    if (!renderer) return;
    renderer->SetSprite(frame.sprite);
    renderer->SetFlipX(wallDirectionRef < 0);
}

void CornerGrabAnimation::SetFinalPosition(WorldCollision& world) const {
    const float face = world.box.TopExactCorner(wallDirectionRef).x;
    // A leading side at 2.5 and a width of 1, with the wall on the right, give an x of 3.
    world.transform->SetPositionXY({face + world.box.sizeX / 2 * wallDirectionRef, topCorner.y + 0.01f});
    // The box must be read again after the jump in position, or later casts would start from the
    // old place.
    world.box.Update();
    GameCamera::ForceFollowSmooth(world.transform);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
