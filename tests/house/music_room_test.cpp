// The music room in the real house, by touches: its gate, its nineteen notes, the pet's playing and the
// per-visit count.
#include "rooms/music_room.h"

#include <set>

#include "core/shell/canvases_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "pet/pet_animations_manager.h"
#include "tests/house/house_fixture.h"

namespace {

// The fixture works the room by touches and reads the outcome from its controller, the pet's
// animator and the record.
class MusicRoomTest : public HouseTest {
 protected:
  MusicRoomController& Music() const { return Controller<MusicRoomController>(); }
  engine::Animator& PetAnimator() const { return *PetAnimationsManager::Instance->currentAnimator; }
  // Nothing is asserted here, and a record that fails the gate leaves the player outside, so
  // callers open with enough energy and toilet.
  void Enter() {
    game->Tap("MusicButton");
    game->Wait(0.5);
  }
  // Chooses the carousel's page by its arrows.
  void Choose(int page) {
    while (Music().snapScrolling->CurrentPanID() < page) game->Tap("Instruments/Next"), game->Wait(1);
  }
  // Every note's source that plays now.
  std::vector<engine::AudioSource*> Playing() const {
    // The pointers are borrowed from the room's instruments, so the list is for immediate use and
    // must not outlive the house.
    std::vector<engine::AudioSource*> out;
    for (auto& i : Music().instrumentControllers)
      for (auto& s : i->audioSources)
        if (s->IsPlaying()) out.push_back(s.Get());
    return out;
  }
  // Touches every pad, chord and key in turn, and gives the clip that each one started.
  std::vector<std::string> PlayAllNineteen() {
    // Each touch adds one entry even when nothing sounded, as an empty string, so positions match
    // the order of the touches.
    std::vector<std::string> heard;
    auto note = [&](const std::string& target, bool press) {
      // Chords and keys are held down for a frame and looked at before the release, whereas pads
      // take a complete tap.
      if (press)
        game->Press(target), game->Frames(1);
      else
        game->Tap(target);
      // The source that has just started.
      std::string started;
      // Earlier notes may still be ringing, so a new one is known by its position, under 0.1 s
      // into its clip. More than one such source gives "two at once" in place of a clip's name.
      for (engine::AudioSource* s : Playing())
        if (s->Time() < 0.1f) started = started.empty() ? s->Clip()->Name() : "two at once";
      heard.push_back(started);
      if (press) game->Release();
      // Half a second carries this note past the 0.1 s mark, so it can't be mistaken for the next
      // one.
      game->Wait(0.5);
    };
    for (int pad = 1; pad <= 5; ++pad) note("Pad" + std::to_string(pad) + "/Art", false);
    // Choose only presses Next and does nothing for a page already passed, so the instruments are
    // played in the carousel's order: pads on page 0, chords on 1, keys on 2. That makes 5 + 6 + 8
    // = 19 notes.
    Choose(1);
    for (int chord = 1; chord <= 6; ++chord) note("Chords/Note" + std::to_string(chord), true);
    Choose(2);
    for (int key = 1; key <= 8; ++key) note("Keys/Note" + std::to_string(key), true);
    return heard;
  }
};

TEST_F(MusicRoomTest, EveryPadChordAndKeyPlaysItsOwnSoundAndNoneWithTheSoundOff) {
  Open("\"sleepCurrent\": 80, \"toiletCurrent\": 80");
  Enter();
  ASSERT_EQ(Record().CurrentLocation(), RoomType::MusicRoom);
  const auto heard = PlayAllNineteen();
  ASSERT_EQ(heard.size(), 19u);
  // Two notes sharing a clip would make the set smaller than the list.
  const std::set<std::string> distinct(heard.begin(), heard.end());
  EXPECT_EQ(distinct.size(), 19u);
  // One silent note would still leave nineteen distinct entries, eighteen clips and an empty
  // string, so silence is looked for separately.
  EXPECT_FALSE(distinct.contains(""));
  // Every note was counted: the shown instrument's notes each add one.
  EXPECT_EQ(Music().currentEntertainment, 19);

  Open("\"sleepCurrent\": 80, \"toiletCurrent\": 80, \"sounds\": false");
  Enter();
  // The same touches with the sound off must give nineteen empty entries, one for each note.
  for (const std::string& clip : PlayAllNineteen()) EXPECT_EQ(clip, "");
}

TEST_F(MusicRoomTest, TheGateRefusesWithTheMatchingPopupAndEntryCostsTwoSickness) {
  // The rows fix which reason wins when several apply. Sickness comes before an empty toilet need,
  // and that before missing energy: the first row lacks both and gets the toilet popup. The last
  // row shows that 0.5 energy and 1 toilet already pass.
  struct Case {
    const char* fields;
    const char* popup;  // empty: the room opens
    const char* part;   // the popup's variant that shows
  } cases[] = {
      {"\"sleepCurrent\": 0, \"toiletCurrent\": 0", "MusicNoToiletPopup", "NoAllStatPotion"},
      {"\"sleepCurrent\": 0, \"toiletCurrent\": 0, \"playerPotions\": [{\"potionType\": 2, \"count\": 3}]",
       "MusicNoToiletPopup", "HasAllStatPotion"},
      {"\"sleepCurrent\": 0, \"toiletCurrent\": 0, \"petSickness\": [false, true, false, false]", "MusicSickPopup", ""},
      {"\"sleepCurrent\": 0, \"toiletCurrent\": 50", "MusicNoEnergyPopup", "NoPotionNoAd"},
      {"\"sleepCurrent\": 0, \"toiletCurrent\": 50, \"playerPotions\": [{\"potionType\": 0, \"count\": 2}]",
       "MusicNoEnergyPopup", "HasPotion"},
      {"\"sleepCurrent\": 0.5, \"toiletCurrent\": 1", "", ""},
  };
  for (const Case& c : cases) {
    Open(c.fields);
    // Taken after the record is loaded and before the tap, as the base for the entry's cost.
    const float sickness = Record().SicknessCurrent();
    game->Tap("MusicButton");
    game->Wait(0.5);
    // All three popups are checked in each row, so a second one beside the expected one fails too.
    // In the last row the expected name is empty, which means that none may show.
    for (const char* popup : {"MusicNoToiletPopup", "MusicSickPopup", "MusicNoEnergyPopup"})
      EXPECT_EQ(game->Shown(popup), std::string(popup) == c.popup) << c.fields << " " << popup;
    if (*c.part) EXPECT_TRUE(game->Shown(std::string(c.popup) + "/Panel/Content/" + c.part)) << c.fields;
    if (*c.popup) {
      EXPECT_EQ(Record().CurrentLocation(), RoomType::Livingroom) << c.fields;
      // A refusal is free: only a real entry adds the 2 points checked in the other branch.
      EXPECT_EQ(Record().SicknessCurrent(), sickness) << c.fields;
      // Closing it leaves nothing that takes the touches.
      game->Key("Escape");
      game->Wait(0.3);
      EXPECT_FALSE(game->Shown(c.popup)) << c.fields;
      EXPECT_FALSE(game->Find("MusicPopupBack")->ActiveSelf()) << c.fields;
    } else {
      EXPECT_EQ(Record().CurrentLocation(), RoomType::MusicRoom) << c.fields;
      EXPECT_FLOAT_EQ(Record().SicknessCurrent(), sickness + 2) << c.fields;
    }
  }
}

TEST_F(MusicRoomTest, EachPotionOfferedOpensTheRoom) {
  Open("\"sleepCurrent\": 0, \"toiletCurrent\": 50, \"playerPotions\": [{\"potionType\": 0, \"count\": 2}]");
  game->Tap("MusicButton");
  game->Wait(0.5);
  game->Tap("MusicNoEnergyPopup/Panel/Content/HasPotion/Drink");
  game->Wait(0.5);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::MusicRoom);
  // The energy is still at its maximum after entry, and the count going from 2 to 1 shows that a
  // single potion was spent.
  EXPECT_EQ(Record().SleepCurrent(), Record().SleepMax);
  EXPECT_EQ(Record().GetPotionCount(PotionType::Energy), 1);
  EXPECT_FALSE(game->Find("MusicPopupBack")->ActiveSelf());

