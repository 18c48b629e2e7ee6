#pragma once
// An atlas: sprites packed on PNG pages, with a JSON index that the renderer reads.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/baker/image.h"
#include "tools/baker/svg_source.h"

namespace baker {

struct AtlasSprite {
  std::string name;
  Image image;
  SpriteMeta meta;
};

struct BuiltAtlas {
  std::vector<Image> pages;  // saved as "<atlas>-<n>.png"
  std::string index;         // the JSON text of "<atlas>.json"
};

inline constexpr int kMaxPage = 2048;
inline constexpr int kPadding = 2;

// Sprites that are drawn together, packed onto pages of their own: each group is a list of name
// prefixes, and a sprite joins the first group with a prefix of its name (the rest share the last pages).
// A page is decoded when something on it is first drawn, so a screen whose sprites are a group costs
// only its own pages.
using PageGroups = std::vector<std::vector<std::string>>;

// Packs the sprites (in name order, so the output is the same on every machine) and fills each
// sprite's padding with its own edge pixels, so that filtering never reaches a neighbour.
// Index: {"pages":[...], "scale":1.0, "sprites":{"<name>":{"page","x","y","w","h","pivot","border"}}},
// x and y in page pixels from the top left, pivot and border as in SpriteMeta. `scale` is the page
// pixels to a logical pixel that the sprites were drawn at.
BuiltAtlas BuildAtlas(const std::string& atlas, std::vector<AtlasSprite> sprites, float scale = 1,
                      const PageGroups& groups = {});
// Reads page groups: one group a line, its prefixes split by spaces; `#` starts a comment.
PageGroups ReadPageGroups(const std::filesystem::path& file);

// Writes the pages and the index into outDir and removes pages left from a larger earlier bake.
void WriteAtlas(const std::string& atlas, const BuiltAtlas& built, const std::filesystem::path& outDir);

// The small file that the per-SVG step leaves for the packing step: the sprite's name, PNG and meta.
void WriteSpriteRecord(const std::filesystem::path& file, const std::string& name, const std::filesystem::path& png,
                       const SpriteMeta& meta);
AtlasSprite ReadSpriteRecord(const std::filesystem::path& file);

}  // namespace baker
