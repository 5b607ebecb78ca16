/*
 * Answers questions about picture orientations from one lookup table, so turning, mirroring and
 * inverting need no arithmetic on the enum. Right and half turns are built in the header from
 * repeated left turns, so the left-turn column must keep closing into cycles of four.
 */
#include "terrain/generation/material/texture_rotation.h"

namespace Zephrin2d {
namespace {

using enum RotationMode;

struct Outcomes {
    RotationMode turnedLeft;
    RotationMode mirrored;
    RotationMode inverted;
    float degrees;  ///< The turn that, before any mirroring, shows a sprite in this mode.
};

const Outcomes& OutcomesOf(RotationMode mode) {
    static const std::map<RotationMode, Outcomes> table{
        {NONE, {LEFT, FLIP_HORIZONTAL, FLIP_180, 0}}, {LEFT, {_180, FLIP_RIGHT, FLIP_LEFT, -90}},
        {RIGHT, {NONE, FLIP_LEFT, FLIP_RIGHT, 90}},   {_180, {RIGHT, FLIP_180, FLIP_HORIZONTAL, 180}},
        {FLIP_180, {FLIP_RIGHT, _180, NONE, 180}},    {FLIP_HORIZONTAL, {FLIP_LEFT, NONE, _180, 0}},
        {FLIP_LEFT, {FLIP_180, RIGHT, LEFT, 90}},     {FLIP_RIGHT, {FLIP_HORIZONTAL, LEFT, RIGHT, -90}},
    };
    // Throws std::out_of_range for a mode without a row, so a new mode needs one in the table.
    return table.at(mode);
}

}  // namespace

bool IsQuarterTurned(RotationMode mode) { return std::abs(OutcomesOf(mode).degrees) == 90; }

RotationMode RotateLeft(RotationMode mode) { return OutcomesOf(mode).turnedLeft; }

RotationMode MirrorHorizontal(RotationMode mode) { return OutcomesOf(mode).mirrored; }

RotationMode InvertRotation(RotationMode mode) { return OutcomesOf(mode).inverted; }

RotationMode GetGameRotationFromUIRotationForTerrType(RotationMode mode, TerrainType type, bool splineIsClockwise,
                                                      bool isInvertedArchitecture) {
    if (type == TerrainType::FILL || type == TerrainType::NONE) return mode;
    // A picture with mode NONE becomes RIGHT on a left wall and LEFT on a right wall.
    if (type == TerrainType::LEFT_WALL) mode = RotateRight(mode);
    if (type == TerrainType::RIGHT_WALL) mode = RotateLeft(mode);
    if (type == TerrainType::CEILING) mode = Rotate180(mode);
    // The extra half turn is left out when exactly one of the two flags is set.
    return splineIsClockwise != isInvertedArchitecture ? mode : Rotate180(mode);
}

void Utils::RotateSprite(Transform& transform, RotationMode mode) {
    transform.Rotate({0, 0, OutcomesOf(mode).degrees});
    // Multiplying keeps the size of the object's own scale; a second flipped call would mirror it
    // back.
    if (IsFlipped(mode)) transform.SetLocalScale(transform.LocalScale() * Vector3(-1, 1, 1));
}

}  // namespace Zephrin2d
