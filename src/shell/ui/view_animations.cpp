/*
 * Registers the fields of the animation records; the move, rotate, scale and fade records each add
 * their own to those of the shared base.
 */
#include "shell/ui/view_animations.h"

namespace ombrix::games::brellix::runtime {

DESCRIBE(ViewAnimation, Record, FIELDS(Enable, EaseType, StartDelay, Duration));
DESCRIBE(MoveAnimation, ViewAnimation, FIELDS(StartFrom, MoveEnd, StartFromV2, MoveEndV2));
DESCRIBE(RotateAnimation, ViewAnimation, FIELDS(RotateFrom, RotateTo));
DESCRIBE(ScaleAnimation, ViewAnimation, FIELDS(StartScale, EndScale, Pivot));
DESCRIBE(FadeAnimation, ViewAnimation, FIELDS(FadeStart, FadeEnd));

}  // namespace ombrix::games::brellix::runtime
