#pragma once
// The scene's one owner of the player record. It loads the save when it is created, brings the record
// up to date (start grant, new day, the decay for the time away) and is the only writer of the save
// file. Every stat, money, inventory and quest change goes through it; its setters clamp, round and
// raise the static change callbacks. None of its operations saves: callers call SaveData().
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/data/player_data.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

class PlayerDataManager : public engine::Behaviour {
 public:
  static inline engine::Handle<PlayerDataManager> Instance;
  static constexpr const char* kSaveFileName = "0KteP1pZF6vzdbrnghYo5g==.unnR";

  // Tuning (the scene may set other values before the scene starts).
  float HungryMax = 100;
  float MaximumEntertainment = 100;
  float MusicEntertainmentMax = 0;  // music entertainment stays inert
  float ToiletMax = 100;
  float ShowerMax = 100;
  int TeethCleannessMax = 25;
  float SleepMax = 100;
  float SicknessMax = 100;
  int PetLevelMax = 60;
  int TeenagerPetLevelup = 21;
  int AdultPetLevelup = 46;
  // The splash's manager reads the record but never saves it.
  bool neverSaves = false;

  // Change callbacks, raised after the field is stored, on every write.
  static inline engine::Signal<int> PetLevelupCullback;
  static inline engine::Signal<> PetExperienceChangeCullback;
  static inline engine::Signal<> HungryChangeCullback;
  static inline engine::Signal<> IntertainmentChangeCullback;
  static inline engine::Signal<> MusicEntertainmentChangeCallback;  // never raised
  static inline engine::Signal<> ToiletChangeCullback;
  static inline engine::Signal<> ShowerChangeCullback;
  static inline engine::Signal<> SleepChangeCullback;
  static inline engine::Signal<> SicknessChangeCallback;
  static inline engine::Signal<bool, SicknessType> AddSicknessChangeCallback;
  static inline engine::Signal<int> PlayerGoldChangeCullback;
  static inline engine::Signal<int> PlayerCristalsChangeCullback;
  static inline engine::Signal<bool> NoAdshangeCullback;
  // Set by the audio manager: stops the area sound effects at a level-up.
  static inline std::function<void()> stopAreaSounds;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // ------------------------------------------------------------ the record and the file
  PlayerData& playerData() { return data_; }
  void SaveData();
  void LoadData();
  std::string GetSavesPath() const;
  // In the house the needs are decayed while it runs, so a save accounts for them up to now; elsewhere
  // only up to this manager's creation, so a mini-game's time is decayed again on return.
  void SetNeedsAccountedUntilNow(bool live) { accountedLive_ = live; }

