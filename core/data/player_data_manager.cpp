/*
 * Keeps the player's record in memory, loads and saves it, and applies the rules that change the
 * pet: needs, experience, sickness, new days and time away. Awake loads the record first, then
 * rolls the day over and charges the time since the saved close stamp. Changes to needs go through
 * setters that bound the value, store it and, for most, then notify listeners. Loading also sets
 * the quest day and the flags that SaveData relies on, so a load has to come before the first
 * save. Saving goes the other way, from record to JSON to encrypted text, and a failure is logged
 * without stopping the game.
 */
#include "core/data/player_data_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/data/date_binary.h"
#include "core/data/decipher.h"
#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

using Dravik::Utility::Encryptor::Decipher;
using engine::Log;

namespace {
std::int64_t NowBinary() { return DateBinary::ToBinary(engine::WallClock::Now()); }
// A loaded level may be any float; its band is taken within int's range.
int Band(float sickness) { return static_cast<int>(std::clamp(sickness, -1e9f, 1e9f)) / 25; }
}  // namespace

int SaturatingAdd(int a, int b) {
  // The sum is made in a wider type because int overflow is undefined; INT_MAX plus 1 stays at
  // INT_MAX.
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float PlayerDataManager::Round2(float v) {
  // Rounds to hundredths, working in double to limit the error. In the default rounding mode a tie
  // goes to the even digit: 0.125 becomes 0.12.
  return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0);
}

// ---------------------------------------------------------------- creation, load and save

void PlayerDataManager::Awake() {
  // Only one manager may be registered. A second one destroys its own object and returns before
  // loading, so it never touches the record or the save file.
  if (PlayerDataManager* other = Instance.Get(); other && other != this) {
    Object().Destroy();
    return;
  }
  Instance = this;
  LoadData();
  // SaveData uses this moment as the close stamp until live accounting starts or a close time is
  // set.
  createdStamp_ = NowBinary();
  // Applies to a pet still at level 1 after the tutorial. The two balances are set rather than
  // added to, and written straight into the record, so their callbacks do not run.
  if (data_.isCompleteTutorial && data_.petLevel == 1) {
    SetPetExperienceCurrent(data_.petExperienceCurrent + data_.petExperienceeMax);
    data_.goldCount = 2000;
    data_.cristalsCount = 500;
  }
  CheckNewDay();
  ApplyOfflineDecay(DateBinary::MinutesBetween(data_.gameCloseTimeBinary, engine::WallClock::Now()));
}

void PlayerDataManager::OnDestroy() {
  // A duplicate destroyed in Awake also comes through here, and the test keeps it from clearing
  // the registered manager.
  if (Instance.Get() == this) Instance.Reset();
}

std::string PlayerDataManager::GetSavesPath() const { return engine::Files::InData(kSaveFileName).string(); }

// Declares the current quests to be today's, so a save stamped today does not renew them.
void PlayerDataManager::MarkQuestDay() { questDay_ = DateBinary::Local(engine::WallClock::Now()).DayNumber(); }

void PlayerDataManager::LoadData() {
  // The destructor runs on each way out of the function, so the quest day is taken from whichever
  // record ended up in data_, loaded or fresh.
  struct QuestDay {
    PlayerDataManager* m;
    ~QuestDay() { m->questDay_ = DateBinary::ToLocal(m->data_.gameCloseTimeBinary).DayNumber(); }
  } questDay{this};
  const std::string path = GetSavesPath();
  // Serves twice: as the source of defaults for fields the file lacks, and as the whole record
  // when loading fails.
  const PlayerData fresh = PlayerData::New(NowBinary());
  closeStampSet_ = false;
  unreadableFileKept_ = false;
  // A missing file is a normal first start, so no error is logged and there is nothing to set
  // aside later.
  if (!std::filesystem::exists(path)) {
    Log::Info("ResetStats");
    data_ = fresh;
    return;
  }
  std::string failure;
  if (auto text = engine::Files::Read(path)) {
    try {
      // The result goes to an optional first, so data_ is replaced only by a fully parsed record.
      // Exceptions from decryption end in the catch below.
      if (auto parsed = FromJson(Decipher::Decrypt_text(*text), fresh)) {
        data_ = *parsed;
        return;
      }
      failure = "the save file does not hold a player record";
    } catch (const std::exception& e) {
      failure = e.what();
    }
  } else {
    failure = "the save file cannot be read";
  }
  Log::Error("{}", failure);
  data_ = fresh;
  unreadableFileKept_ = true;  // set aside before the next save, never overwritten
  Log::Info("ResetStats");
}

