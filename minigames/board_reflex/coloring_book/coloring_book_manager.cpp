/*
 * Presses and held frames become picture pixels for the canvas, which paints in its own buffer;
 * Upload then copies the dirty rectangle to the texture once a frame. Update notices a finished
 * picture by comparing the canvas's count with the last one shown, puts up the next picture and
 * runs the finished display over it. The host adapter controls painting through the canvas's pause
 * flag, which is read before a press or a stroke is passed on.
 */
#include "minigames/board_reflex/coloring_book/coloring_book_manager.h"

#include <cmath>
#include <cstring>

#include "core/audio/game_fx.h"
#include "core/data/player_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace MiniGames_ColoringBook {

using engine::GameObject;
using engine::Handle;

namespace {

engine::Color ToColor(const Rgba& p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1}; }

}  // namespace

// The position in this list is the index that ChooseColour takes and that colourMarkers follows,
// so the order must match the markers. ShowMarks reads the digits at fixed places, so each text
// must be "#" and six hex digits.
const std::vector<std::string>& ButtonColours() {
  static const std::vector<std::string> colours = {"#FF0000", "#FF7F27", "#FFD21F", "#FFF07A", "#9BE15D", "#2DB84C",
                                                   "#1E7F4F", "#4FD6E8", "#2F7DF2", "#23329C", "#A56CF0", "#6A2C9E",
                                                   "#FF8CC6", "#E3306F", "#A0643C", "#3A3A46"};
  return colours;
}

// ------------------------------------------------------------------ canvas

int ColoringCanvasView::LoadPictures(const std::vector<std::string>& names) {
  coloringData.coloringTextures.clear();
  for (const std::string& name : names) {
    int w = 0, h = 0;
    const std::vector<std::uint32_t> px =
        engine::Texture::ReadPixels(engine::Resources::Path("pictures/coloring/" + name + ".png"), w, h);
    // A page that cannot be read is left out, so later pages move up and the answer can be smaller
    // than the number of names.
    if (px.empty()) continue;
    TextureInfo info{name, {w, h, std::vector<Rgba>(px.size())}};
    // Copies whole pixels, so Rgba must stay four bytes in the order the texture uses.
    std::memcpy(info.texture.pixels.data(), px.data(), px.size() * 4);
    coloringData.coloringTextures.push_back(std::move(info));
  }
  // The canvas points into this view's own member, so reloading changes the list it sees.
  canvas.coloringData = &coloringData;
  return static_cast<int>(coloringData.coloringTextures.size());
}

void ColoringCanvasView::ShowPicture() {
  if (!rendererTexture || canvas.textureWidth <= 0) return;
  const auto* px = reinterpret_cast<const std::uint32_t*>(canvas.writeTexture.pixels.data());
  // The texture is kept while the size stays the same, and made anew when a picture of another
  // size comes.
  if (!texture_ || texture_->Width() != canvas.textureWidth || texture_->Height() != canvas.textureHeight)
    texture_ = engine::Texture::FromPixels(canvas.textureWidth, canvas.textureHeight, px);
  else
    texture_->Update(px);
  // The whole picture has just been sent, so nothing painted before this needs uploading again.
  canvas.dirty.Clear();
  engine::Sprite sprite;
  sprite.name = coloringData.GetTextureInfo().name;
  sprite.texture = texture_;
  sprite.uv = {0, 0, 1, 1};
  sprite.size = {static_cast<float>(canvas.textureWidth), static_cast<float>(canvas.textureHeight)};
  rendererTexture->SetSprite(&sprite);
  ShowMarks();
}

