/*
 * Sets off the bonus balls, finds what they reach and reports the popped balls to the game.
 * Showing a bonus starts a one-second wait that arms it; Execute then takes a snapshot of the
 * overlapping objects, pops balls or passes the blast on to other bonuses, tells the manager and
 * leaves through SelfDestroy. Since one bonus can set off another in the middle of a loop,
 * snapshots carry a life stamp that is checked again before use. The lightning also puts itself in
 * a shared handle, which its bolts read when they are shown.
 */
#include "minigames/chainpop/bonuses.h"

#include <cmath>

#include "core/data/player_data_manager.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "minigames/chainpop/game_manager.h"

namespace MiniGames_Bubble {

using engine::GameObject;

bool Hit::Live() const {
  GameObject* o = object.Get();
  if (!o || !o->ActiveInHierarchy()) return false;
  const PoolLife* stamp = o->Get<PoolLife>();
  // An object without a stamp counts as live while it is active. With one, a hit taken at life 3
  // is refused once the same copy carries life 4.
  return !stamp || stamp->life == life;
}

std::vector<Hit> CircleHits(engine::Vec2 centre, float radius) {
  std::vector<Hit> hits;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, radius, kProbeMask)) {
    GameObject& o = c->Object();
    const PoolLife* stamp = o.Get<PoolLife>();
    hits.push_back({o, stamp ? stamp->life : 0});
  }
  return hits;
}

namespace {

BubbleGameManager* Manager() { return BubbleGameManager::Instance.Get(); }

}  // namespace

void IBoost::OnEnable() {
  SetSortLayer(Object(), kBoardSortLayer);
  // Pooled copies keep their fields between uses, so both flags are reset at each showing;
  // otherwise a reused bomb would still count as gone off and refuse to fire.
  isExecutable = false;
  alreadyPops = false;
  Run(Arm());
}

engine::Sequence IBoost::Arm() {
  // During this second Execute returns at once, but a cross can still remove the bonus through
  // Pop, which does not look at the flag.
  co_await engine::Seconds(1);
  isExecutable = true;
}

void IBoost::SelfDestroy() {
  if (BubbleGameManager* m = Manager()) m->RemoveBonus(this);
  Object().SetActive(false);
}

// A bonus set off before may have popped a listed ball, and the refill may have shown it again: only the
// live ones pop and count.
void IBoost::PopListed(const std::vector<Hit>& balls, const char* logLine) {
  // Counts what this call pops. Balls taken by a bonus set off earlier in the chain belong to that
  // bonus's own report.
  int popped = 0;
  for (const Hit& hit : balls)
    if (hit.Live()) {
      hit.object->Get<BallSelection>()->PopBall();
      ++popped;
    }
  engine::Log::Info("{}", logLine);
  if (BubbleGameManager* m = Manager()) m->BubblesPupByBonus(popped);
  SelfDestroy();
}

void IBoost::Play(int soundId) const {
  if (RemoteAudioPlayer* player = RemoteAudioPlayer::Instance.Get()) player->PlayClipById(soundId);
}

void IBoost::Effect(VisualEffectType type) const {
  if (BallPools* pools = BallPools::Instance.Get()) pools->VisualEffectSpawn(type, Object().Position());
}

void IBoost::Pop() { SelfDestroy(); }

void BonusBombBall::Execute() {
  if (!isExecutable || alreadyPops) return;
  Play(kSoundBomb);
  Effect(VisualEffectType::Sparkle);
  // Must be set before the loop: two bombs within each other's reach would otherwise call Execute
  // back and forth without end. It also keeps a nested call from clearing this bomb's list
  // halfway.
  alreadyPops = true;
  explosionBallsList.clear();
  const engine::Vec3 at = Object().Position();
  for (const Hit& hit : CircleHits({at.x, at.y}, radius)) {
    if (!hit.Live() || hit.object.Get() == &Object()) continue;
    if (IBoost* bonus = hit.object->Get<IBoost>()) {
      bonus->Execute();
    } else if (BallSelection* ball = hit.object->Get<BallSelection>(); ball && !ball->isPop) {
      explosionBallsList.push_back(hit);
    }
  }
  PopListed(explosionBallsList, "Bomb Pop");
}

