#pragma once
// The prize wheel: an overlay of the house with eight segments. A spin draws the winner by the
// segments' weights at once, stamps the next spin three hours ahead, turns fast for two seconds, slows
// down and creeps on until the winner is under the pointer; then it pays and saves.
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

class RoomSwitcher;

struct RouletteItemSO {
  enum class RouletteItemType {
    Gold = 0,
    Cristal = 1,
    RandomFood = 2,
    PotionHungry = 3,
    PotionMax = 4,
    PotionEnerdy = 5
  };
  struct Food {
    std::string foodName, rouletteIcon;
  };
  int count = 0;
  std::string icon;
  RouletteItemType itemType = RouletteItemType::Gold;
  std::vector<Food> foods;
  const Food& GetRandomFood() const;
};

// What the pointer's animation calls: a click as a peg passes.
struct RouletteSoundEvents {
  static void StoperClickSound();
};

// The pointer's animation: "RollFast" flutters it, "RollOnes" lets each passing peg flick it with a click.
class StopperAnim : public engine::Behaviour {
 public:
  bool rollFast = false, rollOnes = false;
  float clickEvery = 45;  // degrees of wheel between two pegs
  engine::Handle<engine::GameObject> wheel;
  void SetBool(const std::string& name, bool value);
  void LateUpdate() override;
  int clicks = 0;

 private:
  float lastAngle_ = 0, flick_ = 0, time_ = 0;
  bool seen_ = false;
};

// The content a segment carries for one opening of the wheel.
struct RouletteFinalSlot {
  enum class RewardType { Cristall, Coin, Potion, Food, SyperPrize };
  RewardType rewardType = RewardType::Coin;
  float dropChance = 0;
  int count = 0;
  std::string icon;
  RouletteItemSO::RouletteItemType itemType = RouletteItemSO::RouletteItemType::Gold;
  std::string foodName;
};

// Sparks that fly off the pointer while the wheel races.
class PointerSparks : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> sparks;  // pooled pictures, children of the pointer
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Update() override;

 private:
  struct Spark {
    float age = 1, life = 1;
    engine::Vec2 from{0, 0}, velocity{0, 0};
  };
  float Rand();  // 0..1
  std::vector<Spark> state_;
  std::uint32_t seed_ = 12345;
  float untilNext_ = 0;
  bool playing_ = false;
};

// One segment's view: its icon and count, turning with the wheel.
class RouletteItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> count;
  engine::Handle<engine::GameObject> superBadge;
  // The segment takes touches only while the wheel is not racing (nothing on the wheel is touched now).
  bool collisionActive = true;
  RouletteFinalSlot currentItem;
  void LoadItem(const RouletteFinalSlot& item);
  void ActiveCollision(bool active) { collisionActive = active; }
  // Its rotation about the screen normal, with the wheel's, 0 to 360: 0 is straight up, under the pointer.
  float GetEulerAngleZ() const;
  const RouletteFinalSlot& GetItem() const { return currentItem; }
};

class RouletteControllerUI : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> startButton, doubleRewardBtn, continueBtn, exitButton, rewardPopup, getRewardText,
      rewardDoubleText, exitBackground;
  engine::Handle<engine::ui::Image> rewardIcon;
  engine::Handle<engine::ui::Text> rewardCount;
  // The wheel's own pictures, drawn in at its first opening (their atlas is not loaded before).
  std::vector<std::pair<engine::Handle<engine::ui::Image>, std::string>> lazyPictures;
  void LoadPictures() {
    for (auto& [image, sprite] : lazyPictures)
      if (image) image->SetSprite(sprite);
    lazyPictures.clear();
  }
  void ActiveStartButton(bool a) { engine::Show(startButton, a); }
  void ActiveExitButton(bool a) { engine::Show(exitButton, a); }
  void ActiveGetRewardText(bool a) { engine::Show(getRewardText, a); }
  void ActiveRewardPopup(bool a) { engine::Show(rewardPopup, a); }
  void ActiveDoubleRewardBtn(bool a) { engine::Show(doubleRewardBtn, a); }
  void ActiveContinueBtn(bool a) { engine::Show(continueBtn, a); }
  void ActiveRewardDoubleText(bool a) { engine::Show(rewardDoubleText, a); }
  void ActiveExitBackground(bool a) { engine::Show(exitBackground, a); }
  void SetRewardIcon(const std::string& sprite) {
    if (rewardIcon) rewardIcon->SetSprite(sprite);
  }
  void SetRewardCount(const std::string& text) {
    if (rewardCount) rewardCount->SetText(text);
  }
};

class RouletteController : public engine::Behaviour {
 public:
  using RouletteRewardType = RouletteFinalSlot::RewardType;
  struct RouletteSlot {
    float dropChance = 0;
    RouletteRewardType rewardType = RouletteRewardType::Coin;
    std::vector<RouletteItemSO> items;
  };
  using RouletteFinalSlot = ::RouletteFinalSlot;

  engine::Handle<RouletteControllerUI> rouletteControllerUI;
  engine::Handle<RoomSwitcher> roomSwitcher;
  float maxRotateSpeed = 500;  // degrees a second
  engine::Handle<StopperAnim> stopperRollAnim;
  engine::Handle<PointerSparks> stopperRollPartical;  // the sparks at the pointer
  std::vector<engine::Handle<engine::GameObject>> rotatingObjects;
  std::vector<engine::Handle<RouletteItemUI>> rouletteItemsUI;  // segment i's view; segment i points at 45 i degrees
  std::vector<RouletteSlot> rouletteSlot = DefaultSlots({});

  // The eight segments: 50 or 100 gold (25), 150 or 250 gold (15), 500 gold (5), two of a random food
  // (15 each), 2 or 5 crystals (10), one potion (13), a super prize of 2,000 gold or 30 crystals (2).
  static std::vector<RouletteSlot> DefaultSlots(const std::vector<RouletteItemSO::Food>& foods);
  // The weighted draw over the final slots' weights (logs and gives 0 when they cannot be drawn from).
  static int ChooseWinner(const std::vector<RouletteFinalSlot>& slots);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void ActiveRoulette(bool active);
  void StartRoulette();
  void Continue();
  void DoubleReward();
  void VideoComplete();
  void VideoClose() {}
  float WheelAngle() const { return wheelAngle_; }
  bool Spinning() const { return startRotate || rotateSpeed > 0; }
  const std::vector<RouletteFinalSlot>& FinalSlots() const { return finalSlots; }
  int WinnerIndex() const { return winner_; }
  const RouletteFinalSlot& RewardItem() const { return rewardItem; }

 private:
  void GetReward();
  void Turn(float degrees);
  float wheelAngle_ = 0;
  PlayerDataManager* playerParam = nullptr;
  std::vector<RouletteFinalSlot> finalSlots;
  RouletteFinalSlot rewardItem;
  engine::Handle<RouletteItemUI> rewardItemUI;  // the winner's segment
  int winner_ = -1;
  bool startRotate = false;
  float rotateSpeed = 0;
  engine::SequenceHandle fast_;
};
