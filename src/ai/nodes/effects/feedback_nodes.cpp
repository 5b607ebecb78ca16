#include "ai/nodes/movement/steering.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/audio/audio_manager_so.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "presentation/tween/lets_wiggle.h"

namespace Corvane::TaldorEngine::AI {

/// Plays one tween step. What it moves becomes velocity, so walls still stop the AI.
class Wiggle final : public Action {
    DESCRIBED(Wiggle);

public:
    TweenChild tween;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) tween.Reactivate(true);
        if (!tween.active) return Success;
        Transform& own = GetTransform();
        const Vector3 before = own.Position();
        tween.Run({.transform = &own});
        if (Root::deltaTime == 0) return Running;
        root.velocity = VelocityFor((own.Position() - before).XY());
        own.SetPosition(before);
        return Running;
    }
};
DESCRIBE(Wiggle, Action, FIELDS(tween));

/// Plays a tween chain in place of the tween runner. On a platform its motion becomes velocity, and carries riders.
class LetsWiggle final : public Action {
    DESCRIBED(LetsWiggle);

public:
    Ref<Corvane::LetsWiggle> wiggle;

private:
    void WhenStarted() override {
        if (!wiggle) return;
        wiggle->Deactivate();
        wiggle->Remove();
    }

    NodeState RunNodeLogic(Root& root) override {
        if (!wiggle) return Failure;
        if (IsFirstFrame()) {
            wiggle->Wiggle();
            wiggle->Remove();
        }
        Transform& own = GetTransform();
        const Vector3 before = own.LocalPosition();
        const bool goesOn = wiggle->Run();
        if (root.type == CharacterType::MovingPlatform && Root::deltaTime != 0) {
            root.velocity = VelocityFor((own.LocalPosition() - before).XY());
            own.SetLocalPosition(before);
        }
        return RunningUntil(!goesOn);
    }
};
DESCRIBE(LetsWiggle, Action, FIELDS(wiggle));

class SpriteColor final : public Action {
    DESCRIBED(SpriteColor);

public:
    Ref<Platform::SpriteRenderer> sprite;
    Color from = Color::white;
    Color to = Color::white;
    float time = 1;             ///< Seconds.
    bool revertOnReset = true;  ///< A reset after a run gives the sprite the colour it had as it woke.

private:
    void WhenCreated() override {
        if (sprite) origin = sprite->color;
    }

    NodeState RunNodeLogic(Root&) override {
        if (!sprite) return Failure;
        if (IsFirstFrame()) counter = 0;
        const bool isOver = counter >= time;
        counter += Time::Delta();
        sprite->color = isOver ? to : Lerp(from, to, counter / time);
        hasTinted = true;
        return RunningUntil(isOver);
    }

    // A reset undoes only what this node's own run did, as a damage flash's and a death's do: a state change or a
    // restarted branch resets nodes that never ran, and those must not take back a colour that something else gave.
    void OnReset(bool, bool) override {
        if (std::exchange(hasTinted, false) && revertOnReset && sprite) sprite->color = origin;
    }

    Color origin;
    float counter = 0;
    bool hasTinted = false;
};
DESCRIBE(SpriteColor, Action, FIELDS(sprite, from, to, time, revertOnReset, counter, origin));

class CameraShake final : public Action {
    DESCRIBED(CameraShake);

public:
    enum class CamShakeType { Random, Perlin, Sine };

    float strength = 0.25f;
    float duration = 1;
    float speed = 1;
    CamShakeType type = CamShakeType::Random;
    Vector3 one{1, 1, 0};  ///< The amplitude along each axis.

private:
    NodeState RunNodeLogic(Root&) override {
        if (!GameCamera::mainCamera) return Failure;
        const auto shake = type == CamShakeType::Random   ? &GameCamera::ShakeRandom
                           : type == CamShakeType::Perlin ? &GameCamera::ShakePerlin
                                                          : &GameCamera::ShakeSine;
        std::invoke(shake, *GameCamera::mainCamera, duration, one, strength, speed, /*useTimeScale=*/true,
                    /*constant=*/false);
        return Success;
    }
};
DESCRIBE(CameraShake, Action, FIELDS(strength, duration, speed, type, one));

class OnEvent final : public Action {
    DESCRIBED(OnEvent);

public:
    Event<> onEvent;

private:
    NodeState RunNodeLogic(Root&) override {
        onEvent.Raise();
        return Success;
    }
};
DESCRIBE(OnEvent, Action, FIELDS(onEvent));

class PlayAudio final : public Action {
    DESCRIBED(PlayAudio);

public:
    Ref<AudioManagerSO> audioManagerSO;
    Name audioName;

private:
    NodeState RunNodeLogic(Root&) override {
        if (audioManagerSO) audioManagerSO->PlayAudio(audioName);
        return Success;
    }
};
DESCRIBE(PlayAudio, Action, FIELDS(audioManagerSO, audioName));

}  // namespace Corvane::TaldorEngine::AI
