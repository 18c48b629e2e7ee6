#include "rooms/care_view.h"

#include <string>

#include "core/shell/behaviours_initialisator.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/main_menu_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/draw.h"
#include "engine/render/mesh.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"
#include "pet/care_zones.h"
#include "pet/check_needs_controller.h"
#include "pet/eyes_controller.h"
#include "pet/health_care_controller.h"
#include "pet/hint_pulse.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "pet/pet_face.h"
#include "pet/pet_idle.h"
#include "pet/pet_looks.h"
#include "pet/pet_model.h"
#include "rooms/room_switcher.h"
#include "rooms/rooms_view.h"
#include "rooms/shower_room_controller.h"
#include "rooms/sink_room_controller.h"
#include "rooms/toilet_controller.h"

namespace rooms {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

// Sorting within a room: the pet is drawn at order 1.
constexpr int kFrontOfPet = 6;

engine::SpriteRenderer& CareSprite(GameObject& parent, const char* name, Vec3 at, int order, float scale = 1) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  o.SetLocalScale(scale);
  auto& picture = o.Add<engine::SpriteRenderer>(std::string("care/") + name);
  picture.orderInLayer = order;
  return picture;
}

engine::BoxCollider2D& TapBox(GameObject& parent, Vec2 size, Vec2 offset = {0, 0}) {
  GameObject& o = parent.AddChild("Tap");
  o.SetLocalPosition(Vec3(offset, 0));
  auto& box = o.Add<engine::BoxCollider2D>();
  box.SetSize(size);
  return box;
}

// A gentle swell that says "tap me".
void Invite(GameObject& o, float amplitude = 0.05f) { o.Add<InviteSwell>().amplitude = amplitude; }

// A need's hint in a room: a hand pointing at the thing that meets the need, shown while the hint is on.
HintPulse& NeedHint(GameObject& room, const char* name, Vec3 fingertip, float turn = 0) {
  GameObject& hint = room.AddChild(name);
  hint.SetLocalPosition(fingertip);
  GameObject& hand = hint.AddChild("Hand");
  hand.SetLocalEuler(Vec3(0, 0, turn));
  hand.SetLocalScale(0.8f);
  hand.Add<engine::SpriteRenderer>("ui/pointing_hand").orderInLayer = kFrontOfPet + 6;
  auto& pulse = hint.Add<HintPulse>();
  pulse.amplitude = 0.15f;
  pulse.marker = hand;
  hand.SetActive(false);
  return pulse;
}

// A violet back button at the top left that leads back to the toilet room; the back key presses it.
BackButtonStateSaver& ExitButton(ui::CanvasGroup& canvas, RoomSwitcher* s, const char* name) {
  ui::Button& exit = kit::IconButton(
      canvas.Object(), name, "ui/icon_back", kit::Tone::Violet, [s] { s->SwitchRoom(std::string("Toilet")); }, 160);
  ui::RectOf(exit.Object()).SetAnchor({0, 1}, {160, 170}, {130, -320});
  auto& saver = exit.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  return saver;
}

// Picks its medicine on the press, so that one drag from the button carries it to the pet.
class PressPicker : public engine::Behaviour, public ui::PressHandler {
 public:
  std::function<void()> onPress;
  void OnPointerDown(const engine::PointerEvent&) override {
    if (onPress) onPress();
  }
};

void BuildTransition(MainMenuController& menu) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("TransitionCanvas", 60, false);
  ScreenTransition& fade = MakeTransitionCover(group);
  ScreenTransition* f = &fade;
  menu.transitionPlayer = [f](std::function<void()> action) { f->Play(std::move(action)); };
}

// The house pet's models, by size.
GameObject* Model(RoomSwitcher& s, PetSizeType size) {
  GameObject* pet = s.unicorn ? s.unicorn->Find("Pet") : nullptr;
  if (!pet) return nullptr;
  return pet->Find(std::string("Pet") + std::string(engine::EnumName(size)));
}

