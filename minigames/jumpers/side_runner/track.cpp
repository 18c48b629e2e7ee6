/*
 * Turns JSON text into a checked Track, or into one message that names the file and the field at
 * fault. LoadTrack fetches the text and hands it to ParseTrack, which reads each chunk with its
 * pieces, checks it at once, files it by kind, and checks the whole track last. The readers report
 * a fault by throwing Fault with the path in front; the checkers return a string, empty for sound,
 * and can be called on their own. ParseTrack catches Fault, so the first one ends the reading and
 * no partial track comes out.
 */
#include "minigames/jumpers/side_runner/track.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace MiniGames_SideRunner {
namespace {

using nlohmann::json;

// A fault found while reading: the field's path inside the chunk.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The JSON spellings of the piece kinds. The map is built on the first call and shared afterwards;
// a kind without an entry here is refused by ReadPiece.
const std::map<std::string, PieceKind>& PieceKinds() {
  static const std::map<std::string, PieceKind> kinds = {{"ground", PieceKind::Ground},
                                                         {"ceiling", PieceKind::Ceiling},
                                                         {"platform", PieceKind::Platform},
                                                         {"thorns", PieceKind::Thorns},
                                                         {"crystal", PieceKind::Crystal},
                                                         {"creature", PieceKind::Creature},
                                                         {"portal", PieceKind::Portal},
                                                         {"pad", PieceKind::Pad},
                                                         {"flipper", PieceKind::Flipper},
                                                         {"teleport", PieceKind::Teleport},
                                                         {"coin", PieceKind::Coin},
                                                         {"tutorial", PieceKind::Tutorial},
                                                         {"spikeDetector", PieceKind::SpikeDetector}};
  return kinds;
}

// The fallback stands in only for an absent field: a "y" given as a string is refused even though
// y has a default. `at` is the path put before the message and already ends in a colon and a
// space.
float Number(const json& o, const char* field, const std::string& at, std::optional<float> fallback = {}) {
  if (!o.contains(field)) {
    if (fallback) return *fallback;
    throw Fault(at + "field \"" + field + "\" is missing");
  }
  if (!o[field].is_number()) throw Fault(at + "field \"" + field + "\" is not a number");
  return o[field].get<float>();
}

// Absent means false. Only JSON true or false is accepted, so 0 or 1 is a fault.
bool Flag(const json& o, const char* field, const std::string& at) {
  if (!o.contains(field)) return false;
  if (!o[field].is_boolean()) throw Fault(at + "field \"" + field + "\" is not true or false");
  return o[field].get<bool>();
}

Piece ReadPiece(const json& o, const std::string& at) {
  if (!o.is_object()) throw Fault(at + "is not an object");
  if (!o.contains("type") || !o["type"].is_string()) throw Fault(at + "field \"type\" is missing");
  auto kind = PieceKinds().find(o["type"].get<std::string>());
  if (kind == PieceKinds().end()) throw Fault(at + "field \"type\" is unknown: " + o["type"].get<std::string>());
  Piece p;
  p.kind = kind->second;
  p.x = Number(o, "x", at);
  // Only these three kinds have a width. The others get x2 equal to x, which lets CheckChunk
  // compare x2 with the chunk's length for every kind.
  bool span = p.kind == PieceKind::Ground || p.kind == PieceKind::Ceiling || p.kind == PieceKind::Platform;
  p.x2 = span ? Number(o, "x2", at) : p.x;
  if (span && p.x2 <= p.x) throw Fault(at + "field \"x2\" is not beyond x");
  // Left out, y is 8 for a ceiling, 1 for a coin and 0, the floor, for the rest.
  float defaultY = p.kind == PieceKind::Ceiling ? kTrackHeight : p.kind == PieceKind::Coin ? 1.0f : 0.0f;
  p.y = Number(o, "y", at, defaultY);
  p.top = Flag(o, "top", at);
  p.clickable = Flag(o, "clickable", at);
  p.flyerStyle = Flag(o, "flyerStyle", at);
  if (p.kind == PieceKind::Portal) {
    if (!o.contains("mode") || !o["mode"].is_string()) throw Fault(at + "field \"mode\" is missing");
    std::string m = o["mode"].get<std::string>();
    if (m == "runner")
      p.mode = PlayerMode::Normal;
    else if (m == "flyer")
      p.mode = PlayerMode::Pegas;
    else if (m == "umbrella")
      p.mode = PlayerMode::Umbrella;
    else
      throw Fault(at + "field \"mode\" is unknown: " + m);
  }
  if (p.kind == PieceKind::Teleport) {
    p.toX = Number(o, "toX", at);
    p.toY = Number(o, "toY", at, 0.0f);
  }
  if (p.kind == PieceKind::Tutorial) p.tutId = static_cast<int>(Number(o, "tutId", at));
  return p;
}

Chunk ReadChunk(const json& o, const std::string& at) {
  if (!o.is_object()) throw Fault(at + "is not an object");
  Chunk c;
  if (!o.contains("name") || !o["name"].is_string()) throw Fault(at + "field \"name\" is missing");
  c.name = o["name"].get<std::string>();
  // Cuts the trailing colon and space from the path and adds the name: chunks[4] with the name
  // hills becomes chunks[4] "hills". Faults found from here on show the name as well as the index.
  const std::string here = at.substr(0, at.size() - 2) + " \"" + c.name + "\": ";
  std::string kind = o.value("kind", "");
  if (kind == "tutorial")
    c.kind = ChunkKind::Tutorial;
  else if (kind == "start")
    c.kind = ChunkKind::Start;
  else if (kind == "main")
    c.kind = ChunkKind::Main;
  else
    throw Fault(here + "field \"kind\" is unknown: " + kind);
  // A chunk that leaves out "use" counts as one for the runner, whereas a missing "kind" is
  // refused.
  std::string use = o.value("use", "runner");
  if (use == "runner")
    c.use = ChunkUse::Runner;
  else if (use == "flyer")
    c.use = ChunkUse::Flyer;
  else if (use == "umbrella")
    c.use = ChunkUse::Umbrella;
  else if (use == "flip")
    c.use = ChunkUse::Flip;
  else
    throw Fault(here + "field \"use\" is unknown: " + use);
  c.easy = Flag(o, "easy", here);
  c.length = Number(o, "length", here);
  if (!o.contains("pieces") || !o["pieces"].is_array()) throw Fault(here + "field \"pieces\" is missing");
  for (std::size_t i = 0; i < o["pieces"].size(); ++i)
    c.pieces.push_back(ReadPiece(o["pieces"][i], here + "pieces[" + std::to_string(i) + "]: "));
  if (o.contains("input")) {
    if (!o["input"].is_array()) throw Fault(here + "field \"input\" is not a list");
    for (const json& span : o["input"]) {
      // The size is tested before the two elements are touched. A span may have equal ends but may
      // not run backwards; the order of the spans and overlaps between them are not checked.
      if (!span.is_array() || span.size() != 2 || !span[0].is_number() || !span[1].is_number() ||
          span[1].get<float>() < span[0].get<float>())
        throw Fault(here + "field \"input\" holds a span that is not [from, to]");
      c.input.emplace_back(span[0].get<float>(), span[1].get<float>());
    }
  }
  // Checked while the path is at hand, because the messages of CheckChunk carry neither the
  // chunk's index nor its name.
  if (std::string fault = CheckChunk(c); !fault.empty()) throw Fault(here + fault);
  return c;
}

// Whether the spans of one kind cover [from, to] without a gap.
bool Covers(const Chunk& c, PieceKind kind, float from, float to) {
  // Sorts the spans by start and pushes `reached` to the right, so pieces may be listed in any
  // order and may overlap. For 0 to 60, spans 0-30 and 30-60 reach 60 and pass; spans 0-30 and
  // 31-60 stop at 30, because 31 is beyond 30.001, and fail. The slack of 0.001 absorbs float
  // rounding at the seams.
  std::vector<std::pair<float, float>> spans;
  for (const Piece& p : c.pieces)
    if (p.kind == kind) spans.emplace_back(p.x, p.x2);
  std::sort(spans.begin(), spans.end());
  float reached = from;
  for (auto [a, b] : spans) {
    if (a > reached + 1e-3f) break;
    // A span that lies inside an earlier one must not pull `reached` back.
    reached = std::max(reached, b);
  }
  return reached >= to - 1e-3f;
}

// The kinds that CheckChunk keeps out of the stretch behind a portal; a new deadly kind has to be
// added here too.
bool Deadly(PieceKind k) { return k == PieceKind::Thorns || k == PieceKind::Crystal || k == PieceKind::Creature; }

}  // namespace

