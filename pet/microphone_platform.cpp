/*
 * Supplies the microphone that talk-back records from: either a platform installed through Set or
 * one engine-backed object built on the first Get that needs it. The engine-backed device calls
 * forward straight to the engine, while the permission pair reads and writes a single stored
 * preference.
 */
#include "pet/microphone_platform.h"

#include "engine/audio/microphone.h"
#include "engine/storage/preferences.h"

namespace {
// Not owned here: the object given to Set must outlive its use, until Set is called with another
// platform or null.
MicrophonePlatform* current = nullptr;
}

MicrophonePlatform& MicrophonePlatform::Get() {
  static EngineMicrophonePlatform engineMicrophone;
  return current ? *current : engineMicrophone;
}

void MicrophonePlatform::Set(MicrophonePlatform* platform) { current = platform; }

std::vector<std::string> EngineMicrophonePlatform::Devices() { return engine::Microphone::Devices(); }

void EngineMicrophonePlatform::DeviceCaps(const std::string& device, int& minFreq, int& maxFreq) {
  engine::Microphone::DeviceCaps(device, minFreq, maxFreq);
}

engine::AudioClipPtr EngineMicrophonePlatform::Start(const std::string& device, bool loop, int lengthSec,
                                                     int frequency) {
  return engine::Microphone::Start(device, loop, lengthSec, frequency);
}

void EngineMicrophonePlatform::End(const std::string& device) { engine::Microphone::End(device); }

bool EngineMicrophonePlatform::IsRecording(const std::string& device) {
  return engine::Microphone::IsRecording(device);
}

int EngineMicrophonePlatform::Position(const std::string& device) { return engine::Microphone::Position(device); }

bool EngineMicrophonePlatform::HasUserAuthorizedPermission() {
  return engine::Preferences::GetInt(kGrantedKey, 0) == 1;
}

void EngineMicrophonePlatform::RequestUserPermission(std::function<void(PermissionResult)> answer) {
  engine::Preferences::SetInt(kGrantedKey, 1);
  // The answer arrives inside the request itself, before it returns, so a caller must be ready for
  // its callback to run at once.
  if (answer) answer(PermissionResult::Granted);
}
