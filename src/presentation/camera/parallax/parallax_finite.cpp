/*
 * Shifts single objects by a share of the camera's distance from their starting points. Each
 * position is worked out afresh from `startPosition`, so skipped frames add no drift. Objects come
 * from the list or join through the static `AddParallax`, which needs the `get` that `Initialize`
 * sets.
 */
#include "presentation/camera/parallax/parallax_finite.h"

#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

/// A layer starts to move this far outside the view.
constexpr float viewMargin = 2;

}  // namespace

DESCRIBE(ParallaxFiniteLayer, Record,
         FIELDS(transform, parallaxRate, startingOffset, clampDistance, mustBeVisible, maxDistance, open));
DESCRIBE(ParallaxFinite, Record, FIELDS(enable, parallax));
DESCRIBE(AddFiniteParallax, Component, FIELDS(parallaxRate, startingOffset, mustBeVisible));

void ParallaxFiniteLayer::Initialize() {
    if (!transform) return;
    startPosition = transform->PositionXY();
}

void ParallaxFiniteLayer::Reset() const {
    // Ignores the camera: the object returns to its start plus the offset until the next
    // `Execute`.
    if (transform) transform->SetPositionXY(startPosition + startingOffset);
}

void ParallaxFiniteLayer::Execute(const Camera& camera, float targetX) {
    if (!transform || !camera.orthographic) return;
    // Marked as searched even if nothing is found; such a layer then moves without the visibility
    // test.
    if (mustBeVisible && !std::exchange(searched, true)) renderer = transform->Owner().Find<Platform::SpriteRenderer>();
    if (mustBeVisible && renderer && !IsUnderAnEdge(camera, targetX)) return;
    const Vector2 travel = camera.GetTransform().PositionXY() - startPosition;
    // Starting at x = 10 with rate 0.1 and no offset, a camera at 30 puts the object at 12.
    transform->SetPositionXY(startPosition + travel * parallaxRate + startingOffset);
}

bool ParallaxFiniteLayer::IsUnderAnEdge(const Camera& camera, float targetX) const {
    const Platform::Bounds sprite = renderer->WorldBounds();
    // With the target at 0 and a reach of 10, a sprite from 8 to 12 counts, while one from -5 to 5
    // lies between both points and doesn't. Height plays no part.
    const auto covers = [&](float x) { return x >= sprite.Min().x && x <= sprite.Max().x; };
    const float reach = Cammy::Width(camera) + viewMargin;
    return covers(targetX - reach) || covers(targetX + reach);
}

void ParallaxFinite::AddParallax(Transform* transform, Vector2 rate, Vector2 offset, bool mustBeVisible) {
    if (!get) return;
    ParallaxFiniteLayer& layer = get->parallax.emplace_back();
    layer.transform = transform;
    layer.parallaxRate = rate;
    layer.startingOffset = offset;
    layer.mustBeVisible = mustBeVisible;
    // Comes after `transform` is set, or no starting point would be recorded.
    layer.Initialize();
}

void ParallaxFinite::Initialize(const Component& owner) {
    get = {owner, *this};
    for (ParallaxFiniteLayer& layer : parallax) layer.Initialize();
}

void ParallaxFinite::Reset() const {
    for (const ParallaxFiniteLayer& layer : parallax) layer.Reset();
}

void ParallaxFinite::Execute(const Camera& camera, const Follow& follow) {
    if (!enable) return;
    const float targetX = follow.TargetPosition().x;
    for (ParallaxFiniteLayer& layer : parallax) layer.Execute(camera, targetX);
}

void AddFiniteParallax::WhenStarted() {
    ParallaxFinite::AddParallax(&GetTransform(), parallaxRate, startingOffset, mustBeVisible);
}

}  // namespace Corvane::Vantrel2DCamera
