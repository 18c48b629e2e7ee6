// Clips from JSON:
//   {"name": "Hop", "loop": false, "length": 0.6,
//    "curves": [{"path": "Body", "property": "position.y",
//                "keys": [[0, 0], [0.3, 40, "smooth"], {"time": 0.6, "value": 0, "ease": "step"}]}],
//    "events": [{"time": 0.3, "name": "Land", "int": 1, "float": 0.5, "string": "dust"}]}
// Errors name the file and the field ("hop.json: curves[0].keys[1].time: expected a number").
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/animation/clip.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

using nlohmann::json;

// Checks JSON values while converting them. Each method is handed the path of its value as `field`
// and extends it for nested values, so Fail can name the exact place. `file` is only a view, so
// the name must outlive the reader.
struct Reader {
  std::string_view file;

  [[noreturn]] void Fail(const std::string& field, std::string_view why) const {
    throw std::runtime_error(fmt::format("{}: {}: {}", file, field, why));
  }
  // Here `field` is a prefix that brings its own dot: "curves[0]." and "property" report
  // "curves[0].property", while the top level passes "". The result refers into `obj` and lives no
  // longer than it.
  const json& Need(const json& obj, const char* key, const std::string& field) const {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(field + key, "missing");
    return *it;
  }
  float Number(const json& v, const std::string& field) const {
    // Whole numbers pass too, so 40 reads as 40.0, but the string "40" is refused.
    if (!v.is_number()) Fail(field, "expected a number");
    return v.get<float>();
  }
  std::string Text(const json& v, const std::string& field) const {
    if (!v.is_string()) Fail(field, "expected a string");
    return v.get<std::string>();
  }
  Ease EaseOf(const json& v, const std::string& field) const {
    std::string s = Text(v, field);
    if (s == "linear") return Ease::Linear;
    if (s == "smooth") return Ease::Smooth;
    if (s == "step") return Ease::Step;
    Fail(field, fmt::format("unknown easing \"{}\" (linear, smooth, step)", s));
  }

  // Reads either form of a key. Only the object form can carry tangents; whatever is left out
  // keeps the Keyframe default, so a key without an easing is linear.
  Keyframe Key(const json& k, const std::string& field) const {
    Keyframe key;
    if (k.is_array()) {
      if (k.size() < 2 || k.size() > 3) Fail(field, "expected [time, value] or [time, value, easing]");
      key.time = Number(k[0], field + "[0]");
      key.value = Number(k[1], field + "[1]");
      if (k.size() == 3) key.ease = EaseOf(k[2], field + "[2]");
    } else if (k.is_object()) {
      key.time = Number(Need(k, "time", field + "."), field + ".time");
      key.value = Number(Need(k, "value", field + "."), field + ".value");
      // Indexing a const object with an absent key is undefined in nlohmann::json, so contains has
      // to come first for each optional field.
      if (k.contains("ease")) key.ease = EaseOf(k["ease"], field + ".ease");
      if (k.contains("in")) key.inTangent = Number(k["in"], field + ".in");
      if (k.contains("out")) key.outTangent = Number(k["out"], field + ".out");
    } else {
      Fail(field, "expected a key");
    }
    // Covers both forms, and names the key as a whole rather than its time.
    if (key.time < 0) Fail(field, "time below 0");
    return key;
  }

  // Adds one entry's keys to the clip through AnimationClip::Key. Keys may come in any order, a
  // repeated time replaces the earlier key, and two entries with the same path and property merge
  // into one curve. Without a path the curve drives the animated object itself.
  void Curve(AnimationClip& clip, const json& c, const std::string& field) const {
    if (!c.is_object()) Fail(field, "expected an object");
    std::string path = c.contains("path") ? Text(c["path"], field + ".path") : "";
    std::string property = Text(Need(c, "property", field + "."), field + ".property");
    // Looking the property up now makes a misspelt name a load error, so properties must be
    // registered before clips are parsed.
    if (!PropertyBindings::Find(property)) Fail(field + ".property", fmt::format("no property named \"{}\"", property));
    const json& keys = Need(c, "keys", field + ".");
    // A curve comes into being with its first key, so an entry with an empty list would otherwise
    // vanish silently.
    if (!keys.is_array() || keys.empty()) Fail(field + ".keys", "expected a list of keys");
    for (std::size_t i = 0; i < keys.size(); ++i)
      clip.Key(path, property, Key(keys[i], fmt::format("{}.keys[{}]", field, i)));
  }

  void Event(AnimationClip& clip, const json& e, const std::string& field) const {
    if (!e.is_object()) Fail(field, "expected an object");
    AnimationEvent ev;
    ev.time = Number(Need(e, "time", field + "."), field + ".time");
    ev.name = Text(Need(e, "name", field + "."), field + ".name");
    if (ev.name.empty()) Fail(field + ".name", "empty");
    if (e.contains("int")) {
      // JSON numbers written with a fraction are not integers here: 1 passes, 1.0 is refused.
      if (!e["int"].is_number_integer()) Fail(field + ".int", "expected an integer");
      ev.intArg = e["int"].get<int>();
    }
    if (e.contains("float")) ev.floatArg = Number(e["float"], field + ".float");
    if (e.contains("string")) ev.stringArg = Text(e["string"], field + ".string");
    clip.Event(std::move(ev));
  }
};

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, std::string_view file) {
  Reader r{file};
  // The false turns off the library's exceptions. Bad syntax then yields a discarded value, which
  // Fail reports in the same form as other errors.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) r.Fail("(document)", "not valid JSON");
  if (!doc.is_object()) r.Fail("(document)", "expected an object");
  // The name is the only required field at the top level. If a later field fails, the exception
  // releases the half-built clip, so callers get a complete one or none.
  auto clip = Create(r.Text(r.Need(doc, "name", ""), "name"));
  if (doc.contains("loop")) {
    if (!doc["loop"].is_boolean()) r.Fail("loop", "expected true or false");
    clip->SetLoop(doc["loop"].get<bool>());
  }
  if (doc.contains("length")) {
    float length = r.Number(doc["length"], "length");
    // The clip uses a negative length to mean "not set", so one from a file must not get through;
    // 0 is accepted as a real length.
    if (length < 0) r.Fail("length", "below 0");
    clip->SetLength(length);
  }
  if (doc.contains("curves")) {
    const json& curves = doc["curves"];
    if (!curves.is_array()) r.Fail("curves", "expected a list");
    for (std::size_t i = 0; i < curves.size(); ++i) r.Curve(*clip, curves[i], fmt::format("curves[{}]", i));
  }
  if (doc.contains("events")) {
    const json& events = doc["events"];
    if (!events.is_array()) r.Fail("events", "expected a list");
    for (std::size_t i = 0; i < events.size(); ++i) r.Event(*clip, events[i], fmt::format("events[{}]", i));
  }
  return clip;
}

// Turns Parse's exceptions into a log line and null, so callers need only test the pointer.
std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view relative) {
  std::optional<std::string> text = Resources::ReadText(relative);
  if (!text) return nullptr;  // ReadText logged it
  try {
    return Parse(*text, relative);
  } catch (const std::exception& e) {
    // The message already begins with file and field, as in "hop.json: name: missing", so only a
    // short prefix is added.
    Log::Error("animation clip {}", e.what());
    return nullptr;
  }
}

}  // namespace engine
