#pragma once
// One mini-game as the house and the host know it: its id (the key of best scores and of the daily
// quest), its scene, what it costs and when it earns today's key. The twelve live in
// resources/data/minigames.json; LoadMiniGameTable reads and checks them.
#include <string>
#include <string_view>
#include <vector>

struct MiniGameSO {
  int id = 0;
  std::string gameName;  // the scene's name, and the language key of the name players read
  int energyCost = 1;    // energy needed to play again after a game over
  int keyScore = 0;      // score that earns today's quest key; 0: the game earns none
  std::string gameIcon;  // sprite, "games/<name>"
  bool landscapeGame = false;

  std::string GetLocalisedName() const;
};

// Reads the table, in file order. A bad entry is left out with an error naming the file, the entry and
// the field; so are an id or a scene name that an earlier entry already has.
std::vector<MiniGameSO> LoadMiniGameTable(const std::string& resource = "data/minigames.json");

// The first entry with this id, or with this scene name; null when there is none.
const MiniGameSO* FindMiniGame(const std::vector<MiniGameSO>& table, int id);
const MiniGameSO* FindMiniGame(const std::vector<MiniGameSO>& table, std::string_view gameName);
// A game scene's own entry of the game table; a missing one is logged, and the entry then holds only the
// name.
MiniGameSO MiniGameOfScene(std::string_view gameName);
