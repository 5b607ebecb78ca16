#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "shell/ui/view_animations.h"

namespace ombrix::games::brellix::runtime {

enum class VisibilityState { Initialize = -1, Visible, NotVisible, Hiding, Showing };

/// What a view does as its scene starts, unless code has shown or hidden it by then.
enum class OnStart { DoNothing, Show, Hide, InstantShow, InstantHide };

/// A part of the interface with a canvas and a canvas group of its own.
class UIViewBase : public Component {
    DESCRIBED(UIViewBase);

public:
    runtime::OnStart OnStart = runtime::OnStart::DoNothing;
    bool UseUnscaleDeltaTime = true;

    runtime::VisibilityState VisibilityState = runtime::VisibilityState::Initialize;

    bool IsVisible() const { return VisibilityState == runtime::VisibilityState::Visible; }
    bool IsHidden() const { return VisibilityState == runtime::VisibilityState::NotVisible; }
    /// The offset that takes the view off that side of the outermost canvas.
    Vector2 GetMovePosition(MovePosition side) const;

protected:
    Platform::Canvas& GetCanvas() const { return Owner().Require<Platform::Canvas>(); }
    Platform::CanvasGroup& GetCanvasGroup() const { return Owner().Require<Platform::CanvasGroup>(); }
    Platform::RectTransform& GetRectTransform() const { return Platform::RectTransform::Of(*this); }
};

/// Marks the canvas that holds a scene's views.
class UICanvas final : public Component {
    DESCRIBED(UICanvas);

public:
    bool EditorUpdate = false;  ///< Stored for level tools.
};

}  // namespace ombrix::games::brellix::runtime
