#pragma once
// The seven territory characters: the unicorn and six bots. Each has a colour of its own, a land
// pattern of its own and a death burst of its own, so that they differ in more than tint.
#include <array>
#include <string_view>

#include "engine/math/math.h"
#include "minigames/territory/player_param_so.h"

namespace MiniGames_Territory {

enum class Character { Unicorn, Bee, Frog, Ladybird, Bluebird, Mouse, Fox };
inline constexpr int kCharacterCount = 7;

struct CharacterLook {
  Character character;
  std::string_view name;  // the stem of its sprites: "<name>_top", "<name>_field", ...
  engine::Color light, mid, edge;
};

const std::array<CharacterLook, kCharacterCount>& CharacterLooks();
const CharacterLook& LookOf(Character character);

// The character's data asset. Its picture comes from `characterAtlas`, its tiles from `tileAtlas`:
// land in its own pattern, trail pieces and corners tinted in its colour, arrows in its darker tone.
// The death burst's id is the character's number.
PlayerParamSO MakePlayerParam(Character character, std::string_view characterAtlas = "territory",
                              std::string_view tileAtlas = "territory_grid");

}  // namespace MiniGames_Territory
