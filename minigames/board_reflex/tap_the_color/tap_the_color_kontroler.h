#pragma once
// The tap-the-colour behaviours: the controller on "HolderTapTheColor" connects the rules
// (tap_the_color.h) to the host, the frogs' touches, the clock and the sounds; each frog's view shows
// its state, colours and clip; the older intro, pause and end screens are built but stay hidden.
#include <array>
#include <string>
#include <vector>

#include "core/audio/background_tunes.h"
#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "minigames/board_reflex/tap_the_color/tap_the_color.h"

namespace MiniGames_TapTheColor {

class TapTheColorKontroler;

// One frog on its lily pad: it takes the press, and shows its figure's colours, bow and clip.
class FrogView : public engine::Behaviour, public engine::ui::PressHandler {
 public:
  int index = 0;
  engine::Handle<TapTheColorKontroler> controller;
  engine::Handle<engine::GameObject> figure;                // the first child: what the clips move
  std::array<engine::Handle<engine::ui::Image>, 12> parts;  // 0-2 body, 3-5 spots, 11 bow
  std::string bowPlavo = "tapthecolor/bow_round", bowCrveno = "tapthecolor/bow_star";
  float pxPerUnit = 200;  // the board's world units, in logical pixels

  void OnPointerDown(const engine::PointerEvent&) override;
  void LateUpdate() override;

 private:
  int shownPlavo_ = -1;  // the state whose bow is shown
};

class TapTheColorKontroler : public HostedGame {
 public:
  static constexpr const char* kName = "HolderTapTheColor";
  TapTheColorGame game;
  float endGameDelay = 2;
  float pxPerUnit = 200;
  float barPx = 70;  // logical pixels per unit of the clock bar

  std::array<engine::Handle<FrogView>, kFigures> frogs;
  std::array<engine::Handle<engine::GameObject>, kColumns> columns;
  engine::Handle<engine::ui::Text> timerText, timerTextShadow, coinHudTXT;
  engine::Handle<engine::ui::Image> timerSkale;
  engine::Handle<engine::GameObject> tajmerGame;
  engine::Handle<engine::GameObject> sparkles;  // bursts over the pond when a board is cleared

  engine::Handle<engine::AudioSource> musicAudioSource, fxAudioSource;
  std::vector<std::string> backMusics;  // tunes ("sounds/<name>"), decoded when first chosen
  engine::AudioClipPtr loseClip, tapSound, clearedClip;

  // A press on the object named `name`: "Zaba" and the figure's index flips that frog.
  void Touch(const std::string& name);
  void KlikNaElement(int index);
  void Odpauziraj() { game.Odpauziraj(); }
  void EndGame() {}

  void Start() override;
  void Update() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override { game.PauseGame(paused); }

 private:
  void PlayFx(const engine::AudioClipPtr& clip) const;
  void PlayMusic();
  engine::Sequence Sparkle();
  void ShowClock();
  void ShowCoinHud();
  BackgroundTunes tunes_;  // the tune of the next run, picked ahead
};

// The older intro screen: the first time in a run of the application it waits for a release, then
// shows the game's screen and its objects; later it gives way at once.
class PodesiNaPocetkuTapTheColor : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> glavniEkran;
  std::vector<engine::Handle<engine::GameObject>> UIObjects;
  static inline bool prikazaoTut = false;

  void Start() override;
  void Release();

 private:
  void GiveWay();
  bool waiting_ = false;
};

// Touch protocol of the older screens: the press remembers a name, the release acts on the same name.
struct OlderTouch {
  std::string pressed;
  // Answers the name to act on, or "" when the release is elsewhere.
  std::string Release(const std::string& released) {
    std::string name = pressed == released ? released : "";
    pressed.clear();
    return name;
  }
};

// The older pause screen.
class PauseScript : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> HUD, sveMaster, sveMasterTut;
  engine::Handle<engine::AudioSource> fx;
  engine::AudioClipPtr KlikZvuk, mraz;
  OlderTouch touch;

  void OnEnable() override;
  // The release of a touch on `name` (or "Escape" for the key).
  void Released(const std::string& name);
};

// The older end screen.
class KrajIgrice : public engine::Behaviour {
 public:
  engine::Handle<engine::AudioSource> fx, pozadinskiZvuk;
  engine::AudioClipPtr KlikZvuk;
  OlderTouch touch;

  void OnEnable() override;
  void Released(const std::string& name);

 private:
  bool shown_ = false;
};

}  // namespace MiniGames_TapTheColor
