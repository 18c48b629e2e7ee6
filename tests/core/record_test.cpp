// The record's file: its key order, dates, cipher, and what happens to damaged or edited files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data/date_binary.h"
#include "core/data/decipher.h"
#include "core/data/player_data.h"
#include "core/data/player_data_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "record_fixture.h"

using Dravik::Utility::Encryptor::Decipher;

namespace {

TEST(Record, WritesThe52KeysInFieldOrder) {
  const char* keys[] = {"isCompleteTutorial",
                        "dailyQuestNotification",
                        "sounds",
                        "music",
                        "pushNotification",
                        "notificationSound",
                        "toiletDoor",
                        "isLightOn",
                        "goldCount",
                        "cristalsCount",
                        "isNoAds",
                        "is2X",
                        "currentLocation",
                        "petName",
                        "petLevel",
                        "boostXP",
                        "petExperienceeMax",
                        "petExperienceCurrent",
                        "petSize",
                        "hungryCurrent",
                        "intertainmentCurrent",
                        "musicEntertainmentCurrent",
                        "toiletCurrent",
                        "showerCurrent",
                        "sleepCurrent",
                        "sicknessCurrent",
                        "petSickness",
                        "dailyRewardReceived",
                        "gameCloseTimeBinary",
                        "lastShowerTimeBinary",
                        "lastTeethCleaningTimeBinary",
                        "teethCleannessParameter",
                        "nextDayDateBinary",
                        "rouletteAwailableDateBinary",
                        "currentQuestData",
                        "todayQuestsId",
                        "daysInRow",
                        "isDailyRewardShow",
                        "isDailyOfferShow",
                        "isDailyQuestShow",
                        "isHungryGiftShow",
                        "playerFoods",
                        "playerPotions",
                        "playerInteriorComponents",
                        "playerToothpasteBuyDate",
                        "petCastomozationComponents",
                        "minigamesStat",
                        "endlessJumperControlType",
                        "playerInteriorIgnoreLevelComponents",
                        "petCastomozationIgnoreLevelComponents",
                        "newInteriorComponents",
                        "newPetCastomozationComponents"};
  // ordered_json keeps the order of the text. Plain nlohmann::json sorts its keys, and the
  // comparison below would then say nothing about what was written.
  auto j = nlohmann::ordered_json::parse(ToJson(PlayerData::New(0)));
  // Has to stop the test on a mismatch: with more keys than expected, keys[i++] below would read
  // past the array.
  ASSERT_EQ(j.size(), std::size(keys));
  std::size_t i = 0;
  for (auto& [key, value] : j.items()) EXPECT_EQ(key, keys[i++]);
  EXPECT_EQ(j["petSickness"].size(), 4u);
  EXPECT_EQ(j["todayQuestsId"], nlohmann::json::parse("[-1,-1]"));
  EXPECT_EQ(j["newInteriorComponents"], nlohmann::json::array());
  EXPECT_EQ(ToJson(PlayerData::New(0)).find('\n'), std::string::npos);
}

// The binary form is the count of UTC ticks with the top bit set, which makes it negative:
// 640459368000000000 - 2^63 = -8582912668854775808. Noon in Berlin is 10:00 UTC in July and 11:00
// UTC in January, so the two cases catch a fixed offset.
TEST(Record, DatesHaveTheLocalFormToTheTickInSummerAndWinter) {
  ScopedTimeZone berlin("Europe/Berlin");
  struct Case {
    int month, hourLocal;
    long long utcTicks, binary;
  } cases[] = {{7, 12, 640459368000000000LL, -8582912668854775807LL - 1},   // CEST: UTC+2
               {1, 12, 640303020000000000LL, -8583069016854775807LL - 1}};  // CET: UTC+1
  for (const Case& c : cases) {
    // A tick is 100 ns, so 1234500 ns are exactly 12345 ticks. A conversion that went through
    // seconds or milliseconds would lose some of them.
    auto t = LocalTime(2030, c.month, 15, c.hourLocal) + std::chrono::nanoseconds(1234500);
    std::int64_t b = DateBinary::ToBinary(t);
    EXPECT_EQ(b, c.binary + 12345) << c.month;
    EXPECT_EQ(DateBinary::UtcTicks(DateBinary::ToTimePoint(b)), c.utcTicks + 12345);
    LocalDateTime local = DateBinary::ToLocal(b);
    EXPECT_EQ(local.Month(), c.month);
    EXPECT_EQ(local.Day(), 15);
    // An hour has 36,000,000,000 ticks and the count starts at a midnight, so whole hours modulo
    // 24 give the hour of the day.
    EXPECT_EQ((local.ticks / 36'000'000'000LL) % 24, c.hourLocal);
  }
  EXPECT_EQ(DateBinary::ToLocal(0).ticks, 0);  // plain ticks read without conversion
}

TEST_F(RecordFixture, OpensslDeciphersOurSaveAndWeLoadOneItWrote) {
  {
    auto& m = StartManager();
    // A name outside ASCII shows that UTF-8 text of several bytes a letter passes through both
    // ciphers unchanged.
    m.SetPetName("Искорка");
    m.SetPlayerGold(1234);
    m.AddFood("Cake", 2);
    m.SaveData();
  }
  std::string plain = Openssl("-d", SavePath());
  auto j = nlohmann::json::parse(plain);
  EXPECT_EQ(j["petName"], "Искорка");
  EXPECT_EQ(j["goldCount"], 1234);
  // Negative because the close time is stored in the local form, with its top bit set.
  EXPECT_LT(j["gameCloseTimeBinary"].get<long long>(), 0);

  j["petName"] = "Ночка";
  j["cristalsCount"] = 77;
  // j is a plain json, so dump writes the keys in alphabetical order. The load below therefore
  // also shows that the reader does not depend on field order.
  std::string written = Openssl("", WriteTemp(j.dump()));
  ASSERT_FALSE(written.empty());
  ASSERT_EQ(engine::Files::WriteAtomic(SavePath(), written), "");
  auto& again = StartManager();
  EXPECT_EQ(again.PetName(), "Ночка");
  EXPECT_EQ(again.PlayerCristals(), 77);
  EXPECT_EQ(again.GetFoodCount("Cake"), 2);
}

TEST_F(RecordFixture, ASaveAndALoadKeepEveryField) {
  PlayerData before;
  {
    auto& m = StartManager();
    m.SetPetName("Единорожка");
    m.AddPotion(PotionType::AllStat);
    m.BuyInteriorComponent({3, true, InteriorItemType::Лампа});
    m.BuyCloth(PetClothesComponent(5, PetClothItemType::Hat, true));
    m.SetMinigameHightScore(4, 99);
    m.SetToothpasteBuyDate(2);
    // The clock stands still in this test, so the next start finds that no time has gone by.
    m.SetGameCloseTimeBinary(DateBinary::ToBinary(engine::WallClock::Now()));
    m.SaveData();
    // A copy, taken after the save so that it includes anything SaveData itself changes in the
    // record. The manager it comes from ends with the next start.
    before = m.playerData();
  }
  auto& after = StartManager();
  PlayerData loaded = after.playerData();
  // The load decays nothing here (no time passed), so everything is as it was saved.
  EXPECT_EQ(ToJson(loaded), ToJson(before));
}

TEST_F(RecordFixture, DamagedSavesGiveANewRecordAndStayOnTheDiskByteForByte) {
  std::string good;
  {
    auto& m = StartManager();
    m.SetPlayerGold(500);
    m.SaveData();
    good = *engine::Files::Read(SavePath());
  }
  // Each case stops the reader at a different stage: an empty file, one cut in half, text that is
  // not Base64, and a file that deciphers well but holds an array where an object belongs.
  std::vector<std::string> damaged = {"", good.substr(0, good.size() / 2), "not base64 at all",
                                      Decipher::Encrypt_text("[1,2,3]")};
  std::string flipped = good;
  // The choice between A and B makes sure the character really changes. Character 10 of the Base64
  // belongs to the first 16-byte block, and in ECB mode a changed block does not spread, so the
  // text after that block still deciphers as before.
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
  damaged.push_back(flipped);
  engine::Log::Allow("save file");
  engine::Log::Allow("parse");
  engine::Log::Allow("Base64");
  int n = 0;
  for (const std::string& bytes : damaged) {
    ++n;
    ASSERT_EQ(engine::Files::WriteAtomic(SavePath(), bytes), "");
    auto& m = StartManager();
    // The record was read after all, so there is no new record to check and no damaged copy to
    // look for.
    if (m.PlayerGold() == 500) continue;  // a flip inside the JSON text can still read as a record
    EXPECT_EQ(m.PlayerGold(), 0) << n;
    // Two saves, because a copy that survives the first could still be overwritten by the second.
    m.SaveData();
    m.SaveData();
    // Matched by content as well as by name, since the folder also holds the copies set aside in
    // earlier rounds.
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(Folder()))
      if (e.path().filename().string().find(".damaged-") != std::string::npos &&
          *engine::Files::Read(e.path()) == bytes)
        kept = true;
    EXPECT_TRUE(kept) << "damaged file " << n << " was not kept byte for byte";
  }
  engine::Log::ClearAllowed();
}

TEST_F(RecordFixture, EachFieldNullNegativeHugeOrOfAnotherTypeStillStartsAndSaves) {
  const auto base =
      nlohmann::ordered_json::parse(ToJson(PlayerData::New(DateBinary::ToBinary(engine::WallClock::Now()))));
  // The third value is the lowest 64-bit integer, written as a subtraction because its positive
  // counterpart does not fit a long long literal. 1e300 is beyond both int and float.
  const nlohmann::json odd[] = {nullptr,
                                -1,
                                -9223372036854775807LL - 1,
                                1e300,
                                "text",
                                nlohmann::json::array({1, "x"}),
                                nlohmann::json::object({{"a", 1}}),
                                true};
  // One field is odd at a time while the others stay sound, which makes 52 keys times 8 values, or
  // 416 starts, and lets a failure name its field.
  for (auto& [key, _] : base.items()) {
    for (const auto& value : odd) {
      auto j = base;
      j[key] = value;
      ASSERT_EQ(engine::Files::WriteAtomic(SavePath(), Decipher::Encrypt_text(j.dump())), "");
      auto& m = StartManager();
      EXPECT_GE(m.PetLevel(), 1) << key;
      EXPECT_LE(m.PetLevel(), 60) << key;
      // Three keys complete a quest, so a huge count in the file must not come through.
      EXPECT_LE(m.currentQuestData().currentKeysCount, 3) << key;
      EXPECT_EQ(m.TodayQuestsId().size(), 2u);
      // The gold may already be large here, and a plain int sum past 2,147,483,647 would be
      // undefined behaviour in the test itself.
      m.SetPlayerGold(SaturatingAdd(m.PlayerGold(), 2'000'000'000));
      // Two additions of 2,000,000,000 would come to 4,000,000,000, more than an int holds. The
      // save that follows still has to parse as a record.
      m.AddFood("Cake", 2'000'000'000);
      m.AddFood("Cake", 2'000'000'000);
      m.SaveData();
      ASSERT_TRUE(FromJson(Decipher::Decrypt_text(*engine::Files::Read(SavePath())), PlayerData{})) << key;
    }
  }
}

TEST_F(RecordFixture, ARecordOfTheWrongShapeInAListIsDroppedAndTheRestKept) {
  auto j = nlohmann::ordered_json::parse(ToJson(PlayerData::New(0)));
  // Two of the four entries are dropped: the one whose name is a number and the bare 7. Tea merely
  // lacks its count, so it is kept with 0.
  j["playerFoods"] = nlohmann::json::parse(R"([{"fName":"Cake","count":2},{"fName":5,"count":1},7,{"fName":"Tea"}])");
  // 9 is no potion type, so that entry goes, while type 1 stays and reads as Hungry.
  j["playerPotions"] = nlohmann::json::parse(R"([{"potionType":9,"count":1},{"potionType":1,"count":3}])");
  // A list shorter than the four sicknesses fills the front, and the remaining ones read as false.
  j["petSickness"] = nlohmann::json::parse("[true]");
  // Above the highest level, so it is brought down to 60 rather than rejected with the record.
  j["petLevel"] = 99;
  auto d = FromJson(j.dump(), PlayerData::New(0));
  ASSERT_TRUE(d);
  ASSERT_EQ(d->playerFoods.size(), 2u);
  EXPECT_EQ(d->playerFoods[1].fName, "Tea");
  EXPECT_EQ(d->playerFoods[1].count, 0);
  ASSERT_EQ(d->playerPotions.size(), 1u);
  EXPECT_EQ(d->playerPotions[0].potionType, PotionType::Hungry);
  EXPECT_EQ(d->petSickness, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(d->petLevel, 60);
}

TEST_F(RecordFixture, ASecondManagerInTheSceneDestroysItselfAndLeavesTheFirst) {
  auto& first = StartManager();
  first.SetPlayerGold(42);
  auto& secondObject = engine::GameObject::Create("second");
  secondObject.Add<PlayerDataManager>();
  // The second manager gets a frame to remove its object before the scene is searched.
  engine::FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_EQ(PlayerDataManager::Instance.Get(), &first);
  // The 42 was never saved, so finding it shows that the first manager's record was neither
  // replaced nor reloaded.
  EXPECT_EQ(PlayerDataManager::Instance->PlayerGold(), 42);
  EXPECT_EQ(engine::Scene::Find("second"), nullptr);
}

}  // namespace

namespace {

TEST_F(RecordFixture, AFailedFileOperationAtAnyPointOfASaveLeavesTheOldOrTheNewRecord) {
  {
    auto& m = StartManager();
    m.SetPlayerGold(100);
    m.SaveData();
  }
  // Each round fails a later file operation of the save. If a save takes fewer operations than the
  // number given, it simply goes through and the reload reads 200.
  for (int failing = 1; failing <= 6; ++failing) {
    {
      auto& m = StartManager();
      // Holds because the end of each round writes 100 back. Without that, 200 could be the old
      // record as well as the new one.
      ASSERT_EQ(m.PlayerGold(), 100) << "operation " << failing;
      m.SetPlayerGold(200);
      // Armed after the start, so that the operations counted are those of the save and not those
      // of the load.
      engine::Files::FailOperation(failing);
      engine::Log::Allow("save failed");
      m.SaveData();
      // Switched off before the reload, which would otherwise run into a failure the save had not
      // used up.
      engine::Files::FailOperation(0);
    }
    auto& reloaded = StartManager();
    const int gold = reloaded.PlayerGold();
    // Any other figure, such as the 0 of a new record, would mean that the failed save had cost
    // the player both versions.
    EXPECT_TRUE(gold == 100 || gold == 200) << "operation " << failing;
    reloaded.SetPlayerGold(100);
    reloaded.SaveData();
  }
  engine::Log::ClearAllowed();
}

}  // namespace
