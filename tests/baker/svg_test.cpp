// SVG sources: what their root element says, and the errors that stop the build, each naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/baker/bake_error.h"
#include "tools/baker/image.h"
#include "tools/baker/process.h"
#include "tools/baker/svg_source.h"

namespace {

namespace fs = std::filesystem;

// Wraps the attributes and body in a root element. The default body is a plain rectangle, so a
// test that varies only the attributes has no other fault in its source.
std::string Svg(const std::string& rootAttributes, const std::string& body = "<rect width='10' height='10'/>") {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + rootAttributes + ">" + body + "</svg>";
}

// Returns the message, or an empty string when the text is accepted, which then fails the caller's
// prefix check. The path is only a label for the message: the text is passed in directly.
std::string ErrorOf(const std::string& text) {
  try {
    baker::ParseSvgMeta(text, "art/ui/button.svg");
  } catch (const baker::BakeError& e) {
    return e.what();
  }
  return "";
}

TEST(SvgSource, ReadsSizePivotAndBorder) {
  // Covers the accepted spellings together: a length with or without px, and numbers parted by
  // spaces or commas.
  baker::SpriteMeta meta =
      baker::ParseSvgMeta(Svg("width='200px' height='80' data-pivot='0.5 0' data-border='40,10,30,20'"), "b.svg");
  EXPECT_EQ(meta.width, 200);
  EXPECT_EQ(meta.height, 80);
  EXPECT_EQ(meta.pivot, (std::array<double, 2>{0.5, 0}));
  EXPECT_EQ(meta.border, (std::array<double, 4>{40, 10, 30, 20}));

  // Without the data attributes the pivot is the centre and the border is zero on all sides.
  baker::SpriteMeta plain = baker::ParseSvgMeta(Svg("width='10' height='10'"), "p.svg");
  EXPECT_EQ(plain.pivot, (std::array<double, 2>{0.5, 0.5}));
  EXPECT_EQ(plain.border, (std::array<double, 4>{0, 0, 0, 0}));
}

TEST(SvgSource, BadSourcesNameTheFileAndTheFault) {
  struct Case {
    std::string text, expected;
  };
  // Each source is paired with a piece of the message it must cause. A border of 60 and 60 takes
  // 120 of a 100 pixel side; a pivot of 50 50 looks like percentages but lies outside 0 to 1; a
  // misspelt data attribute is reported, not ignored; and the filter is found though nested in
  // defs.
  const Case cases[] = {
      {Svg("width='10' height='10' data-pivot='0.5'"), "data-pivot=\"0.5\" needs two numbers"},
      {Svg("width='10' height='10' data-pivot='0.5 middle'"), "needs two numbers"},
      {Svg("width='10' height='10' data-pivot='50 50'"), "fractions from 0 to 1"},
      {Svg("width='100' height='100' data-border='40 40 40'"), "needs four numbers"},
      {Svg("width='100' height='100' data-border='40 -1 40 40'"), "must not be negative"},
      {Svg("width='100' height='100' data-border='60 0 60 0'"), "wider or taller"},
      {Svg("width='10' height='10' data-pivto='0 0'"), "unknown attribute data-pivto"},
      {Svg("height='10'"), "needs a width"},
      {Svg("width='10mm' height='10'"), "not a positive length in px"},
      {Svg("width='10' height='10'", "<defs><filter id='s'><feDropShadow dx='2'/></filter></defs>"), "feDropShadow"},
      {"<svg width='10' height='10'><rect></svg>", "not valid XML"},
      {"<html/>", "root element is not <svg>"},
  };
  for (const Case& c : cases) {
    std::string error = ErrorOf(c.text);
    EXPECT_TRUE(error.starts_with("art/ui/button.svg: ")) << c.text << " -> " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
  }
}

// The command that the build runs: a bad source stops it with a message naming the file; a good one
// leaves a PNG of the SVG's size.
TEST(SvgSource, BakerProgramRendersOrFailsNamingTheFile) {
  fs::path dir = fs::path(BAKER_TEST_WORK) / "svg";
  fs::create_directories(dir);
  // The streams are temporaries that close at the end of each statement, so the program started
  // below reads complete files.
  std::ofstream(dir / "shadow.svg") << Svg("width='10' height='10'", "<filter><feDropShadow/></filter>");
  std::ofstream(dir / "good.svg") << Svg("width='24' height='12' data-border='4 4 4 4'");

  // The arguments are the command, the source, then the two outputs: the picture and its .sprite
  // file.
  auto bad = baker::RunProcess({VELMORA_BAKER_PATH, "svg", (dir / "shadow.svg").string(), (dir / "shadow.png").string(),
                                (dir / "shadow.sprite").string()});
  EXPECT_EQ(bad.status, 1);
  // Searched for anywhere in the output, so other text may surround the message.
  EXPECT_NE(bad.output.find((dir / "shadow.svg").string() + ": uses feDropShadow"), std::string::npos) << bad.output;

  auto good = baker::RunProcess({VELMORA_BAKER_PATH, "svg", (dir / "good.svg").string(), (dir / "good.png").string(),
                                 (dir / "good.sprite").string()});
  // An ASSERT, since the picture can be loaded only if the program succeeded.
  ASSERT_EQ(good.status, 0) << good.output;
  baker::Image png = baker::LoadPng(dir / "good.png");
  // The sides differ, so a swap of width and height would show.
  EXPECT_EQ(png.width, 24);
  EXPECT_EQ(png.height, 12);
}

}  // namespace
