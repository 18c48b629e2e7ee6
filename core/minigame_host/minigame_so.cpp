/*
 * Turns the JSON list of mini-games into checked entries and looks them up by id or scene name.
 * LoadMiniGameTable parses the resource and hands each element to ReadEntry, then keeps it only if
 * FindMiniGame finds neither its id nor its name among those already kept. Bad data is logged and
 * skipped, so a broken entry doesn't cost the rest of the list. Nothing is cached: MiniGameOfScene
 * reads and parses the table anew at each call.
 */
#include "core/minigame_host/minigame_so.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/localisation/localisation.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"

std::string MiniGameSO::GetLocalisedName() const { return Localisation::GetString(gameName); }

namespace {
const std::set<std::string, std::less<>> kFields = {"id",       "gameName", "energyCost",
                                                    "keyScore", "gameIcon", "landscapeGame"};

// One entry; false (after logging the field) when it is bad.
bool ReadEntry(const nlohmann::json& e, const std::string& file, std::size_t index, MiniGameSO& out) {
  auto bad = [&](std::string_view field, std::string_view why) {
    engine::Log::Error("{}: entry {}: \"{}\" {}", file, index, field, why);
    return false;
  };
  if (!e.is_object()) return bad("id", "is missing: the entry is not an object");
  // An unknown key rejects the entire entry. Otherwise a misspelt optional field, say
  // "energycost", would pass unnoticed and leave the default cost of 1.
  for (const auto& [key, value] : e.items())
    if (!kFields.count(key)) return bad(key, "is not a field of a mini-game");
  // The cap of 1,000,000,000 fits a 32-bit int, so the get<int> below can't overflow. An absent
  // optional field returns true and leaves the default in place.
  auto count = [&](const char* field, int least, int& to, bool required) {
    if (!e.contains(field)) return !required || bad(field, "is missing");
    const auto& v = e[field];
    if (!v.is_number_integer() || v.get<long long>() < least || v.get<long long>() > 1'000'000'000)
      return bad(field, fmt::format("must be a whole number of at least {}", least));
    to = v.get<int>();
    return true;
  };
  auto text = [&](const char* field, std::string& to) {
    if (!e.contains(field)) return bad(field, "is missing");
    if (!e[field].is_string() || e[field].get<std::string>().empty()) return bad(field, "must be a non-empty text");
    to = e[field].get<std::string>();
    return true;
  };
  if (!count("id", 1, out.id, true) || !text("gameName", out.gameName) ||
      !count("energyCost", 0, out.energyCost, false) || !count("keyScore", 0, out.keyScore, true) ||
      !text("gameIcon", out.gameIcon))
    return false;
  if (out.gameIcon.find('/') == std::string::npos) return bad("gameIcon", "must name a sprite as \"atlas/name\"");
  if (e.contains("landscapeGame")) {
    if (!e["landscapeGame"].is_boolean()) return bad("landscapeGame", "must be true or false");
    out.landscapeGame = e["landscapeGame"].get<bool>();
  }
  return true;
}
}  // namespace

std::vector<MiniGameSO> LoadMiniGameTable(const std::string& resource) {
  std::vector<MiniGameSO> table;
  auto text = engine::Resources::ReadText(resource);
  if (!text) return table;  // ReadText has logged the missing file
  // The false turns parse exceptions off: malformed text gives a discarded value, which is not an
  // array and so ends in the error below.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_array()) {
    engine::Log::Error("{}: not a list of mini-games", resource);
    return table;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    MiniGameSO game;
    if (!ReadEntry(j[i], resource, i, game)) continue;
    // Compares with accepted entries alone, so a rejected entry doesn't reserve its id.
    if (FindMiniGame(table, game.id)) {
      engine::Log::Error("{}: entry {}: \"id\" {} is taken by an earlier entry", resource, i, game.id);
      continue;
    }
    if (FindMiniGame(table, std::string_view(game.gameName))) {
      engine::Log::Error("{}: entry {}: \"gameName\" {} is taken by an earlier entry", resource, i, game.gameName);
      continue;
    }
    table.push_back(std::move(game));
  }
  return table;
}

// The pointer leads into the vector and dangles once the table reallocates or is destroyed.
const MiniGameSO* FindMiniGame(const std::vector<MiniGameSO>& table, int id) {
  for (const MiniGameSO& g : table)
    if (g.id == id) return &g;
  return nullptr;
}

const MiniGameSO* FindMiniGame(const std::vector<MiniGameSO>& table, std::string_view gameName) {
  for (const MiniGameSO& g : table)
    if (g.gameName == gameName) return &g;
  return nullptr;
}

MiniGameSO MiniGameOfScene(std::string_view gameName) {
  const std::vector<MiniGameSO> table = LoadMiniGameTable();
  if (const MiniGameSO* found = FindMiniGame(table, gameName)) return *found;
  engine::Log::Error("The mini-game table has no {}", gameName);
  // Keeps id 0, which no loaded entry can have, since ReadEntry demands at least 1.
  MiniGameSO fallback;
  fallback.gameName = std::string(gameName);
  return fallback;
}