std::string ModeName(PlayerMode mode) {
  switch (mode) {
    case PlayerMode::Normal:
      return "Normal";
    case PlayerMode::Pegas:
      return "Pegas";
    case PlayerMode::Umbrella:
      return "Umbrella";
  }
  // Reached only by a value outside the enumeration: 7 gives "7".
  return std::to_string(static_cast<int>(mode));
}

// Returns the first fault met, so the order of the tests decides which message shows.
std::string CheckChunk(const Chunk& c) {
  if (c.kind != ChunkKind::Tutorial && (c.length < kMinChunkLength || c.length > kMaxChunkLength))
    return "field \"length\" is " + std::to_string(static_cast<int>(c.length)) + ", not between 60 and 100";
  // Tutorial chunks are exempt from the range above but still need 24 units, twice the safe
  // opening of 12.
  if (c.kind == ChunkKind::Tutorial && c.length < 2 * kSafeOpening) return "field \"length\" is too short";
  // Ground and ceiling are tested apart, each from joint to joint; a platform does not fill a gap
  // in the ground.
  if (!Covers(c, PieceKind::Ground, 0, c.length)) return "field \"pieces\": the ground has a gap";
  if (!Covers(c, PieceKind::Ceiling, 0, c.length)) return "field \"pieces\": the ceiling has a gap";
  const float opening = c.kind == ChunkKind::Start ? kStartSafeOpening : kSafeOpening;
  int flips = 0;
  const Piece* lastPortal = nullptr;
  for (std::size_t i = 0; i < c.pieces.size(); ++i) {
    const Piece& p = c.pieces[i];
    const std::string at = "pieces[" + std::to_string(i) + "]: ";
    if (p.x < 0 || p.x2 > c.length) return at + "field \"x\" lies outside the chunk";
    // These kinds may stand in the opening. Everything else, platforms included, must start at 12
    // or later, or at 25 or later in a start chunk.
    bool plain = p.kind == PieceKind::Ground || p.kind == PieceKind::Ceiling || p.kind == PieceKind::Coin;
    if (!plain && p.x < opening) return at + "field \"x\" lies in the chunk's safe opening";
    if (p.kind == PieceKind::Ground && p.y != 0) return at + "field \"y\": the floor is flat";
    if (p.kind == PieceKind::Teleport && (p.toX <= p.x || p.toX >= c.length))
      return at + "field \"toX\" does not lead forward inside the chunk";
    if (p.kind == PieceKind::Flipper) ++flips;
    // The last portal is the one with the greatest x, whatever its place in the list, since that
    // is the one whose form the pet would leave with.
    if (p.kind == PieceKind::Portal && (!lastPortal || p.x > lastPortal->x)) lastPortal = &p;
    // With a portal at x 20, a deadly piece at 22 is refused and one at 24 passes.
    if (p.kind == PieceKind::Portal)
      for (const Piece& q : c.pieces)
        if (Deadly(q.kind) && q.x > p.x && q.x < p.x + 4) return at + "field \"x\": no safe stretch after the portal";
  }
  // An even number of flips brings gravity back to where it began. Flippers that need a press are
  // counted too, as if each were used once.
  if (flips % 2) return "field \"pieces\": the chunk ends with gravity flipped";
  // A chunk without portals passes, as nothing in it changes the form.
  if (lastPortal && lastPortal->mode != PlayerMode::Normal) return "field \"pieces\": the chunk ends in another form";
  return {};
}

