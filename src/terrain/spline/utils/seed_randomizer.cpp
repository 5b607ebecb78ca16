/*
 * Gives number streams that can be repeated: a restart rebuilds the generator from a seed, and
 * GetNextValue advances it and keeps the number as the current value. The group has no streams
 * until Initialize, Randomize or Restart has run.
 */
#include "terrain/spline/utils/seed_randomizer.h"

namespace Zephrin2d {
namespace {

constexpr int valueLimit = std::numeric_limits<int>::max();

}  // namespace

DESCRIBE(SeedRandomizer, Record, FIELDS(currentValue, seed));
DESCRIBE(DecorationGroupRandomizer, Record, FIELDS(commonSeed));

int SeedRandomizer::NewSeed() { return Random::Range(1, valueLimit); }

void SeedRandomizer::Restart(int withSeed) {
    seed = withSeed;
    seedState = Platform::RandomGenerator(seed);
    // Takes the first number of the stream, so the next GetNextValue returns the second.
    currentValue = seedState.Range(1, valueLimit);
}

void SeedRandomizer::WhenLoaded() {
    // The stream starts again from its seed, but its last value is the one stored.
    const int loaded = currentValue;
    Restart();
    currentValue = loaded;
}

int SeedRandomizer::GetNextValue() { return currentValue = seedState.Range(0, valueLimit); }

void DecorationGroupRandomizer::Initialize() {
    for (SeedRandomizer& stream : seeds.emplace())
        stream.Restart(useCommonSeed ? commonSeed : SeedRandomizer::NewSeed());
}

void DecorationGroupRandomizer::Randomize() {
    if (useCommonSeed) commonSeed = SeedRandomizer::NewSeed();
    Initialize();
}

void DecorationGroupRandomizer::Restart() {
    // A changed common seed takes effect here, while separate streams go back to the seeds they
    // already have.
    if (!seeds || useCommonSeed) return Initialize();
    for (SeedRandomizer& stream : *seeds) stream.Restart();
}

}  // namespace Zephrin2d