  // ------------------------------------------------------------ plain accessors
  bool IsCompleteTutorial() const { return data_.isCompleteTutorial; }
  void SetIsCompleteTutorial(bool v) { data_.isCompleteTutorial = v; }
  bool DailyQuestNotification() const { return data_.dailyQuestNotification; }
  void SetDailyQuestNotification(bool v) { data_.dailyQuestNotification = v; }
  bool Sound() const { return data_.sounds; }
  void SetSound(bool v) { data_.sounds = v; }
  bool Music() const { return data_.music; }
  void SetMusic(bool v) { data_.music = v; }
  bool PushNotification() const { return data_.pushNotification; }
  void SetPushNotification(bool v) { data_.pushNotification = v; }
  bool NotificationSound() const { return data_.notificationSound; }
  void SetNotificationSound(bool v) { data_.notificationSound = v; }
  bool ToiletDoor() const { return data_.toiletDoor; }
  void SetToiletDoor(bool v) { data_.toiletDoor = v; }
  bool IsLightOn() const { return data_.isLightOn; }
  void SetIsLightOn(bool v) { data_.isLightOn = v; }
  RoomType CurrentLocation() const { return data_.currentLocation; }
  void SetCurrentLocation(RoomType v) { data_.currentLocation = v; }
  const std::string& PetName() const { return data_.petName; }
  void SetPetName(std::string v) { data_.petName = std::move(v); }
  std::int64_t DailyRewardReceived() const { return data_.dailyRewardReceived; }
  void SetDailyRewardReceived(std::int64_t v) { data_.dailyRewardReceived = v; }
  // The loaded value until something sets it (the new-day test reads the old stamp).
  std::int64_t GameCloseTimeBinary() const { return data_.gameCloseTimeBinary; }
  void SetGameCloseTimeBinary(std::int64_t v) {
    data_.gameCloseTimeBinary = v;
    closeStampSet_ = true;
  }
  std::int64_t LastShowerTimeBinary() const { return data_.lastShowerTimeBinary; }
  void SetLastShowerTimeBinary(std::int64_t v) { data_.lastShowerTimeBinary = v; }
  std::int64_t LastTeethCleaningTimeBinary() const { return data_.lastTeethCleaningTimeBinary; }
  void SetLastTeethCleaningTimeBinary(std::int64_t v) { data_.lastTeethCleaningTimeBinary = v; }
  std::int64_t NextDayDateBinary() const { return data_.nextDayDateBinary; }
  void SetNextDayDateBinary(std::int64_t v) { data_.nextDayDateBinary = v; }
  std::int64_t RouletteAwailableDateBinary() const { return data_.rouletteAwailableDateBinary; }
  void SetRouletteAwailableDateBinary(std::int64_t v) { data_.rouletteAwailableDateBinary = v; }
  int DaysInRow() const { return data_.daysInRow; }
  void SetDaysInRow(int v) { data_.daysInRow = v; }
  bool IsDailyRewardShow() const { return data_.isDailyRewardShow; }
  void SetIsDailyRewardShow(bool v) { data_.isDailyRewardShow = v; }
  bool IsDailyOfferShow() const { return data_.isDailyOfferShow; }
  void SetIsDailyOfferShow(bool v) { data_.isDailyOfferShow = v; }
  bool IsDailyQuestShow() const { return data_.isDailyQuestShow; }
  void SetIsDailyQuestShow(bool v) { data_.isDailyQuestShow = v; }
  bool IsHungryGiftShow() const { return data_.isHungryGiftShow; }
  void SetIsHungryGiftShow(bool v) { data_.isHungryGiftShow = v; }
  int EndlessJumperControlType() const { return data_.endlessJumperControlType; }
  void SetEndlessJumperControlType(int v) { data_.endlessJumperControlType = v; }

  // ------------------------------------------------------------ needs, level, sickness
  float HungryCurrent() const { return data_.hungryCurrent; }
  void SetHungryCurrent(float v);
  float MinigameEntertainmentMax() const { return MaximumEntertainment - MusicEntertainmentMax; }
  float MinigameEntertainmentCurrent() const { return data_.intertainmentCurrent; }
  void SetMinigameEntertainmentCurrent(float v);
  float MusicEntertainmentCurrent() const { return data_.musicEntertainmentCurrent; }
  void SetMusicEntertainmentCurrent(float) {}  // inert: music entertainment is not live
  float TotalCurrentEntertainment() const { return data_.intertainmentCurrent + data_.musicEntertainmentCurrent; }
  // True when entertainment is above 35 (the name says the opposite; callers rely on it as it is).
  bool IsSad() const { return data_.intertainmentCurrent > 35; }
  float ToiletCurrent() const { return data_.toiletCurrent; }
  void SetToiletCurrent(float v);
  float ShowerCurrent() const { return data_.showerCurrent; }
  void SetShowerCurrent(float v);
  float SleepCurrent() const { return data_.sleepCurrent; }
  void SetSleepCurrent(float v);
  float SicknessCurrent() const { return data_.sicknessCurrent; }
  int TeethCleannessParameter() const { return data_.teethCleannessParameter; }
  void SetTeethCleannessParameter(int v);
  float PetExperienceCurrent() const { return data_.petExperienceCurrent; }
  void SetPetExperienceCurrent(float v);
  float PetExperienceeMax() const { return data_.petExperienceeMax; }
  void SetPetExperienceeMax(float v) { data_.petExperienceeMax = v; }
  float BoostXP() const { return data_.boostXP; }
  void SetBoostXP(float v) { data_.boostXP = v; }
  int PetLevel() const { return data_.petLevel; }
  void SetPetLevel(int v);
  PetSizeType PetSize() const { return data_.petSize; }