void PlayerDataManager::SaveData() {
  if (neverSaves) return;
  const std::filesystem::path path = GetSavesPath();
  if (unreadableFileKept_ && std::filesystem::exists(path)) {
    std::filesystem::path aside = engine::Files::SetAside(path);
    // Returning here leaves the flag set, so the next save tries again to move the file instead of
    // writing over it.
    if (aside.empty()) {
      Log::Warning("save skipped: the unreadable save file could not be set aside");
      return;
    }
    Log::Warning("the unreadable save file was kept as {}", aside.filename().string());
  }
  unreadableFileKept_ = false;
  // The stamp is the moment up to which the needs are accounted for.
  const std::int64_t stamp = closeStampSet_ ? data_.gameCloseTimeBinary : accountedLive_ ? NowBinary() : createdStamp_;
  // The day of the stamp decides, not today's date. When it differs from the day the quests belong
  // to, they are renewed through the hook or, without one, reset to none.
  if (const std::int64_t day = DateBinary::ToLocal(stamp).DayNumber(); day != questDay_) {
    if (renewQuest) {
      renewQuest();
    } else {
      data_.currentQuestData = DailyQuest();
      data_.todayQuestsId = {-1, -1};
    }
    questDay_ = day;
  }
  // The stamp goes into a copy, so saving in mid-game leaves the close time of the running record
  // alone.
  PlayerData written = data_;
  written.gameCloseTimeBinary = stamp;
  try {
    // In a drawn frame the disk's flushes overlap the drawing; the record is on the disk by its end.
    engine::Files::WriteByFrameEnd(path, Decipher::Encrypt_text(ToJson(written)), [](const std::string& error) {
      // A write error can arrive here as a non-empty text or as an exception below; both end as a
      // warning.
      if (!error.empty()) Log::Warning("save failed: {}", error);
    });
  } catch (const std::exception& e) {
    Log::Warning("save failed: {}", e.what());
  }
}

void PlayerDataManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveData();
}

void PlayerDataManager::OnApplicationQuit() {
  // Must come before SaveData, which builds the written record from the values present at that
  // moment.
  SetGameCloseTimeBinary(NowBinary());
  engine::Preferences::SetInt("DailyOfferPopupStart", 0);
  engine::Preferences::SetInt("DailyQuestPopupStart", 0);
  SaveData();
}

// ---------------------------------------------------------------- needs

void PlayerDataManager::SetHungryCurrent(float v) {
  data_.hungryCurrent = Round2(std::clamp(v, 0.0f, HungryMax));
  HungryChangeCullback();
}
void PlayerDataManager::SetMinigameEntertainmentCurrent(float v) {
  // This maximum is computed by a call, and clamping with an upper bound below the lower one is
  // undefined, so it is held at 0 or above.
  data_.intertainmentCurrent = Round2(std::clamp(v, 0.0f, std::max(0.0f, MinigameEntertainmentMax())));
  IntertainmentChangeCullback();
}
void PlayerDataManager::SetToiletCurrent(float v) {
  data_.toiletCurrent = Round2(std::clamp(v, 0.0f, ToiletMax));
  ToiletChangeCullback();
}
void PlayerDataManager::SetShowerCurrent(float v) {
  data_.showerCurrent = Round2(std::clamp(v, 0.0f, ShowerMax));
  ShowerChangeCullback();
}
void PlayerDataManager::SetSleepCurrent(float v) {
  data_.sleepCurrent = Round2(std::clamp(v, 0.0f, SleepMax));
  SleepChangeCullback();
}
void PlayerDataManager::SetSicknessCurrent(float v) {
  data_.sicknessCurrent = Round2(std::clamp(v, 0.0f, SicknessMax));
  SicknessChangeCallback();
}
void PlayerDataManager::SetTeethCleannessParameter(int v) {
  data_.teethCleannessParameter = std::clamp(v, 0, TeethCleannessMax);
  Log::Info("TeethCleannessParameter {}", data_.teethCleannessParameter);
}
void PlayerDataManager::SetPetExperienceCurrent(float v) {
  // At the top level experience stays at 0, and the callback does not run.
  if (data_.petLevel == PetLevelMax) {
    data_.petExperienceCurrent = 0;
    return;
  }
  data_.petExperienceCurrent = v;
  PetExperienceChangeCullback();
}
void PlayerDataManager::SetPetLevel(int v) { data_.petLevel = std::clamp(v, 0, PetLevelMax); }

