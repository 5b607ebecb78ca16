/*
 * Describes the asset under its base type and lists by name the methods that the header
 * implements.
 */
#include "presentation/audio/audio_manager_so.h"

namespace Corvane::TaldorEngine {

DESCRIBE(AudioManagerSO, Asset,
         METHODS(PlayAudio, FadeInMusic, FadeOutMusic, FadeToNewMusic, MusicVolume, SFXVolume, MasterMusicVolume,
                 MasterSFXVolume, StopMusic, StopSFX, PauseAllAudio, UnpauseAllAudio, StopAllAudio));

}  // namespace Corvane::TaldorEngine
