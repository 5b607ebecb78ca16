/*
 * Plays music and effects by clip name through two sources, and steps fades and volume ramps once
 * a frame. The music's own volume is kept in musicVolumeRef, and SetMusicVolume is the one place
 * that changes it and applies the master volume. Fades and ramps both go through it, with the
 * ramps stepped last. A change of music is a fade out whose final step starts the fade in.
 */
#include "presentation/audio/audio_manager.h"

#include "core/maths/compute.h"
#include "platform/audio/music.h"
#include "platform/services/preferences.h"
#include "presentation/audio/audio_manager_so.h"

namespace Corvane::TaldorEngine {
namespace {

namespace Preferences = Platform::Preferences;

constexpr std::string_view musicVolumeKey = "MusicVolume";
constexpr std::string_view sfxVolumeKey = "SFXVolume";

void SaveVolume(std::string_view key, float volume) {
    Preferences::SetFloat(key, volume);
    Preferences::Flush();
}

}  // namespace

DESCRIBE(Audio, Record, FIELDS(clip, type, loop, volume, counter));
DESCRIBE(AudioCategory, Record, FIELDS(name, audio));
DESCRIBE(AudioManager, Component,
         FIELDS(musicMasterVolume, sfxMasterVolume, fadeInTime, fadeOutTime, playOnStart, isMainManager, startMusic,
                music, sfx, audioManagerSO, categories),
         METHODS(PlayAudio, FadeInMusic, FadeOutMusic, FadeToNewMusic, Reset, SetMusicVolume, MusicVolume, SFXVolume,
                 MasterMusicVolume, MasterSFXVolume, DecreaseVolume75Percent, RevertAndIncreaseValue, StopMusic,
                 StopSFX, PauseAllAudio, UnpauseAllAudio, StopAllAudio));

void AudioManager::WhenCreated() {
    if (isMainManager) get = this;
    LoadAudio();
    if (!music) music = Owner().Add<Platform::AudioSource>();
    if (!sfx) sfx = Owner().Add<Platform::AudioSource>();
    music->SetLoop(true);
    music->SetPitch(1);
    music->SetPriority(0);
    // The value set in the level is the fallback while nothing has been saved.
    musicMasterVolume = Preferences::GetFloat(musicVolumeKey, musicMasterVolume);
    sfxMasterVolume = Preferences::GetFloat(sfxVolumeKey, sfxMasterVolume);
    ShareVolumes();
    // Registered last, so that calls through the asset find both sources in place.
    if (audioManagerSO) audioManagerSO->Register(*this);
}

void AudioManager::ShareVolumes() const {
    Platform::Music::SetVolume(musicMasterVolume);
    Platform::SoundEvent::SetMasterVolume(sfxMasterVolume);
}

void AudioManager::WhenStarted() {
    if (playOnStart) PlayAudio(startMusic);
}

void AudioManager::EachFrame() {
    // The fade out goes first, so that the fade in which it may start takes its first step in the
    // same frame.
    if (fadeOut) StepFadeOut();
    if (fadeIn) SetMusicVolume(Compute::LerpRunning(0, fade, fadeInTime, fadeCounter, fadeIn));
    if (rampDown.isRunning) StepRamp(rampDown);
    if (rampUp.isRunning) StepRamp(rampUp);
}

void AudioManager::LoadAudio() {
    playList.clear();
    for (const AudioCategory& category : categories) {
        for (const Audio& audio : category.audio) {
            // The table holds copies, so later edits to the categories take effect only after
            // another LoadAudio. An entry without a clip has no name to be found by.
            if (audio.clip) playList.try_emplace(Name(audio.clip->GetName()), audio);
        }
    }
}

const Audio* AudioManager::Find(Name audioName) const {
    const auto found = playList.find(audioName);
    return found == playList.end() ? nullptr : &found->second;
}

void AudioManager::PlayAudio(Name audioName) {
    const Audio* audio = Find(audioName);
    if (!audio) return;
    if (audio->type == AudioType::SFX) return PlaySFX(*audio);
    PlayMusic(*audio, audio->volume);
}

void AudioManager::PlayMusic(const Audio& audio, float volume) {
    music->clip = audio.clip;
    // Set before Play, so that the new clip does not begin at the volume of the last one.
    SetMusicVolume(volume);
    music->Play();
}

void AudioManager::FadeInMusic(Name musicName) {
    const Audio* audio = Find(musicName);
    // Returning before Reset leaves a running fade untouched when the name is unknown or belongs
    // to an effect.
    if (!audio || audio->type == AudioType::SFX) return;
    PlayMusic(*audio, 0);
    // Must come before the flag is set, as it clears both fades; a fade out left running would
    // pull against the new one.
    Reset();
    fadeIn = true;
    fade = audio->volume;
}

void AudioManager::FadeOutMusic() {
    if (!music->IsPlaying()) return;
    fadeIn = false;
    fadeOut = true;
    // Starts from the present volume: a fade in cut short at 0.3 goes down from 0.3 without a
    // jump.
    fade = musicVolumeRef;
    fadeCounter = 0;
}

void AudioManager::FadeToNewMusic(Name musicName) {
    if (!music->IsPlaying()) return FadeInMusic(musicName);
    // Called again during the fade out, this replaces the name and restarts the fade from the
    // present volume, so the last music asked for is the one that plays.
    newMusicName = musicName;
    FadeOutMusic();
    crossFade = true;
}

void AudioManager::StepFadeOut() {
    SetMusicVolume(Compute::LerpRunning(fade, 0, fadeOutTime, fadeCounter, fadeOut));
    // LerpRunning clears the flag when the fade is done; until then there is nothing more to do.
    if (fadeOut) return;
    music->Stop();
    // The flag is cleared here because FadeInMusic returns before its Reset on an unknown name,
    // and a later plain fade out would then try to start that music again.
    if (std::exchange(crossFade, false)) FadeInMusic(newMusicName);
}

void AudioManager::Reset() {
    fadeIn = fadeOut = crossFade = false;
    fadeCounter = 0;
}

void AudioManager::SetMusicVolume(float value) {
    musicVolumeRef = value;
    // A master of 0.5 and a music volume of 0.8 give 0.4 at the source. The 0.8 is kept unscaled,
    // so MasterMusicVolume can apply a new master to it.
    music->SetVolume(musicMasterVolume * value);
}

void AudioManager::SFXVolume(float value) {
    sfxMasterVolume = Maths::Clamp01(value);
    sfx->SetVolume(sfxMasterVolume);
}

void AudioManager::MasterMusicVolume(float value) {
    musicMasterVolume = Maths::Clamp01(value);
    SetMusicVolume(musicVolumeRef);
    ShareVolumes();
    SaveVolume(musicVolumeKey, musicMasterVolume);
}

void AudioManager::MasterSFXVolume(float value) {
    sfxMasterVolume = Maths::Clamp01(value);
    // The source is left alone, since PlaySFX multiplies the master volume into each shot.
    ShareVolumes();
    SaveVolume(sfxVolumeKey, sfxMasterVolume);
}

// Works from the present volumes and remembers no earlier ones: 0.8 goes down to 0.2, and 0.2 * 4
// comes back to 0.8. Raised from 0.5, the result 2 is clamped to 1, and a volume of 0 stays 0.
void AudioManager::StartRamp(VolumeRamp& ramp, float factor) {
    ramp = {.isRunning = true,
            .musicFrom = musicVolumeRef,
            .musicTo = Maths::Clamp01(musicVolumeRef * factor),
            .sfxFrom = sfx->Volume(),
            .sfxTo = Maths::Clamp01(sfx->Volume() * factor)};
    lerpCounter = 0;
}

void AudioManager::StepRamp(VolumeRamp& ramp) {
    lerpCounter += Time::Delta();
    SetMusicVolume(Maths::Lerp(ramp.musicFrom, ramp.musicTo, lerpCounter));
    sfx->SetVolume(Maths::Lerp(ramp.sfxFrom, ramp.sfxTo, lerpCounter));
    ramp.isRunning = lerpCounter < 1;
}

void AudioManager::PauseAllAudio() {
    music->Pause();
    sfx->Pause();
}

void AudioManager::UnpauseAllAudio() {
    music->Unpause();
    sfx->Unpause();
}

void AudioManager::StopAllAudio() {
    StopMusic();
    StopSFX();
}

}  // namespace Corvane::TaldorEngine
