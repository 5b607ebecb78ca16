#pragma once

#include "platform/audio/sound_event.h"

/// One looping piece at a time. It plays on across scene changes, and fades in real time.
namespace Platform::Music {

inline constexpr float fadeSeconds = 1;

/// Plays from the start, in place of the piece that is playing.
void Play(const SoundEvent& music, bool fadeOutOthers = true);
void Stop(bool fadeOut = true);

/// False for a piece that is only fading out.
bool IsPlaying();

/// The player's setting in 0..1, which scales the music.
void SetVolume(float volume);

void Advance(float seconds);

}  // namespace Platform::Music
