#pragma once
// What talk-back needs of the device: its microphones, capture into a looping buffer, and the
// permission to record. The game reaches them only through this interface, so tests can stand in a
// fake device and prove when it is opened.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

class MicrophonePlatform {
 public:
  enum class PermissionResult { Granted, Denied, DeniedAndDontAskAgain };
  // The permission asked for, by the phone's name for it.
  static constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";

  virtual ~MicrophonePlatform() = default;
  virtual std::vector<std::string> Devices() = 0;
  virtual void DeviceCaps(const std::string& device, int& minFreq, int& maxFreq) = 0;
  // Opens the device and records into a clip of `lengthSec` seconds; null when it cannot.
  virtual engine::AudioClipPtr Start(const std::string& device, bool loop, int lengthSec, int frequency) = 0;
  virtual void End(const std::string& device) = 0;
  virtual bool IsRecording(const std::string& device) = 0;
  virtual int Position(const std::string& device) = 0;
  virtual bool HasUserAuthorizedPermission() = 0;
  // Asks the player; the answer may come later.
  virtual void RequestUserPermission(std::function<void(PermissionResult)> answer) = 0;

  // The platform in force: the engine's microphone unless a test set another (null puts it back).
  static MicrophonePlatform& Get();
  static void Set(MicrophonePlatform* platform);
};

// The engine's microphone. The desktop has no system permission dialog: the game's own popup is the
// consent, and a grant is remembered under "microphoneGranted".
class EngineMicrophonePlatform : public MicrophonePlatform {
 public:
  static constexpr const char* kGrantedKey = "microphoneGranted";
  std::vector<std::string> Devices() override;
  void DeviceCaps(const std::string& device, int& minFreq, int& maxFreq) override;
  engine::AudioClipPtr Start(const std::string& device, bool loop, int lengthSec, int frequency) override;
  void End(const std::string& device) override;
  bool IsRecording(const std::string& device) override;
  int Position(const std::string& device) override;
  bool HasUserAuthorizedPermission() override;
  void RequestUserPermission(std::function<void(PermissionResult)> answer) override;
};
