/*
 * Drives a loop that waits for a loud enough sound, records until it fades, plays the voice back
 * and listens again. The manager decides each frame whether the level state machine may run; the
 * handler owns the capture buffer and its positions, and calls the manager on start, completion
 * and device failure. Only the AquiringMicrophone state opens the device, so setting that state is
 * how a new capture is asked for. Completion schedules this after a wait, and an interruption
 * requests it at once. The pet hears of recordings through the manager's own signals.
 */
#include "pet/talk_back_manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data/player_data_manager.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "pet/house_signals.h"
#include "pet/microphone_platform.h"
#include "pet/pet_animations_manager.h"

using engine::Log;

namespace {
constexpr int kDefaultRate = 44100;  // what a device that reports no rate records at
constexpr float kListenToilet = 35;  // below this toilet value the pet does not listen
}  // namespace

bool MicSettingsSO::IsListeningEnabled() const { return !MicrophonePlatform::Get().Devices().empty(); }

// ------------------------------------------------------------------ the handler

MicrophoneHandler::MicrophoneHandler(TalkBackManager& manager, const MicSettingsSO& s)
    : talkBackManager(&manager), settings(s) {
  auto devices = MicrophonePlatform::Get().Devices();
  if (!devices.empty()) device = devices.front();
  MicrophonePlatform::Get().DeviceCaps(device, minFreq, maxFreq);
  // The rate sizes the buffer and the level window and is a divisor later, so it must be above
  // zero.
  if (maxFreq <= 0) maxFreq = kDefaultRate;
  Log::Info("Start {} max: {}", minFreq, maxFreq);
}

void MicrophoneHandler::TrackPosition() {
  if (micState != MicState::StartListen && micState != MicState::Recording) return;
  const int p = MicrophonePlatform::Get().Position(device);
  const int frames = BufferFrames();
  if (frames <= 0) return;
  // The write position runs round the loop, so the step is taken modulo the buffer. At 44100 Hz
  // and 15 s the buffer has 661500 frames: going from 660000 to 500 gives -659500, which becomes
  // 2000 frames.
  const int step = ((p - lastPos_) % frames + frames) % frames;
  if (p < lastPos_) wrapped_ = true;
  if (micState == MicState::Recording) recorded_ += step;
  lastPos_ = p;
}

// Capped at one buffer, because the loop overwrites anything older.
int MicrophoneHandler::RecordedFrames() const { return std::min(BufferFrames(), leadIn_ + recorded_); }

float MicrophoneHandler::VolumLevel() const {
  if (!clipTemp || maxFreq <= 0) return -1;
  const int window = maxFreq / 2;
  const int frames = BufferFrames();
  int p = MicrophonePlatform::Get().Position(device);
  // With a window of 22050 frames and a wrapped buffer of 661500, position 10000 becomes 671500
  // and the window starts at 649450, running over the end of the loop.
  if (p < window) {
    if (!wrapped_) return -1;  // the window would start before anything was captured
    p += frames;
  }
  const int start = (p - window) % frames;
  if (start < 0 || window <= 0) return -1;
  std::vector<float> samples(static_cast<std::size_t>(window));
  clipTemp->GetData(samples, start);
  double sum = 0;
  for (float s : samples) sum += std::fabs(s);
  // A mean absolute sample of 0.02 times the default sensitivity of 100 gives 2, just enough to
  // start a recording.
  return static_cast<float>(sum / window * settings.sensitivity);
}

// Leaves micState and finalClip alone, so the caller has to choose the next state.
void MicrophoneHandler::EndCapture() {
  MicrophonePlatform::Get().End(device);
  clipTemp.reset();
  wrapped_ = false;
  lastPos_ = recorded_ = leadIn_ = 0;
}

