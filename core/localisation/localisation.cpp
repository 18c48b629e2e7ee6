/*
 * Keeps one process-wide table from key to text and fills it at the first lookup. EnsureLoaded
 * detects the device's language, then loads either the stored pick or that language; both routes
 * end in ParseInto, which alone records the loaded file's name and sets the loaded flag.
 * currentLanguage_ follows the device and currentLanguageName_ follows the file, so the two can
 * differ after a pick or a fall back to English.
 */
#include "core/localisation/localisation.h"

#include <pugixml.hpp>

#include "engine/platform/platform.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"

using engine::Log;

namespace {
constexpr const char* kPreference = "CurrentLanguageName";

// The override wins, then the platform; en_US serves when no platform exists yet.
std::string CurrentLocale() {
  if (!Localisation::localeOverride.empty()) return Localisation::localeOverride;
  if (engine::Platform* p = engine::Platform::GetOrNull()) return p->Locale();
  return "en_US";
}

std::string AssetPath(const std::string& name) { return "Localisation/" + name + ".xml"; }
}  // namespace

// Cuts the locale at the first separator and compares the rest exactly, case included:
// "sr_RS.UTF-8" becomes "sr" and gives SerboCroatian, "pt-BR" becomes "pt". An empty locale
// matches the last entry, English, while a code outside the table gives Unknown.
SystemLanguage Localisation::LanguageOfLocale(std::string_view locale) {
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  static const std::pair<const char*, SystemLanguage> table[] = {
      {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
      {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
      {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
      {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
      {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
      {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
      {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
      {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
      {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
      {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
      {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
      {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
      {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
      {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
      {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
      {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
      {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
      {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
      {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
      {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
      {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
      {"vi", SystemLanguage::Vietnamese},    {"C", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},    {"", SystemLanguage::English}};
  for (auto& [c, lang] : table)
    if (code == c) return lang;
  return SystemLanguage::Unknown;
}

void Localisation::DetectLanguage() {
  currentLanguage_ = LanguageOfLocale(CurrentLocale());
  Log::Info("LoadLanguage: {}", engine::EnumName(currentLanguage_));
}

// Merges one file into the table without clearing it. For a key that is already there,
// replaceExisting overwrites the text; otherwise the first text stays and the repeat is logged. A
// file that is absent or does not parse returns false and leaves the table, the name and the flag
// as they were.
bool Localisation::ParseInto(const std::string& file, bool replaceExisting, const char* systemName) {
  auto text = engine::Resources::ReadText(AssetPath(file));
  if (!text) return false;
  pugi::xml_document doc;
  pugi::xml_parse_result ok = doc.load_buffer(text->data(), text->size());
  if (!ok) {
    Log::Error("Localisation/{}: {} at byte {}", file, ok.description(), ok.offset);
    return false;
  }
  for (pugi::xpath_node node : doc.select_nodes("//string")) {
    pugi::xml_node e = node.node();
    std::string key = e.attribute("name").value();
    std::string value = e.text().get();
    auto it = stringsDict.find(key);
    if (it == stringsDict.end()) {
      stringsDict.emplace(std::move(key), std::move(value));
    } else if (replaceExisting) {
      it->second = std::move(value);
    } else {
      Log::Error("Alias '{}' уже существует в файле {}", key, systemName);
    }
  }
  currentLanguageName_ = file;
  isLanguageLoaded = true;
  return true;
}

// The table is not cleared here, so a key that the new file lacks keeps its text from the language
// before. The fall back relies on currentLanguage_, which DetectLanguage must have set.
void Localisation::LoadLanguage(const std::string& language) {
  // Only plain file names: a stored preference never reaches outside the language folder.
  bool plain = !language.empty() && language.find_first_of("/\\.") == std::string::npos;
  if (!plain || !engine::Resources::Exists(AssetPath(language))) {
    Log::Warning("the language \"{}\" does not ship; the device's language is used", language);
    LoadLanguage();
    return;
  }
  // The preference is written only after a successful parse, so a broken file never replaces the
  // remembered pick.
  if (!ParseInto(language, true, language.c_str())) return;
  engine::Preferences::SetString(kPreference, currentLanguageName_);
}

void Localisation::LoadLanguage() {
  // ParseInto is told below not to replace, so old entries left here would win over the new
  // language's texts.
  stringsDict.clear();
  std::string file;
  const std::string systemName = engine::EnumName(currentLanguage_);
  // One enum value covers several languages, so the region picks the file: "sr_RS.UTF-8" is cut to
  // "sr_RS" and loads Serbian. Another tag, such as "bs_BA", leaves the name empty and ends in
  // English.
  if (currentLanguage_ == SystemLanguage::SerboCroatian) {
    std::string locale = CurrentLocale();
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    Log::Info("Check Language Android lang: {}", tag);
    if (tag == "sr_RS") file = "Serbian";
    if (tag == "hr_HR") file = "Croatian";
  } else {
    file = systemName;
  }
  if (file.empty() || !engine::Resources::Exists(AssetPath(file))) {
    Log::Error("Файл с языком {} не найден, загружен стандартный: English", systemName);
    file = "English";
  }
  ParseInto(file, false, systemName.c_str());
}

// Only a successful parse sets the flag, so a load that failed is tried again at the next call.
// Detection comes first because both loads may need the device's language.
void Localisation::EnsureLoaded() {
  if (isLanguageLoaded) return;
  DetectLanguage();
  std::string stored = engine::Preferences::GetString(kPreference);
  if (engine::Preferences::HasKey(kPreference)) {
    // The named load merges into the table, so it has to start from an empty one.
    stringsDict.clear();
    LoadLanguage(stored);
  } else {
    LoadLanguage();
  }
}

std::string Localisation::GetString(std::string_view searchString, const engine::GameObject* context) {
  EnsureLoaded();
  auto it = stringsDict.find(searchString);
  if (it != stringsDict.end()) return it->second;
  if (context)
    Log::Error("Unknown string: '{}' ({})", searchString, context->Path());
  else
    Log::Error("Unknown string: '{}'", searchString);
  // The mark makes an untranslated key visible on screen: "play" is shown as "^play".
  return "^" + std::string(searchString);
}

// The stored preference and localeOverride stay, so the next EnsureLoaded still follows them.
void Localisation::Reset() {
  currentLanguage_ = SystemLanguage::English;
  currentLanguageName_.clear();
  stringsDict.clear();
  isLanguageLoaded = false;
}
