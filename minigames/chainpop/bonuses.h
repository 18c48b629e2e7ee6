#pragma once
// The bonus balls: armed a second after they land, they go off when tapped or when a bomb, a cross or the
// vortex reaches them. Also the vortex's container, the lightning bolt's aim and the bonus sounds.
#include <vector>

#include "core/widgets/pools.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"
#include "minigames/chainpop/board.h"

namespace MiniGames_Bubble {

// A hit of a cast as it was when taken: it is stale once its object popped, even if the refill has
// shown the same copy again since.
struct Hit {
  engine::Handle<engine::GameObject> object;
  int life = 0;
  bool Live() const;
};
// Every ball or bonus whose collider overlaps the circle, in the order the physics returns them.
std::vector<Hit> CircleHits(engine::Vec2 centre, float radius);

// What every bonus does.
class IBoost : public engine::Behaviour {
 public:
  BallType kind = BallType::BonusBomb;
  bool isExecutable = false;  // armed, a second after it appears

  // Goes off, when armed.
  virtual void Execute() = 0;
  // Leaves with its sound and effect, without its effect on the board.
  virtual void Pop();
  // Leaves at once (a new game clears the board).
  void Disable() { Object().SetActive(false); }
  bool HasGoneOff() const { return alreadyPops; }

  void OnEnable() override;

 protected:
  // Out of the board's list and back to the pool.
  void SelfDestroy();
  // Pops the listed balls that are still live, logs the line, reports them to the game and leaves.
  void PopListed(const std::vector<Hit>& balls, const char* logLine);
  void Play(int soundId) const;
  void Effect(VisualEffectType type) const;
  bool alreadyPops = false;  // the bomb, the cross and the vortex go off once

 private:
  engine::Sequence Arm();
};

class BonusLightning : public IBoost {
 public:
  std::vector<BallTimer*> explosionBallsList;
  void Execute() override;
  void Pop() override;
};

class BonusBombBall : public IBoost {
 public:
  float radius = 1;
  std::vector<Hit> explosionBallsList;
  void Execute() override;
  void Pop() override;
};

class BonusCoinBall : public IBoost {
 public:
  engine::Handle<CoinToFlyPool> coinToFlyPool;
  void Execute() override;
  void Start() override;
};

class BonusCross : public IBoost {
 public:
  int ballsPopCount = 1;
  void Execute() override;
  void Pop() override;
  void OnEnable() override {
    IBoost::OnEnable();
    ballsPopCount = 1;
  }
};

class ContainerForVortexBonus;

class BonusVortex : public IBoost {
 public:
  engine::Handle<ContainerForVortexBonus> containerForVortexBonus;
  void Execute() override;
  void Pop() override;
  void OnEnable() override;
};

// The colour bonus: pops every ball of its colour in a wide circle.
class ExplosionByBallTypeBonus : public IBoost {
 public:
  BallType targetType = BallType::Red;
  std::vector<Hit> explosionBallsList;
  void Execute() override;
  void Pop() override;
};

// The jar's walls and bottom as the vortex sees them: it pops what touches them.
class ContainerForVortexBonus : public engine::Behaviour {
 public:
  static inline engine::Handle<ContainerForVortexBonus> Instance;
  engine::Handle<engine::Collider2D> coll2D;
  float radius = 10;
  void Awake() override;
  // Pops the balls that touch the jar and sets off the bonuses among them; the number of balls popped.
  int PopCloseBalls(const IBoost* executedBonus);
  std::vector<engine::GameObject*> GetPopBalls(const IBoost* executedBonus) const;

 private:
  std::vector<Hit> Touching(const IBoost* executedBonus) const;
};

// Aims a bolt from a popped timer ball at the lightning bonus that fired.
class LightningRotation : public engine::Behaviour {
 public:
  static inline engine::Handle<engine::GameObject> activator;
  engine::Handle<engine::GameObject> lightningPS;  // the bolt's picture, drawn along its +y, one unit long
  void OnEnable() override;
};

// Plays the bonuses' sounds by id, while the sound setting is on.
class RemoteAudioPlayer : public engine::Behaviour {
 public:
  struct AudioClipData {
    int id = 0;
    engine::AudioClipPtr clip;
  };
  static inline engine::Handle<RemoteAudioPlayer> Instance;
  engine::Handle<engine::AudioSource> aSource;
  std::vector<AudioClipData> audioClipDatas;
  void Awake() override { Instance = this; }
  void PlayClipById(int id);
};

// Sound ids of the bonuses.
enum BonusSound {
  kSoundBomb = 0,
  kSoundCross = 1,
  kSoundLightning = 4,
  kSoundColour = 5,
  kSoundVortex = 7,
  kSoundCoin = 9
};

}  // namespace MiniGames_Bubble
