#pragma once

#include <unordered_map>

#include "platform/audio/audio_source.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

class AudioManagerSO;

enum class AudioType { Music, SFX };

/// A sound, known by its clip's name: "jump" for "sound/jump".
struct Audio {
    DESCRIBED(Audio);

    Ref<Platform::AudioClip> clip;
    AudioType type = AudioType::Music;
    float volume = 0.5f;
    bool loop = false;  ///< Stored for level tools; music always loops, and effects never do.
    float counter = 0;  ///< Stored for level tools.
};

struct AudioCategory {
    DESCRIBED(AudioCategory);

    std::string name;
    std::vector<Audio> audio;
};

/// Plays a scene's music and sound effects by name. Fades and ducking stand still in a pause.
class AudioManager final : public Component {
    DESCRIBED(AudioManager);

public:
    /// The main manager created last, if any.
    static inline Ref<AudioManager> get;

    float musicMasterVolume = 1;  ///< The player's saved volumes take the place of these two.
    float sfxMasterVolume = 1;
    float fadeInTime = 1;
    float fadeOutTime = 1;
    bool playOnStart = false;
    bool isMainManager = true;
    Name startMusic = "Music Name"_name;
    Ref<Platform::AudioSource> music;  ///< Both are added when they are missing.
    Ref<Platform::AudioSource> sfx;
    Ref<AudioManagerSO> audioManagerSO;
    std::vector<AudioCategory> categories;

    /// Builds the table of names from the categories. The first entry of a name wins.
    void LoadAudio();

    /// An unknown name does nothing.
    void PlayAudio(Name audioName);
    void PlaySFX(const Audio& audio) { PlaySFX(audio, audio.volume); }
    void PlaySFX(const Audio& audio, float volume) { sfx->PlayOneShot(audio.clip, sfxMasterVolume * volume); }

    void FadeInMusic(Name musicName);
    void FadeOutMusic();
    /// Fades out what plays, and then fades the new music in.
    void FadeToNewMusic(Name musicName);
    /// Abandons any fade.
    void Reset();

    /// The volume of the current music, before the master volume.
    void SetMusicVolume(float value);
    void MusicVolume(float value) { SetMusicVolume(Maths::Clamp01(value)); }
    /// Sets both the master volume, without saving it, and the source's own.
    void SFXVolume(float value);
    /// These two are saved in the preferences.
    void MasterMusicVolume(float value);
    void MasterSFXVolume(float value);
    float musicVolume() const { return musicMasterVolume; }
    float sfxVolume() const { return sfxMasterVolume; }

    /// Takes music and effects to a quarter, or back up to four times as much, over a second.
    void DecreaseVolume75Percent() { StartRamp(rampDown, 0.25f); }
    void RevertAndIncreaseValue() { StartRamp(rampUp, 4); }

    void StopMusic() { music->Stop(); }
    void StopSFX() { sfx->Stop(); }
    void PauseAllAudio();
    void UnpauseAllAudio();
    void StopAllAudio();

private:
    struct VolumeRamp {
        bool isRunning = false;
        float musicFrom = 0;
        float musicTo = 0;
        float sfxFrom = 0;
        float sfxTo = 0;
    };

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    /// The player's volumes also hold for what plays without a manager.
    void ShareVolumes() const;
    const Audio* Find(Name audioName) const;
    void PlayMusic(const Audio& audio, float volume);
    void StepFadeOut();
    void StartRamp(VolumeRamp& ramp, float factor);
    void StepRamp(VolumeRamp& ramp);

    std::unordered_map<Name, Audio> playList;
    float musicVolumeRef = 1;

    bool fadeIn = false;
    bool fadeOut = false;
    bool crossFade = false;
    float fade = 0;  ///< The volume that a fade runs from or to.
    float fadeCounter = 0;
    Name newMusicName;

    VolumeRamp rampDown;
    VolumeRamp rampUp;
    float lerpCounter = 0;  ///< Shared by both ramps.
};

}  // namespace Corvane::TaldorEngine