void ColoringCanvasView::Upload() {
  if (!texture_ || canvas.dirty.Empty()) return;
  const DirtyRect d = canvas.dirty;
  canvas.dirty.Clear();
  // Both ends of the dirty rectangle are inclusive: minX 10 and maxX 12 make a width of 3.
  const int w = d.maxX - d.minX + 1, h = d.maxY - d.minY + 1;
  if (w == canvas.textureWidth && h == canvas.textureHeight) {
    texture_->Update(reinterpret_cast<const std::uint32_t*>(canvas.writeTexture.pixels.data()));
    return;
  }
  // The region's rows lie end to end while the canvas's rows are a full picture width apart, so
  // they are packed one by one.
  std::vector<std::uint32_t> region(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::memcpy(&region[static_cast<std::size_t>(y) * w], &canvas.writeTexture.pixels[canvas.Index(d.minX, d.minY + y)],
                static_cast<std::size_t>(w) * 4);
  texture_->UpdateRegion(d.minX, d.minY, w, h, region.data());
}

// Scales the place in the shown box to the picture: in a box 200 wide showing 100 pixels, 51 from
// the left is 25.5 and gives 26, while 49 is 24.5 and gives 24. The result is not clamped, so a
// point outside the picture gives pixels outside it and still answers true. False means that there
// is no picture or no area to measure against.
bool ColoringCanvasView::ToPixel(engine::Vec2 screen, int& x, int& y) const {
  if (!rendererTexture || canvas.textureWidth <= 0) return false;
  const engine::ui::RectTransform& rect = rendererTexture->Rect();
  const engine::Vec2 local = rect.ScreenToLocal(screen);
  const engine::Rect box = rect.LocalRect();
  if (box.width <= 0 || box.height <= 0) return false;
  x = static_cast<int>(std::nearbyint((local.x - box.x) / box.width * canvas.textureWidth));
  y = static_cast<int>(std::nearbyint((local.y - box.y) / box.height * canvas.textureHeight));
  return true;
}

void ColoringCanvasView::OnPointerDown(const engine::PointerEvent& e) {
  int x = 0, y = 0;
  if (canvas.Pause() || !ToPixel(e.position, x, y)) return;
  const int before = canvas.picturesDone;
  const float filled = canvas.fillPixelCount;
  canvas.Press(x, y);
  // In fill mode the sound needs an effect: the press must have changed the filled count or
  // finished a picture.
  if (canvas.floodFilSelected && (canvas.fillPixelCount != filled || canvas.picturesDone != before)) PlayFx(fillClip);
  // Read again after Press: if the canvas is paused by now, the press does not go on as a stroke.
  held_ = !canvas.Pause();
  if (held_) canvas.Hold(x, y);  // the press frame is also a held frame
}

void ColoringCanvasView::OnPointerUp(const engine::PointerEvent&) {
  held_ = false;
  canvas.Release();
}

void ColoringCanvasView::Update() {
  // Pausing in the middle of a stroke stops the painting but leaves held_ set, so the stroke goes
  // on if the pause ends with the pointer still down.
  if (held_ && !canvas.Pause() && engine::Input::PointerHeld()) {
    int x = 0, y = 0;
    const float filled = canvas.fillPixelCount;
    if (ToPixel(engine::Input::PointerPosition(), x, y)) canvas.Hold(x, y);
    // The countdown runs only in frames that changed the filled count, because the left side is
    // tested first. At 60 frames a second the sound repeats after about 15 such frames, and
    // holding still neither plays it nor uses up the wait.
    if (canvas.fillPixelCount != filled && (brushSoundIn_ -= engine::Time::Delta()) <= 0) {
      PlayFx(brushClip);
      brushSoundIn_ = 0.25f;
    }
  }
  // Checked here rather than at the press, so that a picture finished by a held stroke is caught
  // too.
  if (canvas.picturesDone != shownDone_) {
    shownDone_ = canvas.picturesDone;
    ShowPicture();  // the next one, at once
    Run(ShowFinished());
  }
  // Comes last, so that this frame's strokes are shown in this frame. After a finish, ShowPicture
  // has by now fitted the texture to the next picture, whose size may differ.
  Upload();
}

engine::Sequence ColoringCanvasView::ShowFinished() {
  PlayFx(finishedClip);
  if (!finishedCopy || !finishedImage || canvas.lastFinished.width <= 0) co_return;
  const Picture& done = canvas.lastFinished;
  // Made from the canvas's copy of the finished picture, as the working texture already shows the
  // next one.
  finishedTexture_ =
      engine::Texture::FromPixels(done.width, done.height, reinterpret_cast<const std::uint32_t*>(done.pixels.data()));
  engine::Sprite sprite;
  sprite.name = "finished";
  sprite.texture = finishedTexture_;
  sprite.uv = {0, 0, 1, 1};
  sprite.size = {static_cast<float>(done.width), static_cast<float>(done.height)};
  finishedImage->SetSprite(&sprite);
  Handle<GameObject> copy = finishedCopy;
  copy->SetActive(true);
  copy->SetLocalScale(1);
  // The picture itself appears at once; only the children around it pop in.
  for (GameObject* child : copy->Children())
    if (child != &finishedImage->Object()) Run(engine::tween::PopIn(Handle<GameObject>(child), 0.4f));
  co_await engine::Seconds(finishedSeconds);
  // Tested again because the object may have been destroyed during the wait.
  if (copy) copy->SetActive(false);
  finishedTexture_ = nullptr;
}

void ColoringCanvasView::ChooseColour(int index) {
  const auto& colours = ButtonColours();
  // An index outside the list changes nothing.
  if (index < 0 || index >= static_cast<int>(colours.size())) return;
  colour_ = index;
  canvas.ChangePenColor(colours[index]);
  ShowMarks();
}

void ColoringCanvasView::ChooseBrush() {
  canvas.floodFilSelected = false;
  ShowMarks();
}

void ColoringCanvasView::ChooseFill() {
  canvas.SelectFloodFill();
  ShowMarks();
}

void ColoringCanvasView::ChangePenSize(float value) {
  const std::string text = canvas.ChangePenSize(value);
  if (penSizeTxt) penSizeTxt->SetText(text);
  ShowMarks();
}

void ColoringCanvasView::ShowMarks() {
  // The pen returns to red with each picture: the marks follow the pen, not the last button.
  const auto& colours = ButtonColours();
  for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
    Rgba c;
    const std::string& hex = colours[i];
    // "#FF7F27" gives 255, 127 and 39.
    c = {static_cast<std::uint8_t>(std::stoi(hex.substr(1, 2), nullptr, 16)),
         static_cast<std::uint8_t>(std::stoi(hex.substr(3, 2), nullptr, 16)),
         static_cast<std::uint8_t>(std::stoi(hex.substr(5, 2), nullptr, 16)), 255};
    // A pen colour that is not in the list leaves the last mark in place.
    if (c.SameColour(canvas.penColor)) colour_ = i;
  }
  for (int i = 0; i < static_cast<int>(colourMarkers.size()); ++i) Show(colourMarkers[i], i == colour_);
  Show(fillMarker, canvas.floodFilSelected);
  Show(brushMarker, !canvas.floodFilSelected);
  if (previewDot) {
    previewDot->color = ToColor(canvas.penColor);
    // The dot is the brush's own size on the canvas as shown.
    const float shown = rendererTexture && canvas.textureWidth > 0
                            ? rendererTexture->Rect().LocalRect().width / static_cast<float>(canvas.textureWidth)
                            : 1.4f;
    // The pen size counts as a radius: size 10 on a picture shown at 0.7 gives a dot 14 wide. Size
    // 3 would give 4.2 and is raised to 8, so that the dot stays visible.
    const float d = std::max(2.0f * static_cast<float>(canvas.penSize) * shown, 8.0f);
    previewDot->Rect().sizeDelta = {d, d};
  }
}