// The toilet room's slot of this name (the wet rooms wear the toilet room's tiles and walls).
const InteriorItemSO* ToiletSlot(const CareParts& p, const char* name) {
  for (RoomInterior* interior : p.controllers->GetAll<RoomInterior>())
    if (interior->roomType == RoomType::Toilet)
      for (const InteriorItemSO& slot : interior->interiorItems)
        if (slot.name == name) return &slot;
  return nullptr;
}

std::vector<engine::Handle<engine::SpriteRenderer>> Pieces(GameObject& room, const char* name) {
  std::vector<engine::Handle<engine::SpriteRenderer>> out;
  if (GameObject* piece = room.Find(name))
    if (auto* picture = piece->Get<engine::SpriteRenderer>()) out.emplace_back(picture);
  return out;
}

// ------------------------------------------------------------------ toilet room

ToiletController& BuildToilet(const CareParts& p) {
  RoomSwitcher& s = *p.switcher;
  GameObject& room = *s.toiletRoom;
  auto& toilet = p.controllers->Add<ToiletController>();
  toilet.roomSwitcher = s;
  toilet.unicorn = s.unicorn;
  toilet.unicornNormalPos = s.toiletRoomUnicornParent;
  const ToiletProps props = BuildToiletProps(room);
  toilet.bathColl = props.bathColl;
  toilet.sinkCollider = props.sinkColl;
  toilet.firstAidKitCollider = props.kitColl;
  if (p.hints) {
    p.hints->bathroomAnimator = NeedHint(room, "BathHint", RoomPoint(200, 1340, -3), 180);
    p.hints->medkitAnimator = NeedHint(room, "MedkitHint", RoomPoint(740, 485, -3), 180);
  }
  toilet.unicornToiletPos = props.seat;
  toilet.toiletDoor = props.door;
  return toilet;
}

// ------------------------------------------------------------------ shower

ShowerRoomController& BuildShower(const CareParts& p) {
  RoomSwitcher& s = *p.switcher;
  GameObject& room = *s.showerRoom;
  auto& shower = p.controllers->Add<ShowerRoomController>();
  shower.tiles = Pieces(room, "wet_tiles");
  shower.tileData = ToiletSlot(p, "wet_tiles");
  shower.wallpapers = Pieces(room, "toilet_wallpaper");
  shower.wallpaperData = ToiletSlot(p, "toilet_wallpaper");

  ShowerProps props = BuildShowerProps(room);
  shower.washcloth = props.washcloth;
  shower.washclothColl = props.washclothColl;
  shower.duckAnim = props.duckAnim;
  shower.duckColl = props.duckColl;
  auto& movement = props.can->Add<WatercanMovement>();
  movement.showerController = shower;
  movement.waterPartical = props.water;
  shower.watercanMovement = movement;
  shower.bubbleChankPool = props.pool;
  GameObject& coinPlace = room.AddChild("CoinPlace");
  coinPlace.SetLocalPosition(RoomPoint(540, 620, -4));
  GameObject& coin = coinPlace.AddChild("Coin");
  auto& coinPicture = coin.Add<engine::SpriteRenderer>("ui/icon_coin");
  coinPicture.orderInLayer = kFrontOfPet + 6;
  coinPicture.color.a = 0;
  shower.coinRiseAnim = coin.Add<CoinRiseAnim>();

  GameObject& hint = room.AddChild("HelperHand");
  hint.SetLocalPosition(RoomPoint(185, 1085, -3));
  hint.Add<engine::SpriteRenderer>("ui/pointing_hand").orderInLayer = kFrontOfPet + 5;
  Invite(hint, 0.12f);
  hint.SetActive(false);
  shower.helperHand = hint;

  ui::CanvasGroup& canvas = CanvasesController::MakeFeatureCanvas("ShowerCanvas", 6, false);
  p.canvases->showerCanvas = canvas;
  shower.showerExitBtn = ExitButton(canvas, &s, "ShowerExit");
  return shower;
}

// ------------------------------------------------------------------ sink

