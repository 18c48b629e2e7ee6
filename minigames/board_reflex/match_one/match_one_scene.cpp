/*
 * Creates one object whose manager component sets up the board on start.
 */
#include "minigames/board_reflex/match_one/match_one_scene.h"

#include "minigames/board_reflex/match_one/board.h"

namespace MiniGames_MatchOne {

void BuildScene(engine::Scene&) { engine::GameObject::Create("MOneGameManager").Add<MOneGameManager>(); }

}  // namespace MiniGames_MatchOne
