/*
 * Plays generated tones through the loopback output and measures how strongly each frequency
 * appears in the rendered samples, so most checks rest on what would be heard. SetUp records one
 * tone at full volume as the yardstick, and Levels divides later measurements by it. Run steps the
 * game and renders the same stretch of sound frame by frame, so game time and audio time advance
 * together; calling one without the other is how a stall or a missing device is imitated.
 */
#include <complex>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music.h"
#include "platform/audio/sound_data.h"
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "support/scene_test.h"

namespace Platform {
namespace {

constexpr int rate = AudioOutput::loopbackSampleRate;
// In the 0.05 seconds that Listen records, these make 15 and 60 whole cycles, so neither tone
// leaks into the measurement of the other.
constexpr float low = 300, high = 1200;

/// A mono 16-bit WAV file of a quiet sine wave.
std::string ToneFile(float hertz, float seconds) {
    std::string file;
    // Appends the raw bytes of each number, so the argument types set the field widths: int for 4
    // bytes, short for 2. WAV is little-endian, and so must the machine be.
    const auto append = [&](auto... numbers) {
        (file.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    const int frames = Maths::RoundToInt(seconds * rate);
    // The size field counts what follows it: 36 more bytes of header and 2 per frame, so 100
    // frames give 236.
    file += "RIFF", append(36 + frames * 2);
    file += "WAVEfmt ", append(16, short{1}, short{1}, rate, rate * 2, short{2}, short{16});
    file += "data", append(frames * 2);
    // A peak of 600 out of 32767 is under 2 percent, which lets several tones overlap without
    // clipping.
    for (int i = 0; i < frames; ++i) append(static_cast<short>(600 * std::sin(2 * M_PI * hertz * i / rate)));
    return file;
}

AudioClip& Tone(float hertz, float seconds) {
    AudioClip& clip = NewAsset<AudioClip>();
    clip.SetData(SoundData::FromFile(ToneFile(hertz, seconds)));
    return clip;
}

/// A stretch of the mix.
struct Recording {
    /// The amplitude at one frequency in the left (0) or right (1) ear.
    float Amplitude(float hertz, int ear) const {
        // Correlates one ear with a rotating phasor. Samples alternate left and right, so index i
        // is frame i / 2, and the usual 2 * pi becomes pi.
        std::complex<double> sum;
        for (std::size_t i = ear; i < samples.size(); i += 2)
            sum += std::polar(1.0, M_PI * hertz * i / rate) * double{samples[i]};
        // A sine of amplitude A sums to A / 2 per frame, and there are size / 2 frames, hence the
        // factor 4 / size.
        return static_cast<float>(std::abs(sum) * 4 / samples.size());
    }
    // Needs a recording with at least one sample.
    float Peak() const { return std::ranges::max(samples); }

    std::vector<float> samples;
};

class AudioTest : public SceneTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(AudioOutput::OpenLoopback());
        SoundEvent{Tone(low, 1)}.Play();
        fullAmplitude = Listen().Amplitude(low, 0);
        // Stops here if the yardstick is close to silence, since every level is divided by it.
        ASSERT_GT(fullAmplitude, 0.005f);
        Mixer::StopAll();
        Load(R"({"name": "Speaker", "components": [{"type": "AudioSource"}]},
                {"name": "Ear", "components": [{"type": "Platform.Camera"}]})");
        source = Get<AudioSource>("Speaker");
    }

    /// Runs frames, and returns what is heard in them.
    Recording Run(float seconds) {
        Recording recording;
        // Sixty frames a second: 0.05 seconds make 3 steps, each with a sixtieth of a second of
        // sound.
        for (int frame = Maths::RoundToInt(seconds * 60); frame > 0; --frame) {
            Step();
            std::ranges::copy(AudioOutput::RenderLoopback(rate / 60), std::back_inserter(recording.samples));
        }
        return recording;
    }
    /// Lets changes settle for a twentieth of a second, and records the next.
    Recording Listen() { return Run(0.05f), Run(0.05f); }

    /// The two tones' levels, where 1 is a tone at full volume.
    Vector2 Levels() {
        // Listening takes a tenth of a second in all, which counts against the length of the
        // tones.
        const Recording mix = Listen();
        return Vector2(mix.Amplitude(low, 0), mix.Amplitude(high, 0)) / fullAmplitude;
    }

    Ref<AudioSource> source;
    float fullAmplitude = 0;
};

auto AreAbout(float lowLevel, float highLevel) { return IsNear(Vector2(lowLevel, highLevel), 0.03f); }

TEST_F(AudioTest, OneShotsOverlapAndFollowTheSourcesVolume) {
    source->PlayOneShot(&Tone(low, 1), 0.5f);
    source->PlayOneShot(&Tone(high, 1));
    EXPECT_THAT(Levels(), AreAbout(0.5f, 1));
    source->SetVolume(0.5f);
    EXPECT_THAT(Levels(), AreAbout(0.25f, 0.5f));
    // Volume is capped at 1, so 7 gives the same levels as the first check.
    source->SetVolume(7);
    EXPECT_THAT(Levels(), AreAbout(0.5f, 1));
    At("Speaker").SetActive(false);
    EXPECT_THAT(Levels(), AreAbout(0, 0));
}

TEST_F(AudioTest, PlayRestartsAndPauseHoldsWhateverTheTimeScale) {
    Time::SetScale(0);
    source->clip = Tone(low, 0.5f);
    source->Play();
    Run(0.3f);
    // Restarts at 0.3 of 0.5 seconds. Without the restart, the next 0.2 would have played the clip
    // to its end.
    source->Play();
    Run(0.2f);
    source->Pause();
    Run(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Levels(), AreAbout(0, 0));

    source->Unpause();
    // 0.2 seconds were played before the pause; this makes 0.3, Levels 0.4, and the 0.15 below
    // passes the end at 0.5.
    Run(0.1f);
    EXPECT_THAT(Levels(), AreAbout(1, 0));
    EXPECT_TRUE(source->IsPlaying());
    Run(0.15f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Levels(), AreAbout(0, 0));
}

TEST_F(AudioTest, ALoopIsSeamlessRecoversFromAStallAndTakesPitch) {
    // A tenth of a second holds 30 whole cycles, so the end meets the start, and a gap at any of
    // the 50 repeats would lower the level.
    source->clip = Tone(low, 0.1f);
    source->SetLoop(true);
    source->Play();
    EXPECT_NEAR(Run(5).Amplitude(low, 0) / fullAmplitude, 1, 0.02f);
    // Renders 4 seconds without a game step, as when the game hangs while the device plays on.
    AudioOutput::RenderLoopback(rate * 4);
    source->SetPitch(high / low);
    EXPECT_THAT(Levels(), IsNear(Vector2(0, 1), 0.1f));
}

TEST_F(AudioTest, MusicReplacesMusicWithAFadeAndIsNeverStolen) {
    Music::Play({Tone(low, 1)});
    AudioClip& noise = Tone(2000, 1);
    // Floods the mixer with silent sounds, at priorities 0 and 100 in turn; the music must keep
    // its channel.
    for (int i = 0; i < 100; ++i) Mixer::Play(noise.Data(), {.volume = 0, .priority = i % 2 * 100});
    EXPECT_THAT(Levels(), AreAbout(1, 0));
    Run(1);

    Music::Play({Tone(high, 1), 0.5f});
    Load("");
    // Levels records from 0.05 to 0.1 seconds after this, centred on 0.075, so the middle of the
    // recording falls on half the fade. The old music is then at 0.5, and the new one already at
    // its own full 0.5.
    Run(Music::fadeSeconds / 2 - 0.075f);
    EXPECT_THAT(Levels(), AreAbout(0.5f, 0.5f));
    Run(Music::fadeSeconds);
    EXPECT_THAT(Levels(), AreAbout(0, 0.5f));
    Music::Stop(false);
    EXPECT_THAT(Levels(), AreAbout(0, 0));
}

TEST_F(AudioTest, ANewSoundTakesTheChannelOfTheOldest) {
    source->PlayOneShot(&Tone(low, 1));
    AudioClip& newer = Tone(high, 1);
    // Silent sounds fill all channels but the one held by the low tone, so the next sound has to
    // take over the oldest.
    for (int i = 1; i < Mixer::mostAudibleVoices; ++i) source->PlayOneShot(&newer, 0);
    source->PlayOneShot(&newer);
    EXPECT_THAT(Levels(), AreAbout(0, 1));
}

TEST_F(AudioTest, ASoundFollowsItsObjectAndOutlivesIt) {
    Transform& emitter = At("Speaker").GetTransform();
    SoundEvent{Tone(low, 1), 1, 20}.PlayAt(emitter);
    emitter.SetPositionXY({10, 0});
    const Recording fromTheRight = Listen();
    EXPECT_GT(fromTheRight.Amplitude(low, 1), 2 * fromTheRight.Amplitude(low, 0));

    emitter.SetPositionXY({0, -15});
    // At distance 15 with a reach of 20, the level is 1 - 15 / 20 = 0.25, and it stays so when the
    // object is destroyed.
    EXPECT_THAT(Levels(), AreAbout(0.25f, 0));
    Scene::DestroyNow(emitter.Owner());
    EXPECT_THAT(Levels(), AreAbout(0.25f, 0));
}

TEST_F(AudioTest, CompressedEffectsAndStreamedMusicAreHeard) {
    source->PlayOneShot(&Assets::Load<AudioClip>("sound/coin"));
    EXPECT_GT(Run(0.2f).Peak(), 0.02f);
    source->Stop();

    const SoundEvent music{Assets::Load<AudioClip>("sound/music_menu")};
    Music::Play(music);
    // Runs past the end of the piece, so what is heard afterwards shows that the music repeats.
    Run(music.Length() + 3);
    EXPECT_GT(Run(1).Peak(), 0.02f);
}

TEST_F(AudioTest, SoundsKeepTimeWithoutADevice) {
    AudioOutput::Close();
    source->PlayOneShot(&Tone(low, 0.5f));
    StepSeconds(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingOrDamagedSoundLogsOneLineAndIsSilent) {
    Files::Write(scratchFolder / "settings.json", "{}");
    Files::Write(scratchFolder / "good.wav", ToneFile(low, 0.25f));
    // The header takes 44 bytes, so 30 end in the middle of it.
    Files::Write(scratchFolder / "header.wav", ToneFile(low, 1).substr(0, 30));
    Files::Write(scratchFolder / "cut.ogg", Files::Read("content/sound/coin.ogg").substr(0, 200));
    Files::Write(scratchFolder / "flipped.ogg", Files::Read("content/sound/coin.ogg").replace(110, 8, 8, '\xfe'));
    Files::Write(scratchFolder / "text.ogg", "not a sound");
    Assets::Open(scratchFolder);

    EXPECT_EQ(Assets::Load<AudioClip>("good").Length(), 0.25f);
    for (const char* path : {"header", "cut", "flipped", "text", "missing"}) {
        // Each sound is used twice, but its failure is logged only once.
        for (int use = 0; use < 2; ++use) source->PlayOneShot(&Assets::Load<AudioClip>(path));
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(path)));
        EXPECT_FALSE(source->IsPlaying());
    }
}

}  // namespace
}  // namespace Platform
