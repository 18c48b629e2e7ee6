#pragma once
// Talk-back: in the living room the pet listens through the microphone. When the sound rises above a
// start level the pet takes its listening pose; when it falls back, the voice (with a second from before
// the start) is played back, higher, while the pet answers, and then listening begins again. Nothing is
// captured before the player agreed, and what is recorded stays in memory only.
#include <functional>
#include <memory>
#include <string>

#include "core/data/types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/signal.h"
#include "pet/talk_back_link.h"

class PetAnimationsManager;
class TalkBackManager;

// The tuning of talk-back.
struct MicSettingsSO {
  int sensitivity = 100;       // multiplier of the mean absolute sample
  int MaxRecordingTime = 15;   // seconds of the looping capture buffer
  float volumeMaxLimit = 2;    // a level at or above this starts a recording
  float volumeMinLimit = 1;    // a level at or below this ends it
  float playbackPitch = 1.3f;  // the voice comes back as the pet's
  bool IsListeningEnabled() const;
};

// Runs the capture and the level state machine. Positions are frames in the looping buffer.
class MicrophoneHandler {
 public:
  enum class MicState { Idle = 0, AquiringMicrophone = 1, StartListen = 2, Recording = 3, Complete = 4 };

  MicrophoneHandler(TalkBackManager& manager, const MicSettingsSO& settings);

  TalkBackManager* talkBackManager;
  MicSettingsSO settings;
  engine::AudioClipPtr clipTemp, finalClip;
  std::string device;
  int minFreq = 0, maxFreq = 0;
  int startPos = 0;
  MicState micState = MicState::Idle;

  void Update();
  // Follows the capture's write position (every frame while capturing, advancing or not), so that a
  // wrap of the loop and the frames recorded are never missed.
  void TrackPosition();
  // The level of the last half second: mean absolute sample times the sensitivity; -1 when the window
  // would start before the buffer.
  float VolumLevel() const;
  void StartRecord();
  void StopRecord();
  // Ends the capture (if any) and forgets what was recorded so far.
  void EndCapture();
  int BufferFrames() const { return maxFreq * settings.MaxRecordingTime; }
  // Frames recorded since the start position, measured forward round the loop.
  int RecordedFrames() const;

 private:
  bool wrapped_ = false;  // the buffer was filled once since the capture began
  int lastPos_ = 0;
  int recorded_ = 0;  // frames captured since StartRecord
  int leadIn_ = 0;    // frames from the start position to where StartRecord found the capture
};

class TalkBackManager : public engine::Behaviour, public TalkBackRecorder {
 public:
  static inline engine::Handle<TalkBackManager> Instance;
  static constexpr const char* kDontAskKey = "dontAskAgainMicPermition";

  MicSettingsSO settings;
  engine::Signal<> OnRecordingStarted;
  engine::Signal<float> OnRecordingComplete;
  engine::Signal<> OnPermissionGranded;
  engine::Signal<> OnPermissionDenied;
  std::unique_ptr<MicrophoneHandler> microphoneHandler;
  engine::Handle<engine::AudioSource> audioSource;
  bool microphoneInit = false;
  bool isRecordActive = true;
  bool isWardrobeActive = false;
  bool hasPermition = false;  // not read
  float disableRecordTimer = 0;
  // The pet's controller, told of recordings and of a stop (set by the scene; may be absent).
  engine::Handle<PetAnimationsManager> petAnimationsManager;
  // The room shown now (the scene's switcher); the living room when unset.
  std::function<RoomType()> currentRoom;

  bool HasMicrophonePermission();
  void ActiveMicrophonePermission();
  // The player said no in the game's own question: as final as the platform's denial.
  void DenyMicrophonePermission();
  void ActiveRecord(bool active) override;
  void DisableRecordForTime(float disableTime) override;
  void StopAllActions();
  void RecordingStart();
  void RecordingComplete(const engine::AudioClipPtr& clip);
  void Init();
  // A device that failed or vanished: talk-back is off for the rest of the scene.
  void TurnOff(const std::string& why);
  bool IsRecording() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Sequence RestartAfter(float seconds);
  engine::SequenceHandle restart_;
};
