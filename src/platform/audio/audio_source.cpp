/*
 * Lists the voices a component has started and passes its settings on to them. Play and
 * PlayOneShot both end in Start, which adds an entry, while the setters store a value and then
 * reapply the settings to the whole list. Entries whose voice is over may stay until the next
 * Start or Stop, since their handles do nothing.
 */
#include "platform/audio/audio_source.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(AudioSource, Component, FIELDS(clip, playWhenEnabled, volume, pitch, loop, priority),
         PROPERTY(volume, Volume, SetVolume), PROPERTY(pitch, Pitch, SetPitch), WATCHED(isPlaying, IsPlaying),
         METHODS(Play, Pause, Unpause, Stop));

void AudioSource::WhenEnabled() {
    if (playWhenEnabled) Play();
}

void AudioSource::Play() {
    for (const Playing& sound : playing) {
        if (!sound.isOneShot) sound.voice.Stop();
    }
    Start(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip* sound, float factor) { Start(sound, factor, true); }

void AudioSource::Start(AudioClip* sound, float factor, bool isOneShot) {
    if (!sound || !IsActiveAndEnabled()) return;
    // Tests Exists and not IsPlaying, so that paused voices stay listed and can be resumed.
    std::erase_if(playing, [](const Playing& each) { return !each.voice.Exists(); });
    // Added before it has a voice, because SettingsFor reads the factor and isOneShot from the
    // entry.
    Playing& added = playing.emplace_back(Playing{{}, factor, isOneShot});
    added.voice = Mixer::Play(sound->Data(), SettingsFor(added));
}

void AudioSource::Pause() {
    for (const Playing& sound : playing) sound.voice.SetPaused(true);
}

void AudioSource::Unpause() {
    for (const Playing& sound : playing) sound.voice.SetPaused(false);
}

void AudioSource::Stop() {
    for (const Playing& sound : playing) sound.voice.Stop();
    playing.clear();
}

bool AudioSource::IsPlaying() const { return std::ranges::any_of(playing, &Voice::IsPlaying, &Playing::voice); }

void AudioSource::SetVolume(float value) {
    volume = Maths::Clamp01(value);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    ApplySettings();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    ApplySettings();
}

void AudioSource::SetPriority(int value) {
    priority = value;
    ApplySettings();
}

VoiceSettings AudioSource::SettingsFor(const Playing& sound) const {
    // At a source volume of 0.5, a one-shot of factor 0.5 plays at 0.25. One-shots ignore loop, or
    // they would go on until stopped.
    return {.volume = volume * sound.factor, .pitch = pitch, .loop = loop && !sound.isOneShot, .priority = priority};
}

void AudioSource::ApplySettings() const {
    for (const Playing& sound : playing) sound.voice.Apply(SettingsFor(sound));
}

}  // namespace Platform
