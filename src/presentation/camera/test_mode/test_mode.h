#pragma once

#include "presentation/camera/test_mode/play_sprite.h"
#include "presentation/camera/test_mode/world_collider.h"

namespace Corvane::Vantrel2DCamera::TestMode {

/// The keys of one frame.
struct Inputs {
    float axis = 0;
    bool jumpHold = false;
    bool jumpReleased = false;
    bool sprint = false;

    static Inputs Keyboard();
};

/// A box that runs with the horizontal axis, twice as fast with P, and jumps with the space bar.
class Player {
    DESCRIBED(Player);

public:
    float moveSpeed = 25;
    Ref<Transform> transform;  ///< Carries a sprite renderer and a box collider.
    float jumpHeight = 7;
    float timeInAir = 0.5f;  ///< Seconds to the top of a jump.
    float minJumpHeight = 1;

    void Initialize();
    void Execute(const Inputs& button, PlaySprite& anim);

private:
    std::string_view AnimationName() const;

    std::optional<WorldCollider> world;
    Ref<Platform::SpriteRenderer> render;
    Vector2 velocity;
    float gravity = 0;
    float jumpForce = 0;
    float minJumpForce = 0;
};

/// A target for trying out a camera, which needs nothing else of the game.
class TestMode final : public Component {
    DESCRIBED(TestMode);

public:
    Player player;
    PlaySprite anim;

private:
    void WhenCreated() override;
    void EachFrame() override;
};

}  // namespace Corvane::Vantrel2DCamera::TestMode
