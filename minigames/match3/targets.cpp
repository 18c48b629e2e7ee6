// A level's score, stars and targets: the score a blast adds, the bar and its stars, what a collected
// item counts for, and the target boxes of the HUD and of the level-start menu.
#include <algorithm>
#include <cmath>

#include "minigames/match3/level_manager.h"

namespace Match3 {

// Adds to both totals before looking at the stars, so a blast that crosses a threshold earns its
// star at once. Score is what the star thresholds and the bar are measured against; GlobalScore is
// the figure CountScore shows. Position and colour have no effect on the result.
void LevelManager::PopupScore(int value, int col, int row, int color) {
  Score += value;
  GlobalScore += value;
  (void)col, (void)row, (void)color;
  CheckStars();
}

void LevelManager::CheckStars() {
  // Tests the highest threshold first. Each star newly reached sends its own event with its
  // number, so a blast that jumps from none to the second threshold sends 1 and then 2. Stars are
  // not taken back here.
  const int reached = Score >= settings.star3 ? 3 : Score >= settings.star2 ? 2 : Score >= settings.star1 ? 1 : 0;
  while (stars < reached) events.push_back({Event::Star, 0, 0, ++stars});
}

// Fills in proportion to the next star's threshold, scaled to that star's mark at 24, 60 or 97
// percent. With thresholds 1000 and 2000, a score of 500 gives 500 * 24 / 100000 = 0.12 and 1500
// gives 0.45. Beyond the third star it climbs from 0.97 and stops at 1.
float LevelManager::BarFill() const {
  int s = settings.star3, p = 97;
  if (Score < settings.star1)
    s = settings.star1, p = 24;
  else if (Score < settings.star2)
    s = settings.star2, p = 60;
  // A level without a threshold shows an empty bar instead of dividing by zero.
  if (s <= 0) return 0;
  return std::min(1.0f, static_cast<float>(Score) * static_cast<float>(p) / (static_cast<float>(s) * 100.0f));
}

void LevelManager::CheckCollectedTarget(const Item& item) {
  const Square& sq = SquareOf(item);
  // Bounded by both the declared number and the list's real length, as the two can differ.
  for (int i = 0; i < settings.NumIngredients && i < static_cast<int>(settings.ingrTarget.size()); ++i) {
    CollectedIngredients& entry = settings.ingrTarget[static_cast<std::size_t>(i)];
    // A finished entry takes nothing more, so its count cannot go below zero here.
    if (entry.count <= 0) continue;
    const bool ingredient = item.IsIngredient() && item.COLOR == kIngredientColour + i;
    // Collected colours are stored one higher than an item's COLOR: COLOR 2 matches the stored
    // value 3. Bombs do not count as their colour.
    const bool colour = settings.target == Target::ITEMS && !item.IsIngredient() &&
                        item.CurrentType != ItemsTypes::BOMB &&
                        item.COLOR + 1 == static_cast<int>(settings.collectItems[static_cast<std::size_t>(i)]);
    if (!ingredient && !colour) continue;
    // The count drops now, not when the flight ends. The flight and its event share the same
    // seconds, so the game's timing and the picture agree.
    entry.count -= 1;
    const float seconds = FlightSeconds();
    flights.push_back({i, seconds, false});
    events.push_back({Event::Flight, sq.col, sq.row, i, item.COLOR, SquareTypes::NONE, seconds});
  }
  // A bomb changes no count here; it only sends a flight, whose last field marks it as a bomb.
  if (settings.target == Target::BOMBS && item.CurrentType == ItemsTypes::BOMB) {
    const float seconds = FlightSeconds();
    flights.push_back({0, seconds, true});
    events.push_back({Event::Flight, sq.col, sq.row, 0, -2, SquareTypes::NONE, seconds});
  }
}

std::vector<TargetBoxInfo> LevelManager::TargetBoxes() const {
  std::vector<TargetBoxInfo> boxes;
  // Turns what is left into what is done: 5 left of 20 reads "15/20". More left than the total
  // reads as 0 done.
  auto counted = [](int total, int left) {
    return std::to_string(std::max(total - left, 0)) + "/" + std::to_string(total);
  };
  switch (settings.target) {
    case Target::COLLECT:
    case Target::ITEMS:
      for (std::size_t i = 0; i < settings.ingrTarget.size() && i < targetTotals_.size(); ++i) {
        const int total = targetTotals_[i];
        if (total <= 0) continue;  // an entry that wants nothing has no box
        const CollectedIngredients& entry = settings.ingrTarget[i];
        std::string sprite = entry.sprite;
        if (settings.target == Target::ITEMS) {
          // The box shows the colour its entry collects.
          const int v = i < settings.collectItems.size() ? static_cast<int>(settings.collectItems[i]) : 0;
          // The stored value is one above the sprite's number, so 3 shows item_2; the clamp keeps
          // 0 on item_0.
          sprite = "connect3/item_" + std::to_string(std::clamp(v - 1, 0, kColours - 1));
        }
        boxes.push_back({static_cast<int>(i), sprite, counted(total, entry.count), entry.count <= 0});
      }
      break;
    case Target::BLOCKS:
      if (blocksTotal_ > 0)
        boxes.push_back(
            {0, "connect3/block", counted(blocksTotal_, settings.targetBlocks), settings.targetBlocks <= 0});
      break;
    case Target::CAGES:
      boxes.push_back({0, "connect3/cage", counted(cagesTotal_, settings.TargetCages), settings.TargetCages <= 0});
      break;
    case Target::SCORE: {
      const int wanted = static_cast<int>(settings.starsTargetCount);
      boxes.push_back({0, "ui/icon_star", std::to_string(stars) + "/" + std::to_string(wanted), stars >= wanted});
      break;
    }
    case Target::BOMBS:
      // TargetBombs counts up towards the goal, unlike blocks and cages, whose fields hold what is
      // still left.
      boxes.push_back({0, "connect3/bomb_0", std::to_string(TargetBombs) + "/" + std::to_string(settings.bombsCollect),
                       TargetBombs >= settings.bombsCollect});
      break;
  }
  return boxes;
}

// Works on settings that have not been played, so the text is the plain amount wanted and no box
// is marked done. Entries keep their index in the level even when earlier ones are skipped.
std::vector<TargetBoxInfo> DialogTargets(const LevelSettings& s) {
  std::vector<TargetBoxInfo> boxes;
  switch (s.target) {
    case Target::COLLECT:
    case Target::ITEMS:
      for (std::size_t i = 0; i < s.ingrTarget.size(); ++i) {
        const CollectedIngredients& entry = s.ingrTarget[i];
        if (entry.count <= 0) continue;
        std::string sprite = entry.sprite;
        if (s.target == Target::ITEMS)
          sprite =
              "connect3/item_" + std::to_string(std::clamp(static_cast<int>(s.collectItems[i]) - 1, 0, kColours - 1));
        boxes.push_back({static_cast<int>(i), sprite, std::to_string(entry.count), false});
      }
      break;
    case Target::BLOCKS:
      if (s.targetBlocks > 0) boxes.push_back({0, "connect3/block", std::to_string(s.targetBlocks), false});
      break;
    case Target::CAGES:
      if (s.TargetCages > 0) boxes.push_back({0, "connect3/cage", std::to_string(s.TargetCages), false});
      break;
    case Target::SCORE:
      boxes.push_back({0, "ui/icon_star", std::to_string(static_cast<int>(s.starsTargetCount)), false});
      break;
    case Target::BOMBS:
      boxes.push_back({0, "connect3/bomb_0", "-", false});
      break;
  }
  return boxes;
}

// Picks the sentence by target; an index beyond the list yields an empty string, so a short list
// is tolerated.
std::string TargetDescription(const LevelSettings& s, const std::vector<std::string>& descriptions) {
  auto entry = [&](std::size_t k) { return k < descriptions.size() ? descriptions[k] : std::string(); };
  auto replace = [](std::string text, std::string_view what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern
    // cannot loop forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
      text.replace(at, what.size(), with);
    return text;
  };
  switch (s.target) {
    case Target::BLOCKS:
      return entry(1);
    case Target::COLLECT:
      return entry(2);
    case Target::ITEMS:
      return entry(3);
    case Target::CAGES:
      return entry(4);
    case Target::BOMBS:
      return entry(5);
    case Target::SCORE:
      break;
  }
  if (s.starsTargetCount == CollectStars::STAR_1) return entry(7);
  // Reached only by score levels that want more than one star. With 5000 points and 2 stars, %n
  // becomes 5000, %s becomes 2, and the brackets around it turn into spaces.
  std::string text = replace(entry(6), "%n", std::to_string(s.GetScoresOfTargetStars()));
  text = replace(text, "%s", std::to_string(static_cast<int>(s.starsTargetCount)));
  return replace(replace(text, "[", " "), "]", " ");
}

}  // namespace Match3
