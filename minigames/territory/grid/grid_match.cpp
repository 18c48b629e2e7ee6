/*
 * Runs the rules of a grid game over the map, the players and the bots' steering. The caller adds
 * players first, the user before the bots, then starts a game and feeds it physics steps and
 * frames. Deaths, cleared land and a filled map come back through the methods at the end, which
 * pause, queue respawns or change the level and tell the scene through events.
 */
#include "minigames/territory/grid/grid_match.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"

namespace MiniGames_Territory {

GridMatch::GridMatch() { mapManager.gameManager = this; }

PlayerController& GridMatch::AddPlayer(PlayerParamSO* look, bool bot) {
  auto player = std::make_unique<PlayerController>();
  player->playerParam = look;
  player->gameManager = this;
  player->playerMovement.playerController = player.get();
  // The number is the player's index in players and in deaths_, so players must not be removed or
  // reordered.
  player->SetPlayerID(static_cast<std::int8_t>(players.size()));
  if (look) look->SetCurrentScore(0);
  if (bot) {
    auto ai = std::make_unique<SampleAI>();
    ai->playerMovement = &player->playerMovement;
    ai->player = player.get();
    ai->mapManager = &mapManager;
    ai->mapSize = mapManager.mapSize;
    ai->mainPlayer = players.empty() ? nullptr : players.front().get();
    player->playerMovement.isBot = true;
    player->playerMovement.sampleAI = ai.get();
    bots.push_back(std::move(ai));
  }
  players.push_back(std::move(player));
  deaths_.push_back(0);
  return *players.back();
}

PlayerController* GridMatch::GetPlayer(std::int8_t playerID) {
  for (auto& p : players)
    if (p->PlayerID() == playerID) return p.get();
  engine::Log::Error("Player is not found");
  return nullptr;
}

void GridMatch::StartGame(bool withBots) {
  currentLevel = 1;
  isGameOver = false;
  timer = 0;
  respawns_.clear();
  withBots_ = withBots;
  mapManager.ResetMap();
  for (auto& p : players) {
    p->isDead = false;
    p->SetCurrentScore(0);
    // For the tutorial the bots stay in the list but inactive and dead, which keeps the numbering
    // intact.
    if (!withBots && !p->IsUser()) {
      p->active = false;
      p->isDead = true;
      continue;
    }
    p->active = true;
    mapManager.RespawnPlayer(*p);
  }
  mainPlayerRespawn = true;
}

void GridMatch::ContinueGame() {
  isGameOver = false;
  // False means the map had no room for the user; PlayerCleared then tries again.
  mainPlayerRespawn = mapManager.RespawnPlayer(User());
}

void GridMatch::PauseGame(bool active) {
  isPause = active;
  for (auto& p : players) p->PauseGame(active);
}

void GridMatch::FixedStep(float seconds) {
  // Players walk in list order, so a later one meets the map as the earlier ones have just left
  // it.
  for (auto& player : players) player->playerMovement.FixedStep(*player, mapManager, seconds);
}

void GridMatch::Update(float seconds) {
  for (auto it = respawns_.begin(); it != respawns_.end();) {
    it->wait -= seconds;
    if (it->wait > 0 || isPause) {
      ++it;
      continue;
    }
    PlayerController* bot = it->bot;
    // Tells a stale respawn from a current one. If a bot dies (1), is brought back by a level
    // change and dies again (2), the first entry no longer matches and is dropped. If it has not
    // died again, isDead is false and it is left alone.
    const bool current = deaths_[static_cast<std::size_t>(bot->PlayerID())] == it->death;
    // The bot and the check were read out first because erasing destroys the entry.
    it = respawns_.erase(it);
    if (current && bot->isDead) mapManager.RespawnPlayer(*bot);
  }
  if (isPause) return;
  timer += seconds;
  if (timer >= coinSpawnRate) {
    timer = 0;
    DropCoin();
  }
}

void GridMatch::DropCoin() {
  const Int3 at = User().currentTile.position;
  const int dx = engine::Random::Range(-coinSpawnRange, coinSpawnRange);
  const int dy = engine::Random::Range(-coinSpawnRange, coinSpawnRange);
  auto place = [&](int v, int d) {
    // Keeps coins off the map's outermost ring. On a map of 50, a user at x = 3 with an offset of
    // -10 gives -7, which becomes 1; the upper limit is 48.
    const float f = std::clamp(static_cast<float>(v + d), 1.0f, static_cast<float>(mapManager.mapSize - 2));
    return engine::mathf::RoundToInt(f);
  };
  const Int3 p{place(at.x, dx), place(at.y, dy), 0};
  mapManager.AddCoin(p);
}

void GridMatch::UserDead() {
  isGameOver = true;
  PauseGame(true);
  if (events) events->UserDead();
}

void GridMatch::BotDead(PlayerController& bot) {
  const int death = ++deaths_[static_cast<std::size_t>(bot.PlayerID())];
  respawns_.push_back({&bot, death, botRespawnTime});
}

void GridMatch::PlayerCleared(PlayerController& player) {
  // A user left out for want of room tries again once the bot's land is free.
  if (!player.IsUser() && !mainPlayerRespawn && !isGameOver) mainPlayerRespawn = mapManager.RespawnPlayer(User());
}

void GridMatch::PlayerFillAllMap(PlayerController& /*player*/) {
  engine::Log::Info("PlayerFillAllMap");
  // Nothing here lifts this pause. In the scene, the manager's next physics update does so once
  // CanPlay() allows it.
  PauseGame(true);
  ++currentLevel;
  mapManager.ResetMap();
  for (auto& p : players) {
    // A user whose game is over stays out until the host's continue or restart.
    if (p->IsUser() && isGameOver) continue;
    if (!p->IsUser() && !withBots_) continue;  // the tutorial's game has no bots
    mapManager.RespawnPlayer(*p);
  }
  if (events) events->LevelChanged(currentLevel);
}

}  // namespace MiniGames_Territory
