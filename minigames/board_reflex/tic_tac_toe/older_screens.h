#pragma once
// The scene's older menu screens: a screen switcher, the Escape key's pause screen, and the strength
// buttons that step aside while another board is shown. No control leads to the statistics or themes
// screens, and the pause screen holds nothing; the host's own pause panel serves instead.
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace MiniGames_TicTacToe {

// The object "GLAVNI": shows exactly one of its screens, the game's (index 1) at scene start.
class GlavnaSve : public engine::Behaviour {
 public:
  static constexpr const char* kName = "GLAVNI";
  std::vector<engine::Handle<engine::GameObject>> Ekrani;

  void Start() override { UkljuciEkran("1"); }
  // Shows the screen whose index `pom` holds, hiding the others; text that is no index changes nothing.
  void UkljuciEkran(const std::string& pom);
};

// Input for the older screens: the Escape key flips `pauzaEkran`, and a touch released on the object
// it was pressed on, "Stats" or "Themes", opens that screen on "GLAVNI".
class GamePlay : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> Manager;  // the one-player controller's object
  engine::Handle<engine::GameObject> pauzaEkran;

  void Start() override;
  void Update() override;
  // A touch pressed on `pressed` and released on `released` (object names; "" for none).
  void Touch(const std::string& pressed, const std::string& released);
};

// Hides the strength buttons whenever its own object is shown, and shows them again when it is hidden.
class paliGasiDugmiceEasuMedHard : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> dugmici;

  void OnEnable() override {
    if (dugmici) dugmici->SetActive(false);
  }
  void OnDisable() override {
    if (dugmici) dugmici->SetActive(true);
  }
};

}  // namespace MiniGames_TicTacToe