  Open(
      "\"sleepCurrent\": 0, \"toiletCurrent\": 0, \"hungryCurrent\": 10, \"playerPotions\": [{\"potionType\": 2, "
      "\"count\": 1}]");
  game->Tap("MusicButton");
  game->Wait(0.5);
  game->Tap("MusicNoToiletPopup/Panel/Content/HasAllStatPotion/Drink");
  game->Wait(0.5);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::MusicRoom);
  // This potion fills more than the need that closed the gate: hunger, opened at 10, is full as
  // well.
  EXPECT_EQ(Record().ToiletCurrent(), Record().ToiletMax);
  EXPECT_EQ(Record().HungryCurrent(), Record().HungryMax);
  // A kind of potion missing from the record can read as -1, so "none left" is zero or less.
  EXPECT_LE(Record().GetPotionCount(PotionType::AllStat), 0);  // none left

  // A watched video (its hook) gives half the energy and goes in too.
  Open("\"sleepCurrent\": 0, \"toiletCurrent\": 50");
  game->Tap("MusicButton");
  game->Wait(0.5);
  // Asking for the video only closes the popup; the energy and the entry come with VideoComplete.
  Music().WatchVideo();
  EXPECT_FALSE(game->Shown("MusicNoEnergyPopup"));
  Music().VideoComplete();
  game->Wait(0.5);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::MusicRoom);
  EXPECT_EQ(Record().SleepCurrent(), 50);
}

