#pragma once

#include "platform/audio/sound_event.h"
#include "platform/prelude.h"

namespace TovaleeAdventure {

/// Holds a scene's music, which plays when something asks. While one exists, a later one destroys its own object.
class SoundMusicManager final : public Component {
    DESCRIBED(SoundMusicManager);

public:
    static inline Ref<SoundMusicManager> Instance;
    /// The piece last started through any manager.
    static inline Platform::SoundEvent currentMusic;

    bool useDontDestroyOnLoad = true;  ///< Clear it where each scene has a tune of its own.
    Platform::SoundEvent sceneMusic;

    bool isGoindToDelete = false;

    /// From the start, even if it is playing already.
    void PlayMusic(bool allowFadeOut);
    void PlayMusicWithFadeout(bool allowFadeOut) { PlayMusic(allowFadeOut); }
    static void StopMusic(bool allowFadeout);

private:
    void WhenCreated() override;
};

}  // namespace TovaleeAdventure