// How large the close-up is: the head fills most of the screen's width.
float CloseUpScale(PetSizeType size) { return 5.6f / (0.56f * pet::MeasuresFor(size).headScale); }
constexpr float kMouthScale = 1.3f;  // the drawn mouth, its stains and the foam, in world units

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
  GameObject& coinPlace = room.AddChild("CoinPlace");
  coinPlace.SetLocalPosition(RoomPoint(800, 560, -7.6f));
  GameObject& coin = coinPlace.AddChild("Coin");
  auto& coinPicture = coin.Add<engine::SpriteRenderer>("ui/icon_coin");
  coinPicture.orderInLayer = kFrontOfPet + 6;
  coinPicture.color.a = 0;
  sink.coinRiseAnim = coin.Add<CoinRiseAnim>();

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

// ------------------------------------------------------------------ health care

HealthCareController& BuildHealth(const CareParts& p) {
  RoomSwitcher& s = *p.switcher;
  GameObject& room = *s.healthCareRoom;
  auto& health = p.controllers->Add<HealthCareController>();
  health.tiles = Pieces(room, "wet_tiles");
  health.wallpapers = Pieces(room, "toilet_wallpaper");
  const InteriorItemSO* tiles = ToiletSlot(p, "wet_tiles");
  const InteriorItemSO* walls = ToiletSlot(p, "toilet_wallpaper");
  health.tileData = [tiles] { return care::ActivePicture(tiles); };
  health.wallpaperData = [walls] { return care::ActivePicture(walls); };
  health.scratchLayerMask = care::Mask(care::kScratchLayer);
  health.splinterLayerMask = care::Mask(care::kSplinterLayer);
  health.buttLayerMask = care::Mask(care::kButtLayer);
  health.mouthLayerMask = care::Mask(care::kMouthLayer);
  // The medicines at work on the pet.
  auto atWork = [&room](const char* sprite, float scale) {
    engine::SpriteRenderer& picture = CareSprite(room, sprite, Vec3(0, 0, -6), kFrontOfPet + 2, scale);
    picture.Object().SetActive(false);
    return engine::Handle<GameObject>(picture.Object());
  };
  health.patch = atWork("med_patch", 0.7f);
  health.forceps = atWork("med_forceps", 0.9f);
  health.forcepsAnimator = health.forceps->Add<ForcepsAnimator>();
  health.pill = atWork("med_pill", 0.55f);
  health.syringe = atWork("med_syringe", 0.9f);
  RoomSwitcher* sw = &s;
  health.targetOf = [sw](SicknessType sickness) {
    const PetSizeType size = PlayerDataManager::Instance ? PlayerDataManager::Instance->PetSize() : PetSizeType::Baby;
    GameObject* model = Model(*sw, size);
    GameObject* zone = model ? care::SicknessZone(*model, sickness) : nullptr;
    return zone ? zone->Position() + Vec3(0, 0, -3) : Vec3(0, 0, -6);
  };

  ui::CanvasGroup& canvas = CanvasesController::MakeFeatureCanvas("HealthCareCanvas", 6, false);
  p.canvases->healthCareRoomCanvas = canvas;
  s.healthCareRoomExitBtn = ExitButton(canvas, &s, "HealthExit");
  HealthCareController* h = &health;
  struct Row {
    const char* name;
    const char* icon;
    int id;
    engine::Handle<HintPulse>* hint;
  } rows[] = {{"PatchButton", "care/med_patch", 2, &health.scratchAnimator},
              {"ForcepsButton", "care/med_forceps", 3, &health.splinterAnimator},
              {"PillButton", "care/med_pill", 4, &health.nauseaAnimator},
              {"SyringeButton", "care/med_syringe", 1, &health.coldAnimator}};
  float x = -390;
  for (const Row& row : rows) {
    GameObject& slot = canvas.Object().AddChild(std::string(row.name) + "Slot");
    ui::RectOf(slot).SetAnchor({0.5f, 0}, {240, 240}, {x, 190});
    ui::Image& halo = kit::Picture(slot, "Hint", "ui/need_halo", {250, 250});
    auto& pulse = halo.Object().Add<HintPulse>();
    pulse.amplitude = 0.12f;
    pulse.marker = halo.Object();
    *row.hint = pulse;
    const int id = row.id;
    ui::Button& button = kit::IconButton(slot, row.name, row.icon, kit::Tone::Mint, [] {}, 200);
    ui::RectOf(button.Object()).SetAnchor({0.5f, 0.5f}, {200, 210}, {0, 0});
    button.Object().Add<PressPicker>().onPress = [h, id] { h->PickMedicine(id); };
    x += 260;
  }
  ui::Image& inHand = kit::Picture(canvas.Object(), "MedicineInHand", "care/med_patch", {220, 220});
  ui::RectOf(inHand.Object()).SetAnchor({0, 0}, {220, 220}, {0, 0});
  inHand.Object().SetActive(false);
  health.medicineImage = inHand;
  return health;
}

}  // namespace

