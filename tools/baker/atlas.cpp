#include "tools/baker/atlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/baker/bake_error.h"
#include "tools/baker/packer.h"

namespace baker {
namespace {

// Copies the sprite to (x, y) and repeats its outermost pixels across `pad` pixels around it.
void Blit(const Image& sprite, Image& page, int x, int y, int pad) {
  for (int py = y - pad; py < y + sprite.height + pad; ++py) {
    int sy = std::clamp(py - y, 0, sprite.height - 1);
    for (int px = x - pad; px < x + sprite.width + pad; ++px) {
      int sx = std::clamp(px - x, 0, sprite.width - 1);
      std::copy_n(sprite.At(sx, sy), 4, page.At(px, py));
    }
  }
}

std::string PageName(const std::string& atlas, size_t page) { return atlas + "-" + std::to_string(page) + ".png"; }

}  // namespace

BuiltAtlas BuildAtlas(const std::string& atlas, std::vector<AtlasSprite> sprites, float scale) {
  std::sort(sprites.begin(), sprites.end(), [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
  std::vector<PackSize> sizes;
  sizes.reserve(sprites.size());
  for (const AtlasSprite& s : sprites) sizes.push_back({s.image.width, s.image.height});
  PackResult packed = Pack(sizes, kMaxPage, kPadding);

  BuiltAtlas built;
  nlohmann::json index;
  index["pages"] = nlohmann::json::array();
  for (size_t p = 0; p < packed.pages.size(); ++p) {
    built.pages.emplace_back(packed.pages[p].width, packed.pages[p].height);
    index["pages"].push_back(PageName(atlas, p));
  }
  index["sprites"] = nlohmann::json::object();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const AtlasSprite& s = sprites[i];
    const Placement& at = packed.placements[i];
    Image& page = built.pages[static_cast<size_t>(at.page)];
    bool alone = page.width == s.image.width && page.height == s.image.height && at.x == 0;
    Blit(s.image, page, at.x, at.y, alone ? 0 : kPadding);
    index["sprites"][s.name] = {{"page", at.page},        {"x", at.x},           {"y", at.y},
                                {"w", s.image.width},     {"h", s.image.height}, {"pivot", s.meta.pivot},
                                {"border", s.meta.border}};
  }
  // One sprite a line: short to read, and a diff of two bakes shows which sprites moved.
  std::string text =
      "{\"pages\":" + index["pages"].dump() + ",\"scale\":" + nlohmann::json(scale).dump() + ",\"sprites\":{";
  bool first = true;
  for (const auto& [name, sprite] : index["sprites"].items()) {
    text += (first ? "\n " : ",\n ") + nlohmann::json(name).dump() + ":" + sprite.dump();
    first = false;
  }
  built.index = text + "\n}}\n";
  return built;
}

void WriteAtlas(const std::string& atlas, const BuiltAtlas& built, const std::filesystem::path& outDir) {
  std::filesystem::create_directories(outDir);
  for (size_t p = 0; p < built.pages.size(); ++p) SavePng(built.pages[p], outDir / PageName(atlas, p));
  for (size_t p = built.pages.size(); std::filesystem::remove(outDir / PageName(atlas, p)); ++p) {
  }
  std::filesystem::path indexFile = outDir / (atlas + ".json");
  std::ofstream out(indexFile, std::ios::binary | std::ios::trunc);
  out << built.index;
  if (!out.flush()) throw BakeError(indexFile, "cannot be written");
}

void WriteSpriteRecord(const std::filesystem::path& file, const std::string& name, const std::filesystem::path& png,
                       const SpriteMeta& meta) {
  nlohmann::json record = {{"name", name}, {"png", png.string()}, {"pivot", meta.pivot}, {"border", meta.border}};
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << record.dump() << "\n";
  if (!out.flush()) throw BakeError(file, "cannot be written");
}

AtlasSprite ReadSpriteRecord(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
  if (record.is_discarded()) throw BakeError(file, "is not a sprite record");
  AtlasSprite sprite;
  try {
    sprite.name = record.at("name").get<std::string>();
    sprite.meta.pivot = record.at("pivot").get<std::array<double, 2>>();
    sprite.meta.border = record.at("border").get<std::array<double, 4>>();
    sprite.image = LoadPng(record.at("png").get<std::string>());
  } catch (const nlohmann::json::exception& e) {
    throw BakeError(file, std::string("is not a sprite record: ") + e.what());
  }
  sprite.meta.width = sprite.image.width;
  sprite.meta.height = sprite.image.height;
  return sprite;
}

}  // namespace baker
