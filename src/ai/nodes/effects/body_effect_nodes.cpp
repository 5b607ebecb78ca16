/*
 * Plays passing effects on the AI's body: lingering damage, a flashing sprite, slowed time, a
 * shake and a chain of links. The damage, flash and slowdown nodes can be started from outside by
 * public methods, which only set state that RunNodeLogic acts on when it next runs. The first
 * frame of a run resets counters, so the order of activation and first frame matters. The flash
 * and the slowdown also undo themselves in OnReset when a run is cut short, while the shake works
 * through the root's velocity rather than moving the transform.
 */
#include "ai/characters/ai_base.h"
#include "ai/nodes/effects/sprite_look.h"
#include "core/utility/clock.h"
#include "platform/maths/curve.h"
#include "platform/maths/noise.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

/// Damage over time after certain hits: the AI slows and loses health for a while.
class DamageEffect final : public Action {
    DESCRIBED(DamageEffect);

public:
    float duration = 2;
    float slowSpeed = 1;   ///< Factor on the horizontal speed meanwhile.
    float damageRate = 0;  ///< Health lost a second.
    Name animationSignal;
    Name tagName;  ///< Of the attackers that start it.
    bool startOnEnter = false;

    void ActivateDamageEffect(SceneObject& attacker) {
        // An empty tagName matches nobody, so then only startOnEnter can begin the effect.
        if (!tagName.IsEmpty() && attacker.Tag() == tagName) Start();
    }

    void ActivateDamageEffect(ImpactPacket& impact) {
        // Damage arrives as a negative value, so healing and zero hits are ignored, as are hits
        // without an attacker.
        if (impact.attacker && impact.damageValue < 0) ActivateDamageEffect(impact.attacker->Owner());
    }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            counter = 0;
            // Overrides any activation that came before this run's first frame.
            isActive = startOnEnter;
            // Looked up only here: a damageRate raised from zero during a run costs no health
            // until the next first frame.
            if (damageRate != 0) health = Owner().Find<Health>();
        }
        if (!isActive) return Running;
        if (Corvane::Clock::Timer(counter, duration)) {
            isActive = false;
            return Success;
        }
        root.signals->Set(animationSignal);
        // Scales whatever speed is set by now, so a node that sets velocity.x later in the frame
        // undoes the slowing.
        root.velocity.x *= slowSpeed;
        // Without the hit rules: no recovery time stops it.
        if (damageRate != 0 && health) health->IncrementValue(nullptr, -damageRate * Root::deltaTime, Vector2::zero);
        return Running;
    }

    void Start() {
        isActive = true;
        // A further hit during the effect starts its full duration again.
        counter = 0;
    }

    Ref<Health> health;
    float counter = 0;
    bool isActive = false;
};
DESCRIBE(DamageEffect, Action, FIELDS(duration, slowSpeed, damageRate, animationSignal, tagName, startOnEnter),
         OVERLOAD(ActivateDamageEffect, SceneObject&), OVERLOAD(ActivateDamageEffect, ImpactPacket&));

enum class DamageFlashType { SpriteRenderer, Material };

/// Flashes the sprite a few times, in a colour or a material.
class DamageFlash final : public Action {
    DESCRIBED(DamageFlash);

public:
    DamageFlashType type = DamageFlashType::SpriteRenderer;
    Ref<Platform::SpriteRenderer> spriteRenderer;
    int flashes = 2;
    float interval = 0.1f;
    bool useImmediately = true;  ///< Otherwise it waits for Activate.
    Color color = Color::white;
    Ref<Platform::Material> material;

    void Activate() { activate = true; }

private:
    void WhenCreated() override {
        // The look to return to is taken once, at creation, so later changes to the sprite by
        // others are not part of it.
        if (spriteRenderer) origin = SpriteLook::Of(*spriteRenderer);
    }

    NodeState RunNodeLogic(Root&) override {
        if ((!useImmediately && !activate) || !spriteRenderer) return Failure;
        if (IsFirstFrame()) {
            toggle = false;
            counter = 10'000'000;  // The first flash comes at once.
            flash = -1;
        }
        if (!Corvane::Clock::Timer(counter, interval)) return Running;
        toggle = !toggle;
        ++flash;
        hasFlashed = true;
        Show();
        if (flash < 2 * flashes) return Running;
        // Without useImmediately, each completed run needs a new Activate; until then the node
        // fails.
        activate = false;
        return Success;
    }

