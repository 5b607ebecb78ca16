/*
 * Plays pieces as looping mixer voices of the highest priority. Play first marks the listed pieces
 * as leaving and then appends the new one, so only the last can be current. Advance has to be
 * called regularly: it moves the fades, hands the volumes to the voices and drops pieces whose
 * voice is gone.
 */
#include "platform/audio/music.h"

#include <algorithm>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/maths/scalar.h"

namespace Platform::Music {
namespace {

struct Piece {
    Voice voice;
    float volume;
    float fade = 1;
    bool leaving = false;
};

std::vector<Piece> pieces;
float masterVolume = 1;

VoiceSettings SettingsOf(const Piece& piece) {
    return {
        .volume = piece.volume * piece.fade * masterVolume, .loop = true, .priority = VoiceSettings::highestPriority};
}

}  // namespace

void Play(const SoundEvent& music, bool fadeOutOthers) {
    Stop(fadeOutOthers);
    // An event that tests false has the effect of a plain Stop.
    if (!music) return;
    Piece piece{.volume = music.volume};
    piece.voice = Mixer::Play(music.clip->Data(), SettingsOf(piece));
    pieces.push_back(piece);
}

void Stop(bool fadeOut) {
    for (Piece& piece : pieces) {
        piece.leaving = true;
        if (!fadeOut) piece.voice.Stop();
    }
}

bool IsPlaying() { return !pieces.empty() && !pieces.back().leaving && pieces.back().voice.IsPlaying(); }

// Heard from the next Advance on, which reapplies the settings.
void SetVolume(float volume) { masterVolume = Maths::Clamp01(volume); }

void Advance(float seconds) {
    for (Piece& piece : pieces) {
        // With fadeSeconds at 1, a step of 0.25 seconds takes the fade from 1 to 0.75.
        if (piece.leaving) piece.fade = Maths::MoveTowards(piece.fade, 0, seconds / fadeSeconds);
        if (piece.fade == 0) piece.voice.Stop();
        piece.voice.Apply(SettingsOf(piece));
    }
    std::erase_if(pieces, [](const Piece& piece) { return !piece.voice.Exists(); });
}

}  // namespace Platform::Music
