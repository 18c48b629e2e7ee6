// The mini-game list's gate: energy, a potion, a sick pet; the video hooks; and the HUD's figures.
#include "core/audio/audio_manager.h"
#include "core/shell/behaviours_initialisator.h"
#include "core/shell/canvases_controller.h"
#include "economy/daily/daily_quest_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/log.h"
#include "engine/ui/toggle.h"
#include "rooms/pet_animations_hook.h"
#include "tests/house/house_fixture.h"

// The house's menus and settings: a suite of their own, so that they run beside the others.
class HouseMenus : public HouseTest {};

namespace {

// The launching tests reach the gate by touches, through the HUD's button and the list's own Play
// button; what varies between them is the record given to Open.
class Launcher : public HouseTest {
 protected:
  MiniGamesController& Games() const { return Controller<MiniGamesController>(); }
  // The first wait lets the list open before its Play button is tapped, the second lets a scene or
  // a popup appear. Nothing is asserted here, so the caller checks which of the two came.
  void TapGame() {
    game->Tap("GamesButton");
    game->Wait(0.4);
    game->Tap("TicTacToe/Play");
    game->Wait(0.4);
  }
};

TEST_F(Launcher, NoEnergyIsRefusedWithOrWithoutAPotionAndASickPetIsToldSo) {
  // Sickness is told before lack of energy: the third row has both and gets SickPopup, and the
  // fourth gets it even with 50 energy. The first two rows differ only by the potion, which
  // changes the popup's content and not the popup.
  struct Case {
    const char* record;
    const char* popup;
    bool potionShown;
  } cases[] = {
      {"\"sleepCurrent\": 0", "NoEnergyPopup", false},
      {"\"sleepCurrent\": 0, \"playerPotions\": [{\"potionType\": 0, \"count\": 2}]", "NoEnergyPopup", true},
      {"\"sleepCurrent\": 0, \"petSickness\": [true, false, false, false]", "SickPopup", false},
      {"\"sleepCurrent\": 50, \"petSickness\": [true, false, false, false]", "SickPopup", false},
  };
  for (const Case& c : cases) {
    Open(c.record);
    TapGame();
    EXPECT_EQ(game->SceneName(), "MainMenuScene") << c.record;
    EXPECT_TRUE(game->Shown(c.popup)) << c.record;
    EXPECT_EQ(game->Shown("HasPotion"), c.potionShown) << c.record;
    // A refused launch still leaves its game's id here, which is what lets a potion or a video
    // start that game later.
    EXPECT_EQ(Games().gameIdToStart, 1);
  }
}

TEST_F(Launcher, APotionFillsEnergyAndStartsTheRefusedGame) {
  Open("\"sleepCurrent\": 0, \"playerPotions\": [{\"potionType\": 0, \"count\": 2}]");
  TapGame();
  EXPECT_EQ(game->TextOf("HasPotion/Count"), "2");
  // Drinking is the last touch: energy goes from 0 to 100, the count from 2 to 1, and the game
  // opens without a second tap on Play.
  game->Tap("Drink");
  game->Wait(0.5);
  EXPECT_EQ(game->SceneName(), "TicTacToe");
  EXPECT_FLOAT_EQ(Record().SleepCurrent(), 100);
  EXPECT_EQ(Record().GetPotionCount(PotionType::Energy), 1);
}

TEST_F(Launcher, EnergyJustAboveZeroPlaysAndSwitchesTheLightOnFirst) {
  // The gate asks for energy above zero, not for some minimum, so 0.01 is enough. The record
  // starts dark, so the light found on afterwards was switched on by the launch.
  Open("\"sleepCurrent\": 0.01, \"isLightOn\": false");
  TapGame();
  EXPECT_EQ(game->SceneName(), "TicTacToe");
  EXPECT_TRUE(Record().IsLightOn());
}

TEST_F(Launcher, TheVideoHooksGiveHalfTheEnergyAndStartTheRefusedGame) {
  Open("\"sleepCurrent\": 0");
  // Closing a video early gives nothing: the 50 read below, after both hooks, comes from
  // VideoComplete alone.
  Games().VideoClose();
  Games().VideoComplete();  // nothing refused yet: energy only
  EXPECT_FLOAT_EQ(Record().SleepCurrent(), 50);
  EXPECT_EQ(game->SceneName(), "MainMenuScene");
  // Back to zero, or the 50 just given would pass the gate and the game would start from the tap
  // instead of from the hook.
  Record().SetSleepCurrent(0);
  TapGame();
  Games().VideoComplete();
  game->Wait(0.3);
  EXPECT_EQ(game->SceneName(), "TicTacToe");
}

TEST_F(Launcher, BackFromAGameTheListReopensOnlyWhenAnotherMayStart) {
  for (float energy : {50.0f, 0.0f}) {
    Open("\"sleepCurrent\": 50");
    TapGame();
    ASSERT_EQ(game->SceneName(), "TicTacToe");
    game->Wait(2.5);
    game->Tap("Exit");
    game->Wait(0.3);
    // The energy is changed and saved while the game is still open, so the main menu meets the new
    // figure on the way back: 50 may start another game, 0 may not.
    if (PlayerDataManager* p = PlayerDataManager::Instance.Get()) p->SetSleepCurrent(energy), p->SaveData();
    game->Tap("ExitPopup/Panel/Content/Yes");
    game->Wait(1);
    ASSERT_EQ(game->SceneName(), "MainMenuScene");
    // The Play button being shown is not enough: the list's canvas must also be fully opaque. Both
    // together have to equal "energy above zero", so the pass with 0 expects at least one of them
    // to fail.
    EXPECT_EQ(game->Shown("TicTacToe/Play") && Controller<CanvasesController>().miniGamesCanvas->alpha == 1, energy > 0)
        << energy;
  }
}

TEST_F(Launcher, TheHudReadsItsFigures) {
  // The fraction becomes a whole percentage: 36.4 drops to 36, and 12.5 goes to the even 12 rather
  // than up to 13.
  EXPECT_EQ(MainMenuController::PercentText(0.364f), "36%");
  EXPECT_EQ(MainMenuController::PercentText(0.125f), "12%");  // halves to even
  EXPECT_EQ(MainMenuController::PercentText(1), "100%");
  Open(
      "\"hungryCurrent\": 35, \"toiletCurrent\": 50, \"showerCurrent\": 100, \"intertainmentCurrent\": 50, "
      "\"boostXP\": 1.25");
  EXPECT_TRUE(game->Find("KitchenButton/RedMask")->ActiveSelf());
  EXPECT_FALSE(game->Find("ToiletButton/RedMask")->ActiveSelf());
  // One button stands for two needs, and its figure is their mean: toilet 50 and shower 100 give
  // 75%. That is also why its red mask stays off while the kitchen's, at 35, is on.
  EXPECT_EQ(game->Find("ToiletButton/Percent/Text")->Get<engine::ui::Text>()->GetText(), "75%");
  EXPECT_TRUE(game->Find("LivingroomButton/FaceSmile")->ActiveSelf());
  // Gaining experience brings up the boost label. It shows only the part above one, so a boost of
  // 1.25 reads x0.25, and it is gone again 3.1 s later.
  Record().AddExpirience(4);
  game->Frames(1);
  EXPECT_EQ(game->TextOf("Level/Boost/Text"), "x0.25");
  game->Wait(3.1);
  EXPECT_FALSE(game->Shown("Level/Boost"));
  Controller<MainMenuController>().videoTypeWatch = 0;
  // The line has to be allowed before the hook writes it; 0 is a value the hook reports as no
  // video type.
  engine::Log::Allow("No VideoType: 0");
  Controller<MainMenuController>().VideoComplete();
}

}  // namespace

