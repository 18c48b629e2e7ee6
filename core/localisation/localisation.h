#pragma once
// Every text a player reads, looked up by key in the table of one language file
// (resources "Localisation/<Language>.xml": <string name="key">text</string>). The language follows
// the device until the player picks one; the pick is kept in the preference "CurrentLanguageName".
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/enum_names.h"

VELMORA_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
             English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
             Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
             SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
             ChineseSimplified, ChineseTraditional, Unknown);

namespace engine {
class GameObject;
}

class Localisation {
 public:
  static SystemLanguage CurrentLanguage() { return currentLanguage_; }
  static const std::string& CurrentLanguageName() { return currentLanguageName_; }
  static bool IsLanguageLoaded() { return isLanguageLoaded; }

  // The translation of `key`; "^" + key (and an error naming the asking object) when there is none.
  static std::string GetString(std::string_view searchString, const engine::GameObject* context = nullptr);
  // Loads a named language over the table and remembers the choice. A name that does not ship falls
  // back to the device's language.
  static void LoadLanguage(const std::string& language);
  // Loads the device's language (English when it does not ship) without remembering it.
  static void LoadLanguage();
  static void DetectLanguage();
  // Makes sure a language is loaded (the first lookup does this too).
  static void EnsureLoaded();

  // The system language of a locale such as "ru_RU" or "sr_RS.UTF-8"; C and POSIX are English.
  static SystemLanguage LanguageOfLocale(std::string_view locale);
  // Fresh state, as at the start of the process (tests).
  static void Reset();
  // Set by tests or playtest; empty: the platform's locale.
  static inline std::string localeOverride;

 private:
  static bool ParseInto(const std::string& file, bool replaceExisting, const char* systemName);
  static inline SystemLanguage currentLanguage_ = SystemLanguage::English;
  static inline std::string currentLanguageName_;
  static inline std::map<std::string, std::string, std::less<>> stringsDict;
  static inline bool isLanguageLoaded = false;
};
