#pragma once

#include <vector>

#include "platform/maths/vector.h"

namespace Platform {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz.

    bool operator==(const DisplayMode&) const = default;
};

/// The surface the game is shown on, in pixels from the bottom left. Without a window it is a simulated display that
/// starts at 1280 x 720 and takes any mode it is given.
namespace Screen {

int Width();
int Height();
inline Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

bool IsFullScreen();
void SetFullScreen(bool fullScreen);

std::vector<DisplayMode> SupportedModes();
DisplayMode CurrentMode();
/// A refresh rate of 0 keeps the display's own.
void SetMode(DisplayMode mode, bool fullScreen);

}  // namespace Screen
}  // namespace Platform