namespace {

TEST_F(HouseMenus, ANameIsNeverEmptyAndAtMostSixteenCharacters) {
  Open("");
  game->Tap("MenuButton");
  game->Wait(0.5);
  game->Tap("MenuPopup/Panel/Content/PetInfo");
  game->Wait(0.5);
  game->Tap("Rename");
  // "Unicorn" has seven letters, so seven presses leave the field empty. Done then warns and the
  // record keeps the old name.
  for (int i = 0; i < 7; ++i) game->Key(engine::Key::Backspace);
  game->Tap("Done");
  EXPECT_TRUE(game->Shown("EmptyWarning"));
  EXPECT_EQ(Record().PetName(), "Unicorn");
  // The refused Done leaves the editor open, so the new name goes into the same field.
  game->Tap("NameInput");
  game->Type("Прекрасная Звёздочка");  // 20 characters, two bytes each for most
  game->Tap("Done");
  EXPECT_FALSE(game->Shown("NameEdit"));
  // The limit counts characters, not bytes: ten letters, a space and five letters make 16
  // characters but 31 bytes. A cut at 16 bytes would leave only eight letters.
  EXPECT_EQ(Record().PetName(), "Прекрасная Звёзд");
  EXPECT_EQ(game->TextOf("PetName"), "Прекрасная Звёзд");
}

// The pet's info reads the record each time it opens, not only the first time.
TEST_F(HouseMenus, ThePetsInfoIsReadAgainAtEachOpening) {
  Open("");
  struct Case {
    const char *level, *name, *size;
  } cases[] = {{"3", "Unicorn", "Baby"}, {"21", "Comet", "Teenager"}};
  for (const Case& c : cases) {
    // The record changes while the popup is closed and the house stays open, so the second pass
    // fails if the popup keeps the texts of its first opening.
    Record().SetPetLevel(std::stoi(c.level));
    Record().SetPetName(c.name);
    Record().SetPetSize(std::string(c.size) == "Baby" ? 0 : 1);
    game->Tap("MenuButton");
    game->Wait(0.5);
    game->Tap("MenuPopup/Panel/Content/PetInfo");
    game->Wait(0.5);
    EXPECT_EQ(game->TextOf("PetInfoPopup/Panel/Content/LevelRow/Value"), c.level);
    EXPECT_EQ(game->TextOf("PetName"), c.name);
    EXPECT_EQ(game->TextOf("PetInfoPopup/Panel/Content/SizeRow/Value"), c.size);
    game->Key(engine::Key::Escape);
    game->Wait(0.5);
    // The popup must really be gone, or the next pass would not test a new opening.
    ASSERT_FALSE(game->Shown("PetInfoPopup"));
  }
}

TEST_F(HouseMenus, TheSicknessBubbleClosesOnATapOrWhenItsRoomIsLeft) {
  // The pet is sick from the start but the house opens in another room, so the bubble has to wait
  // for the bedroom.
  Open("\"currentLocation\": 1, \"petSickness\": [true, false, false, false]");
  EXPECT_FALSE(game->Shown("SickBubble"));
  game->Tap("BadroomButton");
  EXPECT_TRUE(game->Shown("SickBubble"));
  game->Tap("SickBubble");
  EXPECT_FALSE(game->Shown("SickBubble"));
  // A tap dismisses the bubble for this visit only: leaving and coming back shows it again while
  // the pet is still sick.
  game->Tap("KitchenButton");
  game->Tap("BadroomButton");
  EXPECT_TRUE(game->Shown("SickBubble"));
  game->Tap("LivingroomButton");
  EXPECT_FALSE(game->Shown("SickBubble"));
}

}  // namespace

