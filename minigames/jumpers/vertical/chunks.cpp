/*
 * Reads the jumper's chunks from JSON and refuses data that breaks the format or the climbing
 * rules. The work goes down in layers, from the file to its two lists, to a chunk, to a part, and
 * each layer returns false on the first problem, with one message that says where it is. A chunk's
 * height is read before its parts because it limits their y, and the route is checked last, when
 * all parts are known. Nothing reaches the caller unless both lists pass completely.
 */
#include "minigames/jumpers/vertical/chunks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace MiniGames_EndlessJumper {
namespace {

// The one table between kinds and their names in the data, used in both directions. A kind without
// a row here cannot be read from a file, and KindName gives "?" for it. The array's size must grow
// with a new row.
constexpr std::array<std::pair<PartKind, const char*>, 17> kKinds = {{
    {PartKind::Plain, "plain"},
    {PartKind::Bouncy, "bouncy"},
    {PartKind::Moving, "moving"},
    {PartKind::PushLeft, "push_left"},
    {PartKind::PushRight, "push_right"},
    {PartKind::Cracking, "cracking"},
    {PartKind::Falling, "falling"},
    {PartKind::CoinPlatform, "coin_platform"},
    {PartKind::Springboard, "springboard"},
    {PartKind::Coin, "coin"},
    {PartKind::EnemyStill, "enemy_still"},
    {PartKind::EnemySideways, "enemy_sideways"},
    {PartKind::EnemyUpDown, "enemy_up_down"},
    {PartKind::Rocket, "rocket"},
    {PartKind::Multiplier, "multiplier"},
    {PartKind::Magnet, "magnet"},
    {PartKind::Step, "step"},
}};

// The highest rise between two platforms that a plain bounce clears with room to spare.
constexpr float kMaxRise = 4.2f;

// The complete set of keys a part may have. Any other key is an error, so a misspelt "widht" is
// reported instead of quietly leaving the default width.
const std::set<std::string, std::less<>> kPartFields = {"kind",  "x",    "y",    "width",  "route",
                                                        "speed", "step", "hand", "animate"};

// Carries the place being read and the caller's error text. It is passed by value so that a deeper
// layer can have a longer `where`, while the reference still leads to the same error string.
struct Reader {
  std::string where;
  std::string& error;
  // Always returns false, so a check can report and leave in one statement.
  bool Bad(std::string_view field, std::string_view why) {
    error = where + ": \"" + std::string(field) + "\" " + std::string(why);
    return false;
  }
  // Reads one number within limits that are themselves allowed. A missing optional field counts as
  // success and leaves `to` at its default; a failed read does not change it either.
  bool Number(const nlohmann::json& o, const char* field, float& to, bool required, float lo, float hi) {
    if (!o.contains(field)) return !required || Bad(field, "is missing");
    const auto& v = o[field];
    if (!v.is_number()) return Bad(field, "must be a number");
    float f = v.get<float>();
    if (!std::isfinite(f) || f < lo || f > hi) return Bad(field, fmt::format("must lie between {} and {}", lo, hi));
    to = f;
    return true;
  }
};

bool ReadPart(const nlohmann::json& p, const ChunkData& chunk, Reader r, ChunkPart& out) {
  if (!p.is_object()) return r.Bad("kind", "is missing: the part is not an object");
  // Unknown keys are looked for before any value is read, so they are reported first.
  for (const auto& [key, value] : p.items())
    if (!kPartFields.count(key)) return r.Bad(key, "is not a field of a part");
  // The test for presence has to come first: operator[] on a const JSON object must not be given a
  // missing key.
  if (!p.contains("kind") || !p["kind"].is_string()) return r.Bad("kind", "must name a kind of part");
  std::string kind = p["kind"].get<std::string>();
  auto found = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return kind == k.second; });
  if (found == kKinds.end()) return r.Bad("kind", "\"" + kind + "\" is not a kind of part");
  out.kind = found->first;
  if (!r.Number(p, "x", out.x, true, -kChunkHalfWidth, kChunkHalfWidth)) return false;
  // The upper limit is the chunk's own height, so `chunk` must already have it when its parts are
  // read.
  if (!r.Number(p, "y", out.y, true, 0, chunk.height)) return false;
  if (!r.Number(p, "width", out.width, false, 1.5f, 12)) return false;
  // Compares the value, not the presence of the field: a coin with "width" 1.5 passes, one with 2
  // is refused.
  if (out.width != 1.5f && out.kind != PartKind::Plain) return r.Bad("width", "belongs to a plain platform only");
  if (!r.Number(p, "route", out.route, false, 0, 2 * kChunkHalfWidth)) return false;
  if (!r.Number(p, "speed", out.speed, false, 0, 10)) return false;
  if (out.kind == PartKind::Step) {
    float step = 0;
    if (!r.Number(p, "step", step, true, 1, 9)) return false;
    // Drops any fraction, so 2.7 becomes step 2.
    out.step = static_cast<int>(step);
    if (p.contains("hand")) {
      const auto& h = p["hand"];
      if (!h.is_array() || h.size() != 2 || !h[0].is_number() || !h[1].is_number())
        return r.Bad("hand", "must be two numbers, x and y");
      out.hasHand = true;
      out.handX = h[0].get<float>();
      out.handY = h[1].get<float>();
    }
    if (p.contains("animate")) {
      if (!p["animate"].is_boolean()) return r.Bad("animate", "must be true or false");
      out.animateHand = p["animate"].get<bool>();
    }
  } else if (p.contains("step") || p.contains("hand") || p.contains("animate")) {
    // Names the first of the three fields that is present, in the order step, hand, animate.
    return r.Bad(p.contains("step") ? "step" : p.contains("hand") ? "hand" : "animate", "belongs to a step only");
  }
  return true;
}

