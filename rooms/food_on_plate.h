#pragma once
// One of the kitchen's four plates: it shows one item of the stock (a food or a potion with its count,
// the free-cake advert, or nothing) and owns the gesture that brings a portion to the pet's mouth: a
// drag released at the mouth, or a tap that sends the portion flying there. It decides whether the
// pet may eat at all and calls the kitchen back once a portion has been eaten.
#include <functional>
#include <optional>

#include "core/data/player_data_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "rooms/food_item_so.h"

class FoodOnPlate : public engine::Behaviour {
 public:
  using FeedCallback = std::function<void(const FoodItemSO&, engine::GameObject&)>;
  using PotionCallback = std::function<void(PotionType, engine::GameObject&)>;

  engine::Handle<engine::SpriteRenderer> iconSR;
  engine::Handle<engine::TextMesh> countTxt;
  std::string adsIcon;
  engine::Handle<engine::GameObject> adsBtn;
  engine::Handle<engine::GameObject> foodTransf;  // the portion
  engine::Handle<engine::GameObject> countGo;
  engine::Handle<engine::Collider2D> adsCollider;
  engine::Handle<engine::Collider2D> foodCollider;

  float minFeedRadius = 0.35f;
  float flyToMouthSpeed = 2;
  float foodScaleAnimSpeed = 5;
  float mouthOffset = 0.5f;

  void Awake() override;
  void Update() override;

  void Init(const FoodItemSO& foodParam, int count, engine::GameObject& foodItemTransform, FeedCallback onFeedCullback,
            std::function<void()> notHungryCullback, engine::Vec3 mouth);
  void InitPotion(PotionType potionType, int count, const std::string& icon, engine::GameObject& foodItemTransform,
                  PotionCallback usePotionCullback, engine::Vec3 mouth);
  void InitAds(std::function<void()> adsClickCullback);
  void InitEmpty();
  void UpdatePos();
  void ResetPosition();
  void UpdateFoodItemPos(engine::GameObject& foodItemTransform) { foodItemPos = foodItemTransform; }
  void ChangeMovement(bool active);
  void Feed();
  bool CanStartFeed() const;

  // What the plate holds, for the kitchen and the tests.
  bool IsEmpty() const { return !foodItem && !isPotion && !isAds; }
  bool IsPotion() const { return isPotion; }
  const FoodItemSO* Food() const { return foodItem ? &*foodItem : nullptr; }
  PotionType Potion() const { return potionItem; }
  int Count() const { return isPotion ? potionCount : foodCount; }
  // A portion is being carried, is flying or is shrinking away.
  bool Busy() const { return isUse || canUse || flyToMouth || foodScaleAnim; }
  engine::Vec3 RestPosition() const { return startPosition; }

 private:
  bool NearMouth() const;
  void DropGesture();
  void ShowPortion();
  void ShowCount();
  std::optional<FoodItemSO> foodItem;
  PotionType potionItem = PotionType::Energy;
  int foodCount = 0, potionCount = 0;
  bool isPotion = false, isAds = false;
  FeedCallback onFeed;
  PotionCallback onUsePotion;
  std::function<void()> onNotHungry, onAdsClick;
  engine::Handle<engine::GameObject> foodItemPos;
  engine::Vec3 mouthPos{0};
  engine::Vec3 startPosition{0};  // the portion's local rest position
  engine::Vec3 defPos{0};         // its world rest position
  engine::Vec3 flyToMouthPos{0};
  engine::Vec3 clickOffset{0};
  float clickTImer = 0, flyTimer = 0, foodScaleTimer = 0;
  bool isUse = false, canUse = false, flyToMouth = false, foodScaleAnim = false, disableMovement = false;
};