namespace {

// The settings keep their switches in the record; switching sound off is silent, switching it on clicks.
TEST_F(HouseMenus, TheSettingsKeepTheirSwitchesAndSoundOffPlaysNoClick) {
  Open("\"toiletDoor\": false");
  game->Tap("MenuButton");
  game->Wait(0.5);
  game->Tap("MenuPopup/Panel/Content/Settings");
  game->Wait(3);  // the button's own click has ended
  // The switch takes its first position from the record, which was opened with this setting off.
  EXPECT_FALSE(game->Find("ToiletDoorRow/Switch")->Get<engine::ui::Toggle>()->IsOn());
  engine::AudioSource& clicks = *AudioManager::Instance->repeatSound;
  game->Tap("SoundRow/Switch");
  EXPECT_FALSE(Record().Sound());
  EXPECT_FALSE(clicks.IsPlaying());
  game->Wait(3);
  game->Tap("SoundRow/Switch");
  EXPECT_TRUE(Record().Sound());
  EXPECT_TRUE(clicks.IsPlaying());
  // Each switch is tapped once and so turns over: the first three were on by default and go off,
  // while the toilet door began off and comes on.
  for (const char* row : {"MusicRow", "NotificationSoundRow", "PushRow", "ToiletDoorRow"})
    game->Tap(std::string(row) + "/Switch");
  EXPECT_FALSE(Record().Music());
  EXPECT_FALSE(Record().NotificationSound());
  EXPECT_FALSE(Record().PushNotification());
  EXPECT_TRUE(Record().ToiletDoor());
  EXPECT_FALSE(game->Shown("AccountRow"));
}

}  // namespace

