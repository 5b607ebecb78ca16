#pragma once

#include "terrain/spline/architecture/terrain_type.h"

namespace Zephrin2d {

/// The eight ways to lay a rectangular picture down.
enum class RotationMode { NONE, LEFT, RIGHT, _180, FLIP_180, FLIP_HORIZONTAL, FLIP_LEFT, FLIP_RIGHT };

/// Whether width and height change places.
bool IsQuarterTurned(RotationMode mode);
constexpr bool IsFlipped(RotationMode mode) { return mode >= RotationMode::FLIP_180; }

RotationMode RotateLeft(RotationMode mode);
RotationMode MirrorHorizontal(RotationMode mode);
inline RotationMode Rotate180(RotationMode mode) { return RotateLeft(RotateLeft(mode)); }
inline RotationMode RotateRight(RotationMode mode) { return RotateLeft(Rotate180(mode)); }
RotationMode InvertRotation(RotationMode mode);

/// Turns a picture that was drawn as it looks on that side of a terrain so that it lies along the spline.
RotationMode GetGameRotationFromUIRotationForTerrType(RotationMode mode, TerrainType type, bool splineIsClockwise,
                                                      bool isInvertedArchitecture);

namespace Utils {

/// Turns and mirrors the object itself.
void RotateSprite(Transform& transform, RotationMode mode);

}  // namespace Utils
}  // namespace Zephrin2d