void PlayerDataManager::AddExpirience(float value) {
  // The boost multiplies only the new amount: with a boost of 2, a gain of 10 adds 20. CheckLevel
  // then raises the level by one at most.
  SetPetExperienceCurrent(data_.petExperienceCurrent + data_.boostXP * value);
  CheckLevel();
}

void PlayerDataManager::CheckLevel() {
  if (data_.petExperienceCurrent < data_.petExperienceeMax) return;
  if (data_.petLevel >= PetLevelMax) return;
  const float oldMax = data_.petExperienceeMax;
  // The level goes up before the setter is called, because the setter reads it to drop the
  // experience once the top level is reached.
  data_.petLevel += 1;
  // The surplus carries over, up to one old maximum: 130 of 100 leaves 30, and 350 of 100 leaves
  // 100.
  SetPetExperienceCurrent(std::clamp(data_.petExperienceCurrent - oldMax, 0.0f, oldMax));
  // Uses the level just reached: a maximum of 100 becomes 115 below level 40, and 105 from level
  // 40 on.
  const float product = oldMax * (data_.petLevel < 40 ? 1.15f : 1.05f);
  data_.petExperienceeMax = std::nearbyint(product);
  // Adult is tested first because such a level may pass the teenager test as well. Below both
  // limits the size is left as it is.
  if (data_.petLevel >= AdultPetLevelup) {
    data_.petSize = PetSizeType::Adult;
  } else if (data_.petLevel >= TeenagerPetLevelup) {
    data_.petSize = PetSizeType::Teenager;
  }
  if (stopAreaSounds) stopAreaSounds();
  // Runs last, so listeners see the new level, maximum and size together.
  PetLevelupCullback(data_.petLevel);
}

// ---------------------------------------------------------------- sickness

void PlayerDataManager::MakePetSick(bool value, SicknessType sickness) {
  // The enum's number is the index into the flags. The callback runs even when the flag already
  // had this value.
  data_.petSickness[static_cast<int>(sickness)] = value;
  AddSicknessChangeCallback(value, sickness);
}

void PlayerDataManager::AddSickness(float value, HealthReduceReason reason) {
  const float old = data_.sicknessCurrent;
  SetSicknessCurrent(old + value);
  // A band is 25 points wide, and the new one comes from the stored level, after clamping. Going
  // from 10 to 20 stays in band 0 and brings no illness; 20 to 30 enters band 1.
  const int oldBand = Band(old), newBand = Band(data_.sicknessCurrent);
  if (oldBand == newBand) return;
  SicknessType chosen = SicknessType::Cold;
  switch (reason) {
    case HealthReduceReason::Games:
      chosen = engine::Random::Value() > 0.5f ? SicknessType::Scratch : SicknessType::Splinter;
      break;
    case HealthReduceReason::Food:
      chosen = SicknessType::Nausea;
      break;
    case HealthReduceReason::BeingAway:
      chosen = SicknessType::Cold;
      break;
  }
  MakePetSick(true, chosen);
  // The reason accounts for one band, and each further band adds the lowest-numbered illness not
  // yet present. If SicknessMax allows it, 20 to 80 crosses three bands, giving the chosen illness
  // and two more. With all of them present nothing is added.
  for (int band = oldBand + 1; band < newBand; ++band) {
    for (int s = 0; s < kSicknessTypeCount; ++s) {
      if (!data_.petSickness[s]) {
        MakePetSick(true, static_cast<SicknessType>(s));
        break;
      }
    }
  }
}