void ColoringCanvasView::PlayFx(const engine::AudioClipPtr& clip) const { game_fx::Play(fx, clip); }

// ------------------------------------------------------------------ host adapter

void ColoringBookGameManager::Start() {
  HostedGame::Start();
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get(); record && musicAudioSource)
    musicAudioSource->SetMute(!record->Music());
  if (canvas) {
    // The canvas takes no touches until Unpause lifts this, startDelay seconds after a run starts
    // or continues.
    canvas->canvas.SetPause(true);
    canvas->canvas.Initiation();
  }
}

void ColoringBookGameManager::OnRunStart() {
  PlayMusic();
  Run(Unpause());
  if (canvas) canvas->ShowPicture();
}

// The picture is not shown again here, as the texture still holds what was painted.
void ColoringBookGameManager::OnRunContinue() {
  if (musicAudioSource) musicAudioSource->Play();
  Run(Unpause());
}

void ColoringBookGameManager::OnPause(bool paused) {
  // Ending a pause this way takes effect at once, without the wait in Unpause.
  if (canvas) canvas->canvas.SetPause(paused);
}

engine::Sequence ColoringBookGameManager::Unpause() {
  co_await engine::Seconds(startDelay);
  // Tested after the wait, because the exit menu may have opened or play may have stopped
  // meanwhile; the canvas then stays as it is.
  if (canvas && !(host && host->IsExitMenuActive()) && CanPlay()) canvas->canvas.SetPause(false);
}

void ColoringBookGameManager::PlayMusic() { tunes_.Play(musicAudioSource.Get(), backMusics); }

}  // namespace MiniGames_ColoringBook
