// The module with no sound device and no microphone: the game runs on and sources end on time.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/microphone.h"
#include "tests/engine/audio_fixture.h"

using namespace audio_test;

namespace {

class AudioDeviceTest : public AudioTest {};

TEST_F(AudioDeviceTest, WithADriverThatPlaysToNowhereSourcesStillEndOnTime) {
  // CTest runs with SDL_AUDIODRIVER=dummy; a second start replaces the first without doubling its work.
  modules::InitAudio(true);
  AudioSource& s = SourceScene(Constant(0.5f), [](AudioSource& src) { src.Play(); });
  EXPECT_NEAR(SecondsUntilStopped(s), 0.5f, 0.015f);
}

TEST_F(AudioDeviceTest, WithNoMicrophoneTheListIsEmptyAndStartFailsCleanly) {
  for (bool device : {false, true}) {
    modules::InitAudio(device);
    EXPECT_TRUE(Microphone::Devices().empty());
    int minFrequency = -1, maxFrequency = -1;
    Microphone::DeviceCaps("", minFrequency, maxFrequency);
    EXPECT_EQ(minFrequency, 0);
    EXPECT_EQ(maxFrequency, 0);
    EXPECT_EQ(Microphone::Start("", true, 10, 44100), nullptr);
    EXPECT_EQ(Microphone::Start("no such microphone", false, 1, 0), nullptr);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::Position(""), 0);
    Microphone::End("");  // harmless
    FrameLoop::RunFrame(0.1f, false);
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// SDL's disk driver records from a file of raw samples and plays into another: a microphone and a
// speaker that a test can read.
class DiskDriverTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    input_ = std::filesystem::temp_directory_path() / ("velmora_mic_" + std::to_string(::getpid()) + ".raw");
    std::ofstream out(input_, std::ios::binary);
    for (int i = 0; i < kRate; ++i) {
      const float v = static_cast<float>(i + 1) / kRate;
      out.write(reinterpret_cast<const char*>(&v), sizeof v);
    }
    out.close();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", input_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    modules::InitAudio(true);
  }
  void TearDown() override {
    modules::ShutdownAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILEIN");
    unsetenv("SDL_DISKAUDIODELAY");
    std::filesystem::remove(input_);
    AudioTest::TearDown();
  }
  // Runs frames (with real time between them, for the capture thread) until `done` or 3 s.
  static bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      FrameLoop::RunFrame(0.01f, false);
      usleep(5000);
    }
    return done();
  }
  static constexpr int kRate = 8000;
  std::filesystem::path input_;
};

TEST_F(DiskDriverTest, ARecordingFillsItsClipInOrderAndStopsWhenFullUnlessLooping) {
  const auto devices = Microphone::Devices();
  if (devices.empty()) GTEST_SKIP() << "this SDL has no disk capture";
  int minFrequency = 0, maxFrequency = 0;
  Microphone::DeviceCaps(devices[0], minFrequency, maxFrequency);
  EXPECT_GT(maxFrequency, 0);

  auto clip = Microphone::Start(devices[0], false, 1, kRate);
  ASSERT_TRUE(clip);
  EXPECT_TRUE(Microphone::IsRecording(devices[0]));
  EXPECT_EQ(clip->FrameCount(), kRate);
  ASSERT_TRUE(RunUntil([] { return !Microphone::IsRecording(""); }));
  EXPECT_EQ(Microphone::Position(""), kRate);
  for (int i : {0, 1, 4000, kRate - 1})
    EXPECT_FLOAT_EQ(clip->Samples()[static_cast<std::size_t>(i)], (i + 1.0f) / kRate);

  // A looping recording wraps round and goes on; End stops it.
  auto ring = Microphone::Start("", true, 1, kRate);
  ASSERT_TRUE(ring);
  int wraps = 0, last = 0;
  RunUntil([&] {
    if (Microphone::Position("") < last) ++wraps;
    last = Microphone::Position("");
    return wraps > 0;
  });
  EXPECT_GT(wraps, 0);
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_LT(Microphone::Position(""), kRate);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST_F(DiskDriverTest, TheDeviceHearsTheMixAndFallsSilentWhenFramesStop) {
  const auto output = std::filesystem::path(input_).replace_extension(".out");
  modules::ShutdownAudio();
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  unsetenv("SDL_DISKAUDIODELAY");  // paced in real time
  modules::InitAudio(true);
  AudioSource& s = SourceScene(Constant(0.5f, 0.3f), [](AudioSource& src) {
    src.SetLoop(true);
    src.Play();
  });
  for (int i = 0; i < 30; ++i) {
    FrameLoop::RunFrame(0.01f, false);
    usleep(10000);
  }
  EXPECT_TRUE(s.IsPlaying());
  usleep(500000);  // no frames: the device plays silence
  modules::ShutdownAudio();
  unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream in(output, std::ios::binary);
  std::vector<float> heard;
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) heard.push_back(v);
  std::filesystem::remove(output);
  const auto loud = std::count_if(heard.begin(), heard.end(), [](float v) { return std::fabs(v - 0.3f) < 1e-4f; });
  EXPECT_GT(loud, 2 * 44100 / 10);  // at least a tenth of a second of it, both channels
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), 0.0f);
}

}  // namespace

namespace {
using namespace audio_test;

TEST_F(AudioTest, TheSimulatedMicrophoneHearsInRealTimeWhileRecording) {
  LoadScene("mic", [] {});
  Microphone::SetSimulated(true);
  ASSERT_EQ(Microphone::Devices().front(), "Simulated microphone");
  auto clip = Microphone::Start("", false, 2, 8000);
  ASSERT_TRUE(clip);
  Microphone::Hear(std::vector<float>(8000, 0.5f), 8000);  // one second of sound
  Run(0.5f);
  int half = Microphone::Position("");
  EXPECT_NEAR(half, 4000, 200);
  Run(1.0f);
  EXPECT_NEAR(Microphone::Position(""), 8000, 200);
  std::vector<float> got(100);
  clip->GetData(got, 100);
  EXPECT_FLOAT_EQ(got[0], 0.5f);
  Microphone::End("");
  Microphone::SetSimulated(false);
}
}  // namespace