ScreenTransition& MakeTransitionCover(ui::CanvasGroup& group) {
  ui::Image& cover = ui::MakeImage(group.Object(), "Cover", "", {0, 0});
  cover.color = engine::Color::Hex("#DCC6FA");
  cover.Rect().Stretch(-20);
  kit::Picture(cover.Object(), "Star", "ui/icon_star", {300, 300});
  auto& fade = group.Object().Add<ScreenTransition>();
  fade.group = group;
  return fade;
}

void ScreenTransition::Play(std::function<void()> action) {
  running_.Stop();
  if (pending_) pending_();  // a transition cut short still does what it was for
  pending_ = std::move(action);
  running_ = Run(Fade());
}

void ScreenTransition::Clear() {
  running_.Stop();
  pending_ = {};
  if (engine::ui::CanvasGroup* g = group.Get()) {
    g->alpha = 0;
    g->blocksRaycasts = false;
  }
}

engine::Sequence ScreenTransition::Fade() {
  ui::CanvasGroup* g = group.Get();
  if (!g) co_return;
  g->blocksRaycasts = blocksTouches;
  for (float t = g->alpha * fade; t < fade; t += engine::Time::Delta()) {
    g->alpha = t / fade;
    co_await engine::NextFrame();
  }
  g->alpha = 1;
  if (auto action = std::move(pending_)) {
    pending_ = {};
    action();
  }
  co_await engine::Seconds(0.1f);
  for (float t = 0; t < fade; t += engine::Time::Delta()) {
    g->alpha = 1 - t / fade;
    co_await engine::NextFrame();
  }
  g->alpha = 0;
  g->blocksRaycasts = false;
}

ToiletProps BuildToiletProps(GameObject& room) {
  ToiletProps props;
  GameObject& bath = CareSprite(room, "toilet_bath", RoomPoint(190, 1575), -9).Object();
  props.bath = &bath;
  props.bathColl = &TapBox(bath, {3.7f, 2.9f}, {0, 1.5f});
  Invite(bath);
  GameObject& sink = CareSprite(room, "toilet_sink", RoomPoint(470, 560), -9).Object();
  props.sinkColl = &TapBox(sink, {3.0f, 3.6f});
  Invite(sink);
  // Low and left enough to stay clear of the HUD's chest and wheel column on tall screens too.
  GameObject& kit = CareSprite(room, "toilet_kit", RoomPoint(740, 600), -9).Object();
  props.kitColl = &TapBox(kit, {2.4f, 2.1f});
  Invite(kit);
  GameObject& seat = room.AddChild("ToiletSeat");
  seat.SetLocalPosition(RoomPoint(775, 1300));
  seat.SetLocalScale(0.9f);  // sitting, it looks a little smaller
  props.seat = &seat;
  auto& door = CareSprite(room, "toilet_stall_door", RoomPoint(790, 1420), kFrontOfPet);
  door.Object().SetActive(false);
  props.door = &door.Object();
  return props;
}

