// The record's JSON form: written in field order, read field by field with checks, so that a damaged
// or edited file never puts a value into the game that its type cannot hold.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/data/date_binary.h"
#include "core/data/player_data.h"

namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr int kMaxLevel = 60;

// Enums are stored as their numbers, so renumbering an enum changes the meaning of records already
// saved.
template <class E>
int ToInt(E e) {
  return static_cast<int>(e);
}

// ---------------------------------------------------------------- readers: false when the value is unfit

bool Read(const Json& j, bool& out) {
  // Types are matched strictly: a 1 or the text "true" is not taken for a boolean.
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool Read(const Json& j, int& out) {
  // A number with a fraction part or exponent, such as 3.0, is not an integer to the parser and is
  // refused.
  if (!j.is_number_integer()) return false;
  // The parser keeps non-negative integers as unsigned 64-bit values. The limit is checked at that
  // width because narrowing first would wrap: 4294967297 would turn into 1.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  auto v = j.get<std::int64_t>();
  // What gets here is signed, in parsed text a negative number, so the lower limit matters most:
  // -3000000000 is refused.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}
bool Read(const Json& j, float& out) {
  // Whole numbers are accepted too, so a level written as 5 is read as 5.0.
  if (!j.is_number()) return false;
  double v = j.get<double>();
  // The range is checked as a double because converting a value too large for float, such as 1e39,
  // is undefined. NaN would pass the size comparison, hence the separate finite test.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}
bool Read(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool ReadDate(const Json& j, std::int64_t& out) {
  if (!j.is_number_integer()) return false;
  // An unsigned value above INT64_MAX would come out negative from the signed read below, so it is
  // turned away first.
  if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
  std::int64_t v = j.get<std::int64_t>();
  // Fitting 64 bits is not enough: the number must also be a date that DateBinary accepts. The
  // target is untouched on failure.
  if (!DateBinary::IsValid(v)) return false;
  out = v;
  return true;
}
template <class E>
bool ReadEnum(const Json& j, E& out) {
  int v = 0;
  // The number is checked against the enum's defined values before the cast, so an unknown one
  // never becomes an enum value.
  if (!Read(j, v) || !engine::EnumIsDefined<E>(v)) return false;
  out = static_cast<E>(v);
  return true;
}

// Reads key `k` of object `o` into `out` when it is present and fit; otherwise leaves the default.
// Returns false when present but unfit.
template <class T, class F>
bool Field(const Json& o, const char* k, T& out, F read) {
  // A missing key counts as success, which lets a record from a file without that key still load
  // with the default for it.
  auto it = o.find(k);
  if (it == o.end()) return true;
  // The reader works on a copy, so the target changes only after the whole value has been
  // accepted.
  T value = out;
  if (!read(*it, value)) return false;
  out = value;
  return true;
}
// The member's name doubles as the JSON key, so renaming a member also changes the key looked for,
// and it must still match the text used by the writers. The lambda is needed because an overloaded
// or template reader cannot be passed by its bare name.
#define FIELD(obj, rec, name, reader) Field(obj, #name, (rec).name, [](const Json& j, auto& v) { return reader(j, v); })

bool ReadFood(const Json& j, PlayerFoodParam& r) {
  // Without this test a non-object would be accepted: a key search on it finds nothing, so each
  // field would look merely absent and a default record would result.
  if (!j.is_object()) return false;
  // The first unfit field fails the whole record, so a food whose count is a text is dropped by
  // ReadList rather than kept with a default count.
  return FIELD(j, r, fName, Read) && FIELD(j, r, count, Read);
}
bool ReadPotion(const Json& j, PlayerPotionParam& r) {
  if (!j.is_object()) return false;
  return FIELD(j, r, potionType, ReadEnum) && FIELD(j, r, count, Read);
}
// Serves both the bought items and the ignore-level list, which share one record type.
bool ReadInterior(const Json& j, PlayerInteriorComponent& r) {
  if (!j.is_object()) return false;
  return FIELD(j, r, id, Read) && FIELD(j, r, isUse, Read) && FIELD(j, r, itemType, ReadEnum);
}
bool ReadCloth(const Json& j, PetClothesComponent& r) {
  if (!j.is_object()) return false;
  return FIELD(j, r, id, Read) && FIELD(j, r, isUse, Read) && FIELD(j, r, clothType, ReadEnum);
}
bool ReadGame(const Json& j, MinigameData& r) {
  if (!j.is_object()) return false;
  return FIELD(j, r, gameID, Read) && FIELD(j, r, hightScore, Read);
}

// A list of records: unfit records are dropped; a value that is not a list leaves the default.
template <class R, class F>
void ReadList(const Json& o, const char* k, std::vector<R>& out, F readRecord) {
  auto it = o.find(k);
  if (it == o.end() || !it->is_array()) return;
  // Cleared only once the key is known to hold a list. An empty list in the file therefore empties
  // the target, while a missing one keeps the default.
  out.clear();
  for (const Json& e : *it) {
    // Each record starts from its own defaults, so nothing carries over from the element before
    // it.
    R r{};
    if (readRecord(e, r)) out.push_back(r);
  }
}

void ReadQuest(const Json& o, DailyQuest& q) {
  auto it = o.find("currentQuestData");
  if (it == o.end() || !it->is_object()) return;
  // The results are ignored on purpose: the quest's fields stand alone, and an unfit one keeps its
  // default without spoiling the others.
  FIELD((*it), q, currentKeysCount, Read);
  FIELD((*it), q, currentMinigameId, Read);
  FIELD((*it), q, isChestOpen, Read);
  // CurrentQuestComplete uses this count as an index and adds to it, so it is brought into range
  // here: -3 becomes 0.
  q.currentKeysCount = std::clamp(q.currentKeysCount, 0, kDailyQuestMaxKeyCount);
}

// ---------------------------------------------------------------- writers

OrderedJson Write(const PlayerFoodParam& r) { return {{"fName", r.fName}, {"count", r.count}}; }
OrderedJson Write(const PlayerPotionParam& r) { return {{"potionType", ToInt(r.potionType)}, {"count", r.count}}; }
OrderedJson Write(const PlayerInteriorComponent& r) {
  return {{"id", r.id}, {"isUse", r.isUse}, {"itemType", ToInt(r.itemType)}};
}
OrderedJson Write(const PetClothesComponent& r) {
  return {{"id", r.id}, {"isUse", r.isUse}, {"clothType", ToInt(r.clothType)}};
}
OrderedJson Write(const MinigameData& r) { return {{"gameID", r.gameID}, {"hightScore", r.hightScore}}; }
template <class R>
OrderedJson WriteList(const std::vector<R>& list) {
  // Starting from an explicit array makes an empty list come out as [] instead of null, which
  // ReadList would not accept as a list.
  OrderedJson a = OrderedJson::array();
  for (const R& r : list) a.push_back(Write(r));
  return a;
}
}  // namespace

// Uses at least rather than equal, because CurrentQuestComplete goes on counting past the maximum.
bool DailyQuest::IsComplete() const { return currentKeysCount >= kDailyQuestMaxKeyCount; }

// All five stamps get the same moment, and the other fields keep the struct's defaults. A next-day
// date of now makes CheckNewDay treat the new record as due at once.
PlayerData PlayerData::New(std::int64_t nowBinary) {
  PlayerData d;
  d.gameCloseTimeBinary = d.lastShowerTimeBinary = d.lastTeethCleaningTimeBinary = nowBinary;
  d.nextDayDateBinary = d.rouletteAwailableDateBinary = nowBinary;
  return d;
}

std::string ToJson(const PlayerData& d) {
  // The ordered type keeps the keys in the order they are assigned, where the plain one would sort
  // them. Each key must equal the member name that FromJson reads.
  OrderedJson j;
  j["isCompleteTutorial"] = d.isCompleteTutorial;
  j["dailyQuestNotification"] = d.dailyQuestNotification;
  j["sounds"] = d.sounds;
  j["music"] = d.music;
  j["pushNotification"] = d.pushNotification;
  j["notificationSound"] = d.notificationSound;
  j["toiletDoor"] = d.toiletDoor;
  j["isLightOn"] = d.isLightOn;
  j["goldCount"] = d.goldCount;
  j["cristalsCount"] = d.cristalsCount;
  j["isNoAds"] = d.isNoAds;
  j["is2X"] = d.is2X;
  j["currentLocation"] = ToInt(d.currentLocation);
  j["petName"] = d.petName;
  j["petLevel"] = d.petLevel;
  j["boostXP"] = d.boostXP;
  j["petExperienceeMax"] = d.petExperienceeMax;
  j["petExperienceCurrent"] = d.petExperienceCurrent;
  j["petSize"] = ToInt(d.petSize);
  j["hungryCurrent"] = d.hungryCurrent;
  j["intertainmentCurrent"] = d.intertainmentCurrent;
  j["musicEntertainmentCurrent"] = d.musicEntertainmentCurrent;
  j["toiletCurrent"] = d.toiletCurrent;
  j["showerCurrent"] = d.showerCurrent;
  j["sleepCurrent"] = d.sleepCurrent;
  j["sicknessCurrent"] = d.sicknessCurrent;
  j["petSickness"] = d.petSickness;
  j["dailyRewardReceived"] = d.dailyRewardReceived;
  j["gameCloseTimeBinary"] = d.gameCloseTimeBinary;
  j["lastShowerTimeBinary"] = d.lastShowerTimeBinary;
  j["lastTeethCleaningTimeBinary"] = d.lastTeethCleaningTimeBinary;
  j["teethCleannessParameter"] = d.teethCleannessParameter;
  j["nextDayDateBinary"] = d.nextDayDateBinary;
  j["rouletteAwailableDateBinary"] = d.rouletteAwailableDateBinary;
  // A brace list made only of pairs that start with a text becomes an object, which is the form
  // ReadQuest requires.
  j["currentQuestData"] = {{"currentKeysCount", d.currentQuestData.currentKeysCount},
                           {"currentMinigameId", d.currentQuestData.currentMinigameId},
                           {"isChestOpen", d.currentQuestData.isChestOpen}};
  j["todayQuestsId"] = d.todayQuestsId;
  j["daysInRow"] = d.daysInRow;
  j["isDailyRewardShow"] = d.isDailyRewardShow;
  j["isDailyOfferShow"] = d.isDailyOfferShow;
  j["isDailyQuestShow"] = d.isDailyQuestShow;
  j["isHungryGiftShow"] = d.isHungryGiftShow;
  j["playerFoods"] = WriteList(d.playerFoods);
  j["playerPotions"] = WriteList(d.playerPotions);
  j["playerInteriorComponents"] = WriteList(d.playerInteriorComponents);
  j["playerToothpasteBuyDate"] = d.playerToothpasteBuyDate;
  j["petCastomozationComponents"] = WriteList(d.petCastomozationComponents);
  j["minigamesStat"] = WriteList(d.minigamesStat);
  j["endlessJumperControlType"] = d.endlessJumperControlType;
  j["playerInteriorIgnoreLevelComponents"] = WriteList(d.playerInteriorIgnoreLevelComponents);
  j["petCastomozationIgnoreLevelComponents"] = WriteList(d.petCastomozationIgnoreLevelComponents);
  // These two lists are written empty whatever the record holds, and FromJson clears them as well,
  // so their contents last only for the session.
  j["newInteriorComponents"] = OrderedJson::array();
  j["newPetCastomozationComponents"] = OrderedJson::array();
  // The output is a single compact line. Broken UTF-8, for example in the pet's name, is replaced
  // with a substitute character; the default handling would throw and stop the save.
  return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<PlayerData> FromJson(const std::string& text, const PlayerData& defaults) {
  // With exceptions off, bad syntax gives a discarded value. That and a top level that is not an
  // object are the only cases that reject the whole text.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  // Everything starts from the caller's defaults and is then overwritten field by field, so a
  // missing or unfit field costs only itself.
  PlayerData d = defaults;
  FIELD(j, d, isCompleteTutorial, Read);
  FIELD(j, d, dailyQuestNotification, Read);
  FIELD(j, d, sounds, Read);
  FIELD(j, d, music, Read);
  FIELD(j, d, pushNotification, Read);
  FIELD(j, d, notificationSound, Read);
  FIELD(j, d, toiletDoor, Read);
  FIELD(j, d, isLightOn, Read);
  FIELD(j, d, goldCount, Read);
  FIELD(j, d, cristalsCount, Read);
  FIELD(j, d, isNoAds, Read);
  FIELD(j, d, is2X, Read);
  FIELD(j, d, currentLocation, ReadEnum);
  FIELD(j, d, petName, Read);
  FIELD(j, d, petLevel, Read);
  FIELD(j, d, boostXP, Read);
  FIELD(j, d, petExperienceeMax, Read);
  FIELD(j, d, petExperienceCurrent, Read);
  FIELD(j, d, petSize, ReadEnum);
  FIELD(j, d, hungryCurrent, Read);
  FIELD(j, d, intertainmentCurrent, Read);
  FIELD(j, d, musicEntertainmentCurrent, Read);
  FIELD(j, d, toiletCurrent, Read);
  FIELD(j, d, showerCurrent, Read);
  FIELD(j, d, sleepCurrent, Read);
  FIELD(j, d, sicknessCurrent, Read);
  if (auto it = j.find("petSickness"); it != j.end() && it->is_array()) {
    // Always one flag per sickness: a short array is padded, a long one cut, an unfit flag is false.
    for (std::size_t i = 0; i < d.petSickness.size(); ++i) {
      bool v = false;
      // The size is tested before the element is touched, so a short array is never indexed past
      // its end.
      d.petSickness[i] = i < it->size() && Read((*it)[i], v) && v;
    }
  }
  FIELD(j, d, dailyRewardReceived, ReadDate);
  FIELD(j, d, gameCloseTimeBinary, ReadDate);
  FIELD(j, d, lastShowerTimeBinary, ReadDate);
  FIELD(j, d, lastTeethCleaningTimeBinary, ReadDate);
  FIELD(j, d, teethCleannessParameter, Read);
  FIELD(j, d, nextDayDateBinary, ReadDate);
  FIELD(j, d, rouletteAwailableDateBinary, ReadDate);
  ReadQuest(j, d.currentQuestData);
  // The two slots are filled separately: [5] gives 5 and -1, and an unfit entry also becomes -1. A
  // value that is not an array leaves both defaults.
  if (auto it = j.find("todayQuestsId"); it != j.end() && it->is_array()) {
    for (std::size_t i = 0; i < d.todayQuestsId.size(); ++i) {
      int v = -1;
      d.todayQuestsId[i] = i < it->size() && Read((*it)[i], v) ? v : -1;
    }
  }
  FIELD(j, d, daysInRow, Read);
  FIELD(j, d, isDailyRewardShow, Read);
  FIELD(j, d, isDailyOfferShow, Read);
  FIELD(j, d, isDailyQuestShow, Read);
  FIELD(j, d, isHungryGiftShow, Read);
  ReadList(j, "playerFoods", d.playerFoods, ReadFood);
  ReadList(j, "playerPotions", d.playerPotions, ReadPotion);
  ReadList(j, "playerInteriorComponents", d.playerInteriorComponents, ReadInterior);
  if (auto it = j.find("playerToothpasteBuyDate"); it != j.end() && it->is_array()) {
    // Indexed by toothpaste id: an unfit date becomes 0 ("none") rather than shifting the rest.
    d.playerToothpasteBuyDate.clear();
    for (const Json& e : *it) {
      std::int64_t v = 0;
      d.playerToothpasteBuyDate.push_back(ReadDate(e, v) ? v : 0);
    }
  }
  ReadList(j, "petCastomozationComponents", d.petCastomozationComponents, ReadCloth);
  ReadList(j, "minigamesStat", d.minigamesStat, ReadGame);
  FIELD(j, d, endlessJumperControlType, Read);
  ReadList(j, "playerInteriorIgnoreLevelComponents", d.playerInteriorIgnoreLevelComponents, ReadInterior);
  ReadList(j, "petCastomozationIgnoreLevelComponents", d.petCastomozationIgnoreLevelComponents, ReadCloth);
  d.newInteriorComponents.clear();
  d.newPetCastomozationComponents.clear();
  // The int reader accepts any int, so the level is bounded at the end: 75 becomes 60 and 0
  // becomes 1.
  d.petLevel = std::clamp(d.petLevel, 1, kMaxLevel);
  return d;
}