// A chunk starts and ends with a plain platform in the middle, and its plain route needs no bonus,
// springboard or screen wrap: every rise between platforms that can be stood on is a plain bounce.
bool CheckRoute(const ChunkData& chunk, Reader r) {
  // With `top` set, the platform must lie within 0.01 of y; otherwise anywhere up to y. In both
  // cases it must be plain and within 0.01 of the middle.
  auto plainAt = [&](float y, bool top) {
    return std::any_of(chunk.parts.begin(), chunk.parts.end(), [&](const ChunkPart& p) {
      return p.kind == PartKind::Plain && std::abs(p.x) < 0.01f && (top ? std::abs(p.y - y) < 0.01f : p.y <= y);
    });
  };
  if (!plainAt(2.0f, false)) return r.Bad("parts", "must start with a plain platform at x 0, within 2 of the bottom");
  if (!plainAt(chunk.height, true)) return r.Bad("parts", "must end with a plain platform at x 0 on the top joint");
  // Springboards are left out because the route may not depend on them; cracking, falling and coin
  // platforms do count. Only heights are compared, not the distance sideways.
  std::vector<float> heights;
  for (const ChunkPart& p : chunk.parts)
    if (IsPlatform(p.kind) && p.kind != PartKind::Springboard) heights.push_back(p.y);
  std::sort(heights.begin(), heights.end());
  // Heights 0, 4 and 9 fail at the second step: 9 - 4 = 5 is over 4.2, and the message gives the
  // rise and the y of 4 below it. Platforms at equal heights give a rise of 0 and pass.
  for (std::size_t i = 1; i < heights.size(); ++i)
    if (heights[i] - heights[i - 1] > kMaxRise)
      return r.Bad("parts", fmt::format("leave a rise of {:.1f} above y {:.1f}, more than a bounce clears ({})",
                                        heights[i] - heights[i - 1], heights[i - 1], kMaxRise));
  if (heights.front() > kMaxRise) return r.Bad("parts", "leave the first platform out of reach of the joint");
  return true;
}

