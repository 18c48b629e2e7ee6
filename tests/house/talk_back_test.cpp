// Talk-back in the real house over a fake microphone: the consent question, when the device is opened,
// what a recording holds wherever it falls in the looping buffer, and the shake and the wardrobe's turn.
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/animation/animator.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "pet/microphone_platform.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_reactions.h"
#include "pet/talk_back_manager.h"
#include "tests/house/house_fixture.h"

namespace {

// A microphone that hears `voice(t)` (t in seconds since its capture began), at a small rate.
class FakeMicrophone : public MicrophonePlatform {
 public:
  std::vector<std::string> devices = {"Fake microphone"};
  int rate = 2000;
  bool granted = false;
  std::optional<PermissionResult> answer = PermissionResult::Granted;  // none: the question stays open
  int opens = 0;
  bool open = false;
  std::function<float(double)> voice = [](double) { return 0.0f; };

  std::vector<std::string> Devices() override { return devices; }
  void DeviceCaps(const std::string&, int& minFreq, int& maxFreq) override { minFreq = 8000, maxFreq = rate; }
  engine::AudioClipPtr Start(const std::string&, bool, int lengthSec, int frequency) override {
    ++opens;
    open = true;
    frequency_ = frequency;
    clip_ = engine::AudioClip::Create("fake", lengthSec * frequency, 1, frequency);
    began_ = engine::Time::UnscaledNow();
    written_ = 0;
    return clip_;
  }
  void End(const std::string&) override { open = false; }
  bool IsRecording(const std::string&) override { return open; }
  int Position(const std::string&) override {
    if (!open || !clip_) return 0;
    const auto target = static_cast<long long>((engine::Time::UnscaledNow() - began_) * frequency_);
    for (; written_ < target; ++written_) {
      const float s = voice(static_cast<double>(written_) / frequency_);
      clip_->SetData(std::span<const float>(&s, 1), static_cast<int>(written_ % clip_->FrameCount()));
    }
    return static_cast<int>(written_ % clip_->FrameCount());
  }
  bool HasUserAuthorizedPermission() override { return granted; }
  void RequestUserPermission(std::function<void(PermissionResult)> done) override {
    if (!answer) return;
    granted = *answer == PermissionResult::Granted;
    done(*answer);
  }
  double Began() const { return began_; }

 private:
  engine::AudioClipPtr clip_;
  int frequency_ = 0;
  double began_ = 0;
  long long written_ = 0;
};

// A loud stretch of `length` seconds starting `at` seconds into the capture; the pattern marks it.
std::function<float(double)> VoiceAt(double at, double length) {
  return [at, length](double t) { return t >= at && t < at + length ? 0.3f : 0.0f; };
}

class TalkBackTest : public HouseTest {
 protected:
  void SetUp() override {
    MicrophonePlatform::Set(&mic);
    engine::Log::ResetErrorCount();
  }
  void TearDown() override {
    HouseTest::TearDown();
    MicrophonePlatform::Set(nullptr);
  }
  TalkBackManager& Talk() const { return *TalkBackManager::Instance; }
  engine::Animator& PetAnimator() const { return *PetAnimationsManager::Instance->currentAnimator; }
  // The pet's state, or the one it is blending into.
  std::string PetState() const {
    const engine::Animator& a = PetAnimator();
    return a.NextStateName().empty() ? a.CurrentStateName() : a.NextStateName();
  }
  MicrophoneHandler::MicState State() const { return Talk().microphoneHandler->micState; }

