#include "core/splash/scene_parts.h"

#include <algorithm>
#include <string>

#include "core/splash/splash_effects.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace splash {

using engine::Color;
using engine::GameObject;
using engine::kPixelsPerUnit;
using engine::Vec3;

engine::Camera& MakeCamera() {
  GameObject& o = GameObject::Create("Camera");
  o.SetTag("MainCamera");
  o.SetLocalPosition(Vec3{0, 0, -10});
  auto& camera = o.Add<engine::Camera>();
  camera.orthographicSize = engine::Screen::Height() / 2 / kPixelsPerUnit;
  camera.clearColor = engine::Color::Hex("#DCC6FA");
  return camera;
}

engine::SpriteRenderer& MakePicture(GameObject& parent, const char* name, std::string_view sprite, engine::Vec2 pixels,
                                    int order) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(Vec3{pixels.x / kPixelsPerUnit, pixels.y / kPixelsPerUnit, 0});
  auto& picture = o.Add<engine::SpriteRenderer>(sprite);
  picture.orderInLayer = order;
  return picture;
}

void MakeUnicorn(engine::Vec2 feet, float scale) {
  GameObject& root = GameObject::Create("Figure");
  auto& unicorn = MakePicture(root, "Unicorn", std::string(kAtlas) + "/unicorn", feet, 2);
  unicorn.Object().SetLocalScale(scale);
  unicorn.Object().Add<Breathe>();
  auto& blink = unicorn.Object().Add<Blink>();
  // The eyes' centres, from the picture's pivot at its feet.
  for (float x : {-88.0f, 88.0f}) {
    auto& lid = MakePicture(unicorn.Object(), x < 0 ? "LidLeft" : "LidRight", "standin/eyelid", {x, 558}, 3);
    lid.flipX = x > 0;
    blink.lids.emplace_back(&lid.Object());
  }
}

void MakeSparkles() {
  GameObject& o = GameObject::Create("Sparkles");
  auto& p = o.Add<engine::ParticleSystem>();
  // Born anywhere on the screen, fading in, so the sky twinkles from the first second.
  p.shape.type = engine::ParticleShape::Box;
  p.shape.box = {11.0f, engine::Screen::Height() / engine::kPixelsPerUnit, 0};
  p.rateOverTime = 4;
  p.bursts = {{0, 10}};
  p.startLifetime = {6.0f, 9.0f};
  p.startSpeed = {0.25f, 0.7f};
  p.startSize = {0.22f, 0.5f};
  p.angularVelocity = {-40.0f, 40.0f};
  p.startColor = {Color::Hex("#FFE58A"), Color::Hex("#FF9CC8")};
  p.velocityOverLifetime = {0.15f, 0, 0};
  p.SetColorOverLifetime(engine::Gradient({{0, Color::White()}}, {{0, 0}, {0.15f, 0.9f}, {0.75f, 0.7f}, {1, 0}}));
  p.sprite = engine::Sprites::Find("ui/icon_star_small");
  p.sortKey.order = 1;
  p.maxParticles = 80;
}

void MakeBackdrop() {
  GameObject& o = GameObject::Create("Backdrop");
  auto& backdrop = o.Add<engine::SpriteRenderer>(std::string(kAtlas) + "/backdrop");
  backdrop.blend = engine::Blend::Opaque;  // the biggest picture: blending it would cost the most
  o.SetLocalScale(std::max(1.0f, engine::Screen::Height() / engine::Screen::kLongSide));
}

PlayerDataManager& MakeRecordOwner(bool neverSaves) {
  auto& manager = GameObject::Create("PlayerDataManager").Add<PlayerDataManager>();
  manager.neverSaves = neverSaves;
  return manager;
}

namespace {
// Starts the tune once the first frame is on screen: decoding it is the slowest part of opening a scene.
class MusicAfterFirstFrame : public engine::Behaviour {
 public:
  std::string clip;
  void Start() override { Run(LoadAndPlay()); }

 private:
  engine::Sequence LoadAndPlay() {
    // Started as the scene is built, so the first wait ends in the scene's first frame, before it is
    // drawn; the second ends in the frame after, once the first is on screen.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Decoded on another thread: its first part alone would hold up a frame by a few milliseconds.
    engine::AudioClip::Prefetch(clip);
    while (!engine::AudioClip::Ready(clip)) co_await engine::NextFrame();
    if (auto* source = Object().Get<engine::AudioSource>()) {
      source->SetClip(engine::AudioClip::Load(clip));
      source->Play();
    }
  }
};
}  // namespace

AudioManager& MakeSoundPlayer(float musicVolume) {
  GameObject& o = GameObject::Create("AudioManager");
  auto& audio = o.Add<AudioManager>();
  audio.repeatSound = &o.AddChild("Clicks").Add<engine::AudioSource>();
  GameObject& musicObject = o.AddChild("Music");
  auto& music = musicObject.Add<engine::AudioSource>();
  musicObject.Add<MusicAfterFirstFrame>().clip = "sounds/music_house";
  music.SetLoop(true);
  music.SetVolume(musicVolume);
  audio.backMusic = &music;
  audio.areaSoundsContainer = &o.AddChild("AreaSounds");
  audio.petSoundsContainer = &o.AddChild("PetSounds");
  return audio;
}

void DrawFillSliced(engine::ui::Image& image) {
  engine::Handle<engine::ui::Image> handle(&image);
  image.meshHook = [handle](engine::ui::UiMesh& mesh) {
    engine::ui::Image* img = handle.Get();
    if (!img || mesh.vertices.empty()) return;
    const engine::Sprite* sprite = img->GetSprite();
    if (!sprite) return;
    engine::Rect r = img->Rect().LocalRect();
    const float amount = std::clamp(img->fillAmount, 0.0f, 1.0f);
    // The ends keep their drawn width; below two ends' width the pill shrinks to a round dot.
    float capL = sprite->border.x, capR = sprite->border.z;
    float width = std::max(r.width * amount, std::min(r.height, r.width));
    float squeeze = std::min(1.0f, width / std::max(1.0f, capL + capR));
    capL *= squeeze;
    capR *= squeeze;
    const engine::Rect uv = sprite->uv;
    const float uL = uv.width * sprite->border.x / sprite->size.x;
    const float uR = uv.width * sprite->border.z / sprite->size.x;
    engine::Color tint = img->color;
    mesh.Clear();
    mesh.Quad(engine::Rect{r.x, r.y, capL, r.height}, engine::Rect{uv.x, uv.y, uL, uv.height}, tint);
    mesh.Quad(engine::Rect{r.x + capL, r.y, width - capL - capR, r.height},
              engine::Rect{uv.x + uL, uv.y, uv.width - uL - uR, uv.height}, tint);
    mesh.Quad(engine::Rect{r.x + width - capR, r.y, capR, r.height},
              engine::Rect{uv.x + uv.width - uR, uv.y, uR, uv.height}, tint);
  };
}

}  // namespace splash
