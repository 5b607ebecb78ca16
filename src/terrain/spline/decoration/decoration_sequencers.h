#pragma once

#include "terrain/spline/decoration/decoration_group_holder.h"
#include "terrain/spline/utils/seed_randomizer.h"

namespace Zephrin2d {

/// Says which of a group's decorations comes next, and supplies the "neutral" numbers for their scales and offsets.
/// It lasts for one pass of placement, and must not outlive its holder.
class IDecorationGroupRandomizer {
public:
    TerrainType terrainType = TerrainType::GROUND;  ///< The list in use, after walls are mirrored.

    explicit IDecorationGroupRandomizer(DecorationGroupHolder& holder) : holder(holder) {}
    virtual ~IDecorationGroupRandomizer() = default;

    DecorationGroupHolder& Holder() const { return holder; }
    virtual int CommonSeed() const = 0;
    virtual void Restart() = 0;

    /// The same until NextDecorationIndex. Null when the list is empty.
    const Decoration* GetCurrentDecoration();
    void NextDecorationIndex();
    /// Appends a shuffled pass through the list to the order in use.
    void GenerateNonRepeatedIndices();
    void ResetOrderedIndices();
    void ResetNonRepeatedIndices();

    void NextRandom() { GetNextInt(); }
    int GetCurrentInt() { return Stream().GetCurrentValue(); }
    int GetNextInt() { return Stream().GetNextValue(); }
    float GetCurrentFloat01() { return Stream().GetCurrentFloat01(); }

    void NextNeutralRandom() { NeutralStream().GetNextValue(); }
    float GetNextNeutralFloat01();
    float GetCurrentNeutralFloat01() { return NeutralStream().GetCurrentFloat01(); }

    Vector3 GetRandomGroupScale();
    Vector3 GetDecoScale(const Decoration& deco);
    Vector3 GetRandomScale();
    Vector3 GetMinMaxRandomScale(float min, float max);
    Vector3 GetMinMaxRandomScale(Vector3 min, Vector3 max) { return min + (max - min) * GetRandomScale(); }

protected:
    struct Order {
        int orderedIndex = 0;
        std::vector<int> nonRepeatIndices;
    };

private:
    virtual SeedRandomizer& Stream() = 0;
    virtual SeedRandomizer& NeutralStream() = 0;
    virtual Order& CurrentOrder() = 0;
    virtual std::span<Order> Orders() = 0;

    const DecorationGroupData& Data() const;

    DecorationGroupHolder& holder;
};

/// Serves one segment of a spline.
class DecorationGroupRandomizerBySegmentIndex final : public IDecorationGroupRandomizer {
public:
    DecorationGroupRandomizerBySegmentIndex(DecorationGroupHolder& groupHolder, int seed)
        : IDecorationGroupRandomizer(groupHolder), randomizer(seed), neutralRandomizer(seed) {}

    int CommonSeed() const override { return randomizer.GetSeed(); }
    /// The neutral stream runs on.
    void Restart() override;

private:
    SeedRandomizer& Stream() override { return randomizer; }
    SeedRandomizer& NeutralStream() override { return neutralRandomizer; }
    Order& CurrentOrder() override { return order; }
    std::span<Order> Orders() override { return {&order, 1}; }

    Order order;
    SeedRandomizer randomizer;
    SeedRandomizer neutralRandomizer;
};

/// Serves a whole spline, with a stream and an order for each terrain type.
class DecorationGroupRandomizerByTerrainType final : public IDecorationGroupRandomizer {
public:
    DecorationGroupRandomizerByTerrainType(DecorationGroupHolder& groupHolder, int commonSeed)
        : IDecorationGroupRandomizer(groupHolder), randomizer(commonSeed) {
        Restart();
    }

    int CommonSeed() const override { return randomizer.commonSeed; }
    void Restart() override;

private:
    SeedRandomizer& Stream() override { return randomizer.StreamOf(terrainType); }
    SeedRandomizer& NeutralStream() override { return randomizer.StreamOf(TerrainType::NONE); }
    Order& CurrentOrder() override { return orders[terrainType]; }
    std::span<Order> Orders() override { return orders; }

    PerTerrainType<Order> orders;
    DecorationGroupRandomizer randomizer;
};

}  // namespace Zephrin2d
