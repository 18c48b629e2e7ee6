// Clips: made from samples, loaded from Ogg Vorbis files, cached per scene.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <thread>

#include "engine/platform/resources.h"
#include "tests/engine/audio_fixture.h"

using namespace audio_test;
namespace fs = std::filesystem;

namespace {

// Resources in a temporary folder, with Ogg files made by sox; errors are captured, not failures.
class AudioClipTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    oldRoot_ = Resources::Root();
    root_ = fs::temp_directory_path() / ("velmora_audio_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "sounds");
    Resources::SetRoot(root_);
    Log::SetSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors_.emplace_back(text);
    });
  }
  void TearDown() override {
    Log::SetSink([](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    });
    Log::ResetErrorCount();
    Resources::SetRoot(oldRoot_);
    fs::remove_all(root_);
    AudioTest::TearDown();
  }
  static bool HaveSox() { return std::system("command -v sox > /dev/null 2>&1") == 0; }
  // Waits (two seconds at most) for these prefetched clips; nothing is said before one is taken.
  void AwaitPrefetched(std::initializer_list<const char*> names) {
    auto ready = [&] { return std::ranges::all_of(names, [](const char* n) { return AudioClip::Ready(n); }); };
    for (int i = 0; i < 2000 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(errors_.empty()) << "nothing is said before the clip is taken";
  }
  // "sounds/absent", prefetched, is null each time it is taken, and its error said once, naming it.
  void ExpectAbsentSaidOnce() {
    EXPECT_EQ(AudioClip::Load("sounds/absent"), nullptr);
    EXPECT_EQ(AudioClip::Load("sounds/absent"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("sounds/absent.ogg"), std::string::npos) << errors_[0];
  }
  // res/sounds/<name>.ogg: `seconds` of a 440 Hz sine.
  void MakeOgg(const std::string& name, float seconds, int rate, int channels) {
    const std::string cmd = "sox -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " '" +
                            (root_ / "sounds" / (name + ".ogg")).string() + "' synth " + std::to_string(seconds) +
                            " sine 440 vol 0.5";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  fs::path oldRoot_, root_;
  std::vector<std::string> errors_;
};

TEST_F(AudioClipTest, LoadsAnOggFileOnceAndPlaysItForItsLength) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  MakeOgg("beep", 0.5f, 22050, 2);
  auto clip = AudioClip::Load("sounds/beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "sounds/beep");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
  float peak = 0;
  for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.5f, 0.05f);
  EXPECT_EQ(AudioClip::Load("sounds/beep"), clip);  // cached

  AudioSource& s = SourceScene(clip, [](AudioSource& src) { src.Play(); });
  EXPECT_NEAR(SecondsUntilStopped(s), 0.5f, 0.02f);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AudioClipTest, AMissingOrDamagedFileIsAnErrorNamingItAndANullClip) {
  std::ofstream(root_ / "sounds" / "noise.ogg") << "not a sound at all";
  EXPECT_EQ(AudioClip::Load("sounds/nothing"), nullptr);
  EXPECT_EQ(AudioClip::Load("sounds/noise"), nullptr);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("sounds/nothing.ogg"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[1].find("sounds/noise.ogg"), std::string::npos) << errors_[1];
  EXPECT_EQ(AudioClip::Load("sounds/nothing"), nullptr);  // said once, not on every try
  EXPECT_EQ(errors_.size(), 2u);
  // Playing the missing clip is harmless.
  AudioSource& s = SourceScene(AudioClip::Load("sounds/nothing"));
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioClipTest, ALongSoundDecodesItsRestInTheBackgroundAndADamagedRestIsAnError) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  MakeOgg("music", 6.0f, 22050, 2);
  auto clip = AudioClip::Load("sounds/music");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Length(), 6.0f, 0.01f);
  const auto all = clip->Samples();  // waits for the worker
  ASSERT_EQ(all.size(), static_cast<std::size_t>(clip->FrameCount()) * 2);
  float tailPeak = 0;  // the last second came from the worker
  for (std::size_t i = all.size() - 2 * 22050; i < all.size(); ++i) tailPeak = std::max(tailPeak, std::fabs(all[i]));
  EXPECT_NEAR(tailPeak, 0.5f, 0.05f);
  EXPECT_TRUE(errors_.empty());

  // Bytes spoilt in the middle: the clip loads, and the error names the file once the worker finds it.
  MakeOgg("spoilt", 6.0f, 22050, 2);
  const fs::path file = root_ / "sounds" / "spoilt.ogg";
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(fs::file_size(file) * 6 / 10));
    f << std::string(64, 'x');
  }
  auto spoilt = AudioClip::Load("sounds/spoilt");
  ASSERT_TRUE(spoilt);
  for (int i = 0; i < 500 && errors_.empty(); ++i) {
    FrameLoop::RunFrame(0.01f, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("spoilt.ogg"), std::string::npos) << errors_[0];
  spoilt->WaitFilled();
  EXPECT_EQ(errors_.size(), 1u);  // said once
}

// A clip loaded on another thread is the cached clip that Load gives; a missing one is the same error,
// said once, when it is taken.
TEST_F(AudioClipTest, APrefetchedClipIsTakenByLoadAndItsErrorSaidThen) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  MakeOgg("tune", 4.0f, 22050, 2);
  AudioClip::Prefetch("sounds/tune");
  AudioClip::Prefetch("sounds/absent");
  AwaitPrefetched({"sounds/tune", "sounds/absent"});
  auto tune = AudioClip::Load("sounds/tune");
  ASSERT_TRUE(tune);
  EXPECT_NEAR(tune->Length(), 4.0f, 0.01f);
  EXPECT_EQ(AudioClip::Load("sounds/tune"), tune);
  AudioClip::Prefetch("sounds/tune");  // loaded already: nothing to do
  EXPECT_TRUE(AudioClip::Ready("sounds/tune"));
  ExpectAbsentSaidOnce();
  tune->WaitFilled();
}

