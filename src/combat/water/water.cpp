/*
 * Lays out a rectangle of water, keeps its drawing in step with its waves and finds the surface
 * for swimmers. LayWaves derives levels, columns and spring points from the transform and size;
 * CreateDrawing comes after it, because the quads or the strip are sized from those points. Each
 * physics step advances the waves and hands them to UpdateDrawing, and FoundWater reads the same
 * points.
 */
#include "combat/water/water.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(Water, Component,
         FIELDS(type, swimType, canSwitch, particles, createOnAwake, size, waterMesh, waterBatch, wave, isSquare, topY,
                bottomY, particleLength, topHeight),
         METHODS(ResetAll, CreateWaves));

void Water::WhenCreated() {
    if (createOnAwake) LayWaves();
    CreateDrawing();
    const Vector2 corner = GetTransform().PositionXY();
    searchRect = {corner.x, corner.y - 1, size.x, 2 * size.y};
}

void Water::WhenEnabled() {
    water.Add(this);
    if (isSquare) WaterBatch::waterBatch.Add({*this, waterBatch});
}

void Water::WhenDisabled() {
    water.Remove(this);
    WaterBatch::waterBatch.Remove({*this, waterBatch});
}

void Water::CreateWaves() {
    LayWaves();
    CreateDrawing();
}

void Water::LayWaves() {
    const Vector2 corner = GetTransform().PositionXY();
    particles = std::max(particles, 1);
    particleLength = size.x == 0 ? 1 : size.x / particles;
    bottomY = corner.y;
    topY = bottomY + size.y;
    topHeight = {0, bottomY + 2 * size.y};
    isSquare = type == WaterType::Square;
    // A column needs a point on both sides, so 20 columns take 21 points.
    wave.Create({corner.x, topY}, particles + 1, particleLength);
}

void Water::CreateDrawing() {
    if (isSquare) {
        waterBatch.Create(*this, particleLength, bottomY, wave.dynamicWave);
    } else {
        waterMesh.Create(*this, static_cast<int>(wave.wave.size()), particleLength);
    }
    UpdateDrawing(wave.frequency);
}

void Water::UpdateDrawing(float phase) {
    if (isSquare) {
        waterBatch.SetWaterBatchHeights(wave, topY, size.y, phase);
    } else {
        waterMesh.UpdateMeshVertices(wave, topY, size);
    }
}

bool Water::FoundWater(Vector2 entryPoint, bool wasInWater, Vector2& waveTopPoint, int& index, bool force) const {
    const int last = static_cast<int>(wave.wave.size()) - 1;
    // Fewer than two points make no segment, and leaving here keeps a surface not yet laid out of
    // the division by particleLength.
    if (last < 1 || !(wasInWater || force || searchRect.Contains(entryPoint))) return false;
    // The upward probe then starts at the bottom, so a swimmer who has risen above the surface
    // still finds it.
    if (wasInWater) entryPoint.y = bottomY;

    const float along = std::abs(entryPoint.x - GetTransform().Position().x) / particleLength;
    // The crossing lies in a segment beside the nearest point. With columns 1 wide, 3.4 rounds to
    // 3, so segments 2 and 3 are tried and 3 holds it.
    const int nearest = Maths::Clamp(Maths::RoundToInt(along), 1, last);
    for (index = nearest - 1; index <= nearest && index < last; ++index) {
        const auto crossing = Compute::LineIntersection(entryPoint, {entryPoint.x, topHeight.y},
                                                        wave.wave[index].position(), wave.wave[index + 1].position());
        if (!crossing) continue;
        waveTopPoint = *crossing;
        return true;
    }
    return false;
}

}  // namespace Corvane::TaldorEngine::Interactables
