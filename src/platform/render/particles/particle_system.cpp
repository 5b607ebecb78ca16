/*
 * Simulates particles and draws them as quads. In each late frame Step ages the particles, drops
 * the dead, moves the rest and then emits; after that the bounds are invalidated and the gathered
 * hits reported. StartEmitting only sets flags and counters, which EachLateFrame and EmitOver use
 * up later. Positions are kept in the space that ToWorld maps from, so emission, movement, bounds
 * and drawing must all agree on it.
 */
#include "platform/render/particles/particle_system.h"

#include "platform/frame/time.h"
#include "platform/reflect/describe.h"
#include "platform/render/box_maths.h"

namespace Platform {
namespace {

/// However large content sets `maxParticles`.
constexpr int particleLimit = 100'000;
// Keeps EmitOver from taking a remainder by zero when `duration` is zero or less.
constexpr float shortestLoop = 0.01f;
// Prewarming spreads the longest lifetime over these steps: 3 seconds gives steps of 0.05.
constexpr int prewarmSteps = 60;

// Written as a negation so that a NaN also counts as dead; `<= 0` would keep such a particle for
// good.
bool IsDead(const Particle& particle) { return !(particle.remainingLifetime > 0); }

// Runs from 0 at birth to 1 at death: 3 seconds left of 4 gives 0.25.
float AgeOf(const Particle& particle) { return 1 - particle.remainingLifetime / particle.lifetime; }

std::array<Vertex, 4> CornersOf(const Particle& particle, Vector2 size, Rect uv, Color color) {
    const float angle = particle.rotation * Maths::degreesToRadians;
    const Vector2 right(std::cos(angle), std::sin(angle));
    std::array<Vertex, 4> corners = QuadCorners(Rect::FromCorners(-size / 2, size / 2), uv, color);
    for (Vertex& corner : corners) {
        corner.position = particle.position + (right * corner.position.x + right.Perpendicular() * corner.position.y);
    }
    return corners;
}

}  // namespace

DESCRIBE(ParticleSystem, Renderer,
         FIELDS(playOnEnable, loop, duration, rate, burst, maxParticles, prewarm, shape, scaling, useWorldSpace,
                useUnscaledTime, lifetimeRange, speedRange, sizeRange, rotationRange, spinRange, startColors,
                acceleration, drag, sprites, colorOverLife, sizeOverLife, collidesWith, bounce, lifetimeLoss),
         METHODS(Play, Stop, Clear, Emit), WATCHED(isPlaying, IsPlaying));

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().FindAllBelow<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().FindAllBelow<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().FindAllBelow<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vector3 origin = useWorldSpace ? transform.Position() : Vector3();
    // For local particles the inverse cancels whatever ToWorld will apply later. Under
    // Scaling::Shape, ToWorld has no scale, so an object scale of 2 survives here and widens the
    // shape alone.
    const Matrix fromShape = useWorldSpace ? transform.LocalToWorld() : ToWorld().Inverse() * transform.LocalToWorld();
    // World-space particles take rotation and scale once, at birth; local ones get both from
    // ToWorld whenever they are drawn.
    const Matrix fromAim = useWorldSpace ? Matrix::FromPose(origin, transform.Rotation(), ParticleScale()) : Matrix();
    const float sizeScale = useWorldSpace ? std::abs(ParticleScale().y) : 1;
    const auto pick = [this](Vector2 range) { return random.Range(range.x, range.y); };

    // With a maximum of 1000 and 990 alive, a request for 50 adds 10. If the maximum was lowered
    // below the number alive, the count turns negative and the loop adds nothing.
    count = std::min(count, Maths::Clamp(maxParticles, 0, particleLimit) - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        const EmitterShape::Start start = shape.Pick(random);
        const float lifetime = pick(lifetimeRange);
        particles.push_back({.position = fromShape.TransformPoint(start.position),
                             .velocity = fromAim.TransformVector(start.direction * pick(speedRange)),
                             .size = pick(sizeRange) * sizeScale,
                             .rotation = pick(rotationRange),
                             .spin = pick(spinRange),
                             .lifetime = lifetime,
                             .remainingLifetime = lifetime,
                             .color = startColors.Evaluate(random.Value()),
                             .sprite = random.Range(0, static_cast<int>(sprites.size()))});
    }
    InvalidateBounds();
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {GetTransform().Position(), {}};
    float largest = 0;
    for (const Particle& particle : particles) largest = std::max(largest, std::abs(SizeOf(particle)));
    // `size` is the longer side, so a corner is at most about 0.71 of it from the centre. Padding
    // by all of it covers every rotation.
    return Transformed(Padded(BoundsAround(particles, &Particle::position), largest), ToWorld());
}

