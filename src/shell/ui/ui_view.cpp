/*
 * Runs a view's showing and hiding as tween sequences, whose start and completion callbacks change
 * VisibilityState, raise the events and set or clear the selection. Show and Hide both call
 * Initialize first, so either may come before WhenStarted, which then leaves the OnStart choice
 * alone. Both kill whatever sequence is under way before they build their own. Unless
 * IgnoreSelectableSearch is set, the keeper's routine starts when a show completes and is stopped
 * when a hide begins.
 */
#include "shell/ui/ui_view.h"

#include "platform/ui/events/event_system.h"
#include "shell/ui/ui_select_reticle.h"

namespace ombrix::games::brellix::runtime {

namespace EventSystem = Platform::EventSystem;
using Platform::TweenSequence;

DESCRIBE(UIView, UIViewBase,
         FIELDS(ShowMove, ShowRotate, ShowScale, ShowFade, HideMove, HideRotate, HideScale, HideFade, OnShowStartEvent,
                OnShowCompleteEvent, OnHideStartEvent, OnHideCompleteEvent, SetSelectedObject, DisableGOOnHide,
                IgnoreSelectableSearch),
         METHODS(Show, Hide));

void UIView::WhenStarted() {
    if (StartCompleted) return;
    Initialize();
    switch (OnStart) {
        case OnStart::Show: return Show(false);
        case OnStart::Hide: return Hide(false);
        case OnStart::InstantShow: return Show(true);
        case OnStart::InstantHide: return Hide(true);
        case OnStart::DoNothing: return;
    }
}

void UIView::Initialize() {
    if (std::exchange(StartCompleted, true)) return;
    keeper.Collect(Owner());
    ResetPose(1);
    GetTransform().SetLocalScale(Vector2::one);
}

void UIView::ResetPose(float alpha) {
    GetRectTransform().SetAnchoredPosition(Vector2::zero);
    GetTransform().SetLocalRotation(Quaternion::identity);
    GetCanvasGroup().SetAlpha(alpha);
}

void UIView::Show(bool instant) {
    Initialize();
    // The state stays Visible until the hide's first tween update, so a Show that comes right
    // after a Hide has to look at the sequence as well.
    if (IsVisible() && !HideSequence.IsPlaying()) return Log::Info("Already Visible");

    if (ShowSequence) {
        ShowSequence->Kill();
    } else {
        ResetPose(0);
        // An instant show has no move step, so the end position is set here; FinishShowing then
        // puts the view at zero.
        if (instant) GetRectTransform().SetAnchoredPosition(GetMovePosition(ShowMove.MoveEnd));
    }
    HideSequence.Kill();
    // A finished hide may have left the object or its canvas off, depending on DisableGOOnHide, so
    // both ways are undone before the sequence is built.
    Owner().SetActive(true);
    if (!DisableGOOnHide) GetCanvas().SetEnabled(true);
    ShowSequence = GetShowSequence(instant);
}

void UIView::Hide(bool instant) {
    Initialize();
    // Killed but not reset: the optional stays set, which tells a later Show that the last one did
    // not complete.
    if (ShowSequence) ShowSequence->Kill();
    HideSequence.Kill();
    HideSequence = GetHideSequence(instant);
}

TweenSequence UIView::NewSequence() const { return TweenSequence::Start(*this).Unscaled(UseUnscaleDeltaTime); }

TweenSequence UIView::GetShowSequence(bool instant) {
    Platform::RectTransform& rectangle = GetRectTransform();
    // An instant show adds no scale step, so it has to begin at the end scale.
    const Vector2 firstScale = instant ? ShowScale.EndScale : ShowScale.StartScale;
    rectangle.SetLocalScale(ShowScale.Enable ? firstScale : Vector2::one);

    const TweenSequence steps =
        NewSequence().OnStart([this] { BeginShowing(); }).OnComplete([this] { FinishShowing(); });
    // The sequence has no steps then, but its two callbacks still carry out the whole change of
    // state.
    if (instant) return steps;
    if (ShowFade.Enable) steps.Fade(GetCanvasGroup(), ShowFade.FadeEnd, ShowFade.Duration);
    if (ShowRotate.Enable) steps.Rotate(rectangle, ShowRotate.RotateTo, ShowRotate.Duration);
    if (ShowMove.Enable) steps.MoveAnchored(rectangle, GetMovePosition(ShowMove.MoveEnd), ShowMove.Duration);
    if (ShowScale.Enable) steps.Scale(rectangle, ShowScale.EndScale, ShowScale.Duration);
    return steps;
}

TweenSequence UIView::GetHideSequence(bool instant) {
    const TweenSequence steps = NewSequence().OnStart([this] { BeginHiding(); }).OnComplete([this] { FinishHiding(); });
    // Show and a repeated Hide kill this sequence, and the reticle then leaves its control.
    steps.OnKill([] { UISelectReticle::Instance().OnChangeParent(nullptr); });
    if (instant) return steps;

    Platform::RectTransform& rectangle = GetRectTransform();
    if (HideMove.Enable) steps.MoveAnchored(rectangle, GetMovePosition(HideMove.MoveEnd), HideMove.Duration);
    if (HideRotate.Enable) steps.Rotate(rectangle, HideRotate.RotateTo, HideRotate.Duration);
    if (HideFade.Enable) steps.Fade(GetCanvasGroup(), HideFade.FadeEnd, HideFade.Duration);
    if (HideScale.Enable) steps.Scale(rectangle, HideScale.EndScale, HideScale.Duration);
    return steps;
}

void UIView::BeginShowing() {
    // Set before the event, so handlers already see Showing. BeginHiding does it the other way
    // round, and its handlers still see the earlier state.
    VisibilityState = VisibilityState::Showing;
    OnShowStartEvent.Raise();
}

void UIView::FinishShowing() {
    VisibilityState = VisibilityState::Visible;
    // The final pose is fixed whatever the steps ended on: a fade to 0.5 still finishes at an
    // alpha of 1.
    GetRectTransform().SetAnchoredPosition(Vector2::zero);
    GetCanvasGroup().SetAlpha(1);
    if (SetSelectedObject) EventSystem::Select(SetSelectedObject);
    // Marks the show as complete, so the next one starts from a fresh pose at alpha 0.
    ShowSequence.reset();
    // Ends a keeper routine left from an earlier show before another starts, so that two do not
    // run side by side.
    StopRoutines();
    if (!IgnoreSelectableSearch) StartRoutine(keeper.Keep());
    OnShowCompleteEvent.Raise();
}

void UIView::BeginHiding() {
    OnHideStartEvent.Raise();
    VisibilityState = VisibilityState::Hiding;
    // Stops the keeper before the selection is cleared, so that it is no longer at work on a view
    // that is leaving.
    StopRoutines();
    EventSystem::Select(nullptr);
}

void UIView::FinishHiding() {
    VisibilityState = VisibilityState::NotVisible;
    DisableGOOnHide ? Owner().SetActive(false) : GetCanvas().SetEnabled(false);
    // Cleared a second time, since something may have been selected while the hide played.
    EventSystem::Select(nullptr);
    OnHideCompleteEvent.Raise();
}

}  // namespace ombrix::games::brellix::runtime
