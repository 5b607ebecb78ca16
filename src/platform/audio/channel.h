#pragma once

#include <array>
#include <memory>

#include "platform/audio/sound_data.h"

namespace Platform {

struct VoiceSettings;

/// Streams one sound to the open output.
class Channel {
public:
    explicit Channel(std::shared_ptr<SoundData> sound);
    Channel(const Channel&) = delete;
    ~Channel();

    void Apply(const VoiceSettings& settings);
    void Pause();
    /// Tops the queue up and keeps it playing. False once the sound has been heard to its end.
    bool Stream(bool loop);

private:
    bool Queue(unsigned buffer, bool loop);

    /// Together over two seconds, which carries the music across the loading of a scene.
    static constexpr int bufferCount = 12;
    static constexpr std::size_t framesPerBuffer = 8192;

    std::shared_ptr<SoundData> sound;
    std::unique_ptr<SampleReader> reader;
    unsigned source = 0;
    std::array<unsigned, bufferCount> buffers{};  ///< A ring, queued in order.
    int nextBuffer = 0;
    int queued = 0;
};

}  // namespace Platform
