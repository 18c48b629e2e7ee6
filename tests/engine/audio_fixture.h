#pragma once
// Shared set-up for the sound tests: the silent back end, fresh statics, and a scene with a source.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace audio_test {

using namespace engine;

// A clip holding one constant value: what it adds to the mix is easy to read back.
inline AudioClipPtr Constant(float seconds, float value = 0.25f, int rate = 8000, int channels = 1) {
  const auto n = static_cast<std::size_t>(seconds * static_cast<float>(rate)) * static_cast<std::size_t>(channels);
  return AudioClip::FromSamples("constant", std::vector<float>(n, value), channels, rate);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::Reset();
    FrameLoop::ClearSystems();
    Log::ResetErrorCount();
    modules::InitAudio(false);
  }
  void TearDown() override {
    FrameLoop::Reset();
    modules::ShutdownAudio();
    FrameLoop::ClearSystems();
    Log::ClearAllowed();
  }

  // Loads a scene built by `build` and runs its first (empty) frame.
  static void LoadScene(const std::string& name, std::function<void()> build) {
    SceneManager::Register(name, [build](Scene&) { build(); });
    SceneManager::Load(name);
    FrameLoop::RunFrame(0, false);
  }
  // A scene holding one object "speaker" with a source of `clip`, set up by `setup` in the build.
  static AudioSource& SourceScene(AudioClipPtr clip, std::function<void(AudioSource&)> setup = nullptr) {
    AudioSource* made = nullptr;
    LoadScene("speaker", [&] {
      made = &GameObject::Create("speaker").Add<AudioSource>(clip);
      if (setup) setup(*made);
    });
    return *made;
  }
  static void Run(float seconds, float dt = 0.01f) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) FrameLoop::RunFrame(dt, false);
  }
  // Game seconds until the source stops playing (frames of 0.01 s), or `limit` if it never does.
  static float SecondsUntilStopped(const AudioSource& s, float limit = 10) {
    float t = 0;
    while (s.IsPlaying() && t < limit) {
      FrameLoop::RunFrame(0.01f, false);
      t += 0.01f;
    }
    return t;
  }
};

}  // namespace audio_test