ShowerProps BuildShowerProps(GameObject& room, int soapChunks) {
  ShowerProps props;
  GameObject& cloth = CareSprite(room, "washcloth", RoomPoint(170, 1000, -3), kFrontOfPet + 3).Object();
  props.washcloth = &cloth;
  props.washclothColl = &TapBox(cloth, {2.1f, 1.7f});
  GameObject& duck = CareSprite(room, "duck", RoomPoint(165, 1300, -3), kFrontOfPet + 2).Object();
  props.duckAnim = &duck.Add<SquashAnim>();
  props.duckColl = &TapBox(duck, {1.6f, 1.4f}, {0, 0.6f});

  // The watering can, with its water.
  GameObject& can = CareSprite(room, "watering_can", RoomPoint(780, 560, -3), kFrontOfPet + 4).Object();
  can.Add<engine::BoxCollider2D>().SetSize({3.0f, 2.3f});
  props.can = &can;
  GameObject& spout = can.AddChild("Water");
  spout.SetLocalPosition(Vec3(-1.15f, -0.5f, 0));
  spout.SetLocalEuler(Vec3(0, 0, 150));  // pours down and to the left
  auto& water = spout.Add<engine::ParticleSystem>();
  water.playOnAwake = false;
  water.looping = true;
  water.simulationSpace = engine::SimulationSpace::World;
  water.rateOverTime = 70;
  water.maxParticles = 200;
  water.startLifetime = {1.5f, 1.8f};
  water.startSpeed = {2.5f, 5.0f};
  water.startSize = {0.28f, 0.4f};
  water.gravityModifier = 0.55f;
  water.shape.type = engine::ParticleShape::Cone;
  water.shape.radius = 0.2f;
  water.shape.angle = 22;
  water.sprite = engine::Sprites::Find("care/water_drop");
  water.sortKey.order = kFrontOfPet + 3;
  water.SetColorOverLifetime(
      engine::Gradient({{0, engine::Color::White()}, {1, engine::Color::White()}}, {{0, 1}, {0.85f, 0.9f}, {1, 0}}));
  props.water = &water;

  // The soap, pooled.
  GameObject& pool = room.AddChild("SoapPool");
  for (int k = 0; k < soapChunks; ++k) {
    GameObject& chunk = pool.AddChild("Soap" + std::to_string(k));
    CareSprite(chunk, "soap", Vec3(0), kFrontOfPet, 0.26f).Object().SetName("Picture");
    auto& bubble = chunk.Add<BubbleChank>();
    bubble.hitRadius = 0.34f;
    chunk.SetActive(false);
    props.pool.emplace_back(bubble);
  }
  return props;
}

void BuildCare(const CareParts& p) {
  if (!p.switcher || !p.canvases || !p.controllers) return;
  RoomSwitcher& s = *p.switcher;
  ToiletController& toilet = BuildToilet(p);
  ShowerRoomController& shower = BuildShower(p);
  SinkRoomController& sink = BuildSink(p);
  HealthCareController& health = BuildHealth(p);
  if (p.menu) BuildTransition(*p.menu);
  // Once the pet exists: the looks, the animation controller and the targets on each model.
  RoomSwitcher* sw = &s;
  ToiletController* t = &toilet;
  ShowerRoomController* sh = &shower;
  HealthCareController* h = &health;
  SinkRoomController* si = &sink;
  if (p.start)
    p.start->toiletInit = [sw, t, sh, h, si] {
      PetCastomizationManager* looks = nullptr;
      if (sw->unicorn)
        if (auto* figure = sw->unicorn->Get<PetFigure>()) looks = figure->Pet().looks;
      t->petCastomizationManager = looks;
      sh->petCastomization = looks;
      h->petAnimationsManager = PetAnimationsManager::Instance;
      for (PetSizeType size : {PetSizeType::Baby, PetSizeType::Teenager, PetSizeType::Adult})
        if (GameObject* model = Model(*sw, size)) care::AddCareZones(*model, size);
      t->Init();
      si->PrepareCloseUp();
    };
  auto& framing = p.controllers->Add<PetFraming>();
  framing.usualScale = kPetScale;
  framing.carrier = s.unicorn;
}

}  // namespace rooms