// A table's clips are decoded one after another on another thread; each is the cached clip that Load
// then gives, a missing one is said once when taken, and one asked for before its turn loads at once.
TEST_F(AudioClipTest, ATablesClipsAreDecodedAheadAndLoadTakesThemOrLoadsItsOwn) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  MakeOgg("one", 1.0f, 22050, 1);
  MakeOgg("two", 2.0f, 22050, 1);
  AudioClip::PrefetchAll({"sounds/one", "sounds/absent", "sounds/two"});
  auto two = AudioClip::Load("sounds/two");  // most likely before its turn: loaded here
  ASSERT_TRUE(two);
  EXPECT_NEAR(two->Length(), 2.0f, 0.01f);
  AwaitPrefetched({"sounds/one", "sounds/absent"});
  auto one = AudioClip::Load("sounds/one");
  ASSERT_TRUE(one);
  EXPECT_NEAR(one->Length(), 1.0f, 0.01f);
  EXPECT_EQ(AudioClip::Load("sounds/one"), one);
  EXPECT_EQ(AudioClip::Load("sounds/two"), two);
  ExpectAbsentSaidOnce();
  one->WaitFilled();
  two->WaitFilled();
}

TEST_F(AudioClipTest, AVoiceWaitsWhereAFillingClipEndsAndPlaysOnOnceItIsWritten) {
  constexpr int kRate = 8000, kReady = kRate / 4;
  std::atomic<bool> go{false};
  const std::vector<float> first(kReady, 0.25f);  // two seconds, mono; the first quarter is there
  auto clip = AudioClip::Filling("slow", 2 * kRate, 1, kRate, first,
                                 [&go](std::span<float> out, std::atomic<int>& ready, const std::atomic<bool>& stop) {
                                   while (!go && !stop) std::this_thread::yield();
                                   // All but the last tenth of a second, which is left silent.
                                   std::fill(out.begin() + kReady, out.end() - kRate / 10, 0.25f);
                                   ready = static_cast<int>(out.size()) - kRate / 10;
                                   return std::string();
                                 });
  ASSERT_EQ(clip->ReadyFrames(), kReady);
  SourceScene(clip, [](AudioSource& src) { src.Play(); });
  std::vector<float> heard = audio::Render(0.5f, kRate);  // stereo frames
  EXPECT_FLOAT_EQ(heard[2 * (kReady / 2)], 0.25f);
  EXPECT_FLOAT_EQ(heard[2 * (kReady + 10)], 0.0f);  // waiting, not skipping
  go = true;
  clip->WaitFilled();
  EXPECT_EQ(clip->ReadyFrames(), clip->FrameCount());
  heard = audio::Render(0.5f, kRate);
  EXPECT_FLOAT_EQ(heard[0], 0.25f);
  EXPECT_FLOAT_EQ(heard.back(), 0.25f);     // half a second on from where it waited is still inside the clip
  EXPECT_EQ(clip->Samples().back(), 0.0f);  // what the worker left is silent
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AudioClipTest, EachSceneHoldsOnlyItsOwnSoundsUnlessKept) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  MakeOgg("shared", 0.1f, 8000, 1);
  MakeOgg("house", 0.1f, 8000, 1);
  MakeOgg("click", 0.1f, 8000, 1);
  std::weak_ptr<AudioClip> shared, house, click;
  LoadScene("house", [&] {
    shared = GameObject::Create("a").Add<AudioSource>(AudioClip::Load("sounds/shared")).Clip();
    house = GameObject::Create("b").Add<AudioSource>(AudioClip::Load("sounds/house")).Clip();
    click = AudioClip::Load("sounds/click", true);
  });
  LoadScene("game", [&] {
    // A sound of both scenes is not decoded again.
    EXPECT_EQ(AudioClip::Load("sounds/shared"), shared.lock());
  });
  EXPECT_FALSE(shared.expired());
  EXPECT_TRUE(house.expired());
  LoadScene("empty", [] {});
  EXPECT_TRUE(shared.expired());
  EXPECT_FALSE(click.expired());
  EXPECT_EQ(AudioClip::CachedCount(), 1u);
}

TEST_F(AudioClipTest, SamplesAreReadAndWrittenRoundTheEndOfTheBuffer) {
  auto clip = AudioClip::FromSamples("ring", {0, 1, 2, 3, 4, 5}, 2, 100);  // three stereo frames
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->FrameCount(), 3);
  EXPECT_FLOAT_EQ(clip->Length(), 0.03f);
  std::vector<float> out(4);
  ASSERT_TRUE(clip->GetData(out, 2));
  EXPECT_EQ(out, (std::vector<float>{4, 5, 0, 1}));
  const std::vector<float> in{9, 9, 8, 8};
  ASSERT_TRUE(clip->SetData(in, 5));  // frame 5 is frame 2
  const auto written = clip->Samples();
  EXPECT_EQ(std::vector<float>(written.begin(), written.end()), (std::vector<float>{8, 8, 2, 3, 9, 9}));
  EXPECT_FALSE(clip->GetData(out, -1));

  EXPECT_EQ(AudioClip::FromSamples("odd", {1, 2, 3}, 2, 100)->FrameCount(), 1);  // a partial frame is dropped
  EXPECT_EQ(AudioClip::FromSamples("bad", {1}, 0, 100), nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("bad"), std::string::npos);
}

}  // namespace
