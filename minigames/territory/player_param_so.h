#pragma once
// The look and scores of one territory character, shared by both editions: its picture, its colour,
// the death burst it plays, and the twelve tile pictures of its land and trail on the grid.
#include <string>

#include "engine/math/math.h"

namespace MiniGames_Territory {

// One tile picture: a sprite ("atlas/name") and the tint it is drawn with.
struct TileGraphic {
  std::string sprite;
  engine::Color color = engine::Color::White();
};

class PlayerParamSO {
 public:
  int maxScore = 0;      // the highest value ever given to CurrentScore while the game runs
  int dethEffectId = 0;  // (sic) the death burst's effect id
  std::string skin;      // the character seen from above, "atlas/name"
  engine::Color color = engine::Color::White();
  TileGraphic fieldTile, fieldTile_DownZone;  // land; land at the lowest tile of a column
  TileGraphic tailTile_Hor, tailTile_Ver;     // straight trail pieces
  TileGraphic ternTile_DownRight, ternTile_DownLeft, ternTile_TopRight, ternTile_TopLeft;  // trail corners
  // Trail arrows drawn on other players' land.
  TileGraphic enemyZoneTailTile_Left, enemyZoneTailTile_Right, enemyZoneTailTile_Up, enemyZoneTailTile_Down;

  int CurrentScore() const { return currentScore; }
  // Stores the score and raises maxScore when it is larger.
  void SetCurrentScore(int value) {
    currentScore = value;
    if (value > maxScore) maxScore = value;
  }
  // Tints land, straight trail and corners with `color`; the arrows keep their own colours.
  void SetTilesColor() {
    for (TileGraphic* g : {&fieldTile, &fieldTile_DownZone, &tailTile_Hor, &tailTile_Ver, &ternTile_DownRight,
                           &ternTile_DownLeft, &ternTile_TopRight, &ternTile_TopLeft})
      g->color = color;
  }

 private:
  int currentScore = 0;
};

}  // namespace MiniGames_Territory