void MicrophoneHandler::Update() {
  MicrophonePlatform& platform = MicrophonePlatform::Get();
  switch (micState) {
    case MicState::Idle:
      Log::Info("{}", "Idle");
      break;
    case MicState::AquiringMicrophone: {
      const auto devices = platform.Devices();
      if (std::find(devices.begin(), devices.end(), device) == devices.end()) {
        // TurnOff has already ended the capture and set the state to Idle, so nothing here may
        // touch the state afterwards.
        talkBackManager->TurnOff("the microphone is gone");
        return;
      }
      clipTemp = platform.Start(device, true, settings.MaxRecordingTime, maxFreq);
      if (!clipTemp) {
        talkBackManager->TurnOff("the microphone cannot be opened");
        return;
      }
      // A new capture writes from the start again; an old wrap flag would let the level window
      // read frames not yet captured.
      wrapped_ = false;
      lastPos_ = recorded_ = 0;
      Log::Info("StartListen {}", maxFreq);
      micState = MicState::StartListen;
      break;
    }
    case MicState::StartListen: {
      if (!platform.IsRecording(device)) {
        talkBackManager->TurnOff("the microphone stopped");
        return;
      }
      const float level = VolumLevel();
      // The start limit lies above the end limit (2 against 1 by default), so a level wavering
      // between them neither starts nor ends a recording. The -1 of a window that is not yet
      // filled starts nothing.
      if (level >= settings.volumeMaxLimit) {
        Log::Info("LevelMax {}", level);
        StartRecord();
        micState = MicState::Recording;
      }
      break;
    }
    case MicState::Recording: {
      if (!platform.IsRecording(device)) {
        talkBackManager->TurnOff("the microphone stopped");
        return;
      }
      const float level = VolumLevel();
      // Seconds left before the recording would overwrite its own start. With a full second of
      // lead-in and a 15 s buffer, about 14 s can follow the trigger.
      const float d = static_cast<float>(BufferFrames() - RecordedFrames()) / static_cast<float>(maxFreq);
      if (d <= 0 || level <= settings.volumeMinLimit) {
        Log::Info("{} {}", d, level);
        StopRecord();
        // RecordingComplete has set Idle and scheduled the restart by now; Complete replaces that
        // Idle and falls back to it on the next pass.
        micState = MicState::Complete;
      }
      break;
    }
    case MicState::Complete:
      micState = MicState::Idle;
      break;
    default:
      Log::Error("No mic state: {}", static_cast<int>(micState));
      break;
  }
}

void MicrophoneHandler::StartRecord() {
  Log::Info("{}", "StartRecord ");
  const int p = MicrophonePlatform::Get().Position(device);
  // Reaches back one second, since the level passes the limit only after the voice has begun. At
  // position 20000 and 44100 Hz this gives -24100: a wrapped buffer turns it into 637400, an
  // unwrapped one starts at 0.
  startPos = p - maxFreq;
  if (startPos < 0) startPos = wrapped_ ? startPos + BufferFrames() : 0;
  // Counting goes on from here; the frames before this point are held in leadIn_, so none is
  // counted twice.
  lastPos_ = p;
  recorded_ = 0;
  leadIn_ = ((p - startPos) % BufferFrames() + BufferFrames()) % BufferFrames();
  talkBackManager->RecordingStart();
}

void MicrophoneHandler::StopRecord() {
  const int p = MicrophonePlatform::Get().Position(device);
  // The length and the samples must be taken before EndCapture, which clears the counters and
  // releases the buffer.
  const int n = RecordedFrames();
  Log::Info("{}", n);
  if (p == 0) Log::Info("{}", "endPos Zero!");
  std::vector<float> samples(static_cast<std::size_t>(std::max(n, 0)));
  if (clipTemp && n > 0) clipTemp->GetData(samples, startPos);
  EndCapture();
  finalClip = engine::AudioClip::FromSamples("Voice", std::move(samples), 1, maxFreq);
  talkBackManager->RecordingComplete(finalClip);
}

// ------------------------------------------------------------------ the manager

void TalkBackManager::Awake() {
  Instance = this;
  audioSource = Object().Get<engine::AudioSource>();
  if (!audioSource) audioSource = Object().Add<engine::AudioSource>();
  // Opens without asking only when the platform has already agreed and no refusal is stored.
  // Otherwise Init waits for a granted request.
  if (engine::Preferences::GetInt(kDontAskKey, 0) == 0 && MicrophonePlatform::Get().HasUserAuthorizedPermission())
    Init();
}

