/*
 * Keeps one table of sprite stems and colours for the characters and turns a row of it into the
 * data a game needs for a player. MakePlayerParam finds the row through LookOf, joins its stem to
 * the atlas names to get sprite paths, and lets the param colour its tiles at the end.
 */
#include "minigames/territory/character_looks.h"

#include <string>

namespace MiniGames_Territory {

using engine::Color;

const std::array<CharacterLook, kCharacterCount>& CharacterLooks() {
  // Built on the first call and then shared, so references and pointers to its rows stay valid.
  // Rows must follow the enum's order, because LookOf uses the enum's number as the index: Frog is
  // 2, the third row.
  static const std::array<CharacterLook, kCharacterCount> looks = {{
      {Character::Unicorn, "unicorn", Color::Hex("#FF9CC8"), Color::Hex("#F7609F"), Color::Hex("#C93F7E")},
      {Character::Bee, "bee", Color::Hex("#FFE58A"), Color::Hex("#FFB93C"), Color::Hex("#D9861C")},
      {Character::Frog, "frog", Color::Hex("#8BEBB4"), Color::Hex("#3FC583"), Color::Hex("#27935F")},
      {Character::Ladybird, "ladybird", Color::Hex("#FF8E8E"), Color::Hex("#F04F62"), Color::Hex("#B92F45")},
      {Character::Bluebird, "bluebird", Color::Hex("#9BE4FF"), Color::Hex("#4FB9F0"), Color::Hex("#2B86C7")},
      {Character::Mouse, "mouse", Color::Hex("#BE9BFF"), Color::Hex("#9263E8"), Color::Hex("#6B43BD")},
      {Character::Fox, "fox", Color::Hex("#FFC29A"), Color::Hex("#F58A4B"), Color::Hex("#C25E24")},
  }};
  return looks;
}

const CharacterLook& LookOf(Character character) { return CharacterLooks()[static_cast<int>(character)]; }

PlayerParamSO MakePlayerParam(Character character, std::string_view characterAtlas, std::string_view tileAtlas) {
  const CharacterLook& look = LookOf(character);
  const std::string name(look.name);
  const std::string tiles = std::string(tileAtlas) + "/";
  // Land and trail tiles start out white, while arrows take the dark edge colour at once. With the
  // default atlases the bee gets "territory_grid/bee_field" for land and "territory/bee_top" as
  // its picture.
  auto tile = [&](const std::string& stem) { return TileGraphic{tiles + stem, Color::White()}; };
  auto arrow = [&](const std::string& stem) { return TileGraphic{tiles + stem, look.edge}; };
  PlayerParamSO param;
  param.dethEffectId = static_cast<int>(character);
  // The unicorn is the pet's own picture from above, shared by every game.
  param.skin =
      character == Character::Unicorn ? "unicorn/unicorn_top" : std::string(characterAtlas) + "/" + name + "_top";
  param.color = look.mid;
  param.fieldTile = tile(name + "_field");
  param.fieldTile_DownZone = tile(name + "_field_down");
  param.tailTile_Hor = tile("trail_hor");
  param.tailTile_Ver = tile("trail_ver");
  param.ternTile_DownRight = tile("trail_down_right");
  param.ternTile_DownLeft = tile("trail_down_left");
  param.ternTile_TopRight = tile("trail_top_right");
  param.ternTile_TopLeft = tile("trail_top_left");
  param.enemyZoneTailTile_Left = arrow("arrow_left");
  param.enemyZoneTailTile_Right = arrow("arrow_right");
  param.enemyZoneTailTile_Up = arrow("arrow_up");
  param.enemyZoneTailTile_Down = arrow("arrow_down");
  // Comes last because it works on the param's own colour and tiles, which must be filled in by
  // then.
  param.SetTilesColor();
  return param;
}

}  // namespace MiniGames_Territory
