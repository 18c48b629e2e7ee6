/*
 * Reads the sound table and loads each sound's clips on first use. LoadSoundTable stores only
 * names; GetClip calls Clips, which turns them into clips before one is picked.
 */
#include "core/audio/sound_so.h"

#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"

const std::vector<engine::AudioClipPtr>& SoundSO::Clips() const {
  for (const std::string& name : clipNames)
    if (auto clip = engine::AudioClip::Load("sounds/" + name)) clips.push_back(clip);
  // Emptying the list makes later calls return at once, without adding the clips twice or retrying
  // a name that failed.
  clipNames.clear();
  return clips;
}

engine::AudioClipPtr SoundSO::GetClip() const {
  Clips();
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

std::vector<SoundSO> LoadSoundTable(const std::string& resource) {
  std::vector<SoundSO> table;
  auto text = engine::Resources::ReadText(resource);
  if (!text) return table;
  // With exceptions off, broken text parses to a discarded value, which is not an array, so the
  // check below covers both bad syntax and a wrong shape.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_array()) {
    engine::Log::Error("{}: not a list of sounds", resource);
    return table;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    auto bad = [&](const char* field) {
      engine::Log::Error("{}: entry {}: bad or missing \"{}\"", resource, i, field);
    };
    // Without an id no lookup could find the entry, so it is dropped; a bad optional field just
    // keeps its default.
    if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) {
      bad("id");
      continue;
    }
    SoundSO s;
    s.id = e["id"].get<int>();
    if (e.contains("pitch")) {
      if (!e["pitch"].is_number())
        bad("pitch");
      else
        s.pitch = e["pitch"].get<float>();
    }
    if (e.contains("volume")) {
      if (!e["volume"].is_number())
        bad("volume");
      else
        s.volume = e["volume"].get<float>();
    }
    if (e.contains("loop")) {
      if (!e["loop"].is_boolean())
        bad("loop");
      else
        s.loop = e["loop"].get<bool>();
    }
    if (!e.contains("clips") || !e["clips"].is_array() || e["clips"].empty()) {
      // The entry stays in the table without clips: FindSound still finds it and GetClip returns
      // null.
      bad("clips");
    } else {
      for (const auto& c : e["clips"]) {
        if (!c.is_string()) {
          bad("clips");
          continue;
        }
        s.clipNames.push_back(c.get<std::string>());
      }
    }
    table.push_back(std::move(s));
  }
  return table;
}
