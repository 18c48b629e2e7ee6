#pragma once
// A resource folder of the test's own, holding the language files it writes, with fresh preferences
// and texts; the real resources come back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/localisation/localisation.h"
#include "engine/platform/resources.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/temp_path.h"
class TextsFolderTest : public ::testing::Test {
 protected:
  std::filesystem::path root, saved;

  void SetUp() override {
    root =
        TestTempPath("velmora-texts-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Localisation");
    std::filesystem::create_directories(root / "Languages List");
    saved = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    engine::Files::SetDataFolder(root);
    engine::Preferences::Load();
    engine::Preferences::DeleteAll();
    Localisation::Reset();
  }
  void TearDown() override {
    Localisation::Reset();
    Localisation::localeOverride.clear();
    engine::Resources::SetRoot(saved);
    std::filesystem::remove_all(root);
  }
  // Writes Localisation/<name>.xml.
  void Write(const std::string& name, const std::string& xml) {
    std::ofstream(root / "Localisation" / (name + ".xml")) << xml;
  }
  // Writes the language list, as "Languages List/Languages.xml".
  void WriteList(const std::string& xml) { std::ofstream(root / "Languages List" / "Languages.xml") << xml; }
};