  FakeMicrophone mic;
};

TEST_F(TalkBackTest, TheDeviceIsNotOpenedBeforeConsentAfterADenialOrOutsideTheLivingRoom) {
  Open("\"toiletCurrent\": 80");
  game->Wait(0.5);
  EXPECT_FALSE(game->Shown("MicrophonePopup"));  // a second after the start step
  game->Wait(1);
  ASSERT_TRUE(game->Shown("MicrophonePopup"));
  // The back key decides nothing.
  game->Key("Escape");
  game->Wait(0.3);
  EXPECT_TRUE(game->Shown("MicrophonePopup"));
  EXPECT_FALSE(game->Shown("ExitPopup"));
  EXPECT_EQ(mic.opens, 0);
  game->Tap("MicrophonePopup/Panel/Content/No");
  game->Wait(0.1);
  EXPECT_FALSE(game->Shown("MicrophonePopup"));  // at once
  game->Wait(5);
  EXPECT_EQ(mic.opens, 0);
  EXPECT_EQ(engine::Preferences::GetInt(TalkBackManager::kDontAskKey), 1);
  // A denial is final: never asked again, never opened, even if the system grants it later.
  mic.granted = true;
  Reopen();
  game->Wait(3);
  EXPECT_FALSE(game->Shown("MicrophonePopup"));
  EXPECT_EQ(mic.opens, 0);

  // Yes opens it in the living room, and only there.
  mic = FakeMicrophone();
  Open("\"toiletCurrent\": 80");
  game->Wait(1.5);
  game->Tap("MicrophonePopup/Panel/Content/Yes");
  game->Wait(0.2);
  EXPECT_FALSE(game->Shown("MicrophonePopup"));
  EXPECT_TRUE(game->Shown("SuggestMinigames"));
  EXPECT_EQ(mic.opens, 1);
  EXPECT_TRUE(mic.open);
  game->Tap("KitchenButton");
  game->Wait(0.2);
  EXPECT_FALSE(mic.open);
  mic.voice = VoiceAt(0, 100);
  game->Wait(5);
  EXPECT_EQ(mic.opens, 1);
  EXPECT_FALSE(PetAnimationsManager::Instance->isListen);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TalkBackTest, WithNoMicrophoneNothingIsAskedAndTheHousePlaysOn) {
  mic.devices.clear();
  Open("\"toiletCurrent\": 80");
  game->Wait(3);
  EXPECT_FALSE(game->Shown("MicrophonePopup"));
  EXPECT_FALSE(Talk().microphoneInit);
  game->Tap("KitchenButton");
  game->Wait(0.5);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Kitchen);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TalkBackTest, AVoicePlaysBackWithItsSecondOfLeadInWhereverItFallsInTheLoop) {
  // In the middle of the buffer, across its end, and just after it wrapped (the lead-in wraps too).
  for (double at : {3.0, 14.6, 15.4}) {
    mic = FakeMicrophone();
    mic.granted = true;
    mic.voice = VoiceAt(at, 0.8);
    Open("\"toiletCurrent\": 80, \"sleepCurrent\": 80, \"intertainmentCurrent\": 80");
    while (!mic.open) game->Frames(1);
    std::vector<float> lengths;
    struct Owner : engine::Alive {
    } owner;
    Talk().OnRecordingComplete.Connect(&owner, [&](float seconds) { lengths.push_back(seconds); });
    bool listened = false;
    while (lengths.empty() && engine::Time::UnscaledNow() - mic.Began() < at + 5) {
      // The pet's idle cycle allows recording only in its plain idles; here it listens throughout.
      Talk().isRecordActive = true;
      game->Frames(1);
      listened = listened || PetState() == "LISTEN";
    }
    ASSERT_EQ(lengths.size(), 1u) << at;
    EXPECT_TRUE(listened) << at;
    // A second before it, the voice, and the half second that showed it had ended.
    EXPECT_NEAR(lengths[0], 1 + 0.8 + 0.5, 0.15) << at;
    const auto& samples = Talk().microphoneHandler->finalClip->Samples();
    const auto loud = std::count_if(samples.begin(), samples.end(), [](float s) { return s > 0.2f; });
    EXPECT_NEAR(static_cast<double>(loud) / mic.rate, 0.8, 0.05) << at;
    const auto first = std::find_if(samples.begin(), samples.end(), [](float s) { return s > 0.2f; });
    // The level shows the voice a frame or two after it began.
    EXPECT_NEAR(static_cast<double>(first - samples.begin()) / mic.rate, 1, 0.1) << at;
    // It plays back in the pet's higher voice while the pet answers.
    game->Wait(0.2);
    EXPECT_TRUE(Talk().audioSource->IsPlaying()) << at;
    EXPECT_FLOAT_EQ(Talk().audioSource->Pitch(), 1.3f);
    EXPECT_EQ(PetState(), "SAYFUN") << at;
    // Meanwhile the handler waits in its idle state (one step after it completed), and says so at each
    // step. The pet allows recording once back in idle; here it is allowed throughout.
    auto step = [&] {
      Talk().isRecordActive = true;
      game->Frames(1);
    };
    for (int i = 0; i < 3 && State() != MicrophoneHandler::MicState::Idle; ++i) step();
    ASSERT_EQ(State(), MicrophoneHandler::MicState::Idle) << at;
    std::vector<std::string> said;
    engine::Log::SetQuiet(false);
    engine::Log::SetSink([&said](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
      said.emplace_back(text);
    });
    for (int i = 0; i < 3; ++i) step();
    engine::Log::SetQuiet(true);
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    });
    EXPECT_EQ(std::count(said.begin(), said.end(), "Idle"), 3) << at;
    Talk().OnRecordingComplete.Disconnect(&owner);
  }
  // Nothing of it was ever written to the data folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game->DataFolder())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find("RIFF"), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find("OggS"), std::string::npos) << entry.path();
    EXPECT_LT(bytes.size(), 20000u) << entry.path();  // far less than a second of sound
  }
}

