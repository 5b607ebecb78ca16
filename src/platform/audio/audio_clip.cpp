/*
 * Loads a clip from a WAV file if there is one and otherwise from an Ogg file, and gives a clip
 * without data when reading or decoding throws a runtime_error.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_data.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/content/assets.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

const AssetImporter importer(&AudioClip::StaticType, [](const std::string& path) -> Asset* {
    const std::filesystem::path file = Assets::File(path, Assets::Exists(path, ".wav") ? ".wav" : ".ogg");
    AudioClip& clip = NewAsset<AudioClip>();
    try {
        clip.SetData(SoundData::FromFile(Files::Read(file)));
    } catch (const std::runtime_error& error) {
        Log::Error("The sound \"{}\" will be silent: {}", path, error.what());
    }
    // Reached after a failure too; the clip then has null data and a Length of 0.
    return &clip;
});

}  // namespace

DESCRIBE(AudioClip, Asset);

float AudioClip::Length() const { return data ? data->Seconds() : 0; }

}  // namespace Platform
