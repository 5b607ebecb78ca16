#pragma once

#include "core/collision/world_collision.h"
#include "core/maths/simple_bounds.h"

namespace Corvane::TaldorEngine::Interactables {

enum class HighJumpType { Trampoline, Wind, SpeedBoost, SlowDown };

/// An area that launches, blows, boosts or slows a character along the area's up axis. It only says what it does: the
/// character asks each frame, and does the moving itself.
class HighJump final : public Component {
    DESCRIBED(HighJump);

public:
    /// The enabled ones, in the order in which they were enabled.
    static inline Registry<HighJump> highJumps;

    HighJumpType type = HighJumpType::Trampoline;
    float force = 30;        ///< For `SlowDown`, a factor on the speed.
    float timer = 1;         ///< Seconds that a boost lasts.
    float windRate = 0.25f;  ///< The fewest seconds between two events.
    float slowRate = 0.25f;
    bool moveWithParent = false;          ///< Stored for level tools.
    Vector2 windDirection = Vector2::up;  ///< Stored for level tools.

    Ref<Collider> collider2DRef;  ///< Its shape. Without one, `bounds` is, and moves with the object.
    SimpleBounds bounds;

    Name trampolineWE;
    Name windWE;
    Name speedBoostWE;
    Name slowDownWE;
    EventEffect onTrampoline;
    EventEffect onWind;
    EventEffect onSlowDown;
    EventEffect onSpeedBoost;

    /// Whether the first area that holds the character acts on it. If so, that area raises its event and fills in
    /// `kind` and `push`. A boost fills in `boostTime` too, and names itself in `oldBoost`, which bars it until
    /// cleared.
    static bool Find(WorldCollision& character, float characterVelocityY, std::optional<HighJumpType>& kind,
                     float& boostTime, Vector2& push, Ref<Transform>& oldBoost);

    bool DetectCharacter(const WorldCollision& character) const;
    /// Whether a wind event is due, at most one each `windRate` seconds of game time; if so, its time starts over.
    bool WindTimer() { return IsDue(windTimer, windRate); }
    bool SlowTimer() { return IsDue(slowTimer, slowRate); }

private:
    void WhenStarted() override { bounds.Initialize(GetTransform()); }
    void WhenEnabled() override { highJumps.Add(this); }
    void WhenDisabled() override { highJumps.Remove(this); }

    static HighJump* Holding(const WorldCollision& character);
    Vector2 Push() const;
    void Announce(Vector2 position);
    static bool IsDue(float& lastTime, float rate);

    float windTimer = 0;  ///< The game time of the last event.
    float slowTimer = 0;
};

}  // namespace Corvane::TaldorEngine::Interactables
