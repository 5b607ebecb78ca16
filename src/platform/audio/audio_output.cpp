/*
 * Owns the one OpenAL device and context that sounds play through, either the system's or a
 * loopback that renders on request. Both ways of opening first close what was open and then go
 * through Adopt, which leaves device and context both set or both null. A null context is what
 * counts as closed.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace Platform::AudioOutput {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

/// The system's sound libraries print a screenful while they look for a device that is not there.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialised before the constructor's body runs, so it duplicates the real stderr and not
    // /dev/null.
    int original = dup(STDERR_FILENO);
};

ALCdevice* FindDevice() {
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

bool Adopt(ALCdevice* opened, const ALCint* attributes) {
    // Stored before the context is tried, so that Close can release the device when no context can
    // be made.
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        Close();
        return false;
    }
    alcMakeContextCurrent(context);
    // A source's position then only pans it; distance does not lower the volume.
    alDistanceModel(AL_NONE);
    return true;
}

}  // namespace

void OpenDevice() {
    Close();
    // Simulated surround would colour the sound on headphones, and a flat game has no use for it.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (!Adopt(FindDevice(), attributes)) Log::Warning("There is no sound device, so the game will be silent.");
}

bool OpenLoopback() {
    Close();
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, loopbackSampleRate, 0};
    // clang-format on
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> RenderLoopback(int frames) {
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

bool IsOpen() { return context != nullptr; }

void Close() {
    // Voices go first: their channels delete OpenAL sources and buffers, which needs the context
    // to be current still.
    Mixer::StopAll();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

}  // namespace Platform::AudioOutput