void ParticleSystem::Draw(DrawList& list) const {
    const Matrix toWorld = ToWorld();
    for (const Particle& particle : particles) {
        // A hit in Move can use up a lifetime after Step has erased the dead, so dead particles
        // may still be in the list here.
        if (IsDead(particle)) continue;
        // The index was drawn at birth, and `sprites` may have been empty then or have shrunk
        // since.
        const bool hasSprite = particle.sprite >= 0 && std::cmp_less(particle.sprite, sprites.size());
        const Sprite* sprite = hasSprite ? sprites[particle.sprite].Get() : nullptr;
        const Vector2 outline = sprite ? sprite->rect.Size() : Vector2::one;
        // Fits the longer side to the particle's size: a 64 by 32 outline at size 0.5 becomes 0.5
        // by 0.25.
        const Vector2 size = outline * (SizeOf(particle) / std::max(outline.x, outline.y));
        const Color color = particle.color * colorOverLife.Evaluate(AgeOf(particle));
        list.AddQuads(PaintWith(sprite ? sprite->texture.Get() : nullptr),
                      CornersOf(particle, size, sprite ? sprite->UvRect() : Rect{0, 0, 1, 1}, color), toWorld);
    }
}

void ParticleSystem::WhenEnabled() {
    Renderer::WhenEnabled();
    // Seeded from a copy, so that adding an effect to a level does not change the numbers that the game draws.
    RandomGenerator shared = Random::Global();
    // The copy leaves the global generator where it was, so without this counter systems enabled
    // in a row would get the same seed.
    static std::int64_t streams = 0;
    random = RandomGenerator(shared.Range(0, std::numeric_limits<int>::max()) + ++streams);
    if (playOnEnable) StartEmitting();
}

void ParticleSystem::WhenDisabled() {
    Renderer::WhenDisabled();
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::EachLateFrame() {
    if (!IsPlaying()) return;
    if (std::exchange(prewarmIsDue, false)) {
        for (int step = 0; step < prewarmSteps; ++step) Step(lifetimeRange.y / prewarmSteps);
        // Hits from prewarming are dropped, so handlers hear only of those from the ordinary step
        // below.
        collisions.clear();
    }
    Step(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    InvalidateBounds();
    // Comes after the loops over the particles, so a handler that emits or clears does not disturb
    // them.
    ReportCollisions();
}

// Emission waits for the late frame, since a pooled effect is often enabled before it is put in place.
void ParticleSystem::StartEmitting() {
    if (std::exchange(isEmitting, true)) return;
    burstIsDue = true;
    prewarmIsDue = prewarm && loop;
    loopTime = 0;
    owedParticles = 0;
}

void ParticleSystem::Step(float seconds) {
    for (Particle& particle : particles) particle.remainingLifetime -= seconds;
    std::erase_if(particles, IsDead);
    Move(seconds);
    // Emitting last means that a new particle is neither aged nor moved until the next step.
    if (isEmitting) EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    if (std::exchange(burstIsDue, false)) Emit(burst);
    const float loopLength = std::max(duration, shortestLoop);
    // Without looping, only the rest of the duration counts: a step of 0.5 with 0.2 seconds left
    // adds 2 particles at a rate of 10, not 5.
    owedParticles += std::max(rate, 0.f) * (loop ? seconds : std::min(seconds, loopLength - loopTime));
    const float due = std::floor(owedParticles);
    // Keeps the fraction: a rate of 10 in steps of 0.016 owes 0.16 each time, so the first
    // particle comes in the seventh step. The debt is paid even if Emit is held back by the
    // maximum, so no backlog builds up.
    owedParticles -= due;
    if (due > 0) Emit(Maths::ToInt(due));

    loopTime += seconds;
    if (loopTime < loopLength) return;
    // Carries the overshoot into the next loop: 1.25 in a loop of 1 leaves 0.25. A step that spans
    // several loops still makes only one burst due.
    loopTime = std::fmod(loopTime, loopLength);
    isEmitting = burstIsDue = loop;
}

void ParticleSystem::Move(float seconds) {
    const Matrix toWorld = ToWorld();
    const Matrix fromWorld = toWorld.Inverse();
    const Vector3 gain = fromWorld.TransformVector(acceleration * seconds);
    // Exponential decay does not depend on the frame rate: two half steps multiply to the same
    // factor as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        const Vector3 from = particle.position;
        particle.velocity = (particle.velocity + gain) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (!collidesWith.IsEmpty() && seconds > 0) Collide(particle, from, toWorld, fromWorld);
    }
}

Matrix ParticleSystem::ToWorld() const {
    if (useWorldSpace) return {};
    return Matrix::FromPose(GetTransform().Position(), GetTransform().Rotation(), ParticleScale());
}

Vector3 ParticleSystem::ParticleScale() const {
    // Depth scale is left at 1, so the object's z scale affects neither the particles nor the
    // inverse of ToWorld.
    return scaling == Scaling::Everything ? Vector3(GetTransform().WorldScale().XY(), 1) : Vector3::one;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * sizeOverLife.Evaluate(AgeOf(particle));
}

}  // namespace Platform
