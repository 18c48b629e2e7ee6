#pragma once
// The player record: every persistent fact of the game, saved as one enciphered JSON object whose keys
// are these fields in this order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/types.h"

// Keys of a day: the daily quest is complete at this many (the house's DailyQuestController::_maxKeyCount).
inline constexpr int kDailyQuestMaxKeyCount = 3;

struct DailyQuest {
  int currentKeysCount = 0;    // keys collected today
  int currentMinigameId = -1;  // mini-game of the current quest step; -1: none
  bool isChestOpen = false;    // today's chest was opened
  DailyQuest() = default;
  explicit DailyQuest(int minigameId) : currentMinigameId(minigameId) {}
  bool IsMinigameHasQuest(int gameId) const { return currentMinigameId == gameId; }
  bool IsComplete() const;
  bool operator==(const DailyQuest&) const = default;
};

struct PlayerFoodParam {
  std::string fName;  // the food's key
  int count = 0;
  bool operator==(const PlayerFoodParam&) const = default;
};

struct PlayerPotionParam {
  PotionType potionType = PotionType::Energy;
  int count = 0;
  bool operator==(const PlayerPotionParam&) const = default;
};

struct PlayerInteriorComponent {
  int id = 0;  // interior variant id
  bool isUse = false;
  InteriorItemType itemType = InteriorItemType::Кресло;
  bool operator==(const PlayerInteriorComponent&) const = default;
};

struct PetClothesComponent {
  int id = 0;
  bool isUse = false;
  PetClothItemType clothType = PetClothItemType::Cloth;
  PetClothesComponent() = default;
  // The argument order differs from the field order, as everywhere the record is built.
  PetClothesComponent(int id_, PetClothItemType type, bool use) : id(id_), isUse(use), clothType(type) {}
  bool operator==(const PetClothesComponent&) const = default;
};

struct MinigameData {
  int gameID = 0;
  int hightScore = 0;  // best score
  bool operator==(const MinigameData&) const = default;
};

struct PlayerData {
  bool isCompleteTutorial = false;
  bool dailyQuestNotification = true;
  bool sounds = true;
  bool music = true;
  bool pushNotification = true;
  bool notificationSound = true;
  bool toiletDoor = true;
  bool isLightOn = true;
  int goldCount = 0;
  int cristalsCount = 0;
  bool isNoAds = false;
  bool is2X = false;
  RoomType currentLocation = RoomType::Livingroom;
  std::string petName = "Unicorn";
  int petLevel = 1;
  float boostXP = 1;
  float petExperienceeMax = 100;
  float petExperienceCurrent = 0;
  PetSizeType petSize = PetSizeType::Baby;
  float hungryCurrent = 70;
  float intertainmentCurrent = 70;
  float musicEntertainmentCurrent = 0;
  float toiletCurrent = 70;
  float showerCurrent = 70;
  float sleepCurrent = 70;
  float sicknessCurrent = 0;
  std::array<bool, kSicknessTypeCount> petSickness{};
  std::int64_t dailyRewardReceived = 0;
  std::int64_t gameCloseTimeBinary = 0;
  std::int64_t lastShowerTimeBinary = 0;
  std::int64_t lastTeethCleaningTimeBinary = 0;
  int teethCleannessParameter = 25;
  std::int64_t nextDayDateBinary = 0;
  std::int64_t rouletteAwailableDateBinary = 0;
  DailyQuest currentQuestData;
  std::array<int, 2> todayQuestsId{-1, -1};
  int daysInRow = 1;
  bool isDailyRewardShow = false;
  bool isDailyOfferShow = false;
  bool isDailyQuestShow = false;
  bool isHungryGiftShow = false;
  std::vector<PlayerFoodParam> playerFoods;
  std::vector<PlayerPotionParam> playerPotions;
  std::vector<PlayerInteriorComponent> playerInteriorComponents;
  std::vector<std::int64_t> playerToothpasteBuyDate;
  std::vector<PetClothesComponent> petCastomozationComponents;
  std::vector<MinigameData> minigamesStat;
  int endlessJumperControlType = 0;
  std::vector<PlayerInteriorComponent> playerInteriorIgnoreLevelComponents;
  std::vector<PetClothesComponent> petCastomozationIgnoreLevelComponents;
  std::vector<PlayerInteriorComponent> newInteriorComponents;      // never filled
  std::vector<PetClothesComponent> newPetCastomozationComponents;  // never filled

  // A new record; its dates are `nowBinary` (the local time of its creation).
  static PlayerData New(std::int64_t nowBinary);
  bool operator==(const PlayerData&) const = default;
};

// The compact JSON text of the record, keys in field order.
std::string ToJson(const PlayerData& data);
// Reads a record. Nothing when the text is not a JSON object. Otherwise an absent field keeps the
// default of `defaults`, an unknown key is ignored, and a field of the wrong type or a number, enumerator
// or date that its type cannot hold takes its default; such a record in a list is dropped.
std::optional<PlayerData> FromJson(const std::string& text, const PlayerData& defaults);