    void Show() {
        if (!toggle) return origin.ApplyTo(*spriteRenderer);
        if (type == DamageFlashType::SpriteRenderer) {
            spriteRenderer->color = color;
        } else if (material) {
            // Writes the colour into the referenced material itself, not into a copy made here.
            material->color = color;
            spriteRenderer->material = material;
        }
    }

    // Undoes only what this node's own run did, under the same rule as a colour fade's reset.
    void OnReset(bool, bool) override {
        if (std::exchange(hasFlashed, false) && spriteRenderer) origin.ApplyTo(*spriteRenderer);
    }

    SpriteLook origin;
    float counter = 0;
    int flash = -1;
    bool toggle = false;
    bool activate = false;
    bool hasFlashed = false;
};
DESCRIBE(DamageFlash, Action, FIELDS(type, spriteRenderer, flashes, interval, useImmediately, color, material),
         METHODS(Activate));

/// Slows the AI's own time for a while once activated.
class SlowDown final : public Action {
    DESCRIBED(SlowDown);

public:
    float intensity = 0.5f;  ///< The AI's time scale.
    float duration = 1;

    void Activate() {
        // Takes hold at once, without waiting for the node to run; the counter restarts, so a
        // repeated call prolongs the slowdown.
        if (aiBase) Slow(true);
        isActive = true;
        counter = 0;
    }

private:
    void WhenCreated() override { aiBase = Owner().Find<AIBase>(); }

    NodeState RunNodeLogic(Root&) override {
        if (IsFirstFrame()) {
            counter = 0;
            isActive = false;
            // Clears a slowdown begun before this first frame, together with isActive.
            if (aiBase) Slow(false);
        }
        if (!isActive) return Running;
        if (aiBase) Slow(true);
        if (!Corvane::Clock::Timer(counter, duration)) return Running;
        Stop();
        return Success;
    }

    // Callers must check aiBase first, as it is used here without a test.
    void Slow(bool on) const {
        aiBase->slowDownActive = on;
        if (on) aiBase->timeScaleIntensity = intensity;
    }

    void Stop() {
        isActive = false;
        if (aiBase) Slow(false);
        // The delta is shared by all nodes, so those that run later in this frame already see
        // unslowed time.
        Root::deltaTime = Time::Delta();
    }

    // Cut off while it acts, it must not leave the AI slowed.
    void OnReset(bool, bool) override {
        if (isActive) Stop();
    }

    Ref<AIBase> aiBase;
    float counter = 0;
    bool isActive = false;
};
DESCRIBE(SlowDown, Action, FIELDS(intensity, duration), METHODS(Activate));

enum class ShakeType { Random, Perlin, Sine };

