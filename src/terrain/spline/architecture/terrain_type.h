#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// Walls are named for the way they face. The classifier gives only the first four.
enum class TerrainType { GROUND, LEFT_WALL, RIGHT_WALL, CEILING, FILL, NONE };

inline constexpr int terrainTypeCount = 6;

/// One value for each terrain type, in their order.
template <class T>
struct PerTerrainType : std::array<T, terrainTypeCount> {
    T& operator[](TerrainType type) { return this->at(static_cast<std::size_t>(type)); }
    const T& operator[](TerrainType type) const { return this->at(static_cast<std::size_t>(type)); }
};

constexpr bool IsWall(TerrainType type) { return type == TerrainType::LEFT_WALL || type == TerrainType::RIGHT_WALL; }

/// What a stretch of one of the first four types is when its other side is the solid one.
constexpr TerrainType Flipped(TerrainType type) { return static_cast<TerrainType>(static_cast<int>(type) ^ 3); }

/// Left walls count as right ones for whatever mirrors them.
constexpr TerrainType Mirrored(TerrainType type, bool mirrorsWalls) {
    return mirrorsWalls && type == TerrainType::LEFT_WALL ? TerrainType::RIGHT_WALL : type;
}

enum class ArchitectureMode {
    PER_SEGMENT,      ///< One run between each two control points; an edit rebuilds only those it touches.
    PER_SUBDIVISION,  ///< Runs end wherever the type changes; always rebuilt whole.
};

/// A run: a stretch of a spline that is of one terrain type.
struct SplineSegmentInfo {
    DESCRIBED(SplineSegmentInfo);

    int begin = 0;  ///< Step points. The next run begins at this one's `end`.
    int end = 0;
    float angleBegin = 0;
    float angleCorner = 0;
    Vector3 dirBegin;
    TerrainType terrType = TerrainType::GROUND;
    float lengthBegin = 0;
    float lengthEnd = 0;
    int segmentIndex = 0;  ///< Its place in its list.

    float GetLength() const { return lengthEnd - lengthBegin; }
};

}  // namespace Zephrin2d
