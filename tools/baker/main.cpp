// velmora_baker: the build's steps that turn resource sources into what the game loads.
//
//   velmora_baker svg SOURCE.svg OUT.png OUT.sprite [SCALE]   check the SVG, render it (SCALE page pixels
//                                                              to a logical one), note its pivot and border
//   velmora_baker atlas NAME OUT_DIR [--scale=S] [--groups=FILE] SPRITE...
//                                                              pack rendered sprites into NAME-<n>.png and
//                                                              NAME.json, each group of FILE on its own pages
//   velmora_baker sound SOURCE OUT.ogg WORK_DIR SF2     bake an .abc score or a .sox recipe
//   velmora_baker data SOURCE OUT                       check a JSON or XML file and copy it
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/baker/atlas.h"
#include "tools/baker/bake_error.h"
#include "tools/baker/data_file.h"
#include "tools/baker/process.h"
#include "tools/baker/sound.h"
#include "tools/baker/svg_source.h"

namespace fs = std::filesystem;

namespace {

// A scale below 1 bakes large pictures (a room's full-screen backdrop) at the density a phone shows them,
// so that all of them fit in memory together.
float ParseScale(const std::string& text) {
  std::size_t used = 0;
  float scale = 0;
  try {
    scale = std::stof(text, &used);
  } catch (const std::exception&) {
    used = 0;  // judged below with the rest of the bad scales
  }
  if (used != text.size() || !(scale > 0 && scale <= 4)) throw std::runtime_error("bad scale \"" + text + "\"");
  return scale;
}

void BakeSvg(const fs::path& source, const fs::path& png, const fs::path& record, const std::string& scale) {
  baker::SpriteMeta meta = baker::ReadSvgMeta(source);
  fs::create_directories(png.parent_path());
  std::vector<std::string> command = {"rsvg-convert", "--format=png", "-o", png.string()};
  if (!scale.empty()) command.push_back("--zoom=" + std::to_string(ParseScale(scale)));
  command.push_back(source.string());
  baker::ProcessResult rendered = baker::RunProcess(command);
  if (rendered.status != 0) throw baker::BakeError(source, "rsvg-convert cannot draw it:\n" + rendered.output);
  baker::WriteSpriteRecord(record, source.stem().string(), png, meta);
}

void BakeAtlas(const std::string& name, const fs::path& outDir, std::vector<std::string> records) {
  float scale = 1;
  baker::PageGroups groups;
  while (!records.empty() && records.front().rfind("--", 0) == 0) {
    const std::string option = records.front();
    if (option.rfind("--scale=", 0) == 0)
      scale = ParseScale(option.substr(8));
    else if (option.rfind("--groups=", 0) == 0)
      groups = baker::ReadPageGroups(option.substr(9));
    else
      throw std::runtime_error("unknown option \"" + option + "\"");
    records.erase(records.begin());
  }
  std::vector<baker::AtlasSprite> sprites;
  sprites.reserve(records.size());
  for (const std::string& r : records) sprites.push_back(baker::ReadSpriteRecord(r));
  baker::WriteAtlas(name, baker::BuildAtlas(name, std::move(sprites), scale, groups), outDir);
}

int Usage() {
  std::fputs(
      "usage: velmora_baker svg SOURCE.svg OUT.png OUT.sprite [SCALE]\n"
      "       velmora_baker atlas NAME OUT_DIR [--scale=S] [--groups=FILE] SPRITE...\n"
      "       velmora_baker sound SOURCE OUT.ogg WORK_DIR SOUNDFONT\n"
      "       velmora_baker data SOURCE OUT\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  try {
    if (command == "svg" && (args.size() == 4 || args.size() == 5)) {
      BakeSvg(args[1], args[2], args[3], args.size() == 5 ? args[4] : std::string());
    } else if (command == "atlas" && args.size() >= 3) {
      BakeAtlas(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
    } else if (command == "sound" && args.size() == 5) {
      baker::BakeSound(args[1], args[2], args[3], args[4]);
    } else if (command == "data" && args.size() == 3) {
      baker::BakeData(args[1], args[2]);
    } else {
      return Usage();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora_baker: error: %s\n", e.what());
    return 1;
  }
  return 0;
}
