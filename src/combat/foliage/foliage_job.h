#pragma once

#include "combat/foliage/foliage_texture_array.h"
#include "platform/jobs/job.h"

namespace Corvane::TaldorEngine::Interactables {

/// One frame of a field's motion. It reads only its own copies, so blades can run on any thread, in any order.
struct FoliageJob {
    struct Blade {
        Vector2 center;
        float interact = 0;
        FoliageOrientation orientation = FoliageOrientation::Bottom;
        float velocity = 0;
        float vertexOffset = 0;
        float perlinNoise = 0;  ///< Its place along the noise.
    };

    /// A character's last move.
    struct Passer {
        Vector2 position;
        Vector2 oldPosition;
        Vector2 displacement;
        float height = 0;
    };

    std::vector<Blade> blades;
    std::vector<Passer> passers;
    std::vector<float> movement;  ///< The result: each blade's lean, in blade widths.
    float jiggle = 0;
    float damping = 0;
    float strength = 0;
    float frequency = 0;
    float uniformity = 0;
    float deltaTime = 0;
    float sizeScale = 1;
    float squareDistance = 1;

    void Execute(int id);
    static bool CrossedThreshold(float newP, float oldP, float target) {
        return (newP > target && target > oldP) || (oldP > target && target > newP);
    }

private:
    /// A hanging blade is brushed by the head, the others by the feet.
    static Vector2 Lift(const Passer& passer, const Blade& blade);
    bool InReach(const Passer& passer, const Blade& blade) const;
    /// The speed that it gives the blade, if it crossed one of the blade's centre lines.
    std::optional<float> PushOf(const Passer& passer, const Blade& blade) const;
};

/// How a field's blades spring and sway, and the job that moves them.
class FoliageJobSetup {
    DESCRIBED(FoliageJobSetup);

public:
    float frequency = 1;  ///< The stiffness of a blade.
    float damping = 0.1f;
    float uniformity = 0.5f;  ///< At 1, all blades at one height sway together.
    float windFrequency = 1;
    float windStrength = 0.25f;

    FoliageJob calculateJob;

    void InitializeJob(const FoliageTextureArray& field);
    void CreateJob();
    /// Waits for the blades, and hands the field their leans.
    void CompleteJob(FoliageTextureArray& field);

private:
    void CopyCharacters();

    Platform::Job jobHandle;
};

}  // namespace Corvane::TaldorEngine::Interactables
