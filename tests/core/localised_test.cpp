// Translated texts follow every language change from their remembered key; the mute button's switch.
#include <gtest/gtest.h>

#include <fstream>

#include "core/audio/mini_games_sound_button.h"
#include "core/localisation/choose_language.h"
#include "core/localisation/localisation.h"
#include "core/localisation/localised_text.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "tests/core/texts_fixture.h"

namespace {

// The Russian text itself serves as the key, so the Russian file maps it to itself and the English
// one to "Play". The device is set to English, which makes the first shown text differ from the
// key.
class LocalisedTest : public TextsFolderTest {
 protected:
  void SetUp() override {
    TextsFolderTest::SetUp();
    Write("English", R"(<r><string name="Играть">Play</string></r>)");
    Write("Russian", R"(<r><string name="Играть">Играть</string></r>)");
    // Pairs each language's file name with the name shown to the player. Its order gives the
    // dropdown's indices: English 0, Russian 1.
    WriteList(R"(<r><string name="English">English</string><string name="Russian">Русский</string></r>)");
    Localisation::localeOverride = "en_US";
    engine::FrameLoop::Reset();
  }
  void TearDown() override {
    engine::FrameLoop::Reset();
    // The listener's volume is shared by the whole process, and the mute test changes it, so it is
    // put back for later tests.
    engine::AudioListener::SetVolume(1);
    TextsFolderTest::TearDown();
  }
};

TEST_F(LocalisedTest, TextsFollowEveryLanguageChangeFromTheirKey) {
  engine::ui::Text* label = nullptr;
  ChooseLanguage* chooser = nullptr;
  engine::SceneManager::Register("Texts", [&](engine::Scene&) {
    auto& canvas = engine::ui::MakeCanvas();
    // The label starts out showing its key. Once translated it reads "Play", which is no key in
    // either file, so LocalisedUIText has to keep the original to translate again.
    label = &engine::ui::MakeText(canvas.Object(), "Label", "Играть");
    label->Object().Add<LocalisedUIText>();
    auto& dropdown = engine::ui::MakeDropdown(canvas.Object(), "Language", "", {});
    chooser = &dropdown.Object().Add<ChooseLanguage>();
  });
  engine::SceneManager::Load("Texts");
  engine::FrameLoop::RunFrame(0, false);
  EXPECT_EQ(label->GetText(), "Play");
  // languagesList holds the file names and the dropdown's options the shown names; the same index
  // must mean the same language in both.
  ASSERT_EQ(chooser->languagesList, (std::vector<std::string>{"English", "Russian"}));
  EXPECT_EQ(chooser->dropdown->options[1], "Русский");
  EXPECT_EQ(chooser->dropdown->Value(), 0);
  // The dropdown stands at 0, so each of these picks is a real change. The last one leaves Russian
  // stored.
  for (int pick : {1, 0, 1}) {
    chooser->dropdown->SetValue(pick);
    EXPECT_EQ(label->GetText(), pick ? "Играть" : "Play");
  }
  EXPECT_EQ(engine::Preferences::GetString("CurrentLanguageName"), "Russian");
}

TEST_F(LocalisedTest, TheMuteButtonStoresTwoForOffAndSetsTheListener) {
  engine::GameObject *on = nullptr, *off = nullptr;
  MiniGamesSoundButton* button = nullptr;
  // Has to be stored before the scene loads, because the button takes its starting state from it:
  // 2 means off, 1 means on.
  engine::Preferences::SetInt("MusicOn", 2);  // switched off in an earlier run
  engine::SceneManager::Register("Mute", [&](engine::Scene&) {
    auto& o = engine::GameObject::Create("Sound");
    on = &o.AddChild("On");
    off = &o.AddChild("Off");
    button = &o.Add<MiniGamesSoundButton>();
    button->SoundONLabel = on;
    button->SoundOFFLabel = off;
  });
  engine::SceneManager::Load("Mute");
  engine::FrameLoop::RunFrame(0, false);
  EXPECT_EQ(engine::AudioListener::Volume(), 0);
  EXPECT_TRUE(off->ActiveSelf());
  EXPECT_FALSE(on->ActiveSelf());
  // Turns sound on, so the stored 2 becomes 1 and the volume goes from 0 to 1.
  button->SoundButtonClicked();
  EXPECT_EQ(engine::Preferences::GetInt("MusicOn"), 1);
  EXPECT_EQ(engine::AudioListener::Volume(), 1);
  // Two more clicks go from 1 to 2 and back to 1, which proves the switch works in both
  // directions.
  button->SoundButtonClicked();
  button->SoundButtonClicked();
  EXPECT_EQ(engine::Preferences::GetInt("MusicOn"), 1);
  EXPECT_TRUE(on->ActiveSelf());
}

}  // namespace