void BonusBombBall::Pop() {
  Play(kSoundBomb);
  Effect(VisualEffectType::Sparkle);
  SelfDestroy();
}

void BonusLightning::Execute() {
  if (!isExecutable) return;
  Play(kSoundLightning);
  explosionBallsList.clear();
  const engine::Vec3 at = Object().Position();
  for (const Hit& hit : CircleHits({at.x, at.y}, 10))
    if (BallTimer* timer = hit.Live() ? hit.object->Get<BallTimer>() : nullptr; timer && !timer->isPop)
      explosionBallsList.push_back(timer);
  if (!explosionBallsList.empty()) {
    // Must come before the bolts are spawned, because LightningRotation reads it in OnEnable to
    // learn where to point.
    LightningRotation::activator = Object();
    BallPools* pools = BallPools::Instance.Get();
    for (BallTimer* timer : explosionBallsList) {
      if (pools) pools->VisualEffectSpawn(VisualEffectType::Lightning, timer->Object().Position());
      timer->PopBall();
    }
  }
  engine::Log::Info("Lightning Pop");
  if (BubbleGameManager* m = Manager()) m->BubblesPupByBonus(static_cast<int>(explosionBallsList.size()));
  SelfDestroy();
}

void BonusLightning::Pop() {
  Play(kSoundLightning);
  Effect(VisualEffectType::Sparkle);
  SelfDestroy();
}

void BonusCoinBall::Start() {
  // Searches the scene only when no pool was handed over while the copy was built.
  if (!coinToFlyPool) coinToFlyPool = engine::Scene::FindObjectOfType<CoinToFlyPool>();
}

void BonusCoinBall::Execute() {
  if (!isExecutable) return;
  Play(kSoundCoin);
  if (coinToFlyPool) coinToFlyPool->SpawnCoin(Object().Position());
  Effect(VisualEffectType::Coin);
  SelfDestroy();
  if (BubbleGameManager* m = Manager()) m->PopCoinBonus();
}

void BonusCross::Execute() {
  if (!isExecutable || alreadyPops) return;
  Play(kSoundCross);
  Effect(VisualEffectType::StarBomb);
  alreadyPops = true;
  const engine::Vec3 at = Object().Position();
  for (const Hit& hit : CircleHits({at.x, at.y}, 10)) {
    if (!hit.Live() || hit.object.Get() == &Object()) continue;
    if (IBoost* bonus = hit.object->Get<IBoost>()) {
      if (bonus->kind == BallType::BonusCoin) {
        // The coin has no Pop of its own, and the inherited one would leave without paying, so the
        // cross runs Execute. A coin that is not armed yet ignores the call and stays.
        bonus->Execute();
      } else {
        bonus->Pop();  // neither paid nor replaced
        if (BubbleGameManager* m = Manager()) ++m->swallowed;
      }
    } else if (BallSelection* ball = hit.object->Get<BallSelection>(); ball && !ball->isPop) {
      // The count starts at 1 on each showing, so three popped balls are reported as 4.
      ++ballsPopCount;
      ball->PopBall();
    }
  }
  if (BubbleGameManager* m = Manager()) m->CrossBonusPop(ballsPopCount);
  SelfDestroy();
}

void BonusCross::Pop() {
  Play(kSoundCross);
  Effect(VisualEffectType::StarBomb);
  SelfDestroy();
}

void BonusVortex::OnEnable() {
  // The base call is needed to reset the flags and start the arming.
  IBoost::OnEnable();
  containerForVortexBonus = ContainerForVortexBonus::Instance;
}

void BonusVortex::Execute() {
  if (!isExecutable || alreadyPops) return;
  Play(kSoundVortex);
  Effect(VisualEffectType::StarBomb);
  alreadyPops = true;
  const int popped = containerForVortexBonus ? containerForVortexBonus->PopCloseBalls(this) : 0;
  if (BubbleGameManager* m = Manager()) m->BubblesPupByBonus(popped);
  engine::Log::Info("Vortex Pop");
  SelfDestroy();
}

void BonusVortex::Pop() {
  Play(kSoundVortex);
  Effect(VisualEffectType::StarBomb);
  SelfDestroy();
}

