/*
 * Fills the pet's labels from the player data and runs the renaming popup: OpenKeyboard shows it
 * with the current name, and ChangePetName checks, stores and shows the new one. The data pointer
 * is fetched on first need and then kept.
 */
#include "pet/pet_param_ui.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/localisation/localisation.h"
#include "engine/scene/log.h"
#include "engine/ui/utf8.h"

namespace {

// Two decimals without trailing zeros: 0.25, 0.1, 0.
std::string TwoDecimals(float value) {
  // Rounding can leave a negative zero: -0.001 gives "-0.00", which is trimmed to "-0" and
  // returned as "0".
  const double rounded = std::nearbyint(static_cast<double>(value) * 100) / 100;
  std::string text = fmt::format("{:.2f}", rounded);
  while (text.back() == '0') text.pop_back();
  // The trimming of zeros stops at the point, so 10 becomes "10." and then "10", not "1".
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace

void PetParamUI::UpdateInfo() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  if (petNameTxt) petNameTxt->SetText(playerParam->PetName());
  if (petLevelTxt) petLevelTxt->SetText(std::to_string(playerParam->PetLevel()));
  // Shows just the bonus part of the multiplier: 1.25 reads 0.25.
  if (boostXPTxt) boostXPTxt->SetText(TwoDecimals(playerParam->BoostXP() - 1));
  if (petSizeTxt) petSizeTxt->SetText(Localisation::GetString(engine::EnumName(playerParam->PetSize())));
}

void PetParamUI::OpenKeyboard() {
  AudioManager::Click();
  engine::Log::Info("Открыта Невидимая Клавиатура");
  if (emptyInputWarning) emptyInputWarning->SetActive(false);
  if (nameEditPopup) nameEditPopup->SetActive(true);
  if (nameInput) {
    nameInput->characterLimit = kMaxNameLength;
    nameInput->SetTextWithoutNotify(playerParam ? playerParam->PetName() : std::string());
    nameInput->Activate();
  }
}

void PetParamUI::ChangePetName(const std::string& newName) {
  if (emptyInputWarning) emptyInputWarning->SetActive(false);
  const std::string name(engine::ui::utf8::Truncate(engine::ui::utf8::OneLine(newName), kMaxNameLength));
  // Also true for an empty name; the popup stays open with the warning and the stored name is
  // kept.
  if (name.find_first_not_of(' ') == std::string::npos) {
    if (emptyInputWarning) emptyInputWarning->SetActive(true);
    return;
  }
  if (nameEditPopup) nameEditPopup->SetActive(false);
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (playerParam) playerParam->SetPetName(name);
  if (petNameTxt) petNameTxt->SetText(name);
}
