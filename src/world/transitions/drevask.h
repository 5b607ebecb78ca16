#pragma once

#include "platform/prelude.h"

namespace OmbrixGames::Drevask {

namespace runtime {
class FadeTransition;
class OpenCircleTransition;
class Transition;
}  // namespace runtime

/// Changes scenes behind a cover, one request at a time. It lives for the whole run, and works in a pause.
///
/// A request's `duration` is split between covering and uncovering; the load and a short hold come on top.
class Drevask final : public Component {
    DESCRIBED(Drevask);

public:
    static constexpr int noScene = -1;

    static inline Ref<Drevask> Get;

    /// From a request until the screen is uncovered again. Further requests are refused meanwhile.
    bool isWorking = false;
    std::string NextSceneName;
    int NextSceneIndex = noScene;

    // For the next transition only. A handler dies with its owner, so give `*Drevask::Get` as the owner of one that
    // must run after its scene has gone.
    Handlers<> OnTransitionStart;  ///< Only a fade by index and the screen fade run it.
    Handlers<> BeforeSceneLoad;    ///< The screen is covered.
    Handlers<> AfterSceneLoad;     ///< A fade runs it after the hold, the circle before.
    Handlers<> OnTransitionEnd;

    Ref<runtime::FadeTransition> fadeTransition;
    Ref<runtime::OpenCircleTransition> openCircleTransition;

    /// Makes the one instance, unless it exists.
    static void Create();

    void FadeScene(int sceneIndex, float duration, Color color);
    void FadeScene(std::string_view sceneName, float duration, Color color);
    /// A circle closes on the object with that tag, and opens from it in the next scene.
    void OpenCircle(int levelLoad, float duration, Color color, Name tag);
    void OpenCircle(std::string_view levelLoad, float duration, Color color, Name tag);
    /// Covers and uncovers the screen in half the duration, plus the hold. The fade finishes even if whoever waits
    /// for it is stopped.
    Routine YieldFadeScreen(float duration, Color color);
    /// While idle, forgets the next scene and rewinds the fade. It starts nothing.
    void FadeScreen(float duration, Color color);

    bool IsWorking() const { return isWorking; }
    void SetWorking(bool value) { isWorking = value; }
    void CompletedTransition();

private:
    void WhenCreated() override;
    void SetNextScene(std::string_view name, int index);
    void Begin(runtime::Transition& transition, float duration, Color color);
};

}  // namespace OmbrixGames::Drevask

using Drevask = OmbrixGames::Drevask::Drevask;