void PlayerDataManager::AddSickness(SicknessType sickness) {
  // Tested before the flag is set, so catching the same illness twice raises the level only once.
  if (!IsPetSick(sickness)) SetSicknessCurrent(data_.sicknessCurrent + SicknessStep());
  MakePetSick(true, sickness);
}

void PlayerDataManager::CureSickness(SicknessType sickness) {
  SetSicknessCurrent(data_.sicknessCurrent - SicknessStep());
  MakePetSick(false, sickness);
}

bool PlayerDataManager::IsPetSick() const {
  return std::any_of(data_.petSickness.begin(), data_.petSickness.end(), [](bool b) { return b; });
}

// Cold counts for each of the three reasons; the other illnesses count only for the activity that
// causes them.
bool PlayerDataManager::IsPetSick(HealthReduceReason reason) const {
  switch (reason) {
    case HealthReduceReason::Games:
      return IsPetSick(SicknessType::Cold) || IsPetSick(SicknessType::Scratch) || IsPetSick(SicknessType::Splinter);
    case HealthReduceReason::Food:
      return IsPetSick(SicknessType::Cold) || IsPetSick(SicknessType::Nausea);
    case HealthReduceReason::BeingAway:
      return IsPetSick(SicknessType::Cold);
  }
  return false;
}

// ---------------------------------------------------------------- days and time away

void PlayerDataManager::CheckNewDay() {
  const LocalDateTime today = DateBinary::Local(engine::WallClock::Now()).Date();
  if (DateBinary::ToLocal(data_.nextDayDateBinary).Date().ticks > today.ticks) return;
  // Counted from today rather than from the stored date, so five days away cause one reset and not
  // five.
  data_.nextDayDateBinary = DateBinary::ToBinary(today.AddDays(1));
  data_.isDailyOfferShow = data_.isDailyQuestShow = data_.isDailyRewardShow = data_.isHungryGiftShow = false;
}

void PlayerDataManager::ApplyOfflineDecay(double minutesAway) {
  // The negated test also catches NaN, which a plain "less than or equal to 0" would let through.
  if (!(minutesAway > 0)) minutesAway = 0;  // a clock set back counts as no time away
  // The needs are charged for whole minutes only, while the hours used for sickness keep their
  // fraction.
  const float m = static_cast<float>(std::floor(minutesAway));
  const double hours = minutesAway / 60.0;
  // Hunger loses 1% of its maximum per 4.5 minutes, so 90 minutes cost 20%. The lines below follow
  // the same pattern at their own rates, and the setters stop at 0.
  SetHungryCurrent(data_.hungryCurrent - m / 4.5f * HungryMax * 0.01f);
  SetMinigameEntertainmentCurrent(data_.intertainmentCurrent - m * MinigameEntertainmentMax() * 0.01f);
  SetToiletCurrent(data_.toiletCurrent - m / 3.5f * ToiletMax * 0.01f);
  SetShowerCurrent(data_.showerCurrent - m / 6.0f * ShowerMax * 0.01f);
  // Capped before the cast, since converting a double too large for the integer type is undefined.
  // Teeth lose one point per two full hours: 5 hours cost 2.
  const long long wholeHours = static_cast<long long>(std::min(hours, 1e12));
  SetTeethCleannessParameter(static_cast<int>(
      std::max<long long>(data_.teethCleannessParameter - wholeHours / 2, std::numeric_limits<int>::min())));
  // Sleep recovers only with the light off: 30 minutes away cost 60% of the maximum with it on and
  // give back 30% with it off.
  if (data_.isLightOn)
    SetSleepCurrent(data_.sleepCurrent - 2 * m * SleepMax * 0.01f);
  else
    SetSleepCurrent(data_.sleepCurrent + m * SleepMax * 0.01f);
  // Adds 0.2 points per hour, so 10 hours add 2, and a full band of 25 takes 125 hours.
  AddSickness(static_cast<float>(hours * 0.2), HealthReduceReason::BeingAway);
}