// A pet that needs the toilet badly (below 35) does not listen; at 35 it does.
TEST_F(TalkBackTest, BelowAToiletValueOfThirtyFiveThePetDoesNotListen) {
  for (int toilet : {34, 35}) {
    mic = FakeMicrophone();
    mic.granted = true;
    mic.voice = VoiceAt(3, 0.8);
    Open("\"toiletCurrent\": " + std::to_string(toilet));
    int started = 0;
    struct Owner : engine::Alive {
    } owner;
    Talk().OnRecordingStarted.Connect(&owner, [&] { ++started; });
    game->Wait(6);
    Talk().OnRecordingStarted.Disconnect(&owner);
    EXPECT_EQ(started, toilet >= 35 ? 1 : 0) << toilet;
  }
}

TEST_F(TalkBackTest, SilenceStartsNothingAndFortySecondsOfNoiseDoNotHangIt) {
  mic.granted = true;
  Open("\"toiletCurrent\": 80");
  int started = 0, completed = 0;
  struct Owner : engine::Alive {
  } owner;
  Talk().OnRecordingStarted.Connect(&owner, [&] { ++started; });
  Talk().OnRecordingComplete.Connect(&owner, [&](float) { ++completed; });
  game->Wait(30);
  EXPECT_EQ(started, 0);
  // Noise from now for 40 s: a recording fills the buffer and ends, and listening goes on.
  const double now = engine::Time::UnscaledNow() - mic.Began();
  mic.voice = [now](double t) { return t >= now && t < now + 40 ? (std::fmod(t * 997, 1.0) - 0.5f) * 0.6f : 0.0f; };
  game->Wait(60);
  EXPECT_GE(completed, 1);
  EXPECT_EQ(started, completed);
  EXPECT_LE(Talk().microphoneHandler->finalClip->Length(), 15.01f);
  EXPECT_EQ(State(), MicrophoneHandler::MicState::StartListen);
  Talk().OnRecordingStarted.Disconnect(&owner);
  Talk().OnRecordingComplete.Disconnect(&owner);
}

TEST_F(TalkBackTest, AStopDuringThePlaybackCancelsItsWaitSoALaterRecordingIsNotCutShort) {
  mic.granted = true;
  mic.voice = VoiceAt(2, 0.8);
  Open("\"toiletCurrent\": 80");
  while (!Talk().audioSource->IsPlaying()) game->Frames(1);
  // The playback's wait would end about 2.3 s from now; a shake stops everything first, and the pet
  // allows recording again at once (as it does when it is back in idle).
  game->Wait(0.2);
  game->Shake();
  Talk().ActiveRecord(true);
  game->Frames(2);
  ASSERT_EQ(State(), MicrophoneHandler::MicState::StartListen);
  int started = 0;
  std::vector<float> lengths;
  struct Owner : engine::Alive {
  } owner;
  Talk().OnRecordingStarted.Connect(&owner, [&] { ++started; });
  Talk().OnRecordingComplete.Connect(&owner, [&](float seconds) { lengths.push_back(seconds); });
  mic.voice = VoiceAt(engine::Time::UnscaledNow() - mic.Began() + 0.1, 4);
  game->Wait(3);
  EXPECT_EQ(State(), MicrophoneHandler::MicState::Recording);
  EXPECT_TRUE(PetAnimationsManager::Instance->isListen);
  // One recording of the whole voice, not one cut short and started again.
  game->Wait(2.5);
  EXPECT_EQ(started, 1);
  ASSERT_EQ(lengths.size(), 1u);
  // The capture began a tenth of a second before the voice: that is all the lead-in there is.
  EXPECT_NEAR(lengths[0], 0.1 + 4 + 0.5, 0.15);
  Talk().OnRecordingStarted.Disconnect(&owner);
  Talk().OnRecordingComplete.Disconnect(&owner);
}

