#pragma once

#include <string>

/// The game's one window, which owns the OpenGL context. Its size and mode are set through Screen.
namespace Platform::Window {

/// Opens a resizable window of the screen's size. Throws std::runtime_error when there is no display to open it on.
void Open(const std::string& title);
/// Hides the window and gives the display its own mode back. The context stays, since textures outlive the window.
void Close();
bool IsOpen();

/// Shows what has been drawn.
void Present();

/// Makes drawing to textures possible, without a display if no window is open. Throws std::runtime_error on failure.
void RequireContext();

}  // namespace Platform::Window
