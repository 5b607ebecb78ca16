/*
 * Turns the surface of square water into three quads per column and queues them as one instanced
 * draw. Create fixes the layout, the x positions and the colors; SetWaterBatchHeights then only
 * moves and stretches those quads, and BatchAndRender turns them into matrices. Create has to run
 * again when the number of points changes, since the column count is taken from the quads it made.
 */
#include "combat/water/water_batch.h"

#include "core/utility/quad_mesh.h"
#include "platform/content/assets.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

/// In 0..1: how full the crest is over a surface at height `y`.
float CrestShare(float y, float topY, float amplitude, float taper) {
    // With topY 5 and amplitude 0.2, a surface at 5 gives 0.2 / 0.4 = 0.5. A taper of 0 raises the
    // lower limit to 1, so the crest keeps its full thickness. Flat water returns early, which
    // avoids dividing by zero and hides the crest.
    return amplitude <= 0 ? 0 : Maths::Clamp((y - (topY - amplitude)) / (2 * amplitude), 1 - taper, 1.f);
}

}  // namespace

DESCRIBE(WaterBatch, Record,
         FIELDS(crestTaper, crestThickness, bottomOffset, bottomSpeed, phaseShift, crestColor, bodyColor, bottomColor,
                material, sortingLayer, sortingOrder));

void WaterBatch::Create(const Component& owner, float particleLength, float bottomY, std::span<const Point> point) {
    if (!mesh) mesh = QuadMesh::Create(owner);
    if (!material) material = Platform::Assets::Load<Platform::Material>("resources/Water");
    objectLayer = owner.Owner().Layer();

    waves.clear();
    std::vector<Color> colors;
    // The order of this list is the layout that SetWaterBatchHeights indexes by. Quads and colors
    // are pushed in pairs, so each color stays with its own quad.
    for (const Color color : {bodyColor, bottomColor, crestColor}) {
        for (std::size_t i = 0; i + 1 < point.size(); ++i) {
            waves.push_back({{point[i].x, bottomY, 0}, {particleLength, 1, 1}});
            colors.push_back(color);
        }
    }
    propertyBlock.SetColors("_Color"_name, colors);
}

void WaterBatch::SetWaterBatchHeights(const WaveProperties& wave, float topY, float height, float phase) {
    const int columns = static_cast<int>(waves.size() / 3);
    const float bottomPhase = Time::Now() * bottomSpeed;
    for (int i = 0; i < columns; ++i) {
        WaterWave& body = waves[i];
        WaterWave& band = waves[columns + i];
        WaterWave& crest = waves[2 * columns + i];
        const float bottomY = body.position.y;
        const float surface = wave.wave.at(i).y;

        body.scale.y = std::abs(surface - bottomY);
        crest.position.y = bottomY + body.scale.y;
        crest.scale.y = CrestShare(surface, topY, wave.amplitude, crestTaper) * crestThickness;

        // The band has its own sine, driven by bottomSpeed, but shares the splashes of the springs
        // through JoinWaves below.
        const float swell =
            topY + wave.amplitude * std::sin(bottomPhase + (static_cast<float>(i) + phaseShift) * phase);
        const float bandTop = WaveProperties::JoinWaves(topY, topY - height, swell, wave.dynamicWave.at(i).y);
        // Without the lower limit, shallow water would give the band a negative height and turn it
        // upside down.
        band.scale.y = std::max(std::abs(bandTop - bottomY) - bottomOffset, 0.f);
    }
}

void WaterBatch::BatchAndRender() {
    if (!mesh || !material) return;
    tempData.clear();
    for (const WaterWave& quad : waves) tempData.push_back(quad.TransformData());
    Platform::DrawQueue::AddInstances(mesh, material, tempData, propertyBlock,
                                      {sortingLayer, sortingOrder, objectLayer});
}

}  // namespace Corvane::TaldorEngine::Interactables