std::string CheckTrack(const Track& t) {
  if (t.tutorial.size() != kTutorialChunks || t.start.size() != kStartChunks || t.main.size() != kMainChunks)
    return "field \"chunks\": a track has 3 tutorial, 3 start and 15 main chunks";
  // `uses` is indexed by ChunkUse in its declared order, `pad` and `flip` by `clickable`. `portal`
  // has slots 0 to 2 for the modes and slot 3 for the flyer-style portal back to the runner, so
  // both pictures of that portal must occur.
  int uses[4] = {}, easy = 0;
  bool pad[2] = {}, flip[2] = {}, teleport = false, portal[4] = {};
  for (const Chunk& c : t.main) {
    ++uses[static_cast<int>(c.use)];
    easy += c.easy;
  }
  // Uses and easy chunks are counted over the main list only, but an object may occur in any of
  // the three lists.
  for (const auto* list : {&t.tutorial, &t.start, &t.main})
    for (const Chunk& c : *list)
      for (const Piece& p : c.pieces) {
        if (p.kind == PieceKind::Pad) pad[p.clickable] = true;
        if (p.kind == PieceKind::Flipper) flip[p.clickable] = true;
        if (p.kind == PieceKind::Teleport) teleport = true;
        if (p.kind == PieceKind::Portal)
          portal[p.mode == PlayerMode::Normal ? (p.flyerStyle ? 3 : 0) : static_cast<int>(p.mode)] = true;
      }
  if (uses[0] != 6 || uses[1] != 3 || uses[2] != 3 || uses[3] != 3)
    return "field \"use\": the main chunks are 6 for the runner, 3 for the flyer, 3 for the umbrella and 3 flips";
  // Fifteen does not halve evenly, so 7 and 8 both pass.
  if (easy < 7 || easy > 8) return "field \"easy\": half the main chunks are easy";
  if (!pad[0] || !pad[1] || !flip[0] || !flip[1] || !teleport || !portal[0] || !portal[1] || !portal[2] || !portal[3])
    return "field \"pieces\": the track lacks a kind of pad, flipper, teleport or portal";
  return {};
}