void TalkBackManager::Start() {
  // The pet is made as the scene starts; it steers recording through this manager.
  if (!petAnimationsManager) petAnimationsManager = PetAnimationsManager::Instance;
  if (auto* pet = petAnimationsManager.Get()) pet->talkBackManager = this;
}

void TalkBackManager::OnDestroy() {
  // The pet may be linked to another manager by now, so only a link to this one is cleared.
  if (auto* pet = petAnimationsManager.Get(); pet && pet->talkBackManager == this) pet->talkBackManager = nullptr;
  if (microphoneHandler) microphoneHandler->EndCapture();
  if (Instance.Get() == this) Instance = {};
}

void TalkBackManager::Init() {
  if (microphoneInit) return;
  if (!settings.IsListeningEnabled()) {
    Log::Info("{}", "talk-back: no microphone");
    return;
  }
  Log::Info("{}", 555);
  microphoneHandler = std::make_unique<MicrophoneHandler>(*this, settings);
  microphoneInit = true;
  microphoneHandler->micState = MicrophoneHandler::MicState::AquiringMicrophone;
}

// Called from inside the handler's own Update, so the handler is reset but not destroyed here.
// Clearing microphoneInit keeps the manager's Update from running it.
void TalkBackManager::TurnOff(const std::string& why) {
  Log::Warning("talk-back: {}; the pet stops listening for now", why);
  restart_.Stop();
  if (microphoneHandler) {
    microphoneHandler->EndCapture();
    microphoneHandler->micState = MicrophoneHandler::MicState::Idle;
  }
  microphoneInit = false;
  if (auto* pet = petAnimationsManager.Get()) pet->StopListen();
}

bool TalkBackManager::IsRecording() const {
  return microphoneHandler && microphoneHandler->micState == MicrophoneHandler::MicState::Recording;
}

bool TalkBackManager::HasMicrophonePermission() {
  const int dontAsk = engine::Preferences::GetInt(kDontAskKey, 0);
  const bool granted = MicrophonePlatform::Get().HasUserAuthorizedPermission();
  Log::Info("{}", dontAsk);
  Log::Info("hasPermission {}", granted ? "True" : "False");
  // Also true after a stored refusal, so true does not mean that capture is allowed.
  return granted || dontAsk == 1;
}

void TalkBackManager::ActiveMicrophonePermission() {
  Log::Info("{} {}", 222, MicrophonePlatform::kRecordAudio);
  // The answer may come after the manager is gone; the handle then yields null, where a captured
  // this would dangle.
  engine::Handle<TalkBackManager> self = this;
  MicrophonePlatform::Get().RequestUserPermission([self](MicrophonePlatform::PermissionResult result) {
    TalkBackManager* t = self.Get();
    if (!t) return;
    if (result == MicrophonePlatform::PermissionResult::Granted) {
      Log::Info("{}", 444);
      // Init comes first, so that listeners to the signal find the handler in place if there is a
      // microphone.
      t->Init();
      t->OnPermissionGranded();
    } else {
      t->DenyMicrophonePermission();
    }
  });
}

void TalkBackManager::DenyMicrophonePermission() {
  Log::Info("{}", 333);
  engine::Preferences::SetInt(kDontAskKey, 1);
  OnPermissionDenied();
}

void TalkBackManager::ActiveRecord(bool active) {
  Log::Info("ActiveRecord {}", active ? "True" : "False");
  isRecordActive = active;
}

void TalkBackManager::DisableRecordForTime(float disableTime) {
  // A later call replaces the time left instead of adding to it. Update counts it down and allows
  // recording again at zero.
  disableRecordTimer = disableTime;
  isRecordActive = false;
}

