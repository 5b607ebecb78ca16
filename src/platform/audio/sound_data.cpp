/*
 * Tells Ogg Vorbis from WAV by the first bytes and makes a sound that hands out separate readers
 * of 16-bit samples, in at most two channels. A WAV is converted whole when loaded. An Ogg sound
 * keeps its file: a short one is decoded on the first OpenReader, while a long one is decoded
 * piece by piece by each reader. Readers refer to memory that the sound owns, so the sound has to
 * outlive them.
 */
#include "platform/audio/sound_data.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/audio/ogg_pages.h"

namespace Platform {
namespace {

using Samples = std::vector<std::int16_t>;

// Positions and counts are in single samples, not frames. The vector is only referred to, so it
// must not change while a reader is in use.
class MemoryReader final : public SampleReader {
public:
    explicit MemoryReader(const Samples& source) : source(source) {}

    std::size_t Read(std::span<std::int16_t> samples) override {
        const std::size_t count = std::min(samples.size(), source.size() - position);
        std::copy_n(source.begin() + position, count, samples.begin());
        position += count;
        return count;
    }
    void Rewind() override { position = 0; }

private:
    const Samples& source;
    std::size_t position = 0;
};

class VorbisReader final : public SampleReader {
public:
    // The decoder reads the bytes in place, without a copy, so the string must stay alive and
    // unchanged.
    explicit VorbisReader(const std::string& bytes)
        : decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), nullptr, nullptr),
                  stb_vorbis_close) {
        if (!decoder) throw std::runtime_error("damaged Ogg Vorbis data");
    }

    int Channels() const { return std::min(stb_vorbis_get_info(decoder.get()).channels, 2); }
    int SampleRate() const { return static_cast<int>(stb_vorbis_get_info(decoder.get()).sample_rate); }
    std::size_t Frames() const { return stb_vorbis_stream_length_in_samples(decoder.get()); }

    std::size_t Read(std::span<std::int16_t> samples) override {
        const int room = static_cast<int>(samples.size());
        // The decoder takes its room in samples but returns frames, hence the factor: 8192 stereo
        // frames are 16384 samples.
        return Channels() * stb_vorbis_get_samples_short_interleaved(decoder.get(), Channels(), samples.data(), room);
    }
    void Rewind() override { stb_vorbis_seek_start(decoder.get()); }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
};

class VorbisSound final : public SoundData {
public:
    explicit VorbisSound(std::string file) : bytes(std::move(file)) {
        // Has to come before the decoder is given the bytes.
        if (!HasIntactOggPages(bytes)) throw std::runtime_error("damaged Ogg data");
        const VorbisReader reader(bytes);
        channels = reader.Channels();
        sampleRate = reader.SampleRate();
        frames = reader.Frames();
    }

    std::unique_ptr<SampleReader> OpenReader() override {
        // At 48000 frames a second, 240000 frames last 5 seconds.
        if (frames > mostFramesKept) return std::make_unique<VorbisReader>(bytes);
        if (decoded.empty()) {
            decoded.resize(frames * channels);
            // Cut to what the decoder gave, which may be less than the stated length. Later calls
            // share these samples, so they are not decoded again.
            decoded.resize(VorbisReader(bytes).Read(decoded));
        }
        return std::make_unique<MemoryReader>(decoded);
    }

private:
    /// About five seconds. Effects are played over and over, so they are decoded once.
    static constexpr std::size_t mostFramesKept = 240'000;

    std::string bytes;
    Samples decoded;
};

class WaveSound final : public SoundData {
public:
    explicit WaveSound(const std::string& bytes) {
        SDL_AudioSpec format;
        Uint8* data = nullptr;
        Uint32 size = 0;
        SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // SDL_TRUE has SDL close the stream itself, also when loading fails.
        if (!SDL_LoadWAV_RW(file, SDL_TRUE, &format, &data, &size)) throw std::runtime_error(SDL_GetError());
        // Frees SDL's buffer on every way out, also when Convert throws.
        const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, SDL_FreeWAV);

        // Set before Convert, which converts to this number of channels.
        channels = std::min<int>(format.channels, 2);
        sampleRate = format.freq;
        Convert(format, {data, size});
        frames = samples.size() / channels;
    }

    std::unique_ptr<SampleReader> OpenReader() override { return std::make_unique<MemoryReader>(samples); }

private:
    // Changes sample format and channel count but keeps the rate. For 1000 bytes and a len_mult of
    // 4, samples starts with 4000 / 2 + 1 = 2001 entries; a len_cvt of 2000 then cuts it to 1000.
    // The extra entry makes up for the division rounding down.
    void Convert(const SDL_AudioSpec& from, std::span<const Uint8> data) {
        SDL_AudioCVT conversion;
        if (SDL_BuildAudioCVT(&conversion, from.format, from.channels, from.freq, AUDIO_S16SYS, channels, from.freq) <
            0) {
            throw std::runtime_error(SDL_GetError());
        }
        // The conversion works in place, and needs room for its widest step.
        samples.resize(data.size() * conversion.len_mult / sizeof(std::int16_t) + 1);
        conversion.buf = reinterpret_cast<Uint8*>(samples.data());
        conversion.len = static_cast<int>(data.size());
        std::ranges::copy(data, conversion.buf);
        SDL_ConvertAudio(&conversion);
        samples.resize(conversion.len_cvt / sizeof(std::int16_t));
        samples.shrink_to_fit();
    }

    Samples samples;
};

}  // namespace

std::shared_ptr<SoundData> SoundData::FromFile(std::string bytes) {
    std::shared_ptr<SoundData> sound;
    // The Ogg sound takes the bytes over because it decodes from them later; the WAV one is done
    // with them after its constructor.
    if (bytes.starts_with("OggS"))
        sound = std::make_shared<VorbisSound>(std::move(bytes));
    else if (bytes.starts_with("RIFF"))
        sound = std::make_shared<WaveSound>(bytes);
    else
        throw std::runtime_error("neither Ogg Vorbis nor WAV");

    // Keeps the length above zero, which the mixer needs when it wraps a looping position.
    if (sound->frames == 0 || sound->sampleRate <= 0) throw std::runtime_error("no samples");
    return sound;
}

}  // namespace Platform
