#pragma once
// The language dropdown: one option per shipped language file, named from the language list; picking
// one loads it and tells every open screen to translate itself again.
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/dropdown.h"

class ChooseLanguage : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Dropdown> dropdown;
  std::vector<std::string> languagesList;  // language file names, in dropdown order
  // Raised after every language change.
  static inline engine::Signal<> OnLanguageChange;

  void Awake() override;
  void ChangeLanguage(int value);
  // The language files that ship, sorted by name (the dropdown's order).
  static std::vector<std::string> ShippedLanguages();
};
