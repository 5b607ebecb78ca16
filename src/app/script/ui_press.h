#pragma once

#include <string>

namespace App {

/// Presses the middle of a UI object and lets go a frame later, as `click` and `tap` do.
class UiPress {
public:
    enum class Device { Mouse, Finger };

    UiPress(std::string path, Device device) : path(std::move(path)), device(device) {}

    /// Call between frames. It waits until the object is in front at its middle, and is true once the game has seen the
    /// release.
    bool Advance();
    /// Why it still waits.
    std::string Complaint() const { return obstacle; }

private:
    enum class Stage { Waiting, Pressed, Released };

    bool TryToPress();
    void Release() const;

    std::string path;
    Device device;
    Stage stage = Stage::Waiting;
    std::string obstacle;
};

}  // namespace App
