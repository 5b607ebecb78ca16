#pragma once

#include "terrain/spline/architecture/terrain_type.h"

namespace Zephrin2d {

namespace Utils {

/// Every element leaves its place: the result is a single cycle.
template <class T>
void Shuffle(std::vector<T>& list, Platform::RandomGenerator& generator = Random::Global()) {
    for (int i = CountOf(list) - 1; i > 0; --i) std::swap(list[i], list[generator.Range(0, i)]);
}

}  // namespace Utils

/// A stream of non-negative numbers that can be replayed. Only Randomize touches the game's shared generator.
class SeedRandomizer {
    DESCRIBED(SeedRandomizer);

public:
    SeedRandomizer() = default;
    explicit SeedRandomizer(int withSeed) { Restart(withSeed); }

    /// A seed from the game's shared generator.
    static int NewSeed();

    void Restart(int withSeed);
    void Restart() { Restart(seed); }
    void Randomize() { Restart(NewSeed()); }

    int GetSeed() const { return seed; }
    int GetNextValue();
    int GetCurrentValue() const { return currentValue; }
    float GetCurrentFloat01() const { return static_cast<float>(currentValue) * 0x1p-31f; }
    void Shuffle(std::vector<int>& list) { Utils::Shuffle(list, seedState); }

    void WhenLoaded();

private:
    int currentValue = 0;
    int seed = 0;
    Platform::RandomGenerator seedState;
};

/// One stream for each terrain type. With a common seed all give the same numbers.
class DecorationGroupRandomizer {
    DESCRIBED(DecorationGroupRandomizer);

public:
    bool useCommonSeed = false;
    int commonSeed = 0;

    DecorationGroupRandomizer() = default;
    explicit DecorationGroupRandomizer(int seed) : useCommonSeed(true), commonSeed(seed) {}

    /// Without a common seed, each stream draws a new one.
    void Initialize();
    void Randomize();
    /// Call it before drawing.
    void Restart();

    SeedRandomizer& StreamOf(TerrainType type) { return seeds.value()[type]; }
    int GetNextIndex(TerrainType type) { return StreamOf(type).GetNextValue(); }
    int GetCurrentIndex(TerrainType type) { return StreamOf(type).GetCurrentValue(); }
    void Shuffle(std::vector<int>& list, TerrainType type) { StreamOf(type).Shuffle(list); }

private:
    std::optional<PerTerrainType<SeedRandomizer>> seeds;
};

}  // namespace Zephrin2d