void ExplosionByBallTypeBonus::Execute() {
  if (!isExecutable) return;
  Play(kSoundColour);
  Effect(VisualEffectType::StarBomb);
  explosionBallsList.clear();
  const engine::Vec3 at = Object().Position();
  // Bonuses in reach are left alone, as the scene gives them no BallSelection. A timer ball
  // matches by its plain colour.
  for (const Hit& hit : CircleHits({at.x, at.y}, 10))
    if (BallSelection* ball = hit.Live() ? hit.object->Get<BallSelection>() : nullptr;
        ball && !ball->isPop && ball->ballType == targetType)
      explosionBallsList.push_back(hit);
  PopListed(explosionBallsList, "ByBallType pop");
}

void ExplosionByBallTypeBonus::Pop() {
  Play(kSoundColour);
  Effect(VisualEffectType::StarBomb);
  SelfDestroy();
}

void ContainerForVortexBonus::Awake() {
  Instance = this;
  if (!coll2D) coll2D = Get<engine::Collider2D>();
}

std::vector<Hit> ContainerForVortexBonus::Touching(const IBoost* executedBonus) const {
  std::vector<Hit> touching;
  const engine::Vec3 at = Object().Position();
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, radius, kProbeMask)) {
    GameObject& o = c->Object();
    if (executedBonus && &o == &executedBonus->Object()) continue;
    // The circle only narrows the search; contact with the jar's collider decides. With the jar at
    // the origin and radius 10, the circle meets the walls at x = 5 and -5 up to y = 8.66, the
    // root of 100 - 25.
    if (!coll2D || !engine::Physics2D::IsTouching(*c, *coll2D)) continue;
    const PoolLife* stamp = o.Get<PoolLife>();
    touching.push_back({o, stamp ? stamp->life : 0});
  }
  return touching;
}

int ContainerForVortexBonus::PopCloseBalls(const IBoost* executedBonus) {
  int count = 0;
  for (const Hit& hit : Touching(executedBonus)) {
    if (!hit.Live()) continue;
    if (IBoost* bonus = hit.object->Get<IBoost>()) {
      // Balls popped by this bonus go stale in the snapshot and are left out of the count returned
      // here.
      bonus->Execute();
    } else if (BallSelection* ball = hit.object->Get<BallSelection>(); ball && !ball->isPop) {
      ball->PopBall();
      ++count;
    }
  }
  return count;
}

std::vector<GameObject*> ContainerForVortexBonus::GetPopBalls(const IBoost* executedBonus) const {
  std::vector<GameObject*> objects;
  // Nothing pops between taking the hits and reading them, so no Live test is needed.
  for (const Hit& hit : Touching(executedBonus))
    if (hit.object->Get<IBoost>() || hit.object->Get<BallSelection>()) objects.push_back(hit.object.Get());
  return objects;
}

void LightningRotation::OnEnable() {
  GameObject* from = activator.Get();
  if (!from) return;
  // Runs from the ball to the bonus: (3, 4) gives length 5. A bonus straight above gives 90 - 90 =
  // 0 degrees of turn, one to the right gives 0 - 90 = -90.
  const engine::Vec3 d = from->Position() - Object().Position();
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  GameObject& bolt = lightningPS ? *lightningPS : Object();
  // The floor of 0.01 keeps the scale above zero when ball and bonus share a position.
  bolt.SetLocalScale({1, std::max(length, 0.01f), 1});
  // The bolt is drawn up its +y from the popped ball: turn it to face the bonus.
  Object().SetLocalEuler({0, 0, std::atan2(d.y, d.x) * 57.29578f - 90});
}

void RemoteAudioPlayer::PlayClipById(int id) {
  const PlayerDataManager* record = PlayerDataManager::Instance.Get();
  const bool on = record && record->Sound();
  engine::Log::Info("Bonus sound {}: sound {}", id, on ? "on" : "off");
  if (!on || !aSource) return;
  // The first entry with the id wins, and an unknown id plays nothing.
  for (const AudioClipData& data : audioClipDatas)
    if (data.id == id) {
      aSource->PlayOneShot(data.clip);
      return;
    }
}

}  // namespace MiniGames_Bubble
