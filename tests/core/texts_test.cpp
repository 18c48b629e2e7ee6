// The shipped language files: the same keys in each, and a name in the dropdown's list for each.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>

#include "engine/platform/resources.h"

namespace {

std::set<std::string> Keys(const std::filesystem::path& file) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file(file.c_str())) << file;
  std::set<std::string> keys;
  for (auto node : doc.select_nodes("//string")) {
    std::string key = node.node().attribute("name").value();
    EXPECT_TRUE(keys.insert(key).second) << file << " has the key twice: " << key;
    EXPECT_FALSE(std::string(node.node().text().get()).empty()) << file << ": " << key;
  }
  return keys;
}

TEST(Texts, EveryLanguageFileHasTheSameKeysAndIsListed) {
  const auto folder = engine::Resources::Path("Localisation");
  const auto english = Keys(folder / "English.xml");
  ASSERT_FALSE(english.empty());
  const auto listed = Keys(engine::Resources::Path("Languages List/Languages.xml"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++files;
    const std::string name = entry.path().stem().string();
    EXPECT_EQ(Keys(entry.path()), english) << name;
    EXPECT_TRUE(listed.count(name)) << name << " is not in the language list";
  }
  EXPECT_GE(files, 2);
}

}  // namespace