/// The AI shakes about where it stood.
class Shake final : public Action {
    DESCRIBED(Shake);

public:
    ShakeType type = ShakeType::Random;
    Vector2 displacement{1, 1};
    float duration = 1;
    float speed = 1;
    Curve damper{{{0, 1, 0, 0}, {0.9f, 0.33f, -2, -2}, {1, 0, -5.65f, -5.65f}}};  ///< Over the part of it done.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) Begin(root);
        const float dt = Root::deltaTime;
        // A zero delta would divide by zero below, so a paused frame neither moves the AI nor
        // advances the shake.
        if (shakeActive && dt != 0) {
            const Vector2 offset = Offset(dt);
            root.isShaking = true;
            // Aims to land on the start plus the offset in one frame, which keeps errors from
            // adding up. From 5.2, with start 5, offset 0.1 and dt 0.02, the velocity is -10 + 5 =
            // -5, which leads to 5.1.
            root.velocity = (startPosition - root.position) / dt + offset / dt;
        }
        return RunningUntil(!shakeActive);
    }

    void Begin(Root& root) {
        shakeActive = true;
        smoothStep = 0;
        easeIn = 0;
        startPosition = root.position;
        shakeVelocity = shakeTarget = root.previousShakeVel = Vector2::zero;
        // Phases, so that the axes do not shake in step.
        if (type == ShakeType::Sine) shakeTarget = {-Random::Range(0.f, 360.f), Random::Range(0.f, 1000.f)};
    }

    Vector2 Offset(float dt) {
        smoothStep += dt;
        // Fades the amplitude by the share of the duration that has passed; a curve without keys
        // leaves it at full strength.
        const float c = damper.keys.empty() ? 1 : damper.Evaluate(smoothStep / duration);
        const float phase = smoothStep * speed;
        switch (type) {
            case ShakeType::Random:
                // Within 0.1 of its target, it draws a new one. The integer range excludes 2, so
                // each axis gets -1, 0 or 1 times its amplitude. Both vectors start at zero, so
                // the first frame draws at once.
                if ((shakeVelocity - shakeTarget).LengthSquared() < 0.01f)
                    shakeTarget = {c * displacement.x * Random::Range(-1, 2),
                                   c * displacement.y * Random::Range(-1, 2)};
                // The share of the way covered this frame: speed 0.1 and dt 0.02 give 0.2, while
                // speed 1 gives 2, clamped to a jump straight to the target.
                shakeVelocity = Lerp(shakeVelocity, shakeTarget, Maths::Clamp01(dt * speed * 100));
                break;
            case ShakeType::Perlin: {
                const float p = Platform::Noise::Perlin(phase * 10, 0);
                const float q = Platform::Noise::Perlin(0, phase * 10);
                // Spreads noise from 0 to 1 over -1 to 1, so 0.75 becomes 0.5.
                shakeVelocity = {displacement.x * c * (2 * p - 1), displacement.y * c * (2 * q - 1)};
                // The noise need not begin at zero, so the first four frames are scaled by 0.25,
                // 0.5, 0.75 and 1 to avoid a jolt. It counts frames, not seconds.
                if (easeIn < 4) shakeVelocity *= ++easeIn * 0.25f;
                break;
            }
            case ShakeType::Sine:
                // The angle is in radians: at speed 1 it grows by 100 a second, about 16 swings.
                shakeVelocity = displacement * c *
                                Vector2(std::sin((smoothStep + shakeTarget.x) * speed * 100),
                                        std::sin((smoothStep + shakeTarget.y) * speed * 100));
                break;
        }
        // Checked after the offset is worked out, so the last frame still moves the AI.
        if (smoothStep / duration >= 1) shakeActive = false;
        return shakeVelocity;
    }

    Vector2 startPosition;
    // An offset from startPosition, despite its name; the caller divides it by the delta.
    Vector2 shakeVelocity;
    // For Random, the offset being approached; for Sine, a fixed time shift for each axis.
    Vector2 shakeTarget;
    bool shakeActive = false;
    float smoothStep = 0;
    int easeIn = 0;
};
DESCRIBE(Shake, Action, FIELDS(type, displacement, duration, speed, damper));

/// Spreads links evenly from an anchor to the AI.
class Chain final : public Action {
    DESCRIBED(Chain);

public:
    Vector2 offset{1, 1};
    Ref<Transform> anchor;
    Ref<Platform::Sprite> ropeSprite;  ///< Stored for level tools.
    Vector2 tetherSize{1, 1};          ///< Stored for level tools.
    std::vector<Ref<Transform>> links;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!anchor) return Failure;
        const Vector2 from = anchor->PositionXY();
        const Vector2 span = root.position + offset - from;
        const float n = static_cast<float>(links.size());
        // Link i sits at i/n of the span: four links stand at 0, 1/4, 1/2 and 3/4, the first on
        // the anchor and the last one step short of the AI's end. An empty link keeps its gap, and
        // with no links the division is never reached.
        for (std::size_t i = 0; i < links.size(); ++i)
            if (links[i]) links[i]->SetPositionXY(from + span * (static_cast<float>(i) / n));
        return Running;
    }
};
DESCRIBE(Chain, Action, FIELDS(offset, anchor, ropeSprite, tetherSize, links));

}  // namespace Corvane::TaldorEngine::AI