namespace {

// The level badge marks a day whose quest still has keys to earn, and a new quest marks it again.
TEST_F(HouseMenus, TheLevelBadgeMarksADayWhoseQuestStillHasKeysToEarn) {
  // Three keys complete the day's quest: with one the badge shows, with three it does not.
  for (int keys : {1, 3}) {
    Open("\"currentQuestData\": {\"currentKeysCount\": " + std::to_string(keys) +
         ", \"currentMinigameId\": -1, \"isChestOpen\": false}");
    EXPECT_EQ(game->Shown("Level/MapNotification"), keys < 3) << keys;
  }
  // This runs in the house left by the last pass, where three keys had hidden the badge, so the
  // callback alone must bring it back.
  DailyQuestController::DailyQuestUpdateCullback();
  EXPECT_TRUE(game->Shown("Level/MapNotification"));
}

// The bootstrap's order: the pet, the room interiors, the room HUD, then the pet's looks.
TEST_F(HouseMenus, TheBootstrapStartsThePetsLooksAfterTheRoomHud) {
  Open("");
  MainMenuController& menu = Controller<MainMenuController>();
  engine::ui::Text& level = *menu.mainMenuUI->petLevelTxt;
  // An emptied level text serves as a probe: once it is filled again, the HUD has been set up.
  // Each recorded step looks at it at the moment it runs.
  level.SetText("");
  std::vector<std::string> order;
  auto hud = [&level] { return level.GetText().empty() ? "" : " after the HUD"; };
  // The hook is shared beyond this test and its replacement captures locals by reference, so the
  // old one must be put back before the test returns.
  const auto petInit = house::PetAnimationsHook::Init;
  house::PetAnimationsHook::Init = [&] { order.push_back(std::string("pet") + hud()); };
  auto& start = engine::GameObject::Create("Bootstrap").Add<BehavioursInitialisator>();
  start.mainMenuController = menu;
  start.interiorInits = {[&] { order.push_back(std::string("interiors") + hud()); }};
  start.castomizationInit = [&] { order.push_back(std::string("looks") + hud()); };
  start.startPopupChecker = [&] { order.emplace_back("popups"); };
  start.Initialise();
  house::PetAnimationsHook::Init = petInit;
  // The pet and the interiors must run while the level text is still empty, the looks once it is
  // filled. The popup check records only its place, which is last.
  EXPECT_EQ(order, (std::vector<std::string>{"pet", "interiors", "looks after the HUD", "popups"}));
}

}  // namespace
