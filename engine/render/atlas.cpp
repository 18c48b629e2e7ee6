// Baked atlases: res/atlases/<name>.json lists its pages and, per sprite, its rectangle in page pixels
// (y from the top of the picture), pivot and nine-slice border.
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// The transparent comparator lets a string_view look up a sprite without building a string. An
// atlas with keep set survives UnloadSceneAtlases.
struct Atlas {
  std::vector<TexturePtr> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
  bool keep = false;
};

std::map<std::string, Atlas, std::less<>>& Atlases() {
  static std::map<std::string, Atlas, std::less<>> atlases;
  return atlases;
}

// Fills `atlas` from the JSON text. A bad page fails the whole atlas and may leave it half filled,
// so the caller must discard it; a bad sprite entry is logged and skipped, and the others still
// load.
bool Parse(std::string_view name, const std::string& file, const std::string& text, Atlas& atlas) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check catches.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("pages") || !json.contains("sprites")) {
    Log::Error("the atlas {} is not valid JSON with pages and sprites", file);
    return false;
  }
  for (const auto& page : json["pages"]) {
    if (!page.is_string()) {
      Log::Error("the atlas {} has a page that is not a file name", file);
      return false;
    }
    // A page is decoded when a sprite of it is first drawn: a scene that builds a screen it may never
    // open pays only for the screen's sprite table.
    auto tex = Texture::LoadOnUse(Resources::Path("atlases/" + page.get<std::string>()), true);
    if (!tex) return false;
    atlas.pages.push_back(std::move(tex));
  }
  const float scale = json.value("scale", 1.0f);
  for (const auto& [spriteName, s] : json["sprites"].items()) {
    try {
      std::size_t page = s.at("page").get<std::size_t>();
      // Thrown only to reach the catch below, so a page number out of range is treated like a
      // missing field.
      if (page >= atlas.pages.size()) throw std::out_of_range("page");
      const auto& tex = *atlas.pages[page];
      float x = s.at("x").get<float>(), y = s.at("y").get<float>(), w = s.at("w").get<float>(),
            h = s.at("h").get<float>();
      Sprite sp;
      sp.name = std::string(name) + "/" + spriteName;
      sp.texture = atlas.pages[page];
      const float tw = static_cast<float>(tex.Width()), th = static_cast<float>(tex.Height());
      // The file counts y from the top and uv from the bottom. On a page 1000 high, a sprite at y
      // = 100 with h = 50 gets v = (1000 - 100 - 50) / 1000 = 0.85.
      sp.uv = {x / tw, (th - y - h) / th, w / tw, h / th};
      // Page pixels to logical pixels: w = 200 at scale 2 is 100 wide. Pivot and border are taken
      // as written, without this division.
      sp.size = {w / scale, h / scale};
      if (s.contains("pivot")) sp.pivot = {s["pivot"].at(0).get<float>(), s["pivot"].at(1).get<float>()};
      if (s.contains("border"))
        sp.border = {s["border"].at(0).get<float>(), s["border"].at(1).get<float>(), s["border"].at(2).get<float>(),
                     s["border"].at(3).get<float>()};
      atlas.sprites.emplace(spriteName, std::move(sp));
    } catch (const std::exception&) {
      Log::Error("the atlas {} has a bad entry for the sprite {}", file, spriteName);
    }
  }
  return true;
}

}  // namespace

bool Sprites::LoadAtlas(std::string_view atlas, bool keepAcrossScenes) {
  auto& all = Atlases();
  if (auto it = all.find(atlas); it != all.end()) {
    // For a loaded atlas the flag can only be turned on: a later call without it does not undo an
    // earlier request to keep.
    it->second.keep = it->second.keep || keepAcrossScenes;
    return true;
  }
  const std::string file = "atlases/" + std::string(atlas) + ".json";
  if (!Resources::Exists(file)) {
    Log::Error("no atlas named {} ({} is missing)", atlas, Resources::Path(file).string());
    return false;
  }
  auto text = Resources::ReadText(file);
  if (!text) return false;
  Atlas a;
  a.keep = keepAcrossScenes;
  if (!Parse(atlas, Resources::Path(file).string(), *text, a)) return false;
  // Stored only after a full parse, so an atlas that failed is not remembered and the next call
  // tries again.
  all.emplace(std::string(atlas), std::move(a));
  return true;
}

// Loads the atlas on demand, not kept across scenes. The pointer refers into the atlas's own map,
// so it is good only until that atlas is unloaded; code that needs the sprite for longer must copy
// it.
const Sprite* Sprites::Find(std::string_view name) {
  auto slash = name.find('/');
  if (slash == std::string_view::npos) {
    Log::Error("no sprite named {} (sprite names are atlas/name)", name);
    return nullptr;
  }
  // Split at the first slash: "ui/icons/star" is the sprite "icons/star" of the atlas "ui".
  std::string_view atlas = name.substr(0, slash), sprite = name.substr(slash + 1);
  auto& all = Atlases();
  auto it = all.find(atlas);
  if (it == all.end()) {
    if (!LoadAtlas(atlas)) {
      Log::Error("no sprite named {}: its atlas did not load", name);
      return nullptr;
    }
    it = all.find(atlas);
  }
  auto s = it->second.sprites.find(sprite);
  if (s == it->second.sprites.end()) {
    Log::Error("no sprite named {} in the atlas {}", name, atlas);
    return nullptr;
  }
  return &s->second;
}

// Asks without logging when the name has no slash, or its atlas or sprite does not exist. It may
// load the atlas as a side effect.
bool Sprites::Has(std::string_view name) {
  auto slash = name.find('/');
  if (slash == std::string_view::npos) return false;
  auto& all = Atlases();
  auto it = all.find(name.substr(0, slash));
  if (it == all.end()) {
    // Checked first because LoadAtlas logs an error for a missing file.
    if (!Resources::Exists("atlases/" + std::string(name.substr(0, slash)) + ".json")) return false;
    if (!LoadAtlas(name.substr(0, slash))) return false;
    it = all.find(name.substr(0, slash));
  }
  return it->second.sprites.contains(name.substr(slash + 1));
}

void Sprites::UnloadSceneAtlases() {
  std::erase_if(Atlases(), [](const auto& kv) { return !kv.second.keep; });
  // Pages still held (by a kept atlas, or a sprite copied into something that outlives the scene) give
  // their pixels back too; the next scene decodes again only what it draws.
  Texture::ReleaseReloadable();
}

// Drops the kept atlases too.
void Sprites::UnloadAll() { Atlases().clear(); }

}  // namespace engine
