/*
 * Turns button presses into calls on the game manager, the dialogs and the audio sources. Most
 * handlers look their object up by name in the current scene at the moment of the press and do
 * nothing when it is missing. A volume lives in three places that are kept in step: the live
 * sources, the Zvuci statics and the stored preferences, from which AudioNovi restores the other
 * two.
 */
#include "minigames/connect_pairs/screens.h"

#include <cctype>
#include <cmath>

#include "core/data/player_data_manager.h"
#include "core/widgets/kit.h"
#include "engine/platform/platform.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace MiniGames_DrawLines {

using engine::GameObject;

namespace {

// A missing holder, an index out of range and an empty slot all give null, so callers need only
// the one test.
engine::AudioSource* Source(int index) {
  if (!AudioSources::audioSourcesInstance) return nullptr;
  const auto& s = AudioSources::audioSourcesInstance->sources;
  return index >= 0 && index < static_cast<int>(s.size()) && s[static_cast<std::size_t>(index)]
             ? s[static_cast<std::size_t>(index)].Get()
             : nullptr;
}

// An object by name, shown or hidden, in the current scene.
GameObject* Named(std::string_view name, GameObject* from = nullptr) {
  // Searches depth first, a parent before its children, so the first of several objects with one
  // name wins. An object being destroyed is passed over, which lets its replacement of the same
  // name be found.
  if (from) {
    if (from->Name() == name && !from->IsDestroying()) return from;
    for (std::size_t i = 0; i < from->ChildCount(); ++i)
      if (GameObject* found = Named(name, &from->Child(i))) return found;
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::CurrentOrNull();
  if (!scene) return nullptr;
  for (GameObject* root : scene->Roots())
    if (GameObject* found = Named(name, root)) return found;
  return nullptr;
}

// A popup is opened through its own Open; anything else is just activated.
void Open(GameObject& object) {
  if (auto* popup = object.Get<kit::Popup>())
    popup->Open();
  else
    object.SetActive(true);
}

}  // namespace

// Only the image's alpha changes and the object stays active. Before a layer has woken there is no
// handle and the call does nothing.
void BlackArea::Show() {
  if (!blackAreaAnimator) return;
  blackAreaAnimator->shown = true;
  if (auto* image = blackAreaAnimator->Object().Get<engine::ui::Image>()) image->color.a = 1;
}

void BlackArea::Hide() {
  if (!blackAreaAnimator) return;
  blackAreaAnimator->shown = false;
  if (auto* image = blackAreaAnimator->Object().Get<engine::ui::Image>()) image->color.a = 0;
}

void Dialog::Show() {
  BlackArea::Show();
  Open(Object());
  visible = true;
}

void Dialog::Hide() {
  BlackArea::Hide();
  Object().SetActive(false);
  visible = false;
}

// Unlike Dialog this leaves the dim layer alone, so WinDialogNextButtonEvent clears it separately.
void WinDialog::Show() {
  Open(Object());
  visible = true;
  if (effectsAudioSource) effectsAudioSource->SetMute(true);
}

void WinDialog::Hide() {
  StopAllSequences();
  Object().SetActive(false);
  visible = false;
  if (effectsAudioSource) effectsAudioSource->SetMute(false);
}

void WinDialog::SetLevelTitle(const std::string& text) {
  // Empty text keeps the title already shown.
  if (levelTitle && !text.empty()) levelTitle->SetText(text);
}

// The hold is tied to being enabled, so whatever hides the overlay also releases it in OnDisable.
void YesButtonReward::OnEnable() {
  if (topCanvas) topCanvas->SetActive(false);
  if (game) game->Hold(DrawLinesGameManager::Reward, true);
}

void YesButtonReward::OnDisable() {
  if (topCanvas) topCanvas->SetActive(true);
  if (game) game->Hold(DrawLinesGameManager::Reward, false);
}

void AudioSources::Awake() {
  // The scene's holder; it goes with the scene, so nothing of the game is heard after leaving it.
  if (audioSourcesInstance && audioSourcesInstance.Get() != this) {
    Object().Destroy();
    return;
  }
  audioSourcesInstance = *this;
}

void AudioSources::OnDestroy() {
  // A rejected second holder is destroyed too, and without this test it would clear the handle to
  // the one in use.
  if (audioSourcesInstance.Get() == this) audioSourcesInstance = {};
}

void AudioNovi::OnEnable() {
  // With nothing stored the volume is full, not the 0.5 the statics start with. The statics are
  // set before the holder test, so they are right even without a holder.
  const float music = engine::Preferences::GetFloat("MusicVolume", 1);
  const float effects = engine::Preferences::GetFloat("EffectsVolume", 1);
  Zvuci::MusicVolume = music;
  Zvuci::EffectsVolume = effects;
  if (!holder) return;
  // The button sounds on source 3 follow the music volume; source 1 alone follows the effects
  // volume. ChangeMusicLevel uses the same split, and the two must agree or a restored volume
  // would differ from the one chosen.
  for (int i : {0, 2, 3})
    if (auto& s = holder->sources[static_cast<std::size_t>(i)]) s->SetVolume(music);
  if (auto& s = holder->sources[1]) s->SetVolume(effects);
}

void AudioSourceSlider::Start() {
  if (audioSourceHolderName.empty()) return;
  if (!slider) slider = Object().Get<engine::ui::Slider>();
  GameObject* holder = Named(audioSourceHolderName);
  if (!holder) {
    engine::Log::Info("AudioSources holder is not found");
    return;
  }
  auto* sources = holder->Get<AudioSources>();
  if (!sources || audioSourceIndex < 0 || audioSourceIndex >= static_cast<int>(sources->sources.size())) return;
  if (auto& s = sources->sources[static_cast<std::size_t>(audioSourceIndex)]; s && slider) SetSliderValue(s->Volume());
}

void AudioSourceSlider::SetSliderValue(float value) {
  // Set without notification, so showing the current volume does not count as the player moving
  // the slider.
  if (slider) slider->SetValueWithoutNotify(value);
  SetVolumePercentageText(value);
}

std::string AudioSourceSlider::PercentageText(float value) {
  // Cuts off instead of rounding, so 0.999 shows 99 and 100 appears only at full volume.
  return "(" + std::to_string(static_cast<int>(std::trunc(value * 100))) + " %)";
}

void AudioSourceSlider::SetVolumePercentageText(float value) {
  if (volumePercentageText) volumePercentageText->SetText(PercentageText(value));
}

void Zvuci::Play(const engine::AudioClipPtr& clip) const {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  // Without a player record sound counts as on.
  if (record && !record->Sound()) return;
  if (auto* source = Source(3); source && clip) source->PlayOneShot(clip);
}

void Zvuci::PustiZvuk2() {
  engine::Log::Info("Pusti Zvuk 2 *********");
  Play(zvuk2);
}
void Zvuci::PustiPlayZvuk() { Play(playButtonSound); }
void Zvuci::PustiBackZvuk() { Play(backButtonSound); }
void Zvuci::PustiZvukButton() { Play(buttonSound); }
void Zvuci::PustiSwitchZvuk() { Play(switchButtonSound); }
void Zvuci::PustiPlayLevelZvuk() { Play(playLevelButtonSound); }
void Zvuci::PustiPauseZvuk() {
  // Source 2 is muted whatever the sound setting, and the pause sound is still heard because it
  // plays on source 3. ResumeGameButtonEvent lifts the mute.
  if (auto* source = Source(2)) source->SetMute(true);
  Play(pauseButtonSound);
}

Dialog* UIEvents::Find(const char* name) {
  GameObject* object = Named(name);
  return object ? object->Get<Dialog>() : nullptr;
}

void UIEvents::ChangeMusicLevel(AudioSourceSlider* slider) {
  if (!slider || !slider->slider) return;
  // One value goes to the sources, the label, the static and the preference, so the choice is
  // there when AudioNovi is next enabled.
  const float v = slider->slider->Value();
  for (int i : {0, 2, 3})
    if (auto* s = Source(i)) s->SetVolume(v);
  slider->SetVolumePercentageText(v);
  Zvuci::MusicVolume = v;
  engine::Preferences::SetFloat("MusicVolume", v);
}

void UIEvents::ChangeEffectsLevel(AudioSourceSlider* slider) {
  if (!slider || !slider->slider) return;
  const float v = slider->slider->Value();
  if (auto* s = Source(1)) s->SetVolume(v);
  slider->SetVolumePercentageText(v);
  Zvuci::EffectsVolume = v;
  engine::Preferences::SetFloat("EffectsVolume", v);
}

void UIEvents::ShowResetGameConfirmDialog() {
  if (Dialog* d = Find("ResetGameConfirmDialog")) d->Show();
}

void UIEvents::ResetGameConfirmDialogEvent(GameObject* button) {
  if (!button) return;
  // Only an object named exactly "YesButton" resets the progress; any other button just closes the
  // dialog.
  if (button->Name() == "YesButton" && DataManager::instance) DataManager::instance->ResetGameData();
  if (Dialog* d = Find("ResetGameConfirmDialog")) d->Hide();
}

void UIEvents::ShowExitConfirmDialog() {
  if (Dialog* d = Find("ExitConfirmDialog")) d->Show();
}

void UIEvents::CloseNoConnectionDialog() {
  if (manager) manager->Resume();
  if (Dialog* d = Find("NoConnectionDialog")) d->Hide();
}

void UIEvents::CloseLockedDialog() {
  if (Dialog* d = Find("LockedDialog")) d->Hide();
}

void UIEvents::RewaradsDialog() {
  if (Dialog* d = Find("RewardReceived")) d->Show();
}

void UIEvents::OkRewardsDialog() {
  if (Dialog* d = Find("RewardReceived")) d->Hide();
  if (manager) manager->Resume();
}

void UIEvents::ResumeGameButtonEvent() {
  if (auto* s = Source(2)) s->SetMute(false);
  if (manager) manager->Resume();
}

void UIEvents::GameNextButtonEvent() {
  if (manager) manager->NextLevel();
}
void UIEvents::GameBackButtonEvent() {
  if (manager) manager->PreviousLevel();
}
void UIEvents::GameRefreshButtonEvent() {
  if (manager) manager->RefreshGrid();
}
void UIEvents::GameHelpButtonEvent() {
  if (manager) manager->Help();
}

void UIEvents::WinDialogNextButtonEvent() {
  // The dim layer and the win dialog go before the next level is asked for; hiding the dialog also
  // unmutes its effects source.
  BlackArea::Hide();
  if (GameObject* object = Named("WinDialog"))
    if (auto* win = object->Get<WinDialog>()) win->Hide();
  if (manager) manager->NextLevel();
}

void UIEvents::MissionButtonEvent(Mission* mission) {
  if (!mission) {
    engine::Log::Info("Mission event parameter is undefined");
    return;
  }
  // A locked mission leaves the earlier selection in place. The pointer itself is kept, so the
  // mission must outlive its selection, and LevelsTable::CreateLevels reads it from there.
  if (!mission->isLocked) Mission::selectedMission = mission;
}

void UIEvents::PointerButtonEvent(int page) {
  if (!slider || page < 0 || page >= slider->Groups()) return;
  // The old dot is switched off while currentGroupIndex still names its page; moving the index
  // first would lose track of it.
  slider->DisableCurrentPointer();
  slider->currentGroupIndex = page;
  slider->GoToCurrentGroup();
}

void UIEvents::LevelButtonEvent(TableLevel* entry) {
  if (!entry) {
    engine::Log::Info("TableLevel Event parameter is undefined");
    return;
  }
  // A locked entry plays its own sound and leaves the selection as it was.
  if (entry->isLocked) {
    if (zvuci) zvuci->Play(zvuci->zvuk1);
    return;
  }
  if (zvuci) zvuci->Play(zvuci->playButtonSound);
  // When the entry lies in LevelsTable::levels, it has to be selected again after CreateLevels
  // rebuilds that list.
  TableLevel::selectedLevel = entry;
}

void UIEvents::LoadHowToPlayScene() {
  if (GameObject* tutorial = Named("TutorialHolder")) tutorial->SetActive(true);
}

void UIEvents::LoadMissionsScene() {}  // the missions have no scene of their own

void UIEvents::RateUs() {
  GameObject* rate = Named("RateUsButton");
  // Without the button nothing is moved and nothing is stored.
  if (!rate) return;
  rate->SetActive(false);
  if (GameObject* visit = Named("VisitOurPageButton")) engine::ui::RectOf(*visit).anchoredPosition = {1.6f, -185};
  if (GameObject* privacy = Named("PrivacyPolicyButton")) engine::ui::RectOf(*privacy).anchoredPosition = {1.6f, -255};
  engine::Preferences::SetInt("R", 1);
}

void UIEvents::RateUsButtonEvent(const std::string& applicationId) {
  // The id goes into the query as letters, digits, dots and underscores only.
  std::string id;
  // The cast matters because isalnum is undefined for negative char values. "com.a&b=1" becomes
  // "com.ab1", so the id cannot add a query parameter.
  for (char c : applicationId)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_') id += c;
  engine::Platform::Get().OpenUrl("https://" + storeHost + "/store/apps/details?id=" + id);
}

void UIEvents::OpenLink(const std::string& link) {
  if (!link.empty()) engine::Platform::Get().OpenUrl(link);
}

}  // namespace MiniGames_DrawLines
