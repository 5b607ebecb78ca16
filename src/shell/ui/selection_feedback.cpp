/*
 * Answers a selection with an event and, for SelectIndicatorHelper, with the reticle and a short
 * punch of the scale.
 */
#include "shell/ui/selection_feedback.h"

#include "shell/ui/ui_select_reticle.h"

namespace ombrix::games::brellix::runtime {

DESCRIBE(ButtonExtra, Component, FIELDS(OnSelectEvent));
DESCRIBE(SelectIndicatorHelper, Component, FIELDS(OnSelectEvent), REQUIRES(Platform::RectTransform));

void SelectIndicatorHelper::WhenSelected() {
    UISelectReticle::Instance().OnChangeParent(&Platform::RectTransform::Of(*this));
    OnSelectEvent.Raise();

    // An earlier punch is killed first; its OnKill sets the scale back to one, so quick selections
    // do not add up.
    punch.Kill();
    punch = Platform::TweenSequence::Start(*this).Unscaled();
    punch.PunchScale(GetTransform(), Vector3::one * 0.2f, 0.1f, 1, 0.5f, Platform::Ease::InOutBack);
    punch.OnKill([this] { GetTransform().SetLocalScale(Vector3::one); });
}

}  // namespace ombrix::games::brellix::runtime
