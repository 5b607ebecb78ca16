/*
 * Plays tunes and effects through the audio manager and reads back which tune is on and how loud.
 * A tune's volume is its own times the saved master, and fades move it from there over about a
 * second. The tests check the range of the masters, interrupted fades, ducking, and a group of
 * effects that weakens with distance.
 */
#include "platform/content/assets.h"
#include "platform/services/preferences.h"
#include "presentation/audio/audio_manager_so.h"
#include "presentation/audio/audio_sfx_group.h"
#include "support/scene_test.h"

namespace Corvane::TaldorEngine {
namespace {

namespace Preferences = Platform::Preferences;

class AudioManagerTest : public SceneTest {
protected:
    /// The game's tunes have a volume of 0.6, so under this master they play at 0.3.
    void SetUp() override {
        // Set before the level loads, so that the manager starts with this master.
        Preferences::SetFloat("MusicVolume", 0.5f);
        Load(R"({"name": "Level", "template": "templates/level"}, {"components": [{"type": "Platform.Camera"}]},
                {"name": "Bell", "components": [{"type": "AudioSFXGroup", "attenuate": true, "sfx": [{"clip": "sound/coin"}]}]})");
        audio = AudioManager::get;
    }
    std::string Tune() const { return audio->music->IsPlaying() ? audio->music->clip->GetName() : "none"; }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, TheAssetReachesTheManagerAndMasterVolumesAreSaved) {
    auto& asset = Platform::Assets::Load<AudioManagerSO>("assets/audio");
    asset.PlayAudio("music_cave"_name);
    // Neither an unknown name nor an effect asked for as music may replace the tune.
    asset.PlayAudio("unknown"_name);
    asset.FadeInMusic("coin"_name);
    EXPECT_EQ(Tune(), "music_cave");
    EXPECT_FLOAT_EQ(audio->music->Volume(), 0.3f);

    asset.MasterMusicVolume(1.7f);
    asset.MasterSFXVolume(-2);
    EXPECT_FLOAT_EQ(audio->music->Volume(), 0.6f);
    // Drops the values held in memory, so the next reads show what was saved: 1.7 and -2 cut to 1
    // and 0. The default of 9 proves that the 0 was stored.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 1);
    EXPECT_EQ(Preferences::GetFloat("SFXVolume", 9), 0);

    // The empty scene has no manager, and the asset must cope with that.
    Load("");
    asset.StopAllAudio();
}

TEST_F(AudioManagerTest, CrossFadesAndForgetsOneThatWasInterrupted) {
    audio->PlayAudio("music_cave"_name);
    audio->FadeToNewMusic("music_peaks"_name);
    StepSeconds(0.5f);
    EXPECT_EQ(Tune(), "music_cave");
    EXPECT_NEAR(audio->music->Volume(), 0.15f, 0.01f);
    StepSeconds(0.75f);
    EXPECT_EQ(Tune(), "music_peaks");
    EXPECT_NEAR(audio->music->Volume(), 0.075f, 0.01f);

    // The cave tune waits for the fade to end. The later calls must cancel it, or it would start
    // within these 1.2 seconds.
    audio->FadeToNewMusic("music_cave"_name);
    audio->FadeInMusic("music_menu"_name);
    audio->FadeOutMusic();
    StepSeconds(1.2f);
    EXPECT_EQ(Tune(), "none");
}

TEST_F(AudioManagerTest, DuckingComesBackToWhereItWasAndLeavesTheMastersAlone) {
    audio->PlayAudio("music_cave"_name);
    audio->MasterSFXVolume(0);
    audio->DecreaseVolume75Percent();
    StepSeconds(1.1f);
    // A quarter of 0.3. The effects drop from 1 to 0.25 although their master is 0.
    EXPECT_NEAR(audio->music->Volume(), 0.075f, 1e-5f);
    EXPECT_FLOAT_EQ(audio->sfx->Volume(), 0.25f);
    audio->RevertAndIncreaseValue();
    StepSeconds(1.1f);
    EXPECT_NEAR(audio->music->Volume(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(audio->sfx->Volume(), 1);
    EXPECT_EQ(audio->sfxMasterVolume, 0);
}

TEST_F(AudioManagerTest, AGroupFadesWithDistanceAndLimitsItsRate) {
    auto& bell = Get<AudioSFXGroup>("Bell");
    const auto ringsAt = [&](float distance) {
        bell.GetTransform().SetPosition({0, 0, distance});
        // Silences the ring before, so IsPlaying() tells about this call alone.
        audio->StopSFX();
        bell.PlaySFXTimeRate("coin");
        return audio->sfx->IsPlaying();
    };
    EXPECT_FALSE(ringsAt(21));
    EXPECT_TRUE(ringsAt(16));
    EXPECT_NEAR(bell.Attenuate().value(), 0.5184f, 1e-5f);
    // Near enough, but too soon after the ring at 16. The refusal at 21 had not used up the rate.
    EXPECT_FALSE(ringsAt(10));
    EXPECT_EQ(bell.Attenuate(), 1.f);
    StepSeconds(1.1f);
    EXPECT_TRUE(ringsAt(10));
}

}  // namespace
}  // namespace Corvane::TaldorEngine
