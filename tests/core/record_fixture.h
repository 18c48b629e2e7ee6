/*
 * Lays the ground for tests that write, age and reload the player's record. SetUp points the file
 * layer at an emptied folder before preferences are loaded, then pins the clock, so a test begins
 * with nothing saved. A test changes the record through the manager from StartManager, saves,
 * moves the clock or edits the file at SavePath, and calls StartManager again to read the same
 * folder through a new manager. The openssl helper checks the cipher against a second
 * implementation.
 */
#pragma once
// A data folder of its own, a fixed wall clock, and a scene with a fresh PlayerDataManager.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/data/decipher.h"
#include "core/data/player_data_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/local_time.h"
#include "tests/temp_path.h"
// TZ belongs to the whole process, so the change reaches any code that reads local time until the
// destructor puts the old value back. Nested objects have to end in reverse order.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // The value is copied before setenv, which may invalidate the pointer from getenv. had_ tells
    // an unset TZ from one set to empty text.
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

class RecordFixture : public ::testing::Test {
 protected:
  std::filesystem::path folder;
  // Numbers the scene names, so that each start within a test registers a name of its own.
  int scenes = 0;

  void SetUp() override {
    engine::FrameLoop::Reset();
    folder =
        TestTempPath("velmora-record-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that ended before TearDown may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Files::SetDataFolder(folder);
    engine::Preferences::Load();
    SetClock(2030, 1, 15, 12, 0);
  }
  void TearDown() override {
    engine::FrameLoop::Reset();
    engine::WallClock::UseSystem();
    std::filesystem::remove_all(folder);
  }
  const std::filesystem::path& Folder() const { return folder; }
  std::string SavePath() const { return (folder / PlayerDataManager::kSaveFileName).string(); }

  static void SetClock(int y, int mo, int d, int h, int mi) { engine::WallClock::Set(LocalTime(y, mo, d, h, mi)); }
  static void AdvanceMinutes(int minutes) { engine::WallClock::Advance(std::chrono::minutes(minutes)); }

  // Loads a new scene holding one manager (the old scene, and its manager, end first).
  PlayerDataManager& StartManager(std::function<void(PlayerDataManager&)> tune = {}) {
    std::string name = "RecordScene" + std::to_string(scenes++);
    engine::SceneManager::Register(name, [tune](engine::Scene&) {
      auto& m = engine::GameObject::Create("PlayerDataManager").Add<PlayerDataManager>();
      if (tune) tune(m);
    });
    // References from an earlier StartManager are dead after this, so tests copy out what they
    // still need.
    engine::SceneManager::Load(name);
    engine::FrameLoop::RunFrame(1.0f / 60, false);
    return *PlayerDataManager::Instance;
  }

  std::string WriteTemp(const std::string& text) {
    std::filesystem::path p = folder / "plain.json";
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  // openssl enc over a file with the save key; returns its standard output.
  static std::string Openssl(const std::string& flags, const std::string& input) {
    std::string hex;
    // Unsigned, so that a byte of 0x80 or more prints as two hex digits instead of being
    // sign-extended.
    for (unsigned char c : Dravik::Utility::Encryptor::Decipher::Key()) {
      char buf[3];
      std::snprintf(buf, sizeof buf, "%02x", c);
      hex += buf;
    }
    // -a -A means Base64 on a single line, and -K passes the raw key, so no salt or password
    // derivation comes in. With "-d" in flags it deciphers, without it it enciphers. Errors are
    // discarded, so a failure shows up only as missing or short output.
    std::string cmd = "openssl enc " + flags + " -aes-256-ecb -a -A -K " + hex + " -in '" + input + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[4096];
      std::size_t n;
      while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      pclose(p);
    }
    return out;
  }
};
