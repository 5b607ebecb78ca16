/*
 * Sways the blades of a field as damped springs with wind added. CreateJob copies settings and
 * characters into the job and spreads the blades over threads; CompleteJob waits and passes the
 * leans on. Velocity, offset and place in the noise stay in the job's blades from one frame to the
 * next.
 */
#include "combat/foliage/foliage_job.h"

#include "core/characters/character.h"
#include "platform/maths/noise.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

constexpr int bladesPerBatch = 100;

float Limit(float value, float limit) { return Maths::Clamp(value, -limit, limit); }

}  // namespace

DESCRIBE(FoliageJobSetup, Record, FIELDS(frequency, damping, uniformity, windFrequency, windStrength));

void FoliageJob::Execute(int id) {
    Blade& blade = blades[id];
    const bool growsFromASide =
        blade.orientation == FoliageOrientation::Left || blade.orientation == FoliageOrientation::Right;
    for (const Passer& passer : passers) {
        if (!InReach(passer, blade)) continue;
        const std::optional<float> push = PushOf(passer, blade);
        if (push) blade.velocity = *push;
        // Upright blades take the first character that crosses them; one that grows from a side heeds only the
        // first within its reach, crossing or not.
        if (push || growsFromASide) break;
    }

    // The spring pulls the offset back to 0. Velocity is a distance per step, as it is added below
    // without deltaTime. With jiggle 1, offset 0.2, a blade at rest and a step of 0.02, pull is
    // -0.1 and velocity becomes -0.002.
    const float pull = -25 * jiggle * blade.vertexOffset * deltaTime - damping * blade.velocity;
    blade.velocity = Limit(blade.velocity + deltaTime * pull, 0.35f);
    blade.vertexOffset = Limit(blade.vertexOffset + blade.velocity, 2);

    const float wind =
        Platform::Noise::SignedPerlin(blade.perlinNoise, blade.center.y + (1 - uniformity) * blade.center.x);
    blade.perlinNoise += frequency * deltaTime;
    // Each call writes only its own entry, so threads do not collide. For blades 0.5 wide,
    // sizeScale turns a lean of 0.1 into 0.2 widths.
    movement[id] = (wind * strength + blade.vertexOffset) * sizeScale;
}

Vector2 FoliageJob::Lift(const Passer& passer, const Blade& blade) {
    return {0, blade.orientation == FoliageOrientation::Top ? passer.height : 0};
}

// The reach is a circle about the centre through the blade's corners: a size of 1 by 2 gives a
// squared distance of 1.25. An `interact` of 0 or less makes a blade ignore characters.
bool FoliageJob::InReach(const Passer& passer, const Blade& blade) const {
    return blade.interact > 0 &&
           (passer.position + Lift(passer, blade) - blade.center).LengthSquared() < squareDistance;
}

// A vertical crossing is tested first and wins if both lines are crossed. It bends an upright
// blade away from the character: a fall of 0.3 is capped to 0.1, and right of the centre it gives
// -0.07 at `interact` 1. A sideways crossing pushes the way the character moves.
std::optional<float> FoliageJob::PushOf(const Passer& passer, const Blade& blade) const {
    const Vector2 now = passer.position + Lift(passer, blade);
    const Vector2 before = passer.oldPosition + Lift(passer, blade);
    const bool isUpright =
        blade.orientation == FoliageOrientation::Top || blade.orientation == FoliageOrientation::Bottom;
    if (CrossedThreshold(now.y, before.y, blade.center.y)) {
        const float push = blade.interact * std::min(std::abs(passer.displacement.y), 0.1f);
        if (isUpright) return push * (now.x > blade.center.x ? -0.7f : 0.7f);
        return now.y > blade.center.y ? push : -push;
    }
    if (!CrossedThreshold(now.x, before.x, blade.center.x)) return {};
    return blade.interact * Limit(passer.displacement.x, isUpright ? 0.25f : 0.3f);
}

// Blades are appended in the field's order, so that entry i of `movement` belongs to instance i.
// Call it once per setup, or the blades would outnumber the results.
void FoliageJobSetup::InitializeJob(const FoliageTextureArray& field) {
    calculateJob.sizeScale = field.size.x == 0 ? 1 : 1 / field.size.x;
    calculateJob.squareDistance = (field.size / 2).LengthSquared();
    calculateJob.movement.resize(field.foliage.size());
    for (const FoliageInstance& blade : field.foliage) {
        const FoliageTexture& kind = field.textures.at(blade.textureIndex);
        calculateJob.blades.push_back({blade.position.XY() + field.size / 2, kind.interact, kind.orientation});
    }
}

void FoliageJobSetup::CreateJob() {
    // The last job must have ended before the data that it works on is changed.
    jobHandle.Complete();
    CopyCharacters();
    calculateJob.jiggle = frequency;
    calculateJob.damping = damping;
    calculateJob.strength = windStrength;
    calculateJob.frequency = windFrequency;
    calculateJob.uniformity = uniformity;
    calculateJob.deltaTime = Time::Delta();
    jobHandle.ScheduleEach(static_cast<int>(calculateJob.blades.size()), bladesPerBatch, calculateJob);
}

void FoliageJobSetup::CopyCharacters() {
    calculateJob.passers.clear();
    for (const WorldCollision& body : Character::characters) {
        if (!body.transform || !body.transform->Owner().IsActive()) continue;
        calculateJob.passers.push_back({body.position(), body.oldPosition, body.oldVelocity, body.box.sizeY});
    }
}

void FoliageJobSetup::CompleteJob(FoliageTextureArray& field) {
    jobHandle.Complete();
    field.SetOffsets(calculateJob.movement);
}

}  // namespace Corvane::TaldorEngine::Interactables
