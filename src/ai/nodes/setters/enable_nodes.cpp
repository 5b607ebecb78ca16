/*
 * Switches objects, components, AI states and the AI itself on or off, within a single step and
 * without returning Running. The on/off pairs share a template whose `on` argument is the value
 * written. Their classes name Action as the described base and list the inherited fields
 * themselves, because the templates in between have no description of their own.
 */
#include "ai/characters/ai_fsm.h"
#include "platform/render/sprite_renderer.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {

template <bool on>
class SwitchOwnObject : public Action {
    NodeState RunNodeLogic(Root&) final {
        // Acts on the object that carries this node, so DisableSceneObject switches off its own
        // owner.
        Owner().SetActive(on);
        return NodeState::Success;
    }
};

class EnableSceneObject final : public SwitchOwnObject<true> {
    DESCRIBED(EnableSceneObject);
};
DESCRIBE(EnableSceneObject, Action);

class DisableSceneObject final : public SwitchOwnObject<false> {
    DESCRIBED(DisableSceneObject);
};
DESCRIBE(DisableSceneObject, Action);

template <class T, bool on>
class SwitchComponent : public Action {
public:
    Ref<T> reference;  ///< Empty for its own object's.

private:
    NodeState RunNodeLogic(Root&) final {
        // OwnIfEmpty has to come before the use of `reference`, since it may be what fills it. If
        // there is no component to be had, nothing is switched and the node fails.
        if (OwnIfEmpty(reference)) reference->SetEnabled(on);
        return SuccessIf(reference);
    }
};

class EnableCollider2D final : public SwitchComponent<Collider, true> {
    DESCRIBED(EnableCollider2D);
};
DESCRIBE(EnableCollider2D, Action, FIELDS(reference));

class DisableCollider2D final : public SwitchComponent<Collider, false> {
    DESCRIBED(DisableCollider2D);
};
DESCRIBE(DisableCollider2D, Action, FIELDS(reference));

class EnableSpriteRenderer final : public SwitchComponent<Platform::SpriteRenderer, true> {
    DESCRIBED(EnableSpriteRenderer);
};
DESCRIBE(EnableSpriteRenderer, Action, FIELDS(reference));

class DisableSpriteRenderer final : public SwitchComponent<Platform::SpriteRenderer, false> {
    DESCRIBED(DisableSpriteRenderer);
};
DESCRIBE(DisableSpriteRenderer, Action, FIELDS(reference));

template <bool on>
class SwitchAlwaysState : public Action {
public:
    Name alwaysState;

private:
    NodeState RunNodeLogic(Root&) final {
        if (!OwnIfEmpty(aifsm)) return NodeState::Failure;
        // The first state of that name is switched. An unknown name changes nothing and still
        // succeeds; Failure means that there is no AIFSM.
        const auto found = std::ranges::find(aifsm->alwaysState, alwaysState, &AIState::stateName);
        if (found != aifsm->alwaysState.end()) found->enabled = on;
        return NodeState::Success;
    }

    Ref<AIFSM> aifsm;
};

class EnableAlwaysState final : public SwitchAlwaysState<true> {
    DESCRIBED(EnableAlwaysState);
};
DESCRIBE(EnableAlwaysState, Action, FIELDS(alwaysState));

class DisableAlwaysState final : public SwitchAlwaysState<false> {
    DESCRIBED(DisableAlwaysState);
};
DESCRIBE(DisableAlwaysState, Action, FIELDS(alwaysState));

class EnableBehaviour final : public Action {
    DESCRIBED(EnableBehaviour);

public:
    Ref<Component> behaviourRef;
    Ref<Platform::Renderer> renderRef;
    bool enable = false;

private:
    NodeState RunNodeLogic(Root&) override {
        // Either reference may be unset; with both unset the node still succeeds.
        if (behaviourRef) behaviourRef->SetEnabled(enable);
        if (renderRef) renderRef->SetEnabled(enable);
        return Success;
    }
};
DESCRIBE(EnableBehaviour, Action, FIELDS(behaviourRef, renderRef, enable));

/// Leaves only the object that a world float numbers active, and starts that one afresh.
class ActivateObjectInList final : public Conditional {
    DESCRIBED(ActivateObjectInList);

public:
    Ref<WorldFloat> index;
    std::vector<Ref<SceneObject>> list;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!index) return Failure;
        // The chosen object goes off with the rest, so that switching it on below starts it again
        // even if it was already active.
        for (SceneObject* object : list) {
            if (object) object->SetActive(false);
        }
        const int chosen = Maths::ToInt(index->GetValue());
        // With three entries, 0 to 2 are valid; an index of 3 or -1, or an empty entry, leaves the
        // whole list inactive and still returns Success.
        if (chosen >= 0 && chosen < std::ssize(list) && list[chosen]) list[chosen]->SetActive(true);
        return Success;
    }
};
DESCRIBE(ActivateObjectInList, Conditional, FIELDS(index, list));

/// Stops the AI, which only something outside can undo.
class EnableTree final : public Action {
    DESCRIBED(EnableTree);

public:
    bool pause = false;
    bool remove = false;  ///< It is neither stepped nor reset until it is next enabled.
    bool enableObject = true;

private:
    NodeState RunNodeLogic(Root& root) override {
        // Written either way: with `pause` false this clears an earlier pause.
        root.pause = pause;
        if (auto* character = Owner().Find<Character>(); character && remove) character->RemoveAI();
        Owner().SetActive(enableObject);
        return Success;
    }
};
DESCRIBE(EnableTree, Action, FIELDS(pause, remove, enableObject));

}  // namespace Corvane::TaldorEngine::AI
