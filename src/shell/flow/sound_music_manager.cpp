/*
 * Keeps the first manager in Instance and plays its scene music, noting the piece in a static that
 * all managers share.
 */
#include "shell/flow/sound_music_manager.h"

#include "platform/audio/music.h"

namespace TovaleeAdventure {

DESCRIBE(SoundMusicManager, Component, FIELDS(useDontDestroyOnLoad, sceneMusic),
         METHODS(PlayMusic, PlayMusicWithFadeout));

void SoundMusicManager::WhenCreated() {
    if (Time::Frame() == 0) currentMusic = {};
    isGoindToDelete = Instance.Get() != nullptr;
    // Leaving here keeps Instance on the earlier manager and spares this object from being kept
    // across scenes.
    if (isGoindToDelete) return Scene::Destroy(Owner());
    Instance = this;
    if (useDontDestroyOnLoad) Scene::KeepAcrossScenes(Owner());
}

void SoundMusicManager::PlayMusic(bool allowFadeOut) {
    // This only warns; the music is started again all the same.
    if (currentMusic == sceneMusic) Log::Warning("Music already playing");
    Platform::Music::Play(sceneMusic, allowFadeOut);
    currentMusic = sceneMusic;
}

void SoundMusicManager::StopMusic(bool allowFadeout) { Platform::Music::Stop(allowFadeout); }

}  // namespace TovaleeAdventure
