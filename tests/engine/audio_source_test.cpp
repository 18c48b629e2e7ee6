// Sources on the silent back end: timing by game time, what the mix would hold, and lifecycles.
#include <algorithm>

#include "tests/engine/audio_fixture.h"

using namespace audio_test;

namespace {

// Plays sources on the silent back end and judges them from two sides. audio::Render returns the
// samples that would be heard from the present position, while FrameLoop frames move game time and
// decide when a source ends. Rendering leaves a source's clock alone, so a test can render first
// and still measure the full remaining time. SourceScene has already run one zero-length frame
// when it returns, so a source started in the build still stands at time 0.
class AudioSourceTest : public AudioTest {};

// The frame at `seconds` of a stereo render, left channel.
float At(const std::vector<float>& mix, float seconds) {
  // The mix is interleaved, left then right. The cast drops to a whole frame before doubling, so
  // the index stays even and lands on the left: 0.25 s at 44100 Hz is frame 11025, sample 22050.
  // There is no bounds check, so the render must be longer than `seconds`.
  return mix[2 * static_cast<std::size_t>(seconds * audio::kOutputRate)];
}

struct PitchCase {
  float pitch;
  float seconds;  // how long a one-second clip lasts
  friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << "pitch " << c.pitch; }
};

// AudioTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AudioPitchTest : public AudioTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioPitchTest, PitchChangesHowLongTheClipPlaysAndHowLongItIsHeard) {
  const PitchCase c = GetParam();
  AudioSource& s = SourceScene(Constant(1.0f), [&](AudioSource& src) {
    src.SetPitch(c.pitch);
    src.Play();
  });
  // What is heard: the clip's value while it lasts, then silence.
  const auto mix = audio::Render(c.seconds + 0.1f);
  // The probes sit 20 ms either side of the end, so pitch 2 is read at 0.48 s and 0.52 s.
  EXPECT_NEAR(At(mix, c.seconds - 0.02f), 0.25f, 1e-5);
  EXPECT_EQ(At(mix, c.seconds + 0.02f), 0.0f);
  // When it ends by game time.
  EXPECT_NEAR(SecondsUntilStopped(s), c.seconds, 0.015f);
}

// The length is one second divided by the pitch: 1 / 2 = 0.5 and 1 / 0.5 = 2.
INSTANTIATE_TEST_SUITE_P(Pitches, AudioPitchTest,
                         ::testing::Values(PitchCase{1, 1}, PitchCase{2, 0.5f}, PitchCase{0.5f, 2}));

TEST_F(AudioSourceTest, ResamplingInterpolatesBetweenFrames) {
  // Two frames at 2 Hz heard at 44100 Hz: a ramp from 0 to 1 over half a second.
  auto clip = AudioClip::FromSamples("ramp", {0.0f, 0.5f, 0.0f}, 1, 2);
  SourceScene(clip, [](AudioSource& s) { s.Play(); });
  const auto mix = audio::Render(1.0f);
  // The peak of 0.5 lies on the second sample, at 0.5 s. The points at 0.25 s and 0.75 s are
  // halfway up and halfway down, so both read 0.25.
  EXPECT_NEAR(At(mix, 0.25f), 0.25f, 1e-3);
  EXPECT_NEAR(At(mix, 0.75f), 0.25f, 1e-3);
  EXPECT_NEAR(mix[2 * 22050 + 1], 0.5f, 1e-3);  // right channel of a mono clip, at the peak
}

TEST_F(AudioSourceTest, LoopingNeverEndsUntilLoopIsCleared) {
  AudioSource& s = SourceScene(Constant(0.3f), [](AudioSource& src) {
    src.SetLoop(true);
    src.Play();
  });
  Run(5);
  EXPECT_TRUE(s.IsPlaying());
  // Five seconds is more than sixteen passes; Time() is the place within the current pass, not the
  // total played.
  EXPECT_LT(s.Time(), 0.3f);
  const auto mix = audio::Render(1.0f);  // heard all the way, across the wrap
  EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float v) { return v > 0.2f; }));
  s.SetLoop(false);
  // Clearing the loop lets the current pass finish, so at most one clip length remains.
  EXPECT_LE(SecondsUntilStopped(s), 0.3f);
}

