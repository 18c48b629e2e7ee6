#pragma once
// The key-value preferences store of integers, floats and strings. A change reaches the disk by the end
// of the frame that made it. A damaged file is set aside and the game starts with empty preferences.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Reads <data folder>/preferences.json (set aside when damaged).
  static void Load();
  // Writes now if anything changed, once a save begun while the frame was drawn is on the disk; the
  // runtime calls it at the end of every frame.
  static void Save();
  static bool Dirty();
};

}  // namespace engine
