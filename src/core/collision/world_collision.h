#pragma once

#include "core/collision/box_info.h"
#include "core/collision/carrying_surface.h"
#include "core/events/impact_packet.h"
#include "core/platforms/moving_platform_info.h"

namespace Corvane::TaldorEngine {

class Character;

/// A component that has a say in its object's layer, and so must be the one to hide it.
class LayerKeeper {
public:
    virtual void HideLayer(bool isHiding) = 0;

protected:
    ~LayerKeeper() = default;
};

/// Moves a character's box through the level with rays, and remembers what it touched until the next move.
///
/// Velocities and displacements are in the character's own axes. An edge collider is one-way: see `IgnoreEdge2D`.
class WorldCollision {
    DESCRIBED(WorldCollision);

public:
    enum class Edge2DSkip { OnDownHold, OnDownAndJump };
    enum class RotateToType { RotateUp, RotateToNearest90 };

    /// A list for anyone's overlap queries about characters.
    static inline ColliderList colliderResults;

    bool climbSlopes = false;
    bool rotateToSlope = false;
    bool rectifyInAir = false;       ///< Turns back towards `rotateTo` while it rises.
    bool collideWorldOnly = false;   ///< Passes through platforms.
    bool horizontalCorners = false;  ///< Also finds spikes that fit between its sideways rays.
    bool useMovingPlatform = false;
    bool rotateToWall = false;  ///< Rolls round outer corners onto walls.
    bool useBridges = true;
    bool jumpThroughEdge = true;  ///< Even while jump is not held.
    float maxSlopeAngle = 45;
    float rotateRate = 0.5f;
    Name crushedWE;
    Edge2DSkip skipDownEdge = Edge2DSkip::OnDownHold;
    EventEffect onCrushed;
    BoxInfo box;
    RotateToType rotateTo = RotateToType::RotateUp;

    Ref<Transform> transform;
    Ref<BoxCollider> boxCollider;
    LayerMask collisionLayer;
    int originLayer = 0;
    MovingPlatformInfo mp;
    std::map<Ref<CarryingSurface>, PlankState> bridge;

    // What the character and its abilities ask for.
    bool holdingJump = false;
    bool holdingDown = false;
    bool pressedDown = false;  ///< Jump was pressed while down is held.
    bool hasJumped = false;
    bool ignoreYDown = false;  ///< It falls through whatever its feet are already inside.
    bool isHiding = false;     ///< For one move.
    bool isHidingExternal = false;
    bool hitInteractable = false;  ///< A trampoline or the like acted on it since the last move.

    // What the last move met.
    bool onGround = false;
    bool onCeiling = false;
    bool leftWall = false;
    bool rightWall = false;
    bool climbingSlopeUp = false;
    bool climbingSlopeDown = false;
    bool onSpikeX = false;  ///< A corner between the sideways rays stopped it.
    bool onSpikeY = false;  ///< It stands on a peak between its feet.
    bool onBridge = false;
    bool missedAVertical = false;
    bool missedAHorizontal = false;
    Vector2 groundNormal;  ///< Of a ceiling too; zero when it met neither.
    Ref<Transform> verticalTransform;
    Ref<Collider> verticalCollider;
    Ref<Transform> wallTransform;
    Ref<Collider> wallCollider;  ///< Kept, like `wallNormal`, until the next wall.
    Vector2 wallNormal;
    Vector2 oldPosition;  ///< The middle of its bottom edge as the move began.
    Vector2 oldVelocity;  ///< The displacement that was applied.

    // The move before that.
    bool wasOnGround = false;
    bool wasOnCeiling = false;
    bool wasOnSlope = false;
    bool wasOnSlopeUp = false;
    bool wasOnPeak = false;
    bool wasOnBridge = false;
    bool wasHiding = false;
    bool interactableWasHit = false;

    /// Binds it to the transform and the box collider of the character that holds it.
    void Initialize(Character& owner);
    /// Back to upright and touching nothing.
    void Reset();
    /// Makes the contacts those of the move before, and clears them.
    void ResetCollisionInfo();

    /// One frame of movement. `velocity` comes in as units a second and goes out as the displacement that was applied.
    /// Jumping off a platform adds its speed to `velY`. `onSurface` comes in true if the caller knows that the
    /// character stands on something, and is set when the move ends on the ground.
    void Move(Vector2& velocity, float& velY, bool jumped, float deltaTime, bool& onSurface);
    /// A further move in the same frame, stopped by walls and floors but blind to everything else.
    void MoveBasic(Vector2& velocity, float deltaTime);

