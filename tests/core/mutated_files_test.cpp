// Files a player's machine can damage, mutated at random: the record's text (enciphered again, so that
// the reader behind the cipher sees it) and the preferences. Each start must give sound figures, save,
// and read its own save back.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "core/data/decipher.h"
#include "core/data/player_data_manager.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "record_fixture.h"

using Dravik::Utility::Encryptor::Decipher;

namespace {

// One of: a byte changed, a span cut out, a span doubled, a cut at the end; one to three times.
std::string Mutate(std::string text, std::mt19937& rng) {
  // One to three rounds. The loop also ends once a round has emptied the text, because rng() %
  // text.size() would then divide by zero.
  const int times = 1 + static_cast<int>(rng() % 3);
  for (int t = 0; t < times && !text.empty(); ++t) {
    const std::size_t at = rng() % text.size();
    // A span is at most 40 bytes and never runs past the end: with 100 bytes and at = 95 it is 1
    // to 5. Since at is below the size, the modulo is never by zero.
    const std::size_t span = 1 + rng() % std::min<std::size_t>(40, text.size() - at);
    switch (rng() % 4) {
      case 0:
        // The literal has 21 characters, so index 21 picks its terminating zero and a NUL byte can
        // land in the text. The byte picked may equal the one it replaces, which leaves the text
        // as it was.
        text[at] = "{}[]\",:-0919eE.ntf \\x"[rng() % 22];
        break;
      case 1:
        text.erase(at, span);
        break;
      case 2:
        text.insert(at, text.substr(at, span));
        break;
      default:
        // With at = 0 nothing is left, so an empty file is among the cases.
        text.resize(at);
        break;
    }
  }
  return text;
}

class MutatedFiles : public RecordFixture {};

TEST_F(MutatedFiles, AMutatedRecordStartsWithSoundFiguresAndSavesAReadableFile) {
  std::string good;
  {
    auto& m = StartManager();
    m.SetPlayerGold(700);
    m.SetPlayerCristals(12);
    m.AddFood("Cake", 3);
    m.SaveData();
    good = Decipher::Decrypt_text(*engine::Files::Read(SavePath()));
  }
  ASSERT_FALSE(good.empty());
  engine::Log::Allow("save file");
  engine::Log::Allow("parse");
  engine::Log::Allow("record");
  // The seed is fixed, so a failure comes back on the next run with the same i and the same text.
  std::mt19937 rng(20);
  for (int i = 0; i < 150; ++i) {
    const std::string text = Mutate(good, rng);
    ASSERT_EQ(engine::Files::WriteAtomic(SavePath(), Decipher::Encrypt_text(text)), "");
    auto& m = StartManager();
    EXPECT_GE(m.PlayerGold(), 0) << text;
    EXPECT_GE(m.PlayerCristals(), 0) << text;
    EXPECT_GE(m.PetLevel(), 1) << text;
    EXPECT_LE(m.PetLevel(), 60) << text;
    for (float need : {m.HungryCurrent(), m.ToiletCurrent(), m.ShowerCurrent(), m.MinigameEntertainmentCurrent()}) {
      EXPECT_GE(need, 0) << text;
      EXPECT_LE(need, 100) << text;
    }
    // Compared with whatever the mutated text gave, not with 700, since a mutation may change the
    // gold or cost the whole record. It is copied to an int because the next StartManager ends the
    // manager behind m.
    const int gold = m.PlayerGold();
    m.SaveData();
    EXPECT_EQ(StartManager().PlayerGold(), gold) << "its own save did not read back: " << text;
  }
  engine::Log::ClearAllowed();
}

TEST_F(MutatedFiles, MutatedPreferencesAreReadOrSetAsideAndNeverStopTheStart) {
  // An int, a float and a string, so that mutations can hit each kind of value.
  engine::Preferences::SetInt("MusicOn", 1);
  engine::Preferences::SetFloat("volume", 0.5f);
  engine::Preferences::SetString("CurrentLanguageName", "French");
  engine::Preferences::Save();
  const std::string good = *engine::Files::Read(Folder() / "preferences.json");
  engine::Log::Allow("preferences");
  std::mt19937 rng(21);
  for (int i = 0; i < 300; ++i) {
    const std::string text = Mutate(good, rng);
    {
      // The temporary stream closes at the end of the statement, so the bytes are on the disk
      // before Load reads them. Binary mode keeps them untranslated.
      std::ofstream(Folder() / "preferences.json", std::ios::binary) << text;
    }
    engine::Preferences::Load();
    (void)engine::Preferences::GetInt("MusicOn");
    (void)engine::Preferences::GetString("CurrentLanguageName");
    // The value changes with each round, so a figure left over from the round before cannot pass
    // for this one.
    engine::Preferences::SetInt("Probe", i);
    engine::Preferences::Save();
    engine::Preferences::Load();
    EXPECT_EQ(engine::Preferences::GetInt("Probe"), i) << text;
  }
  engine::Log::ClearAllowed();
}

}  // namespace