void TalkBackManager::OnEnable() {
  // The flag is ignored: a screen's closing signal interrupts talk-back just as its opening does.
  auto stop = [this](bool) { StopAllActions(); };
  Listen(RoomSwitcherSignals::OnRoomSwitchedCullback, [this](RoomType, RoomType to) {
    isWardrobeActive = to == RoomType::Wardrobe;
    StopAllActions();
  });
  Listen(RoomSwitcherSignals::OnMapActiveCullback, stop);
  Listen(RoomSwitcherSignals::OnRouletteActiveCullback, stop);
  Listen(RoomSwitcherSignals::OnShopActiveCullback, stop);
  Listen(RoomSwitcherSignals::OnMiniGamesActiveCullback, stop);
  Listen(RoomSwitcherSignals::OnIAPActiveCullback, stop);
  Listen(RoomSwitcherSignals::OnRoomSettingsActiveCullback, stop);
  Listen(RoomSwitcherSignals::OnHappyBirthdayActiveCullback, [this](bool shown) {
    isRecordActive = !shown;
    StopAllActions();
  });
  Listen(OnRecordingStarted, [this] {
    if (auto* pet = petAnimationsManager.Get()) pet->StartListening();
  });
  Listen(OnRecordingComplete, [this](float seconds) {
    if (auto* pet = petAnimationsManager.Get()) pet->StopListening(seconds);
  });
}

void TalkBackManager::OnDisable() { StopAllActions(); }

void TalkBackManager::OnApplicationFocus(bool focused) {
  if (!focused) StopAllActions();
}

void TalkBackManager::Update() {
  if (!microphoneInit || !microphoneHandler) return;
  if (disableRecordTimer > 0) {
    disableRecordTimer -= engine::Time::Delta();
    if (disableRecordTimer <= 0) isRecordActive = true;
  }
  // Runs ahead of the room and need checks, which hold back only the state machine and not the
  // capture itself.
  microphoneHandler->TrackPosition();
  const RoomType room = currentRoom ? currentRoom() : RoomType::Livingroom;
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  const bool toiletOk = !record || record->ToiletCurrent() >= kListenToilet;
  if (room == RoomType::Livingroom && isRecordActive && !isWardrobeActive && toiletOk) microphoneHandler->Update();
}

void TalkBackManager::StopAllActions() {
  if (!microphoneHandler) return;
  Log::Info("{}", "StopAll");
  if (auto* source = audioSource.Get()) source->Stop();
  // The wait after a playback would restart the capture in the middle of a later recording.
  restart_.Stop();
  microphoneHandler->EndCapture();
  // This only requests a capture. The device is reopened by the handler's next Update, so not
  // while the wardrobe is open or another room is shown.
  if (microphoneInit) microphoneHandler->micState = MicrophoneHandler::MicState::AquiringMicrophone;
  if (auto* pet = petAnimationsManager.Get()) pet->StopListen();
}

void TalkBackManager::RecordingStart() {
  if (auto* source = audioSource.Get()) source->Stop();
  OnRecordingStarted();
}

void TalkBackManager::RecordingComplete(const engine::AudioClipPtr& clip) {
  const float length = clip ? clip->Length() : 0;
  OnRecordingComplete(length);
  if (microphoneHandler) microphoneHandler->micState = MicrophoneHandler::MicState::Idle;
  Log::Info("RecordingComplete111 {}", length);
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  restart_.Stop();
  if (length >= 0.5f && record && record->Sound() && audioSource) {
    Log::Info("{}", "RecordingComplete222");
    audioSource->SetClip(clip);
    audioSource->SetPitch(settings.playbackPitch);
    audioSource->Play();
    // The device was closed in StopRecord and stays closed for the clip's length, so the pet does
    // not record its own playback. The handle lets an interruption cancel the wait.
    restart_ = Run(RestartAfter(length));
  } else {
    restart_ = Run(RestartAfter(2));
  }
}

engine::Sequence TalkBackManager::RestartAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // Checked again after the wait, since talk-back may have been turned off or the device unplugged
  // meanwhile.
  if (microphoneInit && microphoneHandler && settings.IsListeningEnabled())
    microphoneHandler->micState = MicrophoneHandler::MicState::AquiringMicrophone;
}