std::optional<Track> ParseTrack(const std::string& text, const std::string& file, std::string& error) {
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = file + ": is not JSON";
    return std::nullopt;
  }
  Track t;
  try {
    if (!doc.is_object() || !doc.contains("chunks") || !doc["chunks"].is_array())
      throw Fault("field \"chunks\" is missing");
    for (std::size_t i = 0; i < doc["chunks"].size(); ++i) {
      Chunk c = ReadChunk(doc["chunks"][i], "chunks[" + std::to_string(i) + "]: ");
      (c.kind == ChunkKind::Tutorial ? t.tutorial : c.kind == ChunkKind::Start ? t.start : t.main).push_back(c);
    }
    if (std::string fault = CheckTrack(t); !fault.empty()) throw Fault(fault);
  } catch (const Fault& f) {
    error = file + ": " + f.what();
    return std::nullopt;
  }
  return t;
}

std::optional<Track> LoadTrack(const std::string& relative) {
  std::optional<std::string> text = engine::Resources::ReadText(relative);
  if (!text) {
    engine::Log::Error("The side runner's track {} is missing", relative);
    return std::nullopt;
  }
  std::string error;
  std::optional<Track> track = ParseTrack(*text, relative, error);
  // ParseTrack has already put the file's name into `error`.
  if (!track) engine::Log::Error("{}", error);
  return track;
}

}  // namespace MiniGames_SideRunner
