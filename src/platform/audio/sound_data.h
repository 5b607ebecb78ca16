#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Platform {

/// Reads one sound from its start, as interleaved 16-bit samples.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Returns how many samples it wrote: 0 at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Rewind() = 0;
};

/// A mono or stereo sound. Compressed sounds are not decoded until they are heard, and long ones only as they play.
class SoundData {
public:
    virtual ~SoundData() = default;

    /// From the bytes of an Ogg Vorbis or WAV file. Throws std::runtime_error when they are neither.
    static std::shared_ptr<SoundData> FromFile(std::string bytes);

    /// The reader must not outlive the sound.
    virtual std::unique_ptr<SampleReader> OpenReader() = 0;

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    float Seconds() const { return static_cast<float>(frames) / sampleRate; }

protected:
    int channels = 1;
    int sampleRate = 1;
    std::size_t frames = 0;
};

}  // namespace Platform
