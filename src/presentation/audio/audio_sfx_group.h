#pragma once

#include "core/events/reaction_behaviour.h"
#include "presentation/audio/audio_manager.h"

namespace Corvane::TaldorEngine {

/// An object's own sound effects, which can grow quieter with its distance from the camera.
class AudioSFXGroup final : public ReactionBehaviour {
    DESCRIBED(AudioSFXGroup);

public:
    std::vector<Audio> sfx;
    Ref<AudioManager> audioManager;  ///< Empty for the main one.
    bool attenuate = false;
    float distance = 20;  ///< Nothing is heard from further away. The camera's depth counts.
    float timeRate = 1;   ///< Seconds between two sounds of PlaySFXTimeRate.
    bool active = false;  ///< Stored for level tools.
    int singalIndex = 0;  ///< Stored for level tools.

    /// Plays every entry, however far away.
    void Activate(ImpactPacket& packet) override;

    void PlaySFX(const std::string& name);
    void PlaySFX(int index);
    void PlaySFXTimeRate(const std::string& name);
    void PlaySFXProbability50(int index);
    void PlayAudio(const Audio& audio, float volume) const;

    bool hasReference() const { return Manager() != nullptr; }
    /// The share of its volume at which a sound is heard, or nothing when it is out of earshot.
    std::optional<float> Attenuate() const;

private:
    AudioManager* Manager() const { return audioManager ? audioManager : AudioManager::get; }
    void PlayAttenuated(const Audio& audio) const;

    float playStamp = 0;
};

}  // namespace Corvane::TaldorEngine
