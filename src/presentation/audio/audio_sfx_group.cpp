/*
 * Plays an object's sound effects through the audio manager, picked by name, by index, at a
 * limited rate or by chance. Those requests end in PlayAttenuated, which drops a sound that is out
 * of earshot and otherwise scales its volume by the share from Attenuate. Activate bypasses this
 * and plays the whole list at its own volumes.
 */
#include "presentation/audio/audio_sfx_group.h"

#include "core/level/world_manager.h"
#include "platform/render/camera.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr float fullVolumeDistance = 12;

}  // namespace

DESCRIBE(AudioSFXGroup, ReactionBehaviour,
         FIELDS(sfx, audioManager, attenuate, distance, timeRate, active, singalIndex),
         OVERLOAD(PlaySFX, const std::string&), OVERLOAD(PlaySFX, int), METHODS(PlaySFXTimeRate, PlaySFXProbability50));

void AudioSFXGroup::Activate(ImpactPacket&) {
    for (const Audio& audio : sfx) PlayAudio(audio, audio.volume);
}

void AudioSFXGroup::PlaySFX(const std::string& name) {
    const auto isNamed = [&](const Audio& audio) { return audio.clip && audio.clip->GetName() == name; };
    if (const auto found = std::ranges::find_if(sfx, isNamed); found != sfx.end()) PlayAttenuated(*found);
}

void AudioSFXGroup::PlaySFX(int index) {
    if (index >= 0 && index < std::ssize(sfx)) PlayAttenuated(sfx[index]);
}

void AudioSFXGroup::PlaySFXTimeRate(const std::string& name) {
    // A request from out of earshot returns before the stamp is set, so it does not use up the
    // interval. One stamp serves all names.
    if (!hasReference() || !Attenuate() || Time::Now() < playStamp) return;
    playStamp = Time::Now() + timeRate;
    PlaySFX(name);
}

void AudioSFXGroup::PlaySFXProbability50(int index) {
    if (Random::Value() < 0.5f) PlaySFX(index);
}

void AudioSFXGroup::PlayAudio(const Audio& audio, float volume) const {
    if (AudioManager* manager = Manager()) manager->PlaySFX(audio, volume);
}

void AudioSFXGroup::PlayAttenuated(const Audio& audio) const {
    if (!hasReference()) return;
    if (const std::optional<float> share = Attenuate()) PlayAudio(audio, audio.volume * *share);
}

std::optional<float> AudioSFXGroup::Attenuate() const {
    if (!attenuate) return 1.f;
    const Vector3 camera = WorldManager::gameCam->GetTransform().Position();
    const float squared = (camera - GetTransform().Position()).LengthSquared();
    if (squared > distance * distance) return {};

    const float excess = squared - fullVolumeDistance * fullVolumeDistance;
    if (excess < 0) return 1.f;
    // With a distance of 20, a sound 16 away gets (1 - (256 - 144) / 400) squared, about 0.52. At
    // 20 it still gets 0.13, then cuts out. A distance below 12 never gets here, so the divisor
    // cannot be 0.
    const float share = 1 - excess / (distance * distance);
    return share * share;
}

}  // namespace Corvane::TaldorEngine
