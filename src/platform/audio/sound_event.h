#pragma once

#include "platform/audio/audio_clip.h"

namespace Platform {

class Transform;

/// A sound that needs no source, and plays to its end whatever becomes of the scene:
/// `{"clip": "sound/hurt", "volume": 0.8}`. Without a clip it tests false and plays nothing.
struct SoundEvent {
    DESCRIBED(SoundEvent);

    Ref<AudioClip> clip;
    float volume = 1;
    float range = 40;  ///< For `PlayAt`: the distance from the main camera at which it has faded to nothing.

    explicit operator bool() const { return clip; }
    bool operator==(const SoundEvent&) const = default;

    /// Seconds; 0 without a clip.
    float Length() const;

    void Play() const;
    /// Follows the object, fading with distance and panning to its side.
    void PlayAt(Transform& emitter) const;

    /// The player's setting in 0..1, which scales every sound event but the music.
    static void SetMasterVolume(float value);
    /// For the frame.
    static void FollowEmitters();
};

}  // namespace Platform
