#pragma once

#include "combat/water/water_batch.h"
#include "combat/water/water_mesh.h"

namespace Corvane::TaldorEngine {

enum class WaterType { Square, Round };
enum class SwimType { Float, Swim };
/// Whether a swimmer may change between floating and swimming.
enum class SwitchSwimTypes { No, Yes };

namespace Interactables {

/// A rectangle of water with a moving surface. Its position is its bottom left corner.
class Water final : public Component {
    DESCRIBED(Water);

public:
    static inline Registry<Water> water;

    WaterType type = WaterType::Square;
    SwimType swimType = SwimType::Float;
    SwitchSwimTypes canSwitch = SwitchSwimTypes::No;
    int particles = 20;          ///< Columns.
    bool createOnAwake = false;  ///< Otherwise a bake lays its waves.
    Vector2 size{20, 5};
    WaterMesh waterMesh;
    WaterBatch waterBatch;
    WaveProperties wave;

    static void ResetWaves() { water.ForEach(&Water::ResetAll); }

    /// Whether the point is under the surface. If so, `waveTopPoint` is the surface above it and `index` the wave point
    /// left of that. With `wasInWater` any height counts; `force` looks for the surface from outside the water too.
    bool FoundWater(Vector2 entryPoint, bool wasInWater, Vector2& waveTopPoint, int& index, bool force) const;
    void ApplyImpact(int index, float impact, int splashRange) { wave.ApplyImpact(index, impact, splashRange); }
    void ResetAll() { wave.Reset(topY); }
    void CreateWaves();

private:
    void WhenValidated() override { LayWaves(); }
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachPhysicsStep() override { UpdateDrawing(wave.Execute(topY, size.y)); }

    void LayWaves();
    void CreateDrawing();
    void UpdateDrawing(float phase);

    bool isSquare = false;
    float topY = 0;
    float bottomY = 0;
    float particleLength = 0;
    Vector2 topHeight;  ///< Its y is as far up as the surface is looked for.
    Rect searchRect;
};

}  // namespace Interactables
}  // namespace Corvane::TaldorEngine
