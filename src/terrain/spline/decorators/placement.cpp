/*
 * Supplies what the decorators share: the spacing of even distributions, the creation of objects,
 * and the handing out of sorting orders and depths. An OrderPool needs a Reset with a rule before
 * Apply changes anything. Apply can then take a step number out of the pool, which refills when it
 * runs empty, and turn it into a depth, an order or both.
 */
#include "terrain/spline/decorators/placement.h"

#include <numeric>

#include "platform/render/sprite_renderer.h"
#include "terrain/generation/terrain/terrain_2d.h"

namespace Zephrin2d {
namespace {

using OrderType = DecorationGroupData::RenderOrderType;

/// Far more than a level can show; it keeps a mistyped count or range from filling the memory.
constexpr int largestCount = 100'000;

}  // namespace

float SplineDecorationData::LimitedTilt() const {
    if (decoration->allDefault || decoration->defaultRotation) return Tilt();
    return Maths::Clamp(Tilt(), -decoration->maxRotation, decoration->maxRotation);
}

// For 5 decorations, EVENLY_WITH_EDGES gives 0, 0.25, 0.5, 0.75 and 1, EVENLY gives 1/6 to 5/6,
// and the third type gives 0.2 to 1.
EvenSpread::EvenSpread(DecorationGroupData::DistributionType type, int amount) {
    using enum DecorationGroupData::DistributionType;
    // The spacing follows the count asked for, even where fewer are placed.
    const std::int64_t divisor = type == EVENLY_WITH_EDGES ? std::int64_t{amount} - 1
                                 : type == EVENLY          ? std::int64_t{amount} + 1
                                                           : amount;
    first = type == EVENLY_WITH_EDGES ? 0 : 1;
    end = first + Maths::Clamp(amount, 0, largestCount);
    // A single decoration with edges has a divisor of 0, which becomes 1, so it lands at 0.
    step = 1.f / static_cast<float>(divisor == 0 ? 1 : divisor);
}

void OrderPool::Reset(const OrderRule& newRule) {
    rule = newRule;
    const RenderRange& range = rule.range;
    const float depthSteps = range.depthDelta > 0 ? DepthSpan() / range.depthDelta : -1;
    const float orderSteps = static_cast<float>(range.range2D.max) - static_cast<float>(range.range2D.min);
    // The highest step number: a span of 10 with a delta of 2.5 gives 4, so steps 0 to 4. Without
    // a span the orders are stepped through instead. -1 marks a pool with nothing to give.
    last = Maths::Clamp(Maths::ToInt(DepthSpan() == 0 ? orderSteps : depthSteps), -1, largestCount);
    remaining.clear();
}

float OrderPool::DepthSpan() const {
    return rule.type == OrderType::LAYERS_2D ? 0 : rule.range.range3D.y - rule.range.range3D.x;
}

void OrderPool::Apply(SceneObject& object, float choice) {
    if (rule.type == OrderType::NONE) return;
    // Comes before the search for a renderer, so an object without one still gets its depth.
    const std::optional<float> depth = TakeDepth(choice);
    if (depth && rule.type != OrderType::LAYERS_2D) {
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + Vector3(0, 0, rule.range.range3D.x + *depth));
    }

    auto* renderer = object.Find<Renderer>();
    if (!renderer || rule.type == OrderType::Z_DEPTH_3D) return;
    renderer->sortingLayer = rule.sortingLayer;
    const RenderRange::Orders& orders = rule.range.range2D;
    if (orders.min == orders.max) {
        renderer->sortingOrder = orders.min;
    } else if (DepthSpan() == 0) {
        // TakeDepth takes no step while the span is 0, so one Apply uses up one step at most. Step
        // 1 of the orders 0 to 3 gives 2.
        if (const std::optional<int> steps = Take(choice)) renderer->sortingOrder = orders.max - *steps;
    } else if (depth) {
        // What lies deeper gets a lower order.
        renderer->sortingOrder =
            orders.max - Maths::ToInt(*depth / DepthSpan() * static_cast<float>(orders.max - orders.min));
    }
}

/// From the near end of the range.
std::optional<float> OrderPool::TakeDepth(float choice) {
    // No step leaves the pool here. Without a delta, the choice slides freely over the span.
    if (DepthSpan() == 0 || rule.range.depthDelta <= 0) return DepthSpan() * choice;
    const std::optional<int> steps = Take(choice);
    if (!steps) return {};
    const float depth = rule.range.depthDelta * static_cast<float>(*steps);
    return rule.stepsFromTheBack ? DepthSpan() - depth : depth;
}

std::optional<int> OrderPool::Take(float choice) {
    if (last < 0) return {};
    if (remaining.empty()) {
        remaining.resize(last + 1);
        std::iota(remaining.begin(), remaining.end(), 0);
    }
    const int count = CountOf(remaining);
    // A choice of exactly 1 would point past the end, hence the limit: with 4 left, 0.6 picks
    // index 2 and 1 picks index 3.
    const auto chosen = remaining.begin() + std::min(Maths::ToInt(choice * static_cast<float>(count)), count - 1);
    const int number = *chosen;
    remaining.erase(chosen);
    return number;
}

SpriteRenderer& Placement::CreateSprite(Sprite& sprite) {
    auto& renderer = Scene::Create("(decoration) " + sprite.GetName()).Add<SpriteRenderer>();
    renderer.SetSprite(sprite);
    return renderer;
}

SceneObject& Placement::CreateInstance(SceneObject& original) {
    SceneObject& instance = Scene::Instantiate(original);
    for (Terrain2D* terrain : instance.FindAllBelow<Terrain2D>()) terrain->Refresh(false);
    return instance;
}

}  // namespace Zephrin2d
