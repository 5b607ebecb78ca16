#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

class SoundData;

struct VoiceSettings {
    /// A voice of this priority is never silenced to make room for another.
    static constexpr int highestPriority = 0;
    static constexpr int usualPriority = 128;

    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< 2 plays twice as fast and an octave up.
    float pan = 0;     ///< -1 is left and 1 right. Only mono sounds are panned.
    bool loop = false;
    int priority = usualPriority;  ///< The lower, the more important.
};

/// A handle to one playing of a sound. Once that is over, using the handle does nothing.
class Voice {
public:
    Voice() = default;

    /// Not while paused. This follows the frames' unscaled time, so it is the same with or without a device.
    bool IsPlaying() const;
    /// Playing, paused, or still ringing out on the device.
    bool Exists() const;

    void Apply(const VoiceSettings& settings) const;
    void SetPaused(bool paused) const;
    void Stop() const;

private:
    friend class Mixer;
    explicit Voice(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

class Mixer {
public:
    /// Beyond this many, the least important voice, or the oldest of equals, goes on in silence.
    static constexpr int mostAudibleVoices = 32;

    /// A null sound gives a voice that is already over.
    static Voice Play(std::shared_ptr<SoundData> sound, const VoiceSettings& settings);
    static void Advance(float seconds);
    static void StopAll();
};

}  // namespace Platform
