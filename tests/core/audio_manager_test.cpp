// The house's sound player: pools that grow and reuse, pet sounds that cut the last one, the potion's
// swallowed chewing sound, and the switches.
#include "core/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"

namespace {

using engine::AudioClip;
using Kind = AudioManager::SoundType;

// Builds a one-channel clip of constant level 0.2 at 8000 samples a second, so a 0.5 second tone
// holds 4000 samples. The length matters to the tests, which compare it with the time they let
// pass.
engine::AudioClipPtr Tone(const char* name, float seconds) {
  return AudioClip::FromSamples(name, std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.2f), 1, 8000);
}

// Every test gets a fresh scene with one manager. The registered callback builds it during Load
// and hands out the pointer through the captured this, so audio may be used only after SetUp has
// loaded the scene.
class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManager* audio = nullptr;
  void SetUp() override {
    engine::FrameLoop::Reset();
    engine::FrameLoop::ClearSystems();
    engine::modules::InitAudio(false);
    engine::SceneManager::Register("Sounds", [this](engine::Scene&) {
      auto& o = engine::GameObject::Create("AudioManager");
      audio = &o.Add<AudioManager>();
      audio->repeatSound = &o.AddChild("Repeat").Add<engine::AudioSource>();
      audio->backMusic = &o.AddChild("Music").Add<engine::AudioSource>(Tone("music", 5));
      // For ids 0 to 15 the position equals the id, but 22, 33 and 34 sit at positions 16, 17 and
      // 18. Sounds therefore have to be found by their id, not by indexing the table.
      std::vector<SoundSO> table(16);
      for (int i = 0; i < 16; ++i) table[i] = {i, 1, 1, false, {Tone("t", 0.5f)}, {}};
      table.push_back({22, 1, 1, false, {Tone("chew", 0.3f)}, {}});
      table.push_back({33, 1, 1, true, {Tone("purr", 0.5f)}, {}});
      table.push_back({34, 1, 1, false, {Tone("hungry", 0.5f)}, {}});
      audio->soundDatas = table;
    });
    engine::SceneManager::Load("Sounds");
    engine::FrameLoop::RunFrame(0, false);
  }
  void TearDown() override {
    engine::FrameLoop::Reset();
    engine::modules::ShutdownAudio();
    engine::FrameLoop::ClearSystems();
  }
  // Passes time in frames of 0.01 seconds, so 0.6 runs 60 frames. Anything below a whole hundredth
  // is cut off.
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 100); ++i) engine::FrameLoop::RunFrame(0.01f, false);
  }
};

TEST_F(AudioManagerTest, AreaSoundsUseTheFirstFreeSourceAndThePoolOnlyGrows) {
  audio->PlaySoundById(3, Kind::Area);
  audio->PlaySoundById(3, Kind::Area);
  ASSERT_EQ(audio->areaSounds.size(), 2u);
  EXPECT_TRUE(audio->areaSounds[0]->IsPlaying());
  EXPECT_TRUE(audio->areaSounds[1]->IsPlaying());
  // Outlasts the 0.5 second tones, so both sources are free again. The third request must then
  // take slot 0 and leave slot 1 silent, with the pool still at two.
  Seconds(0.6f);
  audio->PlaySoundById(3, Kind::Area);
  EXPECT_EQ(audio->areaSounds.size(), 2u);
  EXPECT_TRUE(audio->areaSounds[0]->IsPlaying());
  EXPECT_FALSE(audio->areaSounds[1]->IsPlaying());
}

TEST_F(AudioManagerTest, APetSoundAlreadyPlayingIsNotRestartedAndANewOneCutsTheLast) {
  ASSERT_EQ(audio->petSounds.size(), 1u);  // begins with one pet source
  audio->PlaySoundById(33, Kind::Pet);
  Seconds(0.2f);
  // No frame runs between this reading and the next request, so the time can differ only if the
  // clip was started again.
  float t = audio->petSounds[0]->Time();
  audio->PlaySoundById(33, Kind::Pet);
  EXPECT_FLOAT_EQ(audio->petSounds[0]->Time(), t);
  audio->PlaySoundById(34, Kind::Pet);  // the purr is cut, and its source takes the new sound
  ASSERT_EQ(audio->petSounds.size(), 1u);
  EXPECT_EQ(audio->petSounds[0]->Clip()->Name(), "hungry");
  EXPECT_TRUE(audio->petSounds[0]->IsPlaying());
}

TEST_F(AudioManagerTest, WithSoundsOffAPotionStillSwallowsTheNextChewing) {
  audio->ChangeSound(false);
  audio->PlayPotionSound(PotionType::Hungry);
  EXPECT_TRUE(audio->usingPotion);
  // Sounds must be back on before the chewing is asked for. Otherwise the empty pool below could
  // be the switch's doing and not the potion's.
  audio->ChangeSound(true);
  audio->PlaySoundById(22, Kind::Area);
  EXPECT_FALSE(audio->usingPotion);
  EXPECT_TRUE(audio->areaSounds.empty());
  // The first request used up the flag without creating a source, so this one is heard and makes
  // the pool's first.
  audio->PlaySoundById(22, Kind::Area);
  EXPECT_EQ(audio->areaSounds.size(), 1u);
}

TEST_F(AudioManagerTest, SoundOffMutesAreaSourcesButLetsAPlayingPetSoundFinish) {
  audio->PlaySoundById(5, Kind::Area);
  audio->PlaySoundById(33, Kind::Pet);
  audio->ChangeSound(false);
  EXPECT_TRUE(audio->areaSounds[0]->Mute());
  EXPECT_TRUE(audio->repeatSound->Mute());
  EXPECT_FALSE(audio->petSounds[0]->Mute());
  audio->ChangeMusic(false);
  EXPECT_TRUE(audio->backMusic->Mute());
}

// A tap's button clicks by itself, and the handler it runs may click too: one click is heard a frame.
TEST_F(AudioManagerTest, AButtonClicksOnceAFrameHoweverManyAskForIt) {
  // Counts are taken relative to this one, so voices the scene already plays don't matter.
  const int before = engine::audio::ActiveVoices();
  engine::ui::Button::anyClicked();
  audio->PlayButtonClick();
  EXPECT_EQ(engine::audio::ActiveVoices(), before + 1);
  // One frame later a click is allowed again. Only 0.01 seconds have passed, so the first click
  // still sounds and both are counted.
  engine::FrameLoop::RunFrame(0.01f, false);
  audio->PlayButtonClick();
  EXPECT_EQ(engine::audio::ActiveVoices(), before + 2);
}

}  // namespace