    Vector2 position() const { return transform->PositionXY(); }
    bool onWall() const { return leftWall || rightWall; }
    bool onWallStop() const { return onWall() || onSpikeX; }
    bool onJumpingSurface() const { return onGround || onWall(); }
    bool touchingASurface() const { return onJumpingSurface() || onCeiling; }
    /// It may be passing over a peak or the end of a slope.
    bool canTransition() const { return climbingSlopeDown || onSpikeY || wasOnPeak || (wasOnGround && !onGround); }
    bool onMovingPlatform() const { return mp.latched(); }
    Ref<WorldCollision> AsRef() const { return self; }

    /// Whether a vertical move passes this edge. It goes up through any but one tagged "Edge2DDownOnly", and drops,
    /// when asked to, through any but those tagged "Edge2DUpOnly" or "Beam".
    bool IgnoreEdge2D(const Transform& edge, float sign) const;
    void HideLayer();
    void LatchToMovingPlatform();

    // For the platforms' carry, which casts rays of its own.

    void SetWall(const Hit& hit, float sign);
    void SetFloorOrCeiling(const Hit& hit, float sign);
    /// The hit's steepness in degrees, if it is a slope that the character can walk and that is steeper than `above`.
    std::optional<float> WalkableAngle(const Hit& hit, float above = 0) const;
    /// The walkable slope that falls away under the trailing foot of a sideways move, or a miss.
    Hit FindSlopeBehind(float sideways, LayerMask layers) const;
    /// The way from `foot` to the point `distance` away, on the side of `sign`, that lies on the slope's line.
    static std::optional<Vector2> ClimbAlong(const Hit& slope, Vector2 foot, float distance, float sign);

private:
    /// What the sideways rays do about a surface that faces up.
    enum class Slopes { Climb, StopDead, TreatAsWall };
    enum class Climb { Climbed, RisesFaster, Failed };

    Hit Cast(Vector2 origin, Vector2 direction, float length) const {
        return Physics::CastRay(origin, direction, length, collisionLayer);
    }
    LayerMask UsualLayers() const;
    void SwitchBlockCollision();
    void JumpFromMovingPlatform(Vector2& velocity, float& velY);
    void Bridges(bool jumped, Vector2& displacement, bool& onSurface);
    void Apply(Vector2 displacement);

    void HorizontalPass(Vector2& displacement, Slopes slopes);
    void VerticalPass(Vector2& displacement);
    Hit VerticalCast(int ray, Vector2 origin, float sign, float length) const;
    std::optional<float> BlockingDistance(const Hit& hit, float sign, bool rising) const;
    void HorizontalCornerPass(Vector2& displacement);
    bool MayLandOnPeak(Vector2 displacement) const;
    void DownwardCornerPass(Vector2& displacement);
    /// How far a box can go from the character's centre plus `offset`; edges do not stop it.
    std::optional<float> CastCorners(Vector2 offset, Vector2 size, Vector2 direction, float length) const;

    void FindSlopeToClimbDown(Vector2& displacement);
    Climb FindSlopeToClimbUp(Vector2& displacement, const Hit& slope);
    Climb ValidateSlope(Vector2& displacement, Hit slope, float slopeAngle);
    void DiagonalClimbUp(Vector2& displacement);
    void SlopeTransition(Vector2 displacement);
    bool FindWall(float travel, float sign) const;
    void Transition(float travel, float sign);
    bool ModeDown(float y);
    bool ModeToSide(float x);

    void RotateToSlope(Vector2 displacement, float deltaTime);
    void LeanWithGround(float deltaTime);
    void RightItself(Vector2 displacement, float deltaTime);
    void RotatePlayer(Vector2 pivot, Vector2 slopeNormal, float deltaTime);
    /// From the world's axes into the transform's, scale included.
    Vector2 ToLocalVector(Vector2 vector) const;

    Ref<WorldCollision> self;
    Ref<LayerKeeper> layerKeeper;
    bool hasEverHidden = false;
    Vector2 jumpPoint;  ///< The pivot about which it rights itself in the air.
};

}  // namespace Corvane::TaldorEngine
