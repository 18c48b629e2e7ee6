#pragma once
// The screens around the board: the button handlers (UIEvents), the dialogs and their dim layer, the
// win dialog, the reward overlay, the game's own audio sources and volumes, and the button sounds.
// The timed run reaches only the hint, erase-all and how-to-play buttons; the rest is built and kept
// hidden, ready for the level screens.
#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "minigames/connect_pairs/connect_pairs_manager.h"
#include "minigames/connect_pairs/scroll_slider.h"

namespace MiniGames_DrawLines {

// The dim layer behind dialogs, shared by the scene's dialogs.
class BlackArea : public engine::Behaviour {
 public:
  static inline engine::Handle<BlackArea> blackAreaAnimator;
  void Awake() override { blackAreaAnimator = *this; }
  void OnEnable() override { Hide(); }
  static void Show();
  static void Hide();
  bool shown = false;
};

class Dialog : public engine::Behaviour {
 public:
  bool visible = false;
  void Start() override { visible = false; }
  void Show();
  void Hide();
};

class WinDialog : public engine::Behaviour {
 public:
  bool visible = false;
  engine::Handle<engine::ui::Text> levelTitle, levelScore, levelBestScore;
  engine::Handle<engine::AudioSource> effectsAudioSource;  // source 2 of the holder, muted while shown
  void Start() override { visible = false; }
  void Show();
  void Hide();
  void SetLevelTitle(const std::string& text);
};

// While it is shown the top canvas hides and the run holds.
class YesButtonReward : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> topCanvas;
  engine::Handle<DrawLinesGameManager> game;
  void OnEnable() override;
  void OnDisable() override;
};

// The game's four sources: 0 music, 1 effects, 2 a second music source, 3 button sounds.
class AudioSources : public engine::Behaviour {
 public:
  static inline engine::Handle<AudioSources> audioSourcesInstance;
  std::array<engine::Handle<engine::AudioSource>, 4> sources;
  void Awake() override;
  void OnDestroy() override;
};

// Takes the stored volumes whenever it is enabled.
class AudioNovi : public engine::Behaviour {
 public:
  engine::Handle<AudioSources> holder;
  void OnEnable() override;
};

class AudioSourceSlider : public engine::Behaviour {
 public:
  std::string audioSourceHolderName;
  engine::Handle<engine::ui::Slider> slider;
  engine::Handle<engine::ui::Text> volumePercentageText;
  int audioSourceIndex = 0;
  void Start() override;
  void SetSliderValue(float value);
  void SetVolumePercentageText(float value);
  // "(45 %)" for 0.456.
  static std::string PercentageText(float value);
};

// The button sounds, each played once on source 3.
class Zvuci : public engine::Behaviour {
 public:
  static inline float MusicVolume = 0.5f, EffectsVolume = 0.5f;
  engine::AudioClipPtr zvuk1, zvuk2, playButtonSound, backButtonSound, buttonSound, switchButtonSound, pauseButtonSound,
      playLevelButtonSound;
  void PustiZvuk2();
  void PustiPlayZvuk();
  void PustiBackZvuk();
  void PustiZvukButton();
  void PustiSwitchZvuk();
  void PustiPauseZvuk();
  void PustiPlayLevelZvuk();
  void Play(const engine::AudioClipPtr& clip) const;
};

class UIEvents : public engine::Behaviour {
 public:
  engine::Handle<DrawLinesGameManager> manager;
  engine::Handle<Zvuci> zvuci;
  void ChangeMusicLevel(AudioSourceSlider* slider);
  void ChangeEffectsLevel(AudioSourceSlider* slider);
  void ShowResetGameConfirmDialog();
  void ResetGameConfirmDialogEvent(engine::GameObject* button);
  void ShowExitConfirmDialog();
  void ExitConfirmDialogEvent(engine::GameObject*) {}
  void NeedHelpDialogEvent(engine::GameObject*) {}
  void CloseNoConnectionDialog();
  void CloseLockedDialog();
  void RewaradsDialog();
  void OkRewardsDialog();
  void ResumeGameButtonEvent();
  void GameNextButtonEvent();
  void GameBackButtonEvent();
  void GameRefreshButtonEvent();
  void GameHelpButtonEvent();
  void WinDialogNextButtonEvent();
  void MissionButtonEvent(Mission* mission);
  // A pointer dot: its page becomes the slider's current one.
  void PointerButtonEvent(int page);
  ScrollSlider* slider = nullptr;
  void LevelButtonEvent(TableLevel* entry);
  void LoadHowToPlayScene();
  void LoadMissionsScene();
  void RateUs();
  void RateUsButtonEvent(const std::string& applicationId);
  void OpenLink(const std::string& link);
  void PauseButtonEvent() {}
  void LoadGameScene() {}
  void LoadMainScene() {}
  void LoadOptionsScene() {}
  void LoadLevelsScene() {}
  void LoadLanguageScene() {}
  void AdMobLoaded() {}
  void VisiotOurPage() {}
  void PrivacyPolicy() {}
  void ShowAchievements() {}
  void ShowLeaderboard() {}
  void LanguageFlagPressed(int) {}
  std::string storeHost = "play.google.com";  // where RateUsButtonEvent sends the player

 private:
  static Dialog* Find(const char* name);
};

}  // namespace MiniGames_DrawLines
