#pragma once

#include "platform/maths/curve.h"
#include "platform/maths/gradient.h"
#include "platform/render/particles/emitter_shape.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/handlers.h"

namespace Platform {

/// Position and velocity are in the world, or in the system's own space if it does not use world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 1;
    float rotation = 0;  ///< Degrees.
    float spin = 0;      ///< Degrees a second.
    float lifetime = 1;
    float remainingLifetime = 1;  ///< Setting it to 0 removes the particle.
    Color color = Color::white;
    int sprite = 0;  ///< An index into the system's sprites.
};

struct ParticleCollision {
    Ref<SceneObject> other;
    Vector2 point;  ///< In the world.
    Vector2 normal;
};

/// Emits, moves and draws small sprites. A range is [least, most], from which each particle draws its own value.
class ParticleSystem final : public Renderer {
    DESCRIBED(ParticleSystem);

public:
    /// What the object's scale applies to.
    enum class Scaling { Everything, Shape };

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;  ///< Seconds of emission, in each loop.
    float rate = 10;     ///< Particles a second.
    int burst = 0;       ///< Particles at the start of each loop.
    int maxParticles = 1000;
    bool prewarm = false;  ///< A looping system starts as if it had been playing for a lifetime.
    EmitterShape shape;
    Scaling scaling = Scaling::Everything;
    bool useWorldSpace = true;  ///< Whether particles stay behind when the object moves.
    bool useUnscaledTime = false;

    Vector2 lifetimeRange{1, 1};
    Vector2 speedRange{2, 2};
    Vector2 sizeRange{0.25f, 0.25f};  ///< The longer side, in world units.
    Vector2 rotationRange;
    Vector2 spinRange;
    Gradient startColors;  ///< Each particle takes a random point of it.
    Vector2 acceleration;  ///< Along the world's axes.
    float drag = 0;        ///< Speed decays by this exponent a second.

    std::vector<Ref<Sprite>> sprites;  ///< Each particle takes one. With none, particles are squares of the material.
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);

    LayerMask collidesWith;
    float bounce = 0.3f;     ///< The share of its speed that a particle keeps when it hits something.
    float lifetimeLoss = 0;  ///< The share of its lifetime that a hit costs.
    /// Raised after each step, once for every object that was hit, with that object's hits.
    Handlers<std::span<const ParticleCollision>> onCollision;

    /// These three also reach the systems below this one. Play does not restart a system that is emitting.
    void Play();
    /// Living particles carry on.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsEmitting() const { return isEmitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    /// The living particles, which may be changed in place.
    std::span<Particle> Particles() { return particles; }
    Vector3 WorldPositionOf(const Particle& particle) const { return ToWorld().TransformPoint(particle.position); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachLateFrame() override;

    void StartEmitting();
    void Step(float seconds);
    void EmitOver(float seconds);
    void Move(float seconds);
    void Collide(Particle& particle, Vector3 from, const Matrix& toWorld, const Matrix& fromWorld);
    void ReportCollisions();
    /// From the space that the particles are in.
    Matrix ToWorld() const;
    Vector3 ParticleScale() const;
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    std::vector<ParticleCollision> collisions;
    RandomGenerator random;
    bool isEmitting = false;
    bool burstIsDue = false;
    bool prewarmIsDue = false;
    float loopTime = 0;
    float owedParticles = 0;  ///< The fraction of a particle carried to the next frame.
};

}  // namespace Platform
