#pragma once

#include "combat/verlet/stick.h"
#include "combat/verlet/tether.h"
#include "platform/render/sprite.h"

namespace Corvane::TaldorEngine {

namespace ThePlayer {
class RopeSwing;
}

namespace Interactables {

enum class RopeType {
    Swing,  ///< Can be held.
    Idle,   ///< Is pushed aside.
};

/// A chain that hangs from its object. A bake builds it; the game only moves it.
class Rope final : public Component {
    DESCRIBED(Rope);

public:
    static inline Registry<Rope> ropes;

    RopeType type = RopeType::Swing;
    float tetherRadius = 1;    ///< How near a character must be to hold or push it.
    bool isClimbable = false;  ///< It can be held anywhere, not only by its end.
    int stiffness = 5;
    float force = 0.05f;   ///< The push of a passer-by on an idle rope.
    float ropeRadius = 5;  ///< Passers-by further than this from `searchPoint` are ignored.
    bool doubleAnchor = false;
    Vector2 endOffset;  ///< Where a second anchor holds its end.

    // What the bake builds it from, unless it has particles already.
    int segments = 10;
    float plankLength = 0;  ///< Of a segment. 0 takes it from `endOffset`.
    float gravity = 0.01f;  ///< Per physics step.
    Ref<Platform::Sprite> ropeSprite;
    Vector2 tetherSize = Vector2::one;  ///< The scale of each sprite.
    Ref<SceneObject> ropeEnd;           ///< Is tied to the last segment.

    std::vector<Particle> particle;  ///< From the top down.
    std::vector<Stick> stick;
    std::vector<Ref<Tether>> tethers;
    Vector2 searchPoint;

    /// Pushes through idle ropes, and leaves the first one that can be held in `ropeSwing.rope`. True unless there is
    /// none, or it is the one just left.
    static bool Find(Vector2 characterCenter, Vector2 noneGravityVel, ThePlayer::RopeSwing& ropeSwing);
    static void ResetRopes() { ropes.ForEachReverse(&Rope::ResetAll); }

    int last() const { return static_cast<int>(particle.size()) - 1; }
    const Particle& ropeHandle() const { return particle.at(last()); }

    /// The highest point at which a reach along `right`, to both sides of `center`, crosses the rope. The swing's grip
    /// moves there.
    std::optional<Vector2> HoldPoint(ThePlayer::RopeSwing& ropeSwing, Vector2 center, Vector2 right) const;
    void ApplyImpactAtEnd(float directionX, float impact) { Push(last(), {directionX * impact, 0}); }
    void ApplyImpact(int indexA, int indexB, float impact, Vector2 direction);
    void UnlatchEndAnchor();
    /// Hangs it straight down.
    void ResetAll();

private:
    void WhenValidated() override;
    void WhenEnabled() override { ropes.Add(this); }
    void WhenDisabled() override { ropes.Remove(this); }
    void EachPhysicsStep() override;

    void BuildChain();
    void BuildTethers();
    void LayTethers();
    bool LatchToRope(ThePlayer::RopeSwing& ropeSwing, Vector2 center) const;
    void PushThroughRope(Vector2 center, Vector2 noneGravityVel);
    void Push(int index, Vector2 push);
};

}  // namespace Interactables
}  // namespace Corvane::TaldorEngine