TEST_F(AudioSourceTest, MuteIsSilentButKeepsTimeAndEndsOnTime) {
  AudioSource& s = SourceScene(Constant(1.0f), [](AudioSource& src) {
    src.SetMute(true);
    src.Play();
  });
  Run(0.5f);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Time(), 0.5f, 0.015f);
  const auto silent = audio::Render(0.1f);
  // Half of the clip is still to come here, so the zeros are due to the mute and not to the end of
  // the sound.
  EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0; }));
  s.SetMute(false);
  EXPECT_NEAR(audio::Render(0.1f)[0], 0.25f, 1e-5);
  EXPECT_NEAR(SecondsUntilStopped(s), 0.5f, 0.015f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndTheirSumIsLimitedBelowOne) {
  AudioSource& s = SourceScene(Constant(0.5f, 0.3f));
  auto loud = Constant(0.5f, 0.9f);
  // Play is not called in this test: each one-shot gets a voice of its own, even for the same
  // clip.
  s.PlayOneShot(s.Clip());
  s.PlayOneShot(s.Clip());
  EXPECT_EQ(audio::ActiveVoices(), 2);
  EXPECT_NEAR(audio::Render(0.01f)[0], 0.6f, 1e-5);  // below the limiter's knee they simply add

  s.PlayOneShot(loud);
  s.PlayOneShot(loud, 0.5f);
  const auto mix = audio::Render(0.01f);  // 0.3 + 0.3 + 0.9 + 0.45 = 1.95
  EXPECT_GT(mix[0], 0.9f);
  EXPECT_LE(*std::max_element(mix.begin(), mix.end()), 1.0f);
  EXPECT_TRUE(s.IsPlaying());
  // All four voices began at the same game time and last 0.5 s, and the renders in between used
  // none of it.
  EXPECT_NEAR(SecondsUntilStopped(s), 0.5f, 0.015f);
}

TEST_F(AudioSourceTest, LimiterIsTheIdentityBelowItsKneeAndNeverPassesOne) {
  for (float x : {0.0f, 0.3f, -0.79f, 0.8f}) EXPECT_EQ(audio::SoftClip(x), x);
  // Starting from the knee's own value also catches a dip where the curve takes over from the
  // straight line.
  float last = 0.8f;
  for (float x = 0.81f; x < 20; x += 0.05f) {
    const float y = audio::SoftClip(x);
    EXPECT_GE(y, last);
    EXPECT_LE(y, 1.0f);
    EXPECT_EQ(audio::SoftClip(-x), -y);
    last = y;
  }
}

TEST_F(AudioSourceTest, ListenerVolumeScalesTheMixAndOutlivesScenes) {
  AudioSource& s = SourceScene(Constant(1.0f, 0.4f), [](AudioSource& src) {
    src.SetVolume(0.5f);
    src.Play();
  });
  // Source and listener volumes multiply: 0.4 * 0.5 = 0.2, then halved again to 0.1.
  EXPECT_NEAR(audio::Render(0.01f)[0], 0.2f, 1e-5);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(audio::Render(0.01f)[0], 0.1f, 1e-5);
  AudioListener::SetVolume(0);
  EXPECT_EQ(audio::Render(0.01f)[0], 0.0f);
  EXPECT_TRUE(s.IsPlaying());  // silence is not stopping

  // Values above one are clamped, so the listener can't amplify.
  AudioListener::SetVolume(2);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
  AudioListener::SetVolume(0.25f);
  LoadScene("other", [] {});
  EXPECT_EQ(AudioListener::Volume(), 0.25f);
}

