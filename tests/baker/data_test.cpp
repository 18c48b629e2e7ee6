// Data tables and language files: checked when baked, with the file and place of a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/baker/bake_error.h"
#include "tools/baker/data_file.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFile, CopiesGoodFilesAndNamesTheFileAndLineOfABadOne) {
  fs::path dir = fs::path(BAKER_TEST_WORK) / "data";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "good.json") << "{\"a\": [1, 2]}\n";
  // Nothing has made out/tables yet, so baking must create the folders of its output.
  baker::BakeData(dir / "good.json", dir / "out" / "tables" / "good.json");
  EXPECT_TRUE(fs::exists(dir / "out" / "tables" / "good.json"));

  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  // Both faults sit on the second line: a comma before the closing bracket, and a <t> closed by
  // </texts>.
  for (Case c : {Case{"bad.json", "{\n  \"a\": [1, 2,]\n}\n", "not valid JSON at line 2"},
                 Case{"bad.xml", "<texts>\n<t key='a'>x</texts>\n", "not valid XML at line 2"}}) {
    std::ofstream(dir / c.name) << c.text;
    try {
      baker::BakeData(dir / c.name, dir / "out" / c.name);
      // Reached only when nothing was thrown; it records the failure and lets the next case run.
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const baker::BakeError& e) {
      std::string what = e.what();
      EXPECT_TRUE(what.starts_with((dir / c.name).string() + ": ")) << what;
      EXPECT_NE(what.find(c.expected), std::string::npos) << what;
    }
    // A refused source must leave no output that could pass for a baked one.
    EXPECT_FALSE(fs::exists(dir / "out" / c.name));
  }
}

}  // namespace
