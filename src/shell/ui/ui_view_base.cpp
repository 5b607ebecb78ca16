/*
 * Registers the view base, with the components it requires, and the canvas marker, and works out
 * how far a view moves to leave the screen.
 */
#include "shell/ui/ui_view_base.h"

namespace ombrix::games::brellix::runtime {

DESCRIBE(UIViewBase, Component, FIELDS(OnStart, UseUnscaleDeltaTime), WATCHED(VisibilityState, VisibilityState),
         REQUIRES(Platform::RectTransform), REQUIRES(Platform::Canvas), REQUIRES(Platform::CanvasGroup));
DESCRIBE(UICanvas, Component, FIELDS(EditorUpdate));

Vector2 UIViewBase::GetMovePosition(MovePosition side) const {
    // On a root canvas of 1920 by 1080, Left gives {-1920, 0} and Top gives {0, 1080}.
    const Vector2 size = Platform::RectTransform::Of(*Platform::Canvas::RootOf(Owner())).Size();
    switch (side) {
        case MovePosition::Top: return {0, size.y};
        case MovePosition::Bottom: return {0, -size.y};
        case MovePosition::Left: return {-size.x, 0};
        case MovePosition::Right: return {size.x, 0};
        default: return Vector2::zero;
    }
}

}  // namespace ombrix::games::brellix::runtime
