#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"

/// Turns the scene into pictures: the cameras in their order, then the overlays.
namespace Platform::Drawing {

/// Draws and shows the frame if a window is open.
void DrawToWindow();
/// Draws the scene as it stands, with or without a window. The result is opaque and of the screen's size.
Bitmap Screenshot();

/// Covers `destination` with `source`, through a material if one is given.
void Copy(const Texture& source, Texture& destination, const Material* material = nullptr);

/// Culls, sorts and batches what a camera sees, which needs no OpenGL. The result lasts until the next drawing call.
const DrawList& Prepare(const Camera& camera);
/// The same for the overlays, such as canvases on the screen, which are drawn after every camera.
const DrawList& PrepareOverlays();

}  // namespace Platform::Drawing
