/*
 * Keeps typed values in a map in memory and writes the whole map as JSON when `dirty` is set.
 * Setters and deletes touch only memory; SaveWhileDrawing starts a write in the draw phase, and
 * Save waits for it at the end of the frame, then writes what has changed since. Load replaces the
 * map with what is on the disk. The map and the flag have no lock, so calls belong on one thread;
 * the writing thread works on copies.
 */
#include "engine/storage/preferences.h"

#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;
std::map<std::string, Value, std::less<>> values;
bool dirty = false;
std::future<std::string> writing;  // a save on its way to the disk, begun while the frame is drawn

std::filesystem::path FilePath() { return Files::InData("preferences.json"); }

std::string Serialised() {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [key, v] : values) {
    if (auto* i = std::get_if<int>(&v)) j[key] = {{"i", *i}};
    if (auto* f = std::get_if<float>(&v)) j[key] = {{"f", *f}};
    if (auto* s = std::get_if<std::string>(&v)) j[key] = {{"s", *s}};
  }
  // Bytes that are not valid UTF-8 become the replacement character; with the default handler dump
  // would throw.
  return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A failed save is reported once until one succeeds, and tried again at the next frame's end.
void Saved(const std::string& error) {
  static bool reported = false;
  if (!error.empty()) {
    if (!reported) Log::Error("preferences not saved: {}", error);
    reported = true;
    dirty = true;
    return;
  }
  reported = false;
}

void FinishWriting() {
  // get() leaves the future invalid, so a result is handled once and the next write may start.
  if (writing.valid()) Saved(writing.get());
}

// Starts saving what changed on another thread, so that the disk's flushes overlap the frame's drawing;
// Save waits for it at the frame's end.
void SaveWhileDrawing() {
  if (!dirty || writing.valid()) return;
  // Cleared as the copy is taken: a setter called later in the frame sets it again, and Save then
  // writes once more.
  dirty = false;
  // The captures are filled here, on the calling thread, so the new thread never touches the map
  // or the data folder setting.
  writing = std::async(std::launch::async,
                       [path = FilePath(), text = Serialised()] { return Files::WriteAtomic(path, text); });
}

template <class T>
T GetAs(std::string_view key, T fallback) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  // Types are not converted: a key set to the int 3 gives GetFloat its fallback, though HasKey is
  // true.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}
}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return GetAs<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return GetAs<float>(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return GetAs<std::string>(key, std::string(fallback));
}
void Preferences::SetInt(std::string_view key, int value) {
  values[std::string(key)] = value;
  dirty = true;
}
void Preferences::SetFloat(std::string_view key, float value) {
  values[std::string(key)] = value;
  dirty = true;
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  values[std::string(key)] = std::string(value);
  dirty = true;
}
bool Preferences::HasKey(std::string_view key) { return values.find(key) != values.end(); }
void Preferences::DeleteKey(std::string_view key) {
  // A missing key causes no write, whereas the setters mark a change even when the value is equal.
  if (auto it = values.find(key); it != values.end()) {
    values.erase(it);
    dirty = true;
  }
}
void Preferences::DeleteAll() {
  values.clear();
  dirty = true;
}
bool Preferences::Dirty() { return dirty; }

void Preferences::Load() {
  // A write still running must end before the file is read. Its failure would set `dirty`, so the
  // flag is cleared only afterwards.
  FinishWriting();
  values.clear();
  dirty = false;
  auto text = Files::Read(FilePath());
  if (!text) return;
  try {
    nlohmann::json j = nlohmann::json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("not an object");
    for (auto& [key, v] : j.items()) {
      // Stored as {"i": 1} / {"f": 1.5} / {"s": "text"} so that types survive.
      if (!v.is_object() || v.size() != 1) throw std::runtime_error("bad entry " + key);
      if (v.contains("i") && v["i"].is_number_integer()) {
        values[key] = v["i"].get<int>();
      } else if (v.contains("f") && v["f"].is_number()) {
        values[key] = v["f"].get<float>();
      } else if (v.contains("s") && v["s"].is_string()) {
        values[key] = v["s"].get<std::string>();
      } else {
        throw std::runtime_error("bad entry " + key);
      }
    }
  } catch (const std::exception& e) {
    // Entries read before the bad one go too: the file counts as a whole or not at all.
    values.clear();
    std::filesystem::path aside = Files::SetAside(FilePath());
    Log::Warning("preferences were damaged ({}); set aside as {}", e.what(), aside.string());
  }
}

void Preferences::Save() {
  // If the write begun during drawing failed, this sets `dirty` again, and the same call retries
  // it on this thread.
  FinishWriting();
  if (!dirty) return;
  dirty = false;
  Saved(Files::WriteAtomic(FilePath(), Serialised()));
}

namespace modules {
void RegisterStorage() {
  // After the other drawing systems, just before the frame is drawn.
  FrameLoop::AddSystem(Phase::Draw, "preferences", SaveWhileDrawing);
  FrameLoop::AddSystem(Phase::EndOfFrame, "files", Files::FinishWrites);
  FrameLoop::AddSystem(Phase::EndOfFrame, "preferences", [] { Preferences::Save(); });
}
}  // namespace modules

}  // namespace engine
