#pragma once

#include <span>

#include "platform/base/name.h"
#include "platform/input/key_code.h"
#include "platform/maths/vector.h"

namespace Platform {

/// A finger on the screen. It is reported as `Began` for one frame and as `Ended` for one later frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;  ///< The same for as long as the finger is down.
    Phase phase = Phase::Began;
    Vector2 position;
    Vector2 delta;  ///< Movement since the last frame.
};

/// What the player is doing. Every answer holds for a whole frame; positions are pixels from the bottom left.
///
/// A key changes at most once a frame, so a tap shorter than a frame reads as pressed and held in one frame and as
/// released in the next.
namespace Input {

/// Went down this frame.
bool KeyPressed(KeyCode key);
bool KeyHeld(KeyCode key);
/// Went up this frame.
bool KeyReleased(KeyCode key);

/// Says that the UI has acted on this frame's press of the key, so that the game's own buttons leave it alone: one
/// press of Escape closes a panel or opens the pause screen, never both. `KeyPressed` still sees it.
void TakePress(KeyCode key);
bool PressTaken(KeyCode key);

/// Mouse and gamepad buttons count as keys; touches do not.
bool AnyKeyPressed();
bool AnyKeyHeld();

/// Buttons are 0 left, 1 right and 2 middle; any other is never down. Touches do not move or press the mouse.
inline bool MousePressed(int button) { return KeyPressed(MouseKey(button)); }
inline bool MouseHeld(int button) { return KeyHeld(MouseKey(button)); }
inline bool MouseReleased(int button) { return KeyReleased(MouseKey(button)); }

Vector2 MousePosition();
/// Movement since the last frame.
Vector2 MouseDelta();
/// Notches turned since the last frame; y is positive away from the player.
Vector2 Wheel();

bool IsCursorVisible();
void SetCursorVisible(bool visible);

/// In the order in which they began.
std::span<const Touch> Touches();

/// A named axis of the settings, unsmoothed and exactly 0 in its dead zone. "Horizontal", "Vertical", "Mouse X",
/// "Mouse Y" and "Mouse ScrollWheel" always exist. An unknown name reads 0, with one warning.
float Axis(Name name);

}  // namespace Input
}  // namespace Platform
