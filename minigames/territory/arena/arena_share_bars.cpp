// The share bars' order and labels.
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "minigames/territory/arena/arena_match.h"

namespace MiniGames_Territory::Arena {

// ---- Share bars ----

void ScorePanelController::InitiateScoreSlider(engine::Color color, const std::string& name,
                                               const std::string& playerSprite) {
  Bar bar;
  bar.playerName = name;
  bar.color = color;
  bar.sprite = playerSprite;
  // A new bar starts in last place: the third one gets place 2 and the label "3 - 0.00%" with its
  // name.
  bar.place = static_cast<int>(slidersList.size());
  bar.text = SetText(bar.place, 0, name);
  slidersList.push_back(bar);
}

// Gives the topmost place held by this bar or by any bar with a smaller share: a bar at place 2
// with smaller ones at 0 and 1 gets 0. An empty bar gets the last place. The id must be valid, as
// it is not checked.
int ScorePanelController::GetPlaceIndex(int id) const {
  const Bar& bar = slidersList[static_cast<std::size_t>(id)];
  if (bar.value == 0) return static_cast<int>(slidersList.size()) - 1;
  int a = bar.place;
  for (const Bar& b : slidersList)
    if (b.value < bar.value && b.place < a) a = b.place;
  return a;
}

std::vector<int> ScorePanelController::Order() const {
  std::vector<int> order(slidersList.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return slidersList[a].place < slidersList[b].place; });
  return order;
}

void ScorePanelController::UpdateSlider(int id, float value) {
  if (id < 0 || id >= static_cast<int>(slidersList.size())) return;
  Bar& bar = slidersList[static_cast<std::size_t>(id)];
  bar.value = value;
  bar.shown = value != 0;
  // Every bar by share, largest first; equal shares keep their order, empty bars go last.
  std::vector<int> order = Order();
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const Bar &ba = slidersList[static_cast<std::size_t>(a)], &bb = slidersList[static_cast<std::size_t>(b)];
    // Exactly one of the two is empty, and the filled one goes first.
    if ((ba.value == 0) != (bb.value == 0)) return bb.value == 0;
    if (ba.value != bb.value) return ba.value > bb.value;
    // Old places are unique, so ties are settled even though std::sort is not stable.
    return ba.place < bb.place;
  });
  // Places are written only after sorting, since the comparison reads them. Shares 0.2, 0 and 0.5
  // end at places 1, 2 and 0.
  for (std::size_t k = 0; k < order.size(); ++k) slidersList[order[k]].place = static_cast<int>(k);
  SetTexts();
}

// One changed share can shift other bars, so every label is rebuilt.
void ScorePanelController::SetTexts() {
  for (Bar& b : slidersList) b.text = SetText(b.place, b.value, b.playerName);
}

std::string ScorePanelController::SetText(int place, float value, const std::string& playerName) {
  // Place counts from 0 and value is a fraction: 0 and 0.1234 read "1 - 12.34%".
  return fmt::format("{} - {:.2f}% {}", place + 1, value * 100, playerName);
}

}  // namespace MiniGames_Territory::Arena
