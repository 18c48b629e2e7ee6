/*
 * Packs sprites into padded pages and writes them as PNG files with a JSON index, and stores
 * single sprites as small records between bake steps. BuildAtlas works in memory: it sorts the
 * sprites, packs each page group by itself, copies the pixels and composes the index; WriteAtlas
 * then puts the result on disk. Both take page names from PageName, so the index and the files
 * agree. Failures to read or write the text files are thrown as BakeError with the file concerned.
 */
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
  // With the sprite 10 wide at x 5 and a pad of 2, px runs from 3 to 16 and sx is held within 0 to
  // 9. The repeated edge keeps filtered sampling from picking up a neighbour's colours. Nothing is
  // checked against the page, so the caller must leave room for the pad.
  for (int py = y - pad; py < y + sprite.height + pad; ++py) {
    int sy = std::clamp(py - y, 0, sprite.height - 1);
    for (int px = x - pad; px < x + sprite.width + pad; ++px) {
      int sx = std::clamp(px - x, 0, sprite.width - 1);
      std::copy_n(sprite.At(sx, sy), 4, page.At(px, py));
    }
  }
}

std::string PageName(const std::string& atlas, size_t page) { return atlas + "-" + std::to_string(page) + ".png"; }

// The group that a sprite's pages belong to: the first with a prefix of its name, else the last.
std::size_t GroupOf(const std::string& name, const PageGroups& groups) {
  // Order decides where prefixes overlap: a name that fits groups 0 and 2 goes to 0. The result
  // groups.size() stands for the sprites that fit none.
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (const std::string& prefix : groups[g])
      if (name.rfind(prefix, 0) == 0) return g;
  return groups.size();
}

}  // namespace

PageGroups ReadPageGroups(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw BakeError(file, "cannot read the page groups");
  PageGroups groups;
  for (std::string line; std::getline(in, line);) {
    // Drops a comment; with no '#', find gives npos and the whole line stays. A line left without
    // words makes no group.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::vector<std::string> group;
    for (std::string prefix; words >> prefix;) group.push_back(prefix);
    if (!group.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

BuiltAtlas BuildAtlas(const std::string& atlas, std::vector<AtlasSprite> sprites, float scale,
                      const PageGroups& groups) {
  // Sorting makes the result independent of the input order. Names must be unique, because the
  // index is keyed by name and a repeat would replace the earlier entry.
  std::sort(sprites.begin(), sprites.end(), [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
  // Each group is packed on its own pages, the groups' pages one after another.
  std::vector<Placement> placements(sprites.size());
  std::vector<PackSize> pageSizes;
  // Runs one step past the last group, for the sprites that fit none.
  for (std::size_t g = 0; g <= groups.size(); ++g) {
    std::vector<std::size_t> members;
    std::vector<PackSize> sizes;
    for (std::size_t i = 0; i < sprites.size(); ++i)
      if (GroupOf(sprites[i].name, groups) == g) {
        members.push_back(i);
        sizes.push_back({sprites[i].image.width, sprites[i].image.height});
      }
    if (members.empty()) continue;
    PackResult packed = Pack(sizes, kMaxPage, kPadding);
    const int first = static_cast<int>(pageSizes.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
      placements[members[k]] = packed.placements[k];
      // The packer numbers each group's pages from 0: if earlier groups took 2 pages, this group's
      // page 0 becomes 2.
      placements[members[k]].page += first;
    }
    pageSizes.insert(pageSizes.end(), packed.pages.begin(), packed.pages.end());
  }

  BuiltAtlas built;
  nlohmann::json index;
  index["pages"] = nlohmann::json::array();
  for (size_t p = 0; p < pageSizes.size(); ++p) {
    built.pages.emplace_back(pageSizes[p].width, pageSizes[p].height);
    index["pages"].push_back(PageName(atlas, p));
  }
  index["sprites"] = nlohmann::json::object();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const AtlasSprite& s = sprites[i];
    const Placement& at = placements[i];
    Image& page = built.pages[static_cast<size_t>(at.page)];
    // A sprite that fills its page exactly has no room for padding, and a pad would write outside
    // the page.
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
  // Clears pages left from a longer bake: with 2 pages now and 4 before, it removes numbers 2 and
  // 3 and stops at 4, the first that doesn't exist.
  for (size_t p = built.pages.size(); std::filesystem::remove(outDir / PageName(atlas, p)); ++p) {
  }
  std::filesystem::path indexFile = outDir / (atlas + ".json");
  std::ofstream out(indexFile, std::ios::binary | std::ios::trunc);
  out << built.index;
  // Flushing here brings out a failed write, and a failed open too, since the stream keeps its
  // error state.
  if (!out.flush()) throw BakeError(indexFile, "cannot be written");
}

void WriteSpriteRecord(const std::filesystem::path& file, const std::string& name, const std::filesystem::path& png,
                       const SpriteMeta& meta) {
  // Stores the picture's path, not its pixels, so the PNG must still be there when the record is
  // read.
  nlohmann::json record = {{"name", name}, {"png", png.string()}, {"pivot", meta.pivot}, {"border", meta.border}};
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << record.dump() << "\n";
  if (!out.flush()) throw BakeError(file, "cannot be written");
}

AtlasSprite ReadSpriteRecord(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  // With exceptions turned off, bad JSON comes back as a discarded value.
  nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
  if (record.is_discarded()) throw BakeError(file, "is not a sprite record");
  AtlasSprite sprite;
  try {
    sprite.name = record.at("name").get<std::string>();
    sprite.meta.pivot = record.at("pivot").get<std::array<double, 2>>();
    sprite.meta.border = record.at("border").get<std::array<double, 4>>();
    sprite.image = LoadPng(record.at("png").get<std::string>());
  } catch (const nlohmann::json::exception& e) {
    // A missing key or a wrong type ends up here and gains the file's name; errors of other kinds
    // pass through unchanged.
    throw BakeError(file, std::string("is not a sprite record: ") + e.what());
  }
  // The size isn't in the record; it is taken from the loaded picture.
  sprite.meta.width = sprite.image.width;
  sprite.meta.height = sprite.image.height;
  return sprite;
}

}  // namespace baker