TEST_F(TalkBackTest, LostFocusOrAnOverlayInTheMiddleOfARecordingLeavesNoPetListeningAndListeningResumes) {
  struct Case {
    const char* name;
    std::function<void(playtest::Driver&)> interrupt;
  } cases[] = {
      {"focus", [](playtest::Driver& g) { g.Focus(false), g.Wait(0.5), g.Focus(true); }},
      {"mini-games", [](playtest::Driver& g) { g.Tap("GamesButton"), g.Wait(0.5), g.Key("Escape"); }},
  };
  for (const Case& c : cases) {
    mic = FakeMicrophone();
    mic.granted = true;
    Open("\"toiletCurrent\": 80");
    game->Wait(1);
    Talk().ActiveRecord(true);
    mic.voice = VoiceAt(engine::Time::UnscaledNow() - mic.Began() + 0.1, 3);
    game->Wait(1);
    ASSERT_EQ(State(), MicrophoneHandler::MicState::Recording) << c.name;
    c.interrupt(*game);
    game->Wait(0.5);
    EXPECT_FALSE(PetAnimationsManager::Instance->isListen) << c.name;
    EXPECT_NE(PetState(), "LISTEN") << c.name;
    EXPECT_FALSE(Talk().audioSource->IsPlaying()) << c.name;
    // The next voice is heard again once the pet allows it.
    Talk().ActiveRecord(true);
    game->Frames(2);
    EXPECT_TRUE(mic.open) << c.name;
    EXPECT_GE(mic.opens, 2) << c.name;
  }
}

TEST_F(TalkBackTest, ADeviceWithNoRateRecordsAt44100AndOneThatVanishesTurnsTalkBackOff) {
  mic.granted = true;
  mic.rate = 0;
  Open("\"toiletCurrent\": 80");
  EXPECT_EQ(Talk().microphoneHandler->maxFreq, 44100);
  game->Wait(1);
  EXPECT_TRUE(mic.open);
  mic.open = false;  // unplugged
  mic.devices.clear();
  game->Wait(1);
  EXPECT_FALSE(Talk().microphoneInit);
  game->Wait(2);
  EXPECT_EQ(mic.opens, 1);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TalkBackTest, AShakeMakesThePetDizzyExceptWhileItListensAndASleepingPetLiesDownAgain) {
  mic.granted = true;
  Open("\"toiletCurrent\": 80");
  game->Wait(4);  // past the greeting
  game->Shake();
  game->Frames(2);
  EXPECT_EQ(PetState(), "DEZZINESS");
  game->Wait(3);
  // While it listens a shake goes unnoticed.
  Talk().ActiveRecord(true);
  mic.voice = VoiceAt(engine::Time::UnscaledNow() - mic.Began() + 0.1, 5);
  game->Wait(1.5);
  ASSERT_EQ(State(), MicrophoneHandler::MicState::Recording);
  game->Shake();
  game->Frames(2);
  EXPECT_EQ(State(), MicrophoneHandler::MicState::Recording);
  EXPECT_EQ(PetState(), "LISTEN");
  // A recording stopped by a room switch lets the next shake through.
  game->Tap("KitchenButton");
  game->Wait(0.5);
  game->Shake();
  game->Frames(2);
  EXPECT_EQ(PetState(), "DEZZINESS");

  // In bed in the dark, it sleeps again once the dizziness has passed.
  Open("\"toiletCurrent\": 80, \"currentLocation\": 3, \"isLightOn\": false");
  game->Wait(2);
  ASSERT_TRUE(PetAnimationsManager::Instance->IsPetSleep());
  game->Shake();
  game->Frames(2);
  EXPECT_EQ(PetState(), "DEZZINESS");
  game->Wait(3);
  EXPECT_EQ(PetState(), "Sleep");
}

TEST_F(TalkBackTest, InTheWardrobeASwipeTurnsThePetWhichCoastsToAStopAndLeavingTurnsItBack) {
  mic.devices.clear();
  Open("");
  engine::GameObject& carrier = *Switcher().unicorn;
  const engine::Quat rest = carrier.LocalRotation();
  // Outside the wardrobe a swipe turns nothing.
  game->Drag("420,720", "700,720", 0.3);
  game->Wait(0.5);
  EXPECT_EQ(carrier.LocalRotation(), rest);
  Switcher().ActiveWardrobe(true);
  game->Wait(0.3);
  game->Drag("420,720", "700,720", 0.3);
  auto& turn = *carrier.Require("RotationArea").Get<PetRotationBehaviour>();
  EXPECT_NEAR(turn.currentRotationMoment, -10, 0.1);  // a swipe to the right, one frame into its coast
  EXPECT_NE(carrier.LocalRotation(), rest);
  // Coasting from 10 degrees a frame takes 10 s.
  game->Wait(9.5);
  EXPECT_NE(turn.currentRotationMoment, 0);
  game->Wait(1);
  EXPECT_EQ(turn.currentRotationMoment, 0);
  Switcher().ActiveWardrobe(false);
  game->Wait(0.2);
  EXPECT_EQ(carrier.LocalRotation(), rest);
}

}  // namespace
