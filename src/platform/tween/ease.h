#pragma once

namespace Platform {

/// How a tween's progress follows its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// The progress at `time` in 0..1. It is exact at both ends; the Back curves overshoot between them.
float Eased(Ease ease, float time);

}  // namespace Platform
