/*
 * Takes the player out of its own control, first to catch and squeeze it, then to throw it. Each
 * node steps through a two-state machine whose counters are cleared in the first frame, so it can
 * run again. Each has its own PlayerHold, taken while it works on the player and let go on success
 * and on reset. The nodes share no fields: the throw starts from wherever the player stands in its
 * first frame, such as the point where a grab left it.
 */
#include "ai/nodes/player/player_hold.h"
#include "ai/tree/root.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "player/player.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

/// Catches the player if it comes near, and squeezes it at a hold point.
class GrabPlayer final : public Action {
    DESCRIBED(GrabPlayer);

public:
    enum class State { Grabbing, Hold };

    Ref<Player> player;
    Name grabSignal;  ///< The AI's, while grabbing.
    float grabTime = 0.5f;
    float grabRadius = 1.5f;
    float holdTime = 4;
    float damageRate = 0.2f;  ///< Health a second.
    Name holdSignal;          ///< The AI's, while holding.
    Name playerHoldSignal;
    Ref<Transform> holdPoint;

private:
    /// Seconds in which a caught player is pulled onto the hold point.
    static constexpr float pullTime = 0.075f;

    NodeState RunNodeLogic(Root& root) override {
        if (!player) return Failure;
        if (IsFirstFrame()) {
            state = State::Grabbing;
            counterHold = counterGrab = lerp = 0;
            direction = root.direction;
            if (holdPoint) Compute::FlipLocalPositionX(*holdPoint, direction);
            // Looked up only while empty, so later runs reuse it. A player without Health is still
            // held, but unharmed.
            if (!health) health = player->Owner().Find<Health>();
        }
        if (state == State::Grabbing) {
            // Tested only until the catch, since startPosition must then stay where the pull
            // began. Squares are compared: with a radius of 1.5, an offset of (1.2, 0.8) gives
            // 2.08, within 2.25, and is caught.
            if (!hold.IsHolding() && (PlayerPosition() - root.position).LengthSquared() <= grabRadius * grabRadius) {
                startPosition = PlayerPosition();
                hold.Block(*player);
            }
            root.signals->Set(grabSignal);
            Squeeze();
            if (!Corvane::Clock::Timer(counterGrab, grabTime)) return Running;
            // The grab lasts its full grabTime even after an early catch. Only its end decides, so
            // Hold is never entered with nobody held.
            if (!hold.IsHolding()) return Failure;
            state = State::Hold;
        }
        if (Corvane::Clock::Timer(counterHold, holdTime)) {
            hold.Release();
            return Success;
        }
        root.signals->Set(holdSignal);
        Squeeze();
        return Running;
    }

    Vector2 PlayerPosition() const { return player->GetTransform().PositionXY(); }

    void Squeeze() {
        if (!hold.IsHolding()) return;
        // Runs from the catch, not from the start of the node. In frames of 0.025 s the player is
        // a third of the way to the grip after one, two thirds after two, and there after three.
        // The grip is read afresh each frame, so the pull follows a hold point that moves.
        lerp += Root::deltaTime;
        const Vector2 grip = holdPoint ? holdPoint->PositionXY() : GetTransform().PositionXY();
        player->GetTransform().SetPositionXY(Lerp(startPosition, grip, lerp / pullTime));
        player->BlockInput(true);
        player->signals.Set(playerHoldSignal);
        player->signals.ForceDirection(-direction);
        player->abilities.velocity = Vector2::zero;
        // A squeeze, not a hit: no recovery time spares the player.
        if (health) health->Increment(-damageRate * Root::deltaTime);
    }

    void OnReset(bool, bool) override { hold.Release(); }

    PlayerHold hold;  ///< Holding once the player was found.
    Ref<Health> health;
    State state = State::Grabbing;
    int direction = 1;
    float counterHold = 0;
    float counterGrab = 0;
    float lerp = 0;
    Vector2 startPosition;
};
DESCRIBE(GrabPlayer, Action,
         FIELDS(player, grabSignal, grabTime, grabRadius, holdTime, damageRate, holdSignal, playerHoldSignal,
                holdPoint));

