/*
 * Fills the dropdown from the language files found in the resources and captions each with its
 * display name from the language list. The dropdown's value is an index into languagesList, so
 * both must keep the same order and length. A pick loads the language before OnLanguageChange is
 * raised, so listeners look their keys up in the new table.
 */
#include "core/localisation/choose_language.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "core/localisation/localisation.h"
#include "engine/platform/resources.h"

std::vector<std::string> ChooseLanguage::ShippedLanguages() {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(engine::Resources::Path("Localisation"), ec))
    if (e.path().extension() == ".xml") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

void ChooseLanguage::Awake() {
  if (!dropdown) dropdown = Object().Get<engine::ui::Dropdown>();
  if (!dropdown) return;
  // Without this the current language name could still be empty when it is matched against the
  // list below.
  Localisation::EnsureLoaded();
  languagesList = ShippedLanguages();
  std::map<std::string, std::string> shown;  // a repeated name keeps the last text
  if (auto text = engine::Resources::ReadText("Languages List/Languages.xml")) {
    pugi::xml_document doc;
    if (doc.load_buffer(text->data(), text->size()))
      for (auto node : doc.select_nodes("//string"))
        shown[node.node().attribute("name").value()] = node.node().text().get();
  }
  dropdown->options.clear();
  for (const std::string& name : languagesList) dropdown->options.push_back(shown.count(name) ? shown[name] : name);
  auto it = std::find(languagesList.begin(), languagesList.end(), Localisation::CurrentLanguageName());
  dropdown->SetValueWithoutNotify(it == languagesList.end() ? 0 : static_cast<int>(it - languagesList.begin()));
  dropdown->RefreshShownValue();  // the options came after the dropdown showed its caption
  dropdown->onValueChanged.Connect(this, [this](int v) { ChangeLanguage(v); });
}

void ChooseLanguage::ChangeLanguage(int value) {
  if (value < 0 || value >= static_cast<int>(languagesList.size())) return;
  Localisation::LoadLanguage(languagesList[static_cast<std::size_t>(value)]);
  OnLanguageChange();
}
