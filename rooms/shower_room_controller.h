#pragma once
// The shower: the player rubs the washcloth over the pet, which puts soap chunks on it, and then rinses
// them off with the watering can. A shower at least 10 hours after the last one pays gold, fun and the
// experience collected while soaping and rinsing, once; every finished shower fills the need and
// stamps the time.
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "core/widgets/back_button.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"
#include "rooms/bubble_chank.h"
#include "rooms/care_props.h"
#include "rooms/interior_item_so.h"

class PetCastomizationManager;
class ShowerRoomController;

namespace care {
// The water's drops wash the shown chunks of a pool that they lie over this frame.
void WaterChunks(engine::ParticleSystem& water, const std::vector<engine::Handle<BubbleChank>>& pool);
}  // namespace care

// The watering can: held, it rides above the finger inside a box around its rest place and pours.
class WatercanMovement : public engine::Behaviour {
 public:
  float moveRange = 5;  // world units across; the box is moveRange wide and (moveRange - 0.8) x 2 high
  engine::Handle<engine::ParticleSystem> waterPartical;
  engine::Handle<ShowerRoomController> showerController;
  float heightAboveFinger = 5;  // world units
  // The box the can stays in, round its rest place: moveRange wide and (moveRange - 0.8) x 2 high.
  struct Box {
    engine::Vec2 min{0, 0}, max{0, 0};
  } moveLimit;

  bool IsInUse() const { return isUse; }
  // Puts the can back at rest, as a release does, without the release's sounds and clip.
  void PutBack();
  engine::Vec3 RestPosition() const { return defPos; }
  // The box the can stays in.
  engine::Vec2 MoveLimitMin() const { return moveLimit.min; }
  engine::Vec2 MoveLimitMax() const { return moveLimit.max; }

  void Awake() override;
  void Update() override;
  void OnPointerEnter(const engine::PointerEvent&) override { canUse = true; }
  void OnPointerExit(const engine::PointerEvent&) override {
    if (!isUse) canUse = false;
  }
  void OnApplicationFocus(bool focused) override;

 private:
  void Release();
  void WaterTheChunks();
  bool isUse = false, canUse = false;
  engine::Vec3 defPos{0, 0, 0};
};

class ShowerRoomController : public engine::Behaviour, public IBubbleController {
 public:
  static constexpr int kBubbleMax = 25;  // the whole number nearest to 8 pi

  // The walls and tiles, dressed on entering with the variants in use of these slots.
  std::vector<engine::Handle<engine::SpriteRenderer>> wallpapers, tiles;
  const InteriorItemSO* wallpaperData = nullptr;
  const InteriorItemSO* tileData = nullptr;
  engine::Handle<PetCastomizationManager> petCastomization;
  engine::Handle<BackButtonStateSaver> showerExitBtn;
  engine::Handle<WatercanMovement> watercanMovement;
  engine::Handle<engine::GameObject> helperHand;
  float delayBeforeHelperHand = 3;  // seconds, after the 2.6 s that the can takes to settle
  engine::Handle<engine::GameObject> washcloth;
  engine::Handle<engine::Collider2D> washclothColl, duckColl;
  engine::Handle<SquashAnim> duckAnim;
  engine::Handle<CoinRiseAnim> coinRiseAnim;
  std::vector<engine::Handle<BubbleChank>> bubbleChankPool;  // 25 at least

  int goldReward = 50;
  float exp = 1;  // experience per full second of soaping or rinsing in a rewarded shower
  float washclothBackSpeed = 20;
  float bubbleToCoinPercent = 0.5f;
  float bubbleMinDist = 0.8f;

  // State, readable by tests.
  int bubbleChankCount = 0;
  bool canWash = false, canDoShower = false, isSoapingComplete = false;
  bool isBubbleSoundPlaying = false, isSoaping = false, isFlushing = false;
  bool isUse = false, canUse = false;
  float expTimer = 0, expAccumulating = 0, timeBeforeHelperHand = 0, time = 1;
  bool startIdleTimer = false;

  // Soaped enough: half the maximum, rounded half to even.
  int SoapingThreshold() const;
  // A shower now would pay: 10 whole hours since the last one.
  bool ComputeCanDoShower() const;
  int GetBubbleCount() const { return bubbleChankCount; }
  engine::Vec3 WashclothRest() const { return washclothOriginalPos; }
  void SetIsFlushing(bool value) override { isFlushing = value; }
  void DisableBubbleChank() override;
  void EndUsingWatersingCan();
  void ActiveShower(bool active);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void CheckBubble();
  void ReleaseWashcloth();
  void StartIdleTimer();

  PlayerDataManager* playerParam = nullptr;
  engine::Vec3 washclothOriginalPos{0, 0, 0}, washclothLastPos{0, 0, 0};
  engine::Handle<engine::GameObject> bubbleParent;
  bool shown_ = false;
};