bool ReadChunk(const nlohmann::json& c, const std::string& where, std::string& error, ChunkData& out) {
  Reader r{where, error};
  if (!c.is_object()) return r.Bad("name", "is missing: the chunk is not an object");
  for (const auto& [key, value] : c.items())
    if (key != "name" && key != "height" && key != "parts") return r.Bad(key, "is not a field of a chunk");
  if (!c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty())
    return r.Bad("name", "must be a non-empty text");
  out.name = c["name"].get<std::string>();
  // From here on messages name the chunk as well as its index.
  r.where += " \"" + out.name + "\"";
  if (!r.Number(c, "height", out.height, true, kMinChunkHeight, kMaxChunkHeight)) return false;
  if (!c.contains("parts") || !c["parts"].is_array() || c["parts"].empty())
    return r.Bad("parts", "must be a list of parts");
  for (std::size_t k = 0; k < c["parts"].size(); ++k) {
    ChunkPart part;
    // Part numbers in messages count from 0, so "part 3" is the fourth in the list. On failure
    // `out` may be half filled, and ReadList drops it.
    if (!ReadPart(c["parts"][k], out, Reader{r.where + ": part " + std::to_string(k), error}, part)) return false;
    out.parts.push_back(part);
  }
  return CheckRoute(out, r);
}

bool ReadList(const nlohmann::json& j, const char* field, const std::string& file, std::string& error,
              std::vector<ChunkData>& out) {
  if (!j.contains(field) || !j[field].is_array() || j[field].empty()) {
    error = file + ": \"" + field + "\" must be a list of chunks";
    return false;
  }
  // Names must be unique within one list; a tutorial chunk may share its name with an ordinary
  // one.
  std::set<std::string> names;
  for (std::size_t i = 0; i < j[field].size(); ++i) {
    ChunkData chunk;
    if (!ReadChunk(j[field][i], file + ": " + field + " " + std::to_string(i), error, chunk)) return false;
    if (!names.insert(chunk.name).second) {
      error = file + ": " + field + " " + std::to_string(i) + ": \"name\" " + chunk.name + " is taken";
      return false;
    }
    out.push_back(std::move(chunk));
  }
  return true;
}

}  // namespace

const char* KindName(PartKind kind) {
  for (const auto& [k, name] : kKinds)
    if (k == kind) return name;
  return "?";
}

// Both tests compare enum values, so the order of PartKind matters: a kind added before
// Springboard counts as a platform, and one between EnemyStill and EnemyUpDown as an enemy.
bool IsPlatform(PartKind kind) { return kind <= PartKind::Springboard; }
bool IsEnemy(PartKind kind) { return kind >= PartKind::EnemyStill && kind <= PartKind::EnemyUpDown; }

bool ParseChunks(const std::string& text, const std::string& file, ChunkSet& out, std::string& error) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
  // turns into an ordinary error.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = file + ": not a set of chunks (an object with \"chunks\" and \"tutorial\")";
    return false;
  }
  // Filled on the side and moved over only at the end, so `out` keeps its old content when
  // anything fails.
  ChunkSet set;
  if (!ReadList(j, "chunks", file, error, set.chunks) || !ReadList(j, "tutorial", file, error, set.tutorial))
    return false;
  out = std::move(set);
  return true;
}

// Returns an empty set when the file is missing or refused. One bad chunk is enough to refuse the
// whole file, so callers must expect empty lists.
ChunkSet LoadChunks() {
  const std::string file = "data/vertical_jumper_chunks.json";
  ChunkSet set;
  auto text = engine::Resources::ReadText(file);
  if (!text) return set;  // ReadText has logged the missing file
  std::string error;
  if (!ParseChunks(*text, file, set, error)) engine::Log::Error("{}", error);
  return set;
}

}  // namespace MiniGames_EndlessJumper