/// Winds up with the player held, then throws it in an arc that bounces once off a wall.
class ThrowPlayer final : public Action {
    DESCRIBED(ThrowPlayer);

public:
    enum class State { Throw, Bounce };

    Ref<Player> player;
    float throwTime = 0.5f;  ///< Seconds of wind-up.
    Name throwSignal;
    Vector2 force{25, 2};  ///< Sideways speed, and the height of the arc.
    float timeOut = 4;     ///< Seconds of flight at most.
    Name activeSignal;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!player) return Failure;
        Transform& thrown = player->GetTransform();
        if (IsFirstFrame()) {
            lerp = counterThrow = counterTimeOut = 0;
            state = State::Throw;
            launched = hitWall = hitGround = false;
            direction = root.direction;
            oldPosition = thrown.Position();
            holdPosition = oldPosition.XY();
        }
        hold.Block(*player);
        if (state == State::Throw) {
            // The frame in which the wind-up runs out still pins the player; the launch waits for
            // the next one.
            if (Corvane::Clock::Timer(counterThrow, throwTime)) state = State::Bounce;
            thrown.SetPosition(Vector3(holdPosition, 0));
            player->signals.Set(throwSignal);
            player->signals.ForceDirection(-direction);
            player->abilities.velocity = Vector2::zero;
            root.signals->Set(throwSignal);
            return Running;
        }
        if (!std::exchange(launched, true)) Launch();
        Fly(root);
        // The time-out ends a flight that never lands, such as a fall into a pit.
        if (lerp >= 0.5f || Corvane::Clock::Timer(counterTimeOut, timeOut)) {
            hold.Release();
            return Success;
        }
        return Running;
    }

    void Launch() {
        const float gravity = player->abilities.gravity.gravity();
        // Both ends are the same point, as only the vertical speed is used: Fly takes the sideways
        // one from force.x.
        throwVelocity = Compute::ArchObject(holdPosition, holdPosition, force.y, gravity);
        throwVelocity.y += gravity * Root::deltaTime * 0.5f;
    }

    void Fly(Root& root) {
        WorldCollision& world = player->world;
        player->abilities.gravity.Execute(false, throwVelocity);
        float speedX = force.x * direction;
        if (hitGround) {
            lerp += Root::deltaTime;
            // The slide fades out over half a second: 25 is down to 12.5 at a lerp of 0.25, and to
            // 0 at 0.5, where the node ends. It starts in the frame after landing, as hitGround is
            // set after the move.
            speedX *= 1 - Maths::Clamp01(2 * lerp);
        }
        // Its own movement of the frame is undone; the throw alone moves it.
        player->GetTransform().SetPosition(oldPosition);
        // The box has to follow the transform just put back, or the move would be worked out from
        // the place that was undone.
        world.box.Update();
        Vector2 velocity(speedX, throwVelocity.y);
        bool onSurface = false;
        world.Move(velocity, velocity.y, false, Root::deltaTime, onSurface);
        oldPosition = player->GetTransform().Position();
        root.signals->Set(activeSignal);
        player->signals.Set(activeSignal);
        // Only the first wall turns it, from the next frame on. Without hitWall, touching a wall
        // for several frames would flip it to and fro.
        if (world.onWall() && !std::exchange(hitWall, true)) direction = -direction;
        if (world.onGround) hitGround = true;
    }

    // A throw broken off midway must not leave the player blocked.
    void OnReset(bool, bool) override { hold.Release(); }

    PlayerHold hold;
    State state = State::Throw;
    int direction = 1;
    float counterThrow = 0;
    float counterTimeOut = 0;
    float lerp = 0;  ///< Seconds since it landed.
    bool launched = false;
    bool hitWall = false;
    bool hitGround = false;
    Vector3 oldPosition;
    Vector2 holdPosition;
    Vector2 throwVelocity;
};
DESCRIBE(ThrowPlayer, Action, FIELDS(player, throwTime, throwSignal, force, timeOut, activeSignal));

}  // namespace Corvane::TaldorEngine::AI