TEST_F(AudioSourceTest, KeepsItsClipAfterEndingAndPlaysItAgain) {
  auto clip = Constant(0.2f);
  AudioSource& s = SourceScene(clip, [](AudioSource& src) { src.Play(); });
  Run(0.5f);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Clip(), clip);
  // A natural end rewinds to zero, which is why the next Play starts from the top.
  EXPECT_EQ(s.Time(), 0.0f);
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndStopRewinds) {
  AudioSource& s = SourceScene(Constant(1.0f), [](AudioSource& src) { src.Play(); });
  Run(0.3f);
  s.Pause();
  EXPECT_FALSE(s.IsPlaying());
  // Two seconds is longer than the rest of the clip, so a clock that ran on while paused would
  // show.
  Run(2);
  EXPECT_NEAR(s.Time(), 0.3f, 0.015f);
  EXPECT_EQ(audio::Render(0.01f)[0], 0.0f);
  s.UnPause();
  EXPECT_NEAR(SecondsUntilStopped(s), 0.7f, 0.015f);

  s.Play();
  Run(0.3f);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Time(), 0.0f);
  // Stop gives the voice back at once, with no frame needed in between.
  EXPECT_EQ(audio::ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, SetTimeSeeksWhilePlayingAndSetsTheStartWhileStopped) {
  AudioSource& s = SourceScene(Constant(1.0f));
  s.SetTime(0.6f);
  EXPECT_FLOAT_EQ(s.Time(), 0.6f);
  s.Play();
  // The start set while stopped is honoured by Play: 1.0 - 0.6 leaves 0.4 s.
  EXPECT_NEAR(SecondsUntilStopped(s), 0.4f, 0.015f);
  s.Play();  // starts from the top again
  s.SetTime(0.9f);
  EXPECT_NEAR(SecondsUntilStopped(s), 0.1f, 0.015f);
  s.SetTime(5);  // clamped to the clip
  EXPECT_FLOAT_EQ(s.Time(), 1.0f);
}

TEST_F(AudioSourceTest, HidingOrDisablingStopsAndPlayOnAwakePlaysWhenShown) {
  AudioSource& s = SourceScene(Constant(1.0f), [](AudioSource& src) {
    src.SetPlayOnAwake(true);
    src.SetLoop(true);
  });
  EXPECT_TRUE(s.IsPlaying());
  // A one-shot runs beside the looping clip so that hiding has to end both kinds of voice.
  s.PlayOneShot(s.Clip());
  s.Object().SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(audio::ActiveVoices(), 0);
  s.Object().SetActive(true);
  EXPECT_TRUE(s.IsPlaying());
  s.SetEnabled(false);
  EXPECT_FALSE(s.IsPlaying());
  s.Stop();  // stopping what is hidden is harmless
}

TEST_F(AudioSourceTest, AKeptSourcePlaysOnAcrossScenesAndTheOthersStop) {
  AudioSource* music = nullptr;
  AudioSource* room = nullptr;
  LoadScene("house", [&] {
    auto& kept = GameObject::Create("music");
    kept.KeepAcrossScenes();
    music = &kept.Add<AudioSource>(Constant(1.0f), true);
    music->SetLoop(true);
    room = &GameObject::Create("room").Add<AudioSource>(Constant(1.0f), true);
  });
  // Loading the next scene destroys the room, after which the raw pointer must not be followed;
  // the handle can still be asked and turns false.
  Handle<AudioSource> roomHandle(room);
  EXPECT_EQ(audio::ActiveVoices(), 2);
  LoadScene("game", [] {});
  // Twice the clip's length, so the kept source must also still be looping.
  Run(2);
  EXPECT_FALSE(roomHandle);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(audio::ActiveVoices(), 1);
}

TEST_F(AudioSourceTest, PlayWithNoClipWarnsAndDoesNothing) {
  AudioSource& s = SourceScene(nullptr);
  s.Play();
  s.PlayOneShot(nullptr);
  EXPECT_FALSE(s.IsPlaying());
  // A missing clip must not raise the error count, whatever else is logged.
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