TEST_F(MusicRoomTest, ThePetHoldsPlaysAndPutsDownEachInstrument) {
  Open("\"sleepCurrent\": 80, \"toiletCurrent\": 80");
  Enter();
  game->Wait(1.5);  // the entry hop
  EXPECT_TRUE(PetAnimator().GetBool("Drums"));
  EXPECT_EQ(PetAnimator().CurrentStateName(), "DrumsHold");
  // The third pad: its sound, the pet's stroke at it, the pad's own bounce.
  game->Tap("Pad3/Art");
  // Two frames are enough for both animators to take the hit, and few enough to catch the stroke
  // before it ends.
  game->Frames(2);
  EXPECT_EQ(PetAnimator().CurrentStateName(), "DRUM3");
  EXPECT_EQ(game->Find("Pad3")->Get<engine::Animator>()->CurrentStateName(), "Hit");
  // Two hits 0.6 s apart keep the playing flag up until 1 s after the second.
  game->Wait(0.6);
  game->Tap("Pad1/Art");
  // This is about 1.5 s after the first hit and 0.9 s after the second. The flag is still up only
  // because the second hit started the count again; 0.2 s later it has run out.
  game->Wait(0.9);
  EXPECT_TRUE(PetAnimator().GetBool("PlayDrums"));
  game->Wait(0.2);
  EXPECT_FALSE(PetAnimator().GetBool("PlayDrums"));
  // The guitar goes on the pet, the drums away; playing never moves the carousel.
  Choose(1);
  EXPECT_FALSE(PetAnimator().GetBool("Drums"));
  EXPECT_TRUE(PetAnimator().GetBool("Guitar"));
  EXPECT_FALSE(game->Find("DrumKit")->ActiveSelf());
  // The strokes are 0.3 s apart, so the pet is still playing when its state is read. Repeated
  // touches on the chords must not be taken as a swipe to another page.
  for (int i = 0; i < 4; ++i) game->Tap("Chords/Note2"), game->Wait(0.3);
  EXPECT_EQ(PetAnimator().CurrentStateName(), "GuitarPlay");
  EXPECT_EQ(Music().snapScrolling->CurrentPanID(), 1);
  // Leaving puts every instrument down.
  game->Tap("MusicRoomExit");
  game->Wait(0.5);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Livingroom);
  // The exit came just 0.3 s after the last chord, with the pet still in GuitarPlay, so the
  // playing flag is checked along with the holding ones.
  for (const char* flag : {"Drums", "Guitar", "Piano", "PlayGuitar", "MusicRoom"})
    EXPECT_FALSE(PetAnimator().GetBool(flag)) << flag;
  EXPECT_FALSE(game->Shown("GuitarUI"));
}

TEST_F(MusicRoomTest, FiftyNotesCountInAVisitAndANewVisitCountsAgain) {
  Open("\"sleepCurrent\": 80, \"toiletCurrent\": 80");
  Enter();
  // One tap more than the limit: the first fifty count and the last adds nothing.
  for (int i = 0; i < 51; ++i) game->Tap("Pad2/Art");
  EXPECT_EQ(Music().currentEntertainment, 50);
  game->Tap("MusicRoomExit");
  game->Wait(0.3);
  Enter();
  // The count is cleared by the new visit, and the next tap making it 1 shows that the full count
  // of the last visit no longer blocks it.
  EXPECT_EQ(Music().currentEntertainment, 0);
  game->Tap("Pad2/Art");
  EXPECT_EQ(Music().currentEntertainment, 1);
}

TEST_F(MusicRoomTest, AScreenLessThanTwiceAsHighAsWideShowsTheTabletKeys) {
  // The layout follows the ratio of height to width: 960 / 540 is about 1.78, under 2, and gives
  // the tablet's keys; 1200 / 540 is about 2.22 and gives the tall phone's.
  struct Case {
    engine::Vec2i size;
    float height;
    const char* sprite;
  } cases[] = {{{540, 960}, 440, "music/piano_case_tablet"}, {{540, 1200}, 560, "music/piano_case"}};
  for (const Case& c : cases) {
    velmora::RegisterScenes();
    playtest::DriverOptions options;
    options.graphics = false;
    options.size = c.size;
    options.date = HouseMorning();
    // The size is part of the options, so each pass needs its own driver, and assigning it
    // destroys the one before. Pointers into the previous house end there.
    game = std::make_unique<playtest::Driver>(options);
    // The record is written before the scene starts, because the house reads it on opening. The
    // fields after the popups' part begin with a comma, as that part is the first inside the
    // brace.
    playtest::WriteRecord(*game, std::string("{") + kTodaysPopupsSeen +
                                     ", \"isCompleteTutorial\": true, \"petLevel\": 3, \"sleepCurrent\": 80}");
    game->Start("MainMenuScene");
    game->Wait(0.2);
    Enter();
    Choose(2);
    auto* piano = game->Find("PianoUI");
    // The panel is dereferenced below, so a missing one must stop the test here instead of
    // crashing it.
    ASSERT_TRUE(piano && piano->ActiveSelf());
    // Height and sprite are checked together, since the tablet's keys need both their own picture
    // and a panel of 440 instead of 560.
    EXPECT_EQ(engine::ui::RectOf(*piano).sizeDelta.y, c.height) << c.size.y;
    ASSERT_TRUE(piano->Get<engine::ui::Image>()->GetSprite());
    EXPECT_EQ(piano->Get<engine::ui::Image>()->GetSprite()->name, c.sprite) << c.size.y;
  }
}

}  // namespace
