/*
 * Switches the older menu screens by index, flips the pause screen on Escape, and turns a touch
 * that begins and ends on a known object into a screen index passed as text.
 */
#include "minigames/board_reflex/tic_tac_toe/older_screens.h"

#include <charconv>

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace MiniGames_TicTacToe {

void GlavnaSve::UkljuciEkran(const std::string& pom) {
  int index = -1;
  const auto [end, error] = std::from_chars(pom.data(), pom.data() + pom.size(), index);
  // The whole text has to be a number: "2x" parses as 2 but stops before the x, so the screens
  // stay as they are.
  if (error != std::errc() || end != pom.data() + pom.size()) return;
  for (int i = 0; i < static_cast<int>(Ekrani.size()); ++i)
    if (Ekrani[i]) Ekrani[i]->SetActive(i == index);
}

void GamePlay::Start() {
  if (Manager) Manager->SetActive(true);
}

void GamePlay::Update() {
  if (engine::Input::KeyUp(engine::Key::Escape) && pauzaEkran) pauzaEkran->SetActive(!pauzaEkran->ActiveSelf());
}

void GamePlay::Touch(const std::string& pressed, const std::string& released) {
  if (pressed.empty() || pressed != released) return;
  const char* screen = released == "Stats" ? "0" : released == "Themes" ? "2" : nullptr;
  if (!screen) return;
  if (engine::GameObject* glavni = engine::Scene::Find(GlavnaSve::kName))
    if (auto* screens = glavni->Get<GlavnaSve>()) screens->UkljuciEkran(screen);
}

}  // namespace MiniGames_TicTacToe
