// Texts follow the device until the player picks a language, and a missing key shows "^" + key.
#include "core/localisation/localisation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/core/texts_fixture.h"

namespace {

// Each language file gives "Play" a different text, so the returned string tells which file was
// loaded. "Only" exists in English alone, which shows when English texts survive a later load.
class LocalisationTest : public TextsFolderTest {
 protected:
  void SetUp() override {
    TextsFolderTest::SetUp();
    Write("English",
          R"(<resources><string name="Play">Play</string><string name="Only">Only English</string></resources>)");
    Write("French", R"(<resources><string name="Play">Jouer</string></resources>)");
    Write("Serbian", R"(<resources><string name="Play">Igraj</string></resources>)");
    Write("Croatian", R"(<resources><string name="Play">Igraj!</string></resources>)");
    // The key stands twice, once nested in a group, so a test can see which twin won.
    Write("Russian", R"(<r><g><string name="Play">Играть</string></g><string name="Play">Дубль</string></r>)");
  }
};

TEST_F(LocalisationTest, FollowsTheDeviceUntilAPickIsRemembered) {
  Localisation::localeOverride = "fr_FR.UTF-8";
  EXPECT_EQ(Localisation::GetString("Play"), "Jouer");
  EXPECT_EQ(Localisation::CurrentLanguageName(), "French");
  // Following the device must not store a choice, or a later change of the device's language would
  // go unnoticed.
  EXPECT_FALSE(engine::Preferences::HasKey("CurrentLanguageName"));
  Localisation::LoadLanguage("English");
  EXPECT_EQ(engine::Preferences::GetString("CurrentLanguageName"), "English");
  // Drops the loaded state but not the stored preference. The locale is still French, so "Play"
  // can come only from the remembered pick.
  Localisation::Reset();
  EXPECT_EQ(Localisation::GetString("Play"), "Play");
}

TEST_F(LocalisationTest, SerboCroatianDevicesPickByCountry) {
  struct Case {
    const char* locale;
    const char* text;
  } cases[] = {{"sr_RS", "Igraj"}, {"hr_HR", "Igraj!"}, {"bs_BA", "Play"}};
  // Bosnian has no file here and ends up with the English text, so the message about a missing
  // language is expected.
  engine::Log::Allow("не найден");
  for (const Case& c : cases) {
    // Without this the texts loaded for the previous locale would answer for the next one.
    Localisation::Reset();
    Localisation::localeOverride = c.locale;
    EXPECT_EQ(Localisation::GetString("Play"), c.text) << c.locale;
  }
  engine::Log::ClearAllowed();
}

TEST_F(LocalisationTest, MissingKeysShowACaretAndNamedLoadsKeepOlderTexts) {
  Localisation::localeOverride = "C";
  engine::Log::Allow("Unknown string");
  EXPECT_EQ(Localisation::GetString("Nope"), "^Nope");
  engine::Log::ClearAllowed();
  Localisation::LoadLanguage("French");
  EXPECT_EQ(Localisation::GetString("Only"), "Only English");  // the table is not emptied first
  Localisation::LoadLanguage("Russian");
  EXPECT_EQ(Localisation::GetString("Play"), "Дубль");  // in a named load the last wins
}

// The opposite of a named load: with the same Russian file, the device's own load keeps "Играть"
// and reports the second entry, where LoadLanguage ends with "Дубль".
TEST_F(LocalisationTest, ADeviceLoadKeepsTheFirstOfTwinKeys) {
  Localisation::localeOverride = "ru_RU";
  engine::Log::Allow("уже существует");
  EXPECT_EQ(Localisation::GetString("Play"), "Играть");
  engine::Log::ClearAllowed();
}

TEST_F(LocalisationTest, AStoredLanguageThatDoesNotShipFallsBackToTheDevice) {
  engine::Preferences::SetString("CurrentLanguageName", "Klingon");
  Localisation::localeOverride = "fr_FR";
  EXPECT_EQ(Localisation::GetString("Play"), "Jouer");
  engine::Preferences::SetString("CurrentLanguageName", "../../etc/passwd");
  // The first lookup has already loaded French, so the state is dropped to make the new stored
  // name be read. A name made of path parts counts as an unknown language too.
  Localisation::Reset();
  EXPECT_EQ(Localisation::GetString("Play"), "Jouer");
}

}  // namespace
