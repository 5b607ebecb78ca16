#pragma once

#include "platform/tween/tween_sequence.h"
#include "shell/ui/selection_keeper.h"
#include "shell/ui/ui_view_base.h"

namespace ombrix::games::brellix::runtime {

/// A screen or panel that shows and hides itself with a few tweens, which play one after another.
///
/// Its state changes with the next tween update, even for an instant change.
class UIView final : public UIViewBase {
    DESCRIBED(UIView);

public:
    // In the order in which they play.
    FadeAnimation ShowFade;  ///< Without it, the view cannot be seen until it has finished showing.
    RotateAnimation ShowRotate;
    MoveAnimation ShowMove;
    ScaleAnimation ShowScale;

    MoveAnimation HideMove;
    RotateAnimation HideRotate;
    FadeAnimation HideFade;
    ScaleAnimation HideScale;

    Event<> OnShowStartEvent;
    Event<> OnShowCompleteEvent;
    Event<> OnHideStartEvent;
    Event<> OnHideCompleteEvent;

    Ref<SceneObject> SetSelectedObject;  ///< Selected once the view is shown.
    bool DisableGOOnHide = true;         ///< False only turns the canvas off.
    bool IgnoreSelectableSearch = false;

    void Show(bool instant);
    /// Hiding a hidden view runs the whole hide again, and so clears the selection.
    void Hide(bool instant);

private:
    void WhenStarted() override;

    void Initialize();
    void ResetPose(float alpha);
    Platform::TweenSequence NewSequence() const;
    Platform::TweenSequence GetShowSequence(bool instant);
    Platform::TweenSequence GetHideSequence(bool instant);
    void BeginShowing();
    void FinishShowing();
    void BeginHiding();
    void FinishHiding();

    /// Held from a show until one completes, so that an interrupted show carries on from where the view stands.
    std::optional<Platform::TweenSequence> ShowSequence;
    Platform::TweenSequence HideSequence;
    SelectionKeeper keeper;
    bool StartCompleted = false;
};

}  // namespace ombrix::games::brellix::runtime

namespace TovaleeAdventure {
using ombrix::games::brellix::runtime::UIView;
}
