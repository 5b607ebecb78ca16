#pragma once

#include "combat/water/wave_properties.h"
#include "platform/render/draw_queue.h"

namespace Corvane::TaldorEngine::Interactables {

/// One upright quad of square water.
struct WaterWave {
    Vector3 position;  ///< Its bottom left corner.
    Vector3 scale;

    Matrix TransformData() const { return Matrix::FromPose(position, Quaternion::identity, scale); }
};

/// Draws square water as columns of three quads (body, bottom band and crest), all in one instanced call.
class WaterBatch {
    DESCRIBED(WaterBatch);

public:
    static inline Registry<WaterBatch> waterBatch;

    float crestTaper = 0;  ///< The share of its thickness that the crest loses in a trough.
    float crestThickness = 0.5f;
    float bottomOffset = 1;  ///< How far below the surface the bottom band ends.
    float bottomSpeed = 1;
    int phaseShift = 15;  ///< Columns by which the bottom band's wave is ahead.
    Color crestColor = Color32(250, 250, 250, 240).ToColor();
    Color bodyColor = Color32(16, 250, 255, 240).ToColor();
    Color bottomColor = Color32(0, 219, 238, 240).ToColor();
    Ref<Platform::Material> material;  ///< Empty for "resources/Water".
    Name sortingLayer;
    int sortingOrder = 0;

    static void Run() { waterBatch.ForEachReverse(&WaterBatch::BatchAndRender); }

    /// One column for each of the points but the last.
    void Create(const Component& owner, float particleLength, float bottomY, std::span<const Point> point);
    void SetWaterBatchHeights(const WaveProperties& wave, float topY, float height, float phase);
    void BatchAndRender();

private:
    Ref<Platform::Mesh> mesh;
    int objectLayer = 0;
    std::vector<WaterWave> waves;  ///< All the bodies, then all the bands, then all the crests.
    std::vector<Matrix> tempData;
    Platform::PropertyBlock propertyBlock;
};

}  // namespace Corvane::TaldorEngine::Interactables
