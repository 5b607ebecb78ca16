#pragma once

#include "platform/physics/colliders.h"
#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// Follows the target only while it touches the level, so that jumps leave the camera still. Once the target leaves
/// the screen zone it is followed freely until it touches down again.
class DetectWalls {
    DESCRIBED(DetectWalls);

public:
    /// IgnoreGravity holds the height alone and feels only for ground; DetectWalls holds both axes and feels all round.
    enum class DetectWallsType { None, IgnoreGravity, DetectWalls };

    DetectWallsType direction = DetectWallsType::None;
    LayerMask layerMask;

    /// Takes the target's box collider. Without one, nothing is held.
    void Watch(const Transform* target);
    void Reset(Vector2 target);
    void Set(int key) { direction = static_cast<DetectWallsType>(key); }
    Vector2 Position(Vector2 target, Follow& follow);

private:
    bool IgnoresGravity() const { return direction == DetectWallsType::IgnoreGravity; }
    Platform::Collider* TouchedCollider() const;
    void FindWall(Vector2 target, Follow& follow);

    Ref<Platform::BoxCollider> boxCollider;
    Vector2 holdPosition;
    bool found = false;
    bool waitUntilFound = false;
    int edgeCount = 0;
};

}  // namespace Corvane::Vantrel2DCamera
