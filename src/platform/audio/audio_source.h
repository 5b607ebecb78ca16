#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace Platform {

/// Plays one clip, and any number of one-shots over it, whatever the time scale. Disabling it stops them all.
class AudioSource final : public Component {
    DESCRIBED(AudioSource);

public:
    Ref<AudioClip> clip;  ///< What the next `Play` plays.
    bool playWhenEnabled = false;

    /// From the start, also when it is playing already. A disabled source plays nothing.
    void Play();
    /// Heard at `factor` times the source's volume, following later changes of that. A null clip does nothing.
    void PlayOneShot(AudioClip* sound, float factor = 1);

    // These act on the one-shots too.
    void Pause();
    void Unpause();
    void Stop();
    /// Not while paused.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loops() const { return loop; }
    int Priority() const { return priority; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    void SetPitch(float value);
    void SetLoop(bool value);
    /// 0, the highest, is never silenced for another sound.
    void SetPriority(int value);

private:
    struct Playing {
        Voice voice;
        float factor;
        bool isOneShot;
    };

    void WhenLoaded() override { SetVolume(volume); }
    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }

    void Start(AudioClip* sound, float factor, bool isOneShot);
    VoiceSettings SettingsFor(const Playing& sound) const;
    void ApplySettings() const;

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int priority = VoiceSettings::usualPriority;

    std::vector<Playing> playing;
};

}  // namespace Platform
