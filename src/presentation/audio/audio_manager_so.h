/*
 * Gives assets a fixed object to call for sound, whichever scene is loaded. An AudioManager that
 * refers to this asset registers itself when it is created, and from then on the methods here pass
 * their arguments on to it through Forward.
 */
#pragma once

#include "presentation/audio/audio_manager.h"

namespace Corvane::TaldorEngine {

/// How templates and assets reach the scene's audio manager. Every call does nothing while there is none.
class AudioManagerSO final : public Asset {
    DESCRIBED(AudioManagerSO);

public:
    // A later manager takes the place of the one before.
    void Register(AudioManager& audio) { audioRef = audio; }

    void PlayAudio(Name audioName) { Forward(&AudioManager::PlayAudio, audioName); }
    void FadeInMusic(Name musicName) { Forward(&AudioManager::FadeInMusic, musicName); }
    void FadeOutMusic() { Forward(&AudioManager::FadeOutMusic); }
    void FadeToNewMusic(Name musicName) { Forward(&AudioManager::FadeToNewMusic, musicName); }
    void MusicVolume(float value) { Forward(&AudioManager::MusicVolume, value); }
    void SFXVolume(float value) { Forward(&AudioManager::SFXVolume, value); }
    void MasterMusicVolume(float value) { Forward(&AudioManager::MasterMusicVolume, value); }
    void MasterSFXVolume(float value) { Forward(&AudioManager::MasterSFXVolume, value); }
    void StopMusic() { Forward(&AudioManager::StopMusic); }
    void StopSFX() { Forward(&AudioManager::StopSFX); }
    void PauseAllAudio() { Forward(&AudioManager::PauseAllAudio); }
    void UnpauseAllAudio() { Forward(&AudioManager::UnpauseAllAudio); }
    void StopAllAudio() { Forward(&AudioManager::StopAllAudio); }

private:
    // The method's type is deduced from a plain member pointer, so an overloaded method such as
    // PlaySFX would need a cast to choose one.
    void Forward(auto method, auto... arguments) const {
        if (audioRef) std::invoke(method, *audioRef, arguments...);
    }

    Ref<AudioManager> audioRef;
};

}  // namespace Corvane::TaldorEngine
