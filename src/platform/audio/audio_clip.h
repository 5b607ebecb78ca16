#pragma once

#include "platform/scene/asset.h"

namespace Platform {

class SoundData;

/// A sound file: content names "sound/jump.ogg" or "sound/jump.wav" as "sound/jump". One that is missing or damaged
/// logs one error and is silent.
class AudioClip final : public Asset {
    DESCRIBED(AudioClip);

public:
    /// Seconds.
    float Length() const;

    /// Null for a silent clip.
    const std::shared_ptr<SoundData>& Data() const { return data; }
    void SetData(std::shared_ptr<SoundData> value) { data = std::move(value); }

private:
    std::shared_ptr<SoundData> data;
};

}  // namespace Platform
