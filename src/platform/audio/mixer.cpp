/*
 * Keeps the list of voices, each with a clock that runs on the time given to Advance and, while it
 * is heard, a channel that streams to the output. Handles hold only an id and look their voice up
 * in each call. Advance has to be called regularly to move the clocks, refill the channels and
 * drop voices that are over. Channels are handed out only in Play, so a voice that loses its own
 * stays silent while its clock runs on.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/channel.h"
#include "platform/maths/scalar.h"

namespace Platform {
namespace {

struct VoiceState {
    bool HasEnded() const { return position >= length; }

    std::uint64_t id;
    VoiceSettings settings;
    float length;
    float position = 0;
    bool paused = false;
    std::unique_ptr<Channel> channel;  ///< Null while nothing is heard.
};

/// Oldest first.
std::vector<VoiceState> voices;
// Incremented before use, so the first voice gets 1 and the 0 of a default handle finds nothing.
std::uint64_t lastId = 0;

VoiceState* Find(std::uint64_t id) {
    const auto found = std::ranges::find(voices, id, &VoiceState::id);
    return found != voices.end() ? &*found : nullptr;
}

VoiceSettings WithinLimits(VoiceSettings settings) {
    // fmax and fmin prefer a number to a NaN, so a NaN comes out as the low limit.
    const auto limit = [](float value, float low, float high) { return std::fmin(std::fmax(value, low), high); };
    settings.volume = limit(settings.volume, 0, 1);
    settings.pitch = limit(settings.pitch, 0.01f, 4);
    settings.pan = limit(settings.pan, -1, 1);
    return settings;
}

/// Silences another voice if it must. False when every channel is in more important use.
bool MakeRoom(int priority) {
    int audible = 0;
    VoiceState* weakest = nullptr;
    for (VoiceState& voice : voices) {
        if (!voice.channel) continue;
        ++audible;
        // Strictly greater, so the oldest of equals stays chosen.
        if (!weakest || voice.settings.priority > weakest->settings.priority) weakest = &voice;
    }
    if (audible < Mixer::mostAudibleVoices) return true;
    // A newcomer of 128 may silence a weakest voice of 128, but one of 200 may not. The lower
    // bound of 1 keeps voices of priority 0 heard, even against a newcomer of 0.
    if (weakest->settings.priority < std::max(priority, VoiceSettings::highestPriority + 1)) return false;
    weakest->channel.reset();
    return true;
}

void Stream(VoiceState& voice) {
    if (voice.channel && !voice.channel->Stream(voice.settings.loop)) voice.channel.reset();
}

}  // namespace

bool Voice::IsPlaying() const {
    const VoiceState* voice = Find(id);
    return voice && !voice->paused && !voice->HasEnded();
}

bool Voice::Exists() const { return Find(id) != nullptr; }

void Voice::Apply(const VoiceSettings& settings) const {
    VoiceState* voice = Find(id);
    if (!voice) return;
    voice->settings = WithinLimits(settings);
    if (voice->channel) voice->channel->Apply(voice->settings);
}

void Voice::SetPaused(bool paused) const {
    VoiceState* voice = Find(id);
    if (!voice) return;
    voice->paused = paused;
    if (!paused)
        Stream(*voice);
    else if (voice->channel)
        voice->channel->Pause();
}

void Voice::Stop() const {
    std::erase_if(voices, [this](const VoiceState& voice) { return voice.id == id; });
}

Voice Mixer::Play(std::shared_ptr<SoundData> sound, const VoiceSettings& settings) {
    if (!sound) return {};
    VoiceState voice{++lastId, WithinLimits(settings), sound->Seconds()};
    if (AudioOutput::IsOpen() && MakeRoom(settings.priority)) {
        voice.channel = std::make_unique<Channel>(std::move(sound));
        // Comes before the first Stream, which starts the source, so that nothing is heard at
        // default settings.
        voice.channel->Apply(voice.settings);
        Stream(voice);
    }
    voices.push_back(std::move(voice));
    return Voice(lastId);
}

void Mixer::Advance(float seconds) {
    for (VoiceState& voice : voices) {
        if (voice.paused) continue;
        voice.position += seconds * voice.settings.pitch;
        // Wrapping keeps the position below the length, so a looping voice does not end by itself:
        // with a length of 2, 2.5 becomes 0.5.
        if (voice.settings.loop) voice.position = std::fmod(voice.position, voice.length);
        Stream(voice);
    }
    // A voice past its length stays while its channel still has buffers to play out.
    std::erase_if(voices, [](const VoiceState& voice) { return voice.HasEnded() && !voice.channel; });
}

void Mixer::StopAll() { voices.clear(); }

}  // namespace Platform
