#pragma once

/// The real keyboard, mouse, touch screen and gamepads. A headless run never opens them.
namespace Platform::InputHardware {

void Open();
void Close();

/// Passes what the devices and the window report to `InputFeed`, and the cursor and motor settings back to them.
void Poll();

}  // namespace Platform::InputHardware
