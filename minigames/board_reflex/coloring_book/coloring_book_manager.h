#pragma once
// The colouring book's behaviours: the canvas on the screen (it turns touches into pixels, uploads what
// was painted, marks the colour and mode in force, and shows a finished picture for a moment over the
// next), and the host adapter, which starts, pauses and resumes it but never scores or ends a game.
#include <array>
#include <string>
#include <vector>

#include "core/audio/background_tunes.h"
#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "minigames/board_reflex/coloring_book/coloring_texture.h"

namespace MiniGames_ColoringBook {

// The sixteen colour texts of the buttons, red first: the colour each picture starts in.
const std::vector<std::string>& ButtonColours();

class ColoringCanvasView : public engine::Behaviour, public engine::ui::PressHandler {
 public:
  ColoringDataSO coloringData;
  ColoringTexture canvas;
  engine::Handle<engine::ui::Image> rendererTexture;  // the canvas picture
  engine::Handle<engine::ui::Text> penSizeTxt;
  engine::Handle<engine::ui::Image> previewDot;     // the brush's size and colour
  engine::Handle<engine::GameObject> finishedCopy;  // shown over the next picture, with sparkles
  engine::Handle<engine::ui::Image> finishedImage;
  engine::Handle<engine::GameObject> fillMarker, brushMarker;     // the mode in force
  std::vector<engine::Handle<engine::GameObject>> colourMarkers;  // the colour in force
  engine::Handle<engine::AudioSource> fx;
  engine::AudioClipPtr brushClip, fillClip, finishedClip;
  float finishedSeconds = 2;

  // Loads the pages "pictures/coloring/<name>.png"; answers how many were read.
  int LoadPictures(const std::vector<std::string>& names);
  // Shows the current picture whole.
  void ShowPicture();
  // The controls.
  void ChooseColour(int index);
  void ChooseBrush();
  void ChooseFill();
  void ChangePenSize(float value);
  // A screen point (logical pixels) in pixels of the picture, halves to even.
  bool ToPixel(engine::Vec2 screen, int& x, int& y) const;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void Update() override;

 private:
  void Upload();
  void ShowMarks();
  void PlayFx(const engine::AudioClipPtr& clip) const;
  engine::Sequence ShowFinished();
  engine::TexturePtr texture_, finishedTexture_;
  int colour_ = 0;
  int shownDone_ = 0;
  bool held_ = false;
  float brushSoundIn_ = 0;
};

class ColoringBookGameManager : public HostedGame {
 public:
  engine::Handle<ColoringCanvasView> canvas;
  engine::Handle<engine::AudioSource> musicAudioSource;
  std::vector<std::string> backMusics;
  float startDelay = 1;

  void Start() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override;

 private:
  engine::Sequence Unpause();
  void PlayMusic();
  BackgroundTunes tunes_;
};

}  // namespace MiniGames_ColoringBook
