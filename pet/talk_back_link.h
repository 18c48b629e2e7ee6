#pragma once
// What the pet's controller asks of talk-back. Talk-back implements it and calls the controller's
// StartListening and StopListening when a recording starts and completes.
class TalkBackRecorder {
 public:
  virtual ~TalkBackRecorder() = default;
  // Allows or forbids recording the player's voice.
  virtual void ActiveRecord(bool active) = 0;
  // Forbids recording for a moment.
  virtual void DisableRecordForTime(float seconds) = 0;
};
