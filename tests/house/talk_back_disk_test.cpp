// Talk-back over the engine's real capture path: SDL's disk driver plays the part of a microphone,
// reading a file of raw samples in real time.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/microphone.h"
#include "engine/storage/preferences.h"
#include "pet/microphone_platform.h"
#include "pet/talk_back_manager.h"
#include "tests/engine/audio_fixture.h"

namespace {

using namespace audio_test;

class TalkBackDiskTest : public AudioTest {
 protected:
  // Audio is shut down first, while the disk driver's settings and input file are still in place.
  // Then the driver goes back to dummy for whatever runs next in this process.
  void TearDown() override {
    modules::ShutdownAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILEIN");
    if (!input_.empty()) std::filesystem::remove(input_);
    AudioTest::TearDown();
  }
  // Empty until the test picks a path, in which case there is nothing to remove.
  std::filesystem::path input_;
};

TEST_F(TalkBackDiskTest, AVoiceOnTheDiskDriversMicrophoneIsRecordedWithItsLeadIn) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  input_ = std::filesystem::temp_directory_path() / ("velmora_voice_" + std::to_string(::getpid()) + ".raw");
  // Created empty for now: the number of samples depends on the capture rate, which is known only
  // once audio is up and the device has been asked.
  std::ofstream(input_).close();
  setenv("SDL_DISKAUDIOFILEIN", input_.c_str(), 1);
  modules::InitAudio(true);
  const auto devices = Microphone::Devices();
  if (devices.empty()) GTEST_SKIP() << "this SDL has no disk capture";
  int minFreq = 0, maxFreq = 0;
  Microphone::DeviceCaps(devices[0], minFreq, maxFreq);
  ASSERT_GT(maxFreq, 0);
  // 1.5 s of quiet, 0.8 s of voice, 2 s of quiet, as 32-bit floats at the rate the capture asks for.
  {
    std::ofstream out(input_, std::ios::binary);
    auto write = [&](double seconds, float value) {
      for (int i = 0, n = static_cast<int>(seconds * maxFreq); i < n; ++i)
        out.write(reinterpret_cast<const char*>(&value), sizeof value);
    };
    write(1.5, 0);
    write(0.8, 0.3f);
    write(2, 0);
  }
  // Stored before the scene loads, so that the manager finds consent already given when it starts.
  Preferences::SetInt(EngineMicrophonePlatform::kGrantedKey, 1);
  std::vector<float> lengths;
  TalkBackManager* talk = nullptr;
  LoadScene("talk", [&] { talk = &GameObject::Create("talk").Add<TalkBackManager>(); });
  ASSERT_TRUE(talk->microphoneInit);
  struct Owner : engine::Alive {
  } owner;
  talk->OnRecordingComplete.Connect(&owner, [&](float seconds) { lengths.push_back(seconds); });
  // Each 0.01 s frame is matched by 10 ms of real sleep, because the driver delivers samples in
  // real time. The 800 frames, at least 8 s, outlast the 4.3 s of input.
  for (int i = 0; i < 800 && lengths.empty(); ++i) {
    FrameLoop::RunFrame(0.01f, false);
    usleep(10000);
  }
  ASSERT_EQ(lengths.size(), 1u);
  EXPECT_NEAR(lengths[0], 1 + 0.8 + 0.5, 0.3);
  const auto& samples = talk->microphoneHandler->finalClip->Samples();
  // The threshold lies between the quiet's 0 and the voice's 0.3, so only voice samples count: at
  // 44100 Hz, 0.8 s would be 35280 of them.
  const auto loud = std::count_if(samples.begin(), samples.end(), [](float s) { return s > 0.2f; });
  EXPECT_NEAR(static_cast<double>(loud) / maxFreq, 0.8, 0.05);
  talk->OnRecordingComplete.Disconnect(&owner);
  Preferences::SetInt(EngineMicrophonePlatform::kGrantedKey, 0);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
