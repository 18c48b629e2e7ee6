#pragma once
// A hosted test game outside the game's binary: a star bounces round the screen, a tap on it scores a
// point and a coin, and a miss or a star left untouched too long loses the run. Every state of the host
// (HUD, pause, exit, continue, no energy, key, final panel) is reached through it by touch.
#include "core/minigame_host/hosted_game.h"
#include "core/widgets/pools.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace host_test {

inline constexpr const char* kName = "HostTestGame";
inline constexpr int kId = 101;        // outside the table's ids, so its best score is its own
inline constexpr int kKeyScore = 3;    // three stars earn today's key when the quest names the game
inline constexpr int kEffectStar = 0;  // the sparkle where a star was caught

// The star-catching run: it moves the star while play is allowed, and shows the seconds left as a bar.
class StarCatch : public HostedGame {
 public:
  engine::Handle<engine::GameObject> star, field;
  engine::Handle<engine::ui::Image> timeFill;
  engine::Handle<engine::GameObject> sadPet;  // shown while the run is lost
  engine::Handle<CoinToFlyPool> coins;
  engine::Handle<VisualEffectsPool> effects;
  float starSeconds = 4;   // to catch each star
  float startSpeed = 260;  // logical pixels per second
  float speedUp = 1.08f;   // after each catch
  int burstsPerCatch = 1;  // coin bursts and sparkles per catch

  void Caught();
  void Missed();
  void Update() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;

 private:
  void NewStar(bool centre);
  bool running_ = false;
  float timeLeft_ = 0;
  float speed_ = 0;
  engine::Vec2 velocity_{0, 0};
};

// Builds the game on a host in this orientation: the backdrop, the field, the star, the pools.
StarCatch& BuildStarCatch(const MiniGameSO& game, engine::Orientation orientation, int coinPoolSize,
                          int effectPoolSize);
void Build(engine::Scene& scene);

}  // namespace host_test