  void AddExpirience(float value);
  void CheckLevel();
  void SetPetSize(int id) { data_.petSize = static_cast<PetSizeType>(id); }
  void AddSickness(float value, HealthReduceReason reason);
  void AddSickness(SicknessType sickness);
  void CureSickness(SicknessType sickness);
  // Each sickness takes an equal whole share of the maximum.
  float SicknessStep() const {
    const int step = static_cast<int>(SicknessMax) / kSicknessTypeCount;
    return static_cast<float>(step);
  }
  bool IsPetSick() const;
  bool IsPetSick(SicknessType sickness) const { return data_.petSickness[static_cast<int>(sickness)]; }
  bool IsPetSick(HealthReduceReason reason) const;
  void CheckNewDay();
  // The decay for `minutes` away (negative counts as none).
  void ApplyOfflineDecay(double minutesAway);

  // ------------------------------------------------------------ money and upgrades
  int PlayerGold() const { return data_.goldCount; }
  void SetPlayerGold(int v);
  int PlayerCristals() const { return data_.cristalsCount; }
  void SetPlayerCristals(int v);
  bool IsEnoughMoney(int cost, MoneyType moneyType) const;
  bool IsNoAds() const { return data_.isNoAds; }
  void SetIsNoAds(bool v);
  bool Is2X() const { return data_.is2X; }
  void SetIs2X(bool v) { data_.is2X = v; }

  // ------------------------------------------------------------ inventories
  std::vector<PlayerFoodParam>& PlayerFoods() { return data_.playerFoods; }
  void AddFood(const std::string& foodName, int count);
  int GetFoodCount(const std::string& foodName) const;
  void RemoveFood(const std::string& foodName);
  std::vector<PlayerPotionParam>& PlayerPotions() { return data_.playerPotions; }
  void AddPotion(PotionType potionType);
  int GetPotionCount(PotionType type) const;
  void RemovePotion(PotionType type);

  bool IsInteriorComponentWasBought(InteriorItemType type, int compId) const;
  bool IsInteriorComponentIgnoreLevel(InteriorItemType type, int compId) const;
  int GetRoomItemActiveID(InteriorItemType type) const;
  void SetRoomItemActiveID(InteriorItemType type, int compId);
  void BuyInteriorComponent(const PlayerInteriorComponent& component);
  void RemoveInteriorComponent(int componentId, InteriorItemType componentItemType);
  void RemoveInteriorComponentLevel(InteriorItemType type, int compId);
  void SetToothpasteBuyDate(int id);
  std::int64_t GetToothpasteBuyDate(int id) const;

  bool IsCastomizationItemWasBought(PetClothItemType type, int itemId) const;
  bool IsCastomizationItemIgnoreLevel(PetClothItemType type, int itemId) const;
  int GetClothItemActiveID(PetClothItemType type) const;
  void SetPetClothesActiveID(PetClothItemType itemType, int clothId);
  void BuyCloth(const PetClothesComponent& petCloth);
  void RemoveClothLevel(PetClothItemType itemType, int clothId);

  // ------------------------------------------------------------ best scores and the daily quest
  int GetMinigameHightScore(int gameId);
  void SetMinigameHightScore(int gameId, int score);
  void PlayedMinigame(int) {}
  DailyQuest currentQuestData() const { return data_.currentQuestData; }
  std::array<int, 2>& TodayQuestsId() { return data_.todayQuestsId; }
  void SetTodayQuestsId(std::array<int, 2> ids) { data_.todayQuestsId = ids; }
  void SetNewQuest(int gameId) { data_.currentQuestData = DailyQuest(gameId); }
  void ChangeQuestMinigame(int gameId) { data_.currentQuestData.currentMinigameId = gameId; }
  void SetQuestChestOpen() { data_.currentQuestData.isChestOpen = true; }
  void CurrentQuestComplete();
  // A save that moves the close stamp past a midnight that the quest has not seen renews the quest
  // first: through this where a quest controller runs (the house), else by clearing it and today's ids.
  std::function<void()> renewQuest;
  // The quest is today's (a new quest was started, or the stamp's day was checked).
  void MarkQuestDay();

 private:
  void MakePetSick(bool value, SicknessType sickness);
  void SetSicknessCurrent(float v);
  static float Round2(float v);

  PlayerData data_;
  std::int64_t createdStamp_ = 0;  // when this manager accounted the needs up to
  bool closeStampSet_ = false;
  bool accountedLive_ = false;
  bool unreadableFileKept_ = false;  // the file on disk could not be read and was not set aside
  std::int64_t questDay_ = 0;        // the local day (number) that the saved quest belongs to
};

// Adds without overflowing: money and scores saturate at the ends of int.
int SaturatingAdd(int a, int b);
