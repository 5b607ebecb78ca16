/*
 * Feeds decoded samples into a ring of OpenAL buffers queued on one source. Each call of Stream
 * takes back the buffers that have been heard, refills them in the same order and starts the
 * source if it is not playing. It has to be called again before the queue runs out, or the sound
 * has a gap.
 */
#include "platform/audio/channel.h"

#include <AL/al.h>

#include <cmath>

#include "platform/audio/mixer.h"

namespace Platform {
namespace {

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Fills `samples` as far as the sound goes, or whole when it loops, and returns the count.
std::size_t Fill(SampleReader& reader, std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = reader.Read(samples);
    while (loop && filled < samples.size()) {
        reader.Rewind();
        const std::size_t count = reader.Read(samples.subspan(filled));
        // A reader that gives nothing right after a rewind would keep this loop going forever.
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

}  // namespace

Channel::Channel(std::shared_ptr<SoundData> data) : sound(std::move(data)), reader(sound->OpenReader()) {
    alGenSources(1, &source);
    alGenBuffers(bufferCount, buffers.data());
}

Channel::~Channel() {
    // The source goes first, as OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &source);
    alDeleteBuffers(bufferCount, buffers.data());
}

void Channel::Apply(const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    // Keeps the source at distance 1 in front of the listener: a pan of 0.6 gives z = -0.8.
    // Outside -1..1 the root would be of a negative number.
    alSource3f(source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));
}

void Channel::Pause() { alSourcePause(source); }

bool Channel::Stream(bool loop) {
    // The state is read first: a source that ran dry after the count was taken would replay its whole queue.
    const bool playing = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
    std::array<ALuint, bufferCount> heard;
    const ALint heardCount = Query(source, AL_BUFFERS_PROCESSED);
    alSourceUnqueueBuffers(source, heardCount, heard.data());
    queued -= heardCount;

    // Buffers are heard in the order they were queued, so the one at nextBuffer is free whenever
    // queued is below bufferCount. With 12 queued and 3 heard, 9 remain and up to 3 are refilled.
    while (queued < bufferCount && Queue(buffers[nextBuffer], loop)) {
        nextBuffer = (nextBuffer + 1) % bufferCount;
        ++queued;
    }
    // Resumes a paused source as well as one that ran dry.
    if (queued > 0 && !playing) alSourcePlay(source);
    return queued > 0;
}

bool Channel::Queue(unsigned buffer, bool loop) {
    std::array<std::int16_t, framesPerBuffer * 2> samples;
    const std::size_t count = Fill(*reader, {samples.data(), framesPerBuffer * sound->Channels()}, loop);
    if (count == 0) return false;
    const ALenum format = sound->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(count * sizeof samples[0]), sound->SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace Platform
