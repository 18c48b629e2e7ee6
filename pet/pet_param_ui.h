#pragma once
// The pet's info panel: its name, level, experience bonus and body size, and renaming it with the
// keyboard. The record is not saved here; the name is kept at the next save.
#include <string>

#include "core/data/player_data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

class PetParamUI : public engine::Behaviour {
 public:
  static constexpr int kMaxNameLength = 16;  // characters

  engine::Handle<engine::ui::Text> petNameTxt, petLevelTxt, boostXPTxt, petSizeTxt;
  engine::Handle<engine::GameObject> nameEditPopup, emptyInputWarning;
  engine::Handle<engine::ui::InputField> nameInput;  // the keyboard's text

  void UpdateInfo();
  // An empty name shows the warning and keeps the old one; a longer one keeps its first 16 characters.
  void ChangePetName(const std::string& newName);
  void OpenKeyboard();

 private:
  PlayerDataManager* playerParam = nullptr;
};
