#pragma once

#include "ai/tree/composite.h"
#include "core/characters/character.h"
#include "core/characters/gravity.h"

namespace Corvane::TaldorEngine::AI {

struct AIState;
struct StateNode;

/// The top of a behaviour tree, and what every node knows of its AI. Nodes steer by writing `velocity` and `direction`.
class Root final : public Composite {
    DESCRIBED(Root);

public:
    static constexpr int noInterrupt = -1;

    /// The frame time, scaled during the step of an AI that is slowed down.
    static inline float deltaTime = 0;

    // What the last physics query of any AI found. Read it right after the query, in the same branch.
    static inline ContactFilter filter2D;
    static inline HitList rayResults;
    static inline ColliderList colliderResults;
    static inline Hit raycastHit2D;
    static inline Ref<Collider> collider2DRef;

    // The AI's own.
    CharacterType type = CharacterType::Regular;
    Ref<Gravity> gravity;
    Ref<WorldCollision> world;
    Ref<MovingPlatform> movingPlatform;
    Ref<AnimationSignals> signals;

    /// Units a second. As a frame begins, x is the push from outside and y has had its gravity.
    Vector2 velocity;
    Vector2 position;   ///< As this frame's nodes began.
    int direction = 1;  ///< 1 faces right, -1 left.

    // Cleared as each frame begins, for nodes to set.
    bool onSurface = false;  ///< The move treats it as standing.
    bool hasJumped = false;

    bool pause = false;              ///< The AI skips its whole frame.
    bool pauseCollision = false;     ///< It passes through everything.
    bool moveWithTranslate = false;  ///< While it does, `velocity` is in its own axes.
    bool selectInterrupt = false;    ///< Marks the stretches in which a selective push back may act.
    bool isShaking = false;
    Vector2 previousShakeVel;

    int interruptIndex = 0;            ///< The branch of the root that is running.
    int foundInterrupt = noInterrupt;  ///< The branch that starts over at the end of this frame.
    // What a state machine is running; null in a tree.
    AIState* aiState = nullptr;
    StateNode* stateNode = nullptr;

    /// The queries that use the shared filter pass over triggers.
    static void SetLayerMask(LayerMask layer) { filter2D = ContactFilter::WithoutTriggers(layer); }
    bool onGround() const { return onSurface || world->onGround; }

    /// One frame of every branch.
    void RunTree(Vector2& aiVelocity, int& aiDirection, Vector2 aiPosition);
    /// One frame of a state; `reset` begins the AI's frame. Gives the state that a node asked for, or an empty name.
    Name RunFSM(AIState& state, Vector2 aiPosition, Vector2& aiVelocity, int& aiDirection, bool reset);

private:
    void HandleInterrupt();
    Name RunFSMParallel(AIState& state);
    Name RunFSMSequence(AIState& state);
    NodeState RunEntry(StateNode& entry);
};

}  // namespace Corvane::TaldorEngine::AI
