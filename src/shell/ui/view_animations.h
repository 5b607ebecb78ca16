#pragma once

#include "platform/prelude.h"
#include "platform/tween/ease.h"

namespace ombrix::games::brellix::runtime {

enum class MovePosition { Top, Bottom, Left, Right, Center, Custom };

/// One step of a view's showing or hiding. It always takes the default ease, and no delay.
struct ViewAnimation {
    DESCRIBED(ViewAnimation);

    bool Enable = false;
    float Duration = 0;

    // Stored for level tools, like the last group of each step below.
    Platform::Ease EaseType = Platform::Ease::OutQuad;
    float StartDelay = 0;
};

struct MoveAnimation : ViewAnimation {
    DESCRIBED(MoveAnimation);

    MovePosition MoveEnd = MovePosition::Center;

    MovePosition StartFrom = MovePosition::Center;
    Vector2 StartFromV2;
    Vector2 MoveEndV2;
};

struct RotateAnimation : ViewAnimation {
    DESCRIBED(RotateAnimation);

    Vector3 RotateTo;

    Vector3 RotateFrom;
};

struct ScaleAnimation : ViewAnimation {
    DESCRIBED(ScaleAnimation);

    Vector2 StartScale;  ///< Only for showing.
    Vector2 EndScale = Vector2::one;

    Vector2 Pivot;
};

struct FadeAnimation : ViewAnimation {
    DESCRIBED(FadeAnimation);

    float FadeEnd = 0;

    float FadeStart = 0;
};

}  // namespace ombrix::games::brellix::runtime
