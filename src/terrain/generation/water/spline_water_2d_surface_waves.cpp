/*
 * Moves the water surface as a row of springs, one per node, and pushes the bodies that touch it.
 * Each physics step pulls every height in `y` back towards the rest depth, spreads the motion to
 * neighbouring nodes, restrains the ends and then applies buoyancy. Splash and SimulateWaveAtIndex
 * change only `velocities`, so what they add becomes height in the next Simulate. Heights, speeds
 * and spread values are parallel lists indexed by node, and on a closed surface the last node
 * neighbours the first.
 */
#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/line_renderer.h"
#include "terrain/generation/water/spline_water_2d_surface.h"

namespace Zephrin2d {
namespace {

using Platform::RigidBody;

// Compared with the sum of the speeds of all nodes, not with a single one.
constexpr float minEnergyToCalculateWaves = 0.001f;
constexpr float slowestActiveNode = 0.0001f;
constexpr int mostPasses = 100;

// Only an exact zero is replaced; negative and tiny divisors pass unchanged.
float NonZero(float divisor) { return divisor == 0 ? 0.001f : divisor; }

// The remainder of a negative number is negative in C++, hence the second step: -1 of 100 gives
// -1, then 99. `count` must not be 0.
int Wrapped(int index, int count) { return (index % count + count) % count; }

}  // namespace

void SplineWater2DSurface::EachPhysicsStep() {
    if (!water || !water->currWaves || !water->currRender) return;
    // The step that builds the meshes does not simulate; waves start with a later one.
    if (!isBuilt) return CreateMeshes();
    const bool isShown = mesh || maskMesh || (lineRenderer && lineRenderer->IsEnabled());
    if (!isShown) return;

    Simulate();
    if (!water->currPhysics || !water->currPhysics->physicsEnabled || touchingCollidersOther.All().empty()) return;
    // Buoyancy divides by it.
    if (water->currPhysics->floatThreshold == 0) water->currPhysics->floatThreshold = 0.001f;
    for (const WaterTouches::Touch& touch : touchingCollidersOther.All()) {
        // The middle entry of the list stands for the body's place along the water: of five nodes,
        // the one at index 2.
        if (touch.collider && !touch.nodes.empty()) ApplyBuoyancy(*touch.collider, touch.nodes[touch.nodes.size() / 2]);
    }
}

void SplineWater2DSurface::Simulate() {
    const Water2DMaterial::WaterWavesSettings& waves = *water->currWaves;
    const float rest = Look().depth;
    float energy = 0;
    int firstActive = GetIndexCount();
    int lastActive = -1;
    for (int i = 0; i < GetIndexCount(); ++i) {
        accelerations[i] =
            -(waves.springconstant * (y[i] - rest) + waves.damping * velocities[i]) / NonZero(waves.mass);
        // The height moves by the speed of the previous step, and the acceleration above was taken
        // before either changed. With the default constants, a resting node 0.5 too high gets an
        // acceleration of -0.01: it stays put in this step and sinks by 0.01 in the next.
        y[i] += velocities[i];
        velocities[i] += accelerations[i];
        energy += std::abs(velocities[i]);
        if (std::abs(velocities[i]) <= slowestActiveNode) continue;
        firstActive = std::min(firstActive, i);
        lastActive = i;
    }
    // Calm water skips spreading and edge limits, though the springs above have still moved. A
    // surface without nodes also leaves here, before anything divides by the node count.
    if (energy <= minEnergyToCalculateWaves) return;
    // NaN fails every comparison, so it gets past the test above and is caught here together with
    // infinity.
    if (!std::isfinite(energy)) {
        // Constants that make the springs unstable would otherwise end in NaN for good.
        std::ranges::fill(y, rest);
        std::ranges::fill(accelerations, 0.f);
        return void(std::ranges::fill(velocities, 0.f));
    }

    const int passes = Maths::Clamp(water->fluidityPasses, 0, mostPasses);
    const int margin = isClosed ? passes : 0;
    // A pass carries motion one node further, so the active range grows by the number of passes at
    // either end. On a ring the margin keeps this window apart from the seam, which
    // SpreadWavesRound lifts itself: with 100 nodes and 8 passes it starts at 8 or later and
    // `last` is at most 91.
    const int first = std::max(firstActive - passes, margin);
    const int last = lastActive < 0 ? 0 : std::min(lastActive + passes, GetIndexCount() - margin - 1);
    for (int pass = 0; pass < passes; ++pass) isClosed ? SpreadWavesRound(first, last) : SpreadWaves(first, last);
    RestrictEdges();
}

/// The nodes from `first` up to `last` pull their neighbours along.
void SplineWater2DSurface::SpreadWaves(int first, int last) {
    const float spread = water->currWaves->spread;
    // `last` is excluded and is at most the final index, so `i + 1` stays in range. Heights wait
    // for the second loop so that each difference is measured on the same surface. With a spread
    // of 0.05, a node 0.5 above its neighbour adds 0.025 to the neighbour's speed and then to its
    // height.
    for (int i = first; i < last; ++i) {
        if (i > 0) velocities[i - 1] += spreadLeft[i] = spread * (y[i] - y[i - 1]);
        velocities[i + 1] += spreadRight[i] = spread * (y[i] - y[i + 1]);
    }
    for (int i = first; i < last; ++i) {
        if (i > 0) y[i - 1] += spreadLeft[i];
        y[i + 1] += spreadRight[i];
    }
}

/// On a ring every node passes on speed, but only those in the window and around the seam pass on height.
void SplineWater2DSurface::SpreadWavesRound(int first, int last) {
    const int count = GetIndexCount();
    const float spread = water->currWaves->spread;
    const auto before = [count](int i) { return i == 0 ? count - 1 : i - 1; };
    const auto after = [count](int i) { return i + 1 == count ? 0 : i + 1; };
    const auto lift = [&](int i) {
        y[before(i)] += spreadLeft[i];
        y[after(i)] += spreadRight[i];
    };

    for (int i = 0; i < count; ++i) {
        velocities[before(i)] += spreadLeft[i] = spread * (y[i] - y[before(i)]);
        velocities[after(i)] += spreadRight[i] = spread * (y[i] - y[after(i)]);
    }
    for (int i = first; i < last; ++i) lift(i);
    const int seam = Maths::Clamp(water->fluidityPasses, 0, mostPasses);
    // Runs from `seam` nodes before the join to `seam` nodes after it: with 100 nodes and 8
    // passes, 92 to 99 and then 0 to 7.
    for (int i = -seam; i < seam; ++i) lift(Wrapped(i, count));
}

void SplineWater2DSurface::RestrictEdges() {
    const Water2DMaterial::WaterWavesSettings& waves = *water->currWaves;
    // `waveLimitTop` has an effect only while one of the two restrictions is above 0.
    if (waves.restrictForceOnEdgesAbove <= 0 && waves.restrictForceOnEdgesUnder <= 0) return;
    const int count = std::min(water->restrictedEdgePointCount, GetIndexCount());
    for (int i = 0; i < count; ++i) {
        // The hold is strongest at the very end and eases inwards. With a restriction of 1 and
        // four points, the nodes keep 0, 0.25, 0.5 and 0.75 of their distance from rest.
        const float freedom = static_cast<float>(i) / static_cast<float>(count);
        for (const int node : {i, GetIndexCount() - 1 - i}) {
            float excess = y[node] - Look().depth;
            const float restriction = excess > 0 ? waves.restrictForceOnEdgesAbove : waves.restrictForceOnEdgesUnder;
            if (excess > 0 && waves.waveLimitTop) excess = std::min(excess, waves.waveLimitDistance);
            y[node] = Look().depth + excess * Maths::Lerp(1 - restriction, 1, freedom);
        }
    }
}

void SplineWater2DSurface::Splash(const WaterTouches::Touch& touch, Crossing crossing) {
    RigidBody* body = touch.collider->AttachedBody();
    if (!body || !water->currWaves) return;
    const Water2DMaterial::WaterWavesSettings& waves = *water->currWaves;
    const bool isEntering = crossing == Crossing::In;
    if (!(isEntering ? waves.onEnter : waves.onExit)) return;

    const float rawForce = body->Velocity().Length() * body->Mass() / 20;
    // Recorded before the threshold test, so that the panel also shows splashes that are then
    // ignored.
    if (testPanel) RecordSplash(rawForce, crossing);
    float force = rawForce * std::abs(waves.forceMultiplier);
    if (force < waves.forceThreshold) return;
    force = Maths::Clamp(force, waves.forceClampLow, waves.forceClampHigh);
    // Comes after the force was measured, so the slowdown does not weaken this splash.
    if (waves.slowdownOnEnterOrLeave) body->SetVelocity(body->Velocity() * (isEntering ? 0.6f : 0.9f));

    if (isEntering ? waves.forceMultiplier > 0 : waves.forceMultiplier < 0) force = -force;
    // A node listed twice takes two shares, so the shares still add up to `force`. A body of mass
    // 2 entering at speed 10 has a force of 1 with the default settings, and five nodes get -0.2
    // each.
    for (const int node : touch.nodes) velocities[node] += force / static_cast<float>(touch.nodes.size());
    (isEntering ? water->holder.onEnterEvent : water->holder.onExitEvent).Raise(force);
}

void SplineWater2DSurface::RecordSplash(float rawForce, Crossing crossing) const {
    const Water2DMaterial::WaterWavesSettings& waves = *water->currWaves;
    const float force = rawForce * waves.forceMultiplier;
    const bool isIgnored = std::abs(force) < waves.forceThreshold;
    const float clamped =
        crossing == Crossing::In ? Maths::Clamp(std::abs(force), waves.forceClampLow, waves.forceClampHigh) : force;
    testPanel->lastForceRaw = rawForce;
    testPanel->lastForceAfterMultiplier = force;
    testPanel->lastForceIgnored = isIgnored;
    testPanel->lastForceClamped = !isIgnored && clamped != force;
    // -1 marks a splash that stayed below the threshold.
    testPanel->lastForceAfterClamp = isIgnored ? -1 : clamped;
}

// Needs `currPhysics` to be set and its `floatThreshold` not to be 0; EachPhysicsStep sees to
// both.
void SplineWater2DSurface::ApplyBuoyancy(Platform::Collider& collider, int node) const {
    using enum Water2DMaterial::ForceDirection;
    RigidBody* body = collider.AttachedBody();
    if (!body) return;
    const Water2DMaterial::WaterPhysicsSettings& physics = *water->currPhysics;
    const Vector2 bottom = GetTransform().TransformPoint(Bottom(node)).XY();
    const Vector2 column = GetTransform().TransformPoint(RestTop(node)).XY() - bottom;
    const Vector2 place = collider.GetTransform().PositionXY();

    // Positive below the rest surface: a column of 4 with the body 3 from its bottom gives 1.
    // Waves do not count, as the column ends at the rest height.
    float depth = column.Length() - Distance(bottom, place);
    if (depth < 0 && physics.stayOnEdge) {
        constexpr float kept = 0.98f;
        body->SetVelocity(body->Velocity() * kept);
        return body->SetSpin(body->Spin() * kept);
    }
    if (physics.forceDirection == Gravity) depth = std::abs(depth);
    if (!physics.forceDependsOnDistance) depth = column.Length() / 2;
    // Fades with depth: 1 deep with a threshold of 50 leaves 0.98. At or beyond a positive
    // threshold the body gets no force at all, not even `push`.
    const float lift = 1 - depth / physics.floatThreshold;
    if (lift <= 0) return;

    const Vector2 up = column.Normalized();
    const Vector2 direction = physics.forceDirection == Gravity          ? Vector2::up
                              : physics.forceDirection == NormalToSpline ? up
                                                                         : -up.Perpendicular();
    const float push = physics.forceMagnitude * (physics.forceProportionalToMass ? body->Mass() : 1);
    const Vector2 weight = Platform::PhysicsSettings::Get().gravity3D.XY() * body->Mass();
    // Subtracting the weight pushes against gravity. With a lift of 0.98 and a density of 0.125, a
    // body falling at 2 is carried with 1.23 times its weight and one rising at 2 with 0.73, which
    // damps the bobbing.
    body->AddForceAt(direction * push - weight * (lift - body->Velocity().y * physics.waterDensity), place);
}

void SplineWater2DSurface::SimulateWaveAtIndex(int pos, float force) {
    // A scene may name fewer speeds than heights.
    if (!Scene::IsEditMode() && !y.empty()) velocities.at(Wrapped(pos, GetIndexCount())) += force;
}

void SplineWater2DSurface::SimulateWaveAreaAtIndex(int pos, float force, int size) {
    // Also turns away an empty surface before Wrapped would divide by its count.
    if (size <= 0 || size >= GetIndexCount()) return;
    pos = Wrapped(pos, GetIndexCount());
    // Four nodes from 98 of 100 are 98, 99, 0 and 1 on a ring. An open surface stops at 99, and
    // the shares of the missing nodes are dropped.
    const int end = isClosed ? pos + size : std::min(pos + size, GetIndexCount());
    for (int node = pos; node < end; ++node) SimulateWaveAtIndex(node, force / static_cast<float>(size));
}

void SplineWater2DSurface::SimulateWaveAtRandomPosArea(float force, int size) {
    if (size >= GetIndexCount()) return;
    if (size < 2) return SimulateWaveAtRandomPos(force);
    SimulateWaveAreaAtIndex(RandomNode(), force / static_cast<float>(size), size);
}

}  // namespace Zephrin2d
