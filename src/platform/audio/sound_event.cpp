/*
 * Starts sounds through the mixer and keeps a list of those tied to a transform. FollowEmitters
 * works out volume and pan for that list afresh from the main camera. Sounds begun by Play stay
 * out of it, so a later change of master volume does not reach them from here.
 */
#include "platform/audio/sound_event.h"

#include "platform/audio/mixer.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

struct Follower {
    Voice voice;
    SoundEvent sound;
    Ref<Transform> emitter;
};

std::vector<Follower> followers;
float masterVolume = 1;

VoiceSettings HeardFrom(const Transform& emitter, const SoundEvent& sound) {
    const Camera* listener = Camera::Main();
    const Vector2 offset = listener ? emitter.PositionXY() - listener->GetTransform().PositionXY() : Vector2::zero;
    // With a range of 40, an emitter 10 to the right of the camera gives a nearness of 0.75 and a
    // pan of 0.25.
    const float nearness = 1 - Maths::InverseLerp(0, sound.range, offset.Length());
    return {.volume = masterVolume * sound.volume * nearness, .pan = sound.range > 0 ? offset.x / sound.range : 0};
}

}  // namespace

DESCRIBE(SoundEvent, Record, FIELDS(clip, volume, range));

float SoundEvent::Length() const { return clip ? clip->Length() : 0; }

void SoundEvent::Play() const {
    if (clip) Mixer::Play(clip->Data(), {.volume = masterVolume * volume});
}

void SoundEvent::PlayAt(Transform& emitter) const {
    if (clip) followers.push_back({Mixer::Play(clip->Data(), HeardFrom(emitter, *this)), *this, emitter});
}

void SoundEvent::SetMasterVolume(float value) { masterVolume = Maths::Clamp01(value); }

void SoundEvent::FollowEmitters() {
    // Goes first, because the loop below dereferences the emitter.
    std::erase_if(followers, [](const Follower& each) { return !each.emitter || !each.voice.Exists(); });
    for (const Follower& each : followers) each.voice.Apply(HeardFrom(*each.emitter, each.sound));
}

}  // namespace Platform
