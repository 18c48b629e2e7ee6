// Builds the sink: the toothbrush and the paste on the basin, the foam, the glare of clean teeth, the
// close-up pet with its mouth and eyes, made when the room is first entered and again after growing up,
// and the sink's canvas.
#include <string>

#include "core/shell/canvases_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh.h"
#include "engine/ui/builders.h"
#include "pet/care_zones.h"
#include "pet/eyes_controller.h"
#include "pet/pet_face.h"
#include "pet/pet_idle.h"
#include "pet/pet_looks.h"
#include "pet/pet_model.h"
#include "rooms/bubble_chank.h"
#include "rooms/care_props.h"
#include "rooms/care_view_parts.h"
#include "rooms/interior_item_so.h"
#include "rooms/room_switcher.h"
#include "rooms/rooms_view.h"
#include "rooms/sink_room_controller.h"

namespace rooms::care_parts {

using engine::GameObject;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

// How large the close-up is: the head fills most of the screen's width.
float CloseUpScale(PetSizeType size) { return 5.6f / (0.56f * pet::MeasuresFor(size).headScale); }
constexpr float kMouthScale = 1.3f;  // the drawn mouth, its stains and the foam, in world units

}  // namespace

SinkRoomController& BuildSink(const CareParts& p) {
  RoomSwitcher& s = *p.switcher;
  GameObject& room = *s.sinkRoom;
  auto& sink = p.controllers->Add<SinkRoomController>();
  sink.canvasesController = p.canvases;
  sink.houseUnicorn = s.unicorn;
  sink.tiles = Pieces(room, "wet_tiles");
  sink.tileData = ToiletSlot(p, "wet_tiles");
  sink.wallpapers = Pieces(room, "toilet_wallpaper");
  sink.wallpaperData = ToiletSlot(p, "toilet_wallpaper");
  for (RoomInterior* interior : p.controllers->GetAll<RoomInterior>())
    if (interior->roomType == RoomType::SinkRoom)
      for (const InteriorItemSO& slot : interior->interiorItems) {
        if (slot.interiorItemType == InteriorItemType::Toothpaste) sink.toothpastesItem = &slot;
        if (slot.interiorItemType == InteriorItemType::Toothbrush) sink.toothbrushesItem = &slot;
      }

  GameObject& closeUp = room.AddChild("CloseUp");
  closeUp.SetLocalPosition(RoomPoint(540, 760, 0));
  auto& face = closeUp.Add<SinkPetAnimator>();
  sink.unicornAnimator = face;
  GameObject& look = room.AddChild("LookAt");
  look.SetLocalPosition(RoomPoint(540, 1160, -7.4f));

  // The toothbrush: the toothbrush piece of the room, lying across, its grip at the brush's origin.
  GameObject& brush = room.AddChild("Toothbrush");
  brush.SetLocalPosition(RoomPoint(850, 1610, -7.4f));
  brush.SetLocalEuler(Vec3(0, 0, 28));
  if (GameObject* piece = room.Find("sink_toothbrush")) {
    piece->SetParent(&brush, false);
    piece->SetLocalPosition(Vec3(1.6f, 0, 0));
    piece->SetLocalEuler(Vec3(0, 0, 90));
    piece->SetLocalScale(1.5f);
    if (auto* picture = piece->Get<engine::SpriteRenderer>()) picture->orderInLayer = kFrontOfPet + 4;
  }
  auto& grip = brush.Add<engine::BoxCollider2D>();  // on the brush itself: it hears the pointer enter
  grip.SetSize({3.8f, 1.2f});
  grip.SetOffset({0.2f, 0});
  auto& movement = brush.Add<ToothbrushMovement>();
  movement.unicornAnimator = face;
  movement.lookAtPoint = look;
  GameObject& head = brush.AddChild("Head");
  head.SetLocalPosition(Vec3(-movement.handleOffset, 0, 0));
  sink.toothbrushController = movement;
  sink.toothbrushOrigin = head;
  // The toothpaste lies at the front, on the basin's rim.
  if (GameObject* tube = room.Find("sink_toothpaste")) {
    GameObject& holder = room.AddChild("Toothpaste");
    holder.SetLocalPosition(RoomPoint(230, 1640, -7.4f));
    tube->SetParent(&holder, false);
    tube->SetLocalPosition(Vec3(0));
    tube->SetLocalScale(1.6f);
    if (auto* picture = tube->Get<engine::SpriteRenderer>()) picture->orderInLayer = kFrontOfPet + 4;
    sink.toothpasteAnimator = holder.Add<ToothpasteTube>();
  }

  // With the settings panel open the close-up is hidden and the panel covers the basin's front: the two
  // are laid on the tiles above it, where the panel's lines find them.
  GameObject* tubeHolder = room.Find("Toothpaste");
  GameObject* brushObject = &brush;
  engine::BoxCollider2D* gripBox = &grip;
  sink.arrangeForSettings = [brushObject, tubeHolder, gripBox](bool shown) {
    gripBox->SetEnabled(!shown);  // only shown there, not picked up
    brushObject->SetLocalPosition(shown ? RoomPoint(640, 1000, -7.4f) : RoomPoint(850, 1610, -7.4f));
    if (tubeHolder) tubeHolder->SetLocalPosition(shown ? RoomPoint(330, 1250, -7.4f) : RoomPoint(230, 1640, -7.4f));
  };

  GameObject& pool = room.AddChild("FoamPool");
  sink.bubbleDefaultParent = pool;
  for (int k = 0; k < 30; ++k) {
    GameObject& chunk = pool.AddChild("Foam" + std::to_string(k));
    CareSprite(chunk, "foam", Vec3(0), kFrontOfPet + 2, 1.6f).Object().SetName("Picture");
    auto& bubble = chunk.Add<BubbleChank>();
    bubble.decreaseByTime = true;
    chunk.SetActive(false);
    sink.bubbleChankPool.emplace_back(bubble);
  }
  sink.coinRiseAnim = RisingCoin(room, RoomPoint(800, 560, -7.6f));

  GameObject& glare = room.AddChild("Glare");
  glare.SetLocalPosition(RoomPoint(540, 1180, -7.6f));
  for (Vec3 at : {Vec3(-2.2f, 0.6f, 0), Vec3(0.3f, 1.1f, 0), Vec3(2.4f, 0.2f, 0), Vec3(-0.8f, -0.9f, 0)}) {
    GameObject& star = glare.AddChild("Sparkle");
    star.SetLocalPosition(at);
    star.SetLocalScale(1.4f);
    star.Add<engine::SpriteRenderer>("pet/sparkle").orderInLayer = kFrontOfPet + 5;
    Invite(star, 0.35f);
  }
  glare.SetActive(false);
  sink.glareParent = glare;
  face.glare = glare;

  // The close-up of the record's size, built when first needed and again after growing up.
  SinkRoomController* sc = &sink;
  GameObject* closeUpRoot = &closeUp;
  ToothbrushMovement* brushMove = &movement;
  GameObject* lookAt = &look;
  SinkPetAnimator* animator = &face;
  sink.makeCloseUp = [sc, closeUpRoot, brushMove, lookAt, animator](PetSizeType size) -> PetCastomizationItemsFasad* {
    for (GameObject* old : closeUpRoot->Children()) old->Destroy();
    const pet::PetMeasures m = pet::MeasuresFor(size);
    const float scale = CloseUpScale(size);
    GameObject& model = pet::BuildPetModel(closeUpRoot, size);
    model.SetLocalScale(scale);
    model.SetLocalPosition(Vec3(0, -m.HeadCentreY() * scale, 0));
    if (auto* idle = model.Get<pet::PetIdle>()) idle->sway = false;
    // The close-up fills the screen: its edges are long and smooth enough drawn at the screen's own density.
    for (auto* renderer : model.GetAllInChildren<engine::MeshRenderer>(true)) renderer->supersampling = 1;
    PetCastomizationItemsFasad& looks = pet::AddPetItemsAndEffects(model, size);
    // The mouth, in world units in front of the muzzle: the open mouth, its stains, and the teeth that
    // the brush's foam sticks to.
    GameObject* headBone = model.Find("Hips/Body/Neck/Head");
    GameObject& mouthSpace = headBone->AddChild("MouthSpace");
    mouthSpace.SetLocalPosition(Vec3(0, -0.31f, 0.62f) * m.headScale);
    mouthSpace.SetLocalScale(kMouthScale / scale);
    mouthSpace.SetLocalEuler(Vec3(0, 180, 0));
    GameObject& mouth = mouthSpace.AddChild("Mouth");
    mouth.Add<engine::SpriteRenderer>("care/mouth_open").orderInLayer = kFrontOfPet;
    GameObject& stains = mouth.AddChild("Stains");
    auto& dirt = stains.Add<engine::SpriteRenderer>("care/teeth_dirt");
    dirt.orderInLayer = kFrontOfPet + 1;
    mouth.SetActive(false);
    GameObject& teeth = mouthSpace.AddChild("Teeth");
    teeth.SetLayer(care::kBubbleParentLayer);
    auto& box = teeth.Add<engine::BoxCollider>();
    box.SetSize(Vec3(4.6f, 2.3f, 0.3f));
    box.SetEnabled(false);
    animator->face = model.Get<pet::PetFace>();
    animator->mouth = mouth;
    animator->teethColl = box;
    sc->teethRenders = {engine::Handle<engine::SpriteRenderer>(dirt)};
    sc->bubbleParent = mouthSpace;
    brushMove->mouthCenter = mouthSpace;
    auto& eyes = model.Add<EyesController>();
    for (const char* eye : {"Hips/Body/Neck/Head/EyeL", "Hips/Body/Neck/Head/EyeR"})
      if (GameObject* e = model.Find(eye)) eyes.eyes.emplace_back(e);
    eyes.lookAtPoint = lookAt;
    eyes.toothbrushInUse = [brushMove] { return brushMove->IsInUse(); };
    EyesController* e = &eyes;
    brushMove->stopUsingToothbrush.Connect(e, [e] { e->StopUsingToothbrush(); });
    return &looks;
  };

  ui::CanvasGroup& canvas = CanvasesController::MakeFeatureCanvas("SinkRoomCanvas", 6, false);
  p.canvases->sinkRoomCanvas = canvas;
  sink.sinkroomExitBtn = ExitButton(canvas, &s, "SinkExit");
  // The toothpaste's expiry: a tube and a bar of what is left, at the top right.
  GameObject& gauge = canvas.Object().AddChild("ToothpasteExpire");
  ui::RectOf(gauge).SetAnchor({1, 1}, {360, 140}, {-210, -320});
  ui::Image& back = kit::Picture(gauge, "Bar", "ui/bar_back", {250, 64});
  back.type = ui::ImageType::Sliced;
  ui::RectOf(back.Object()).SetAnchor({0.5f, 0.5f}, {250, 64}, {40, 0});
  ui::Image& fill = kit::Picture(back.Object(), "Fill", "ui/bar_fill_mint", {236, 50});
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.fillOrigin = ui::FillOrigin::Left;
  ui::Image& tube = kit::Picture(gauge, "Tube", "care/paste_gauge", {140, 140});
  ui::RectOf(tube.Object()).SetAnchor({0.5f, 0.5f}, {140, 140}, {-120, 0});
  auto& expire = canvas.Object().Add<ToothpasteExpireController>();
  expire.indicator = gauge;
  expire.toothpasteExpireFillImage = fill;
  gauge.SetActive(false);
  sink.toothpasteExpire = expire;
  return sink;
}

}  // namespace rooms::care_parts
