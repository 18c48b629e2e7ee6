/*
 * Builds the care rooms in code: objects, tap boxes, canvases and callbacks are made here and
 * handed to the controllers that run them. BuildCare drives it, room by room, and each room
 * builder fills its controller's fields from the props that the Build...Props functions return.
 * What depends on the pet's figure waits in a callback, toiletInit, because the models may not
 * exist while the rooms are being built. The closures keep plain pointers to the switcher, the
 * controllers and the interiors' slots, so those must outlive them. ScreenTransition at the end is
 * a coroutine with one pending action, shared by Play, Clear and Fade.
 */
#include "rooms/care_view.h"

#include <string>

#include "core/shell/behaviours_initialisator.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/main_menu_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/draw.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"
#include "pet/care_zones.h"
#include "pet/check_needs_controller.h"
#include "pet/health_care_controller.h"
#include "pet/hint_pulse.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/care_props.h"
#include "rooms/care_view_parts.h"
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
using namespace care_parts;

namespace {

// The offset moves the child and not the collider, so size and offset are both in the parent's
// local units. Being a child, the box also follows the parent's swell.
engine::BoxCollider2D& TapBox(GameObject& parent, Vec2 size, Vec2 offset = {0, 0}) {
  GameObject& o = parent.AddChild("Tap");
  o.SetLocalPosition(Vec3(offset, 0));
  auto& box = o.Add<engine::BoxCollider2D>();
  box.SetSize(size);
  return box;
}

// A need's hint in a room: a hand pointing at the thing that meets the need, shown while the hint is on.
HintPulse& NeedHint(GameObject& room, const char* name, Vec3 fingertip, float turn = 0) {
  // The hint object sits where the fingertip should point and carries the turn-free position; the
  // hand below it takes the turn and the scale. The pulse lives on the parent, which stays active,
  // while its marker, the hand, starts hidden.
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

// Picks its medicine on the press, so that one drag from the button carries it to the pet.
class PressPicker : public engine::Behaviour, public ui::PressHandler {
 public:
  // May be empty; a press then does nothing.
  std::function<void()> onPress;
  void OnPointerDown(const engine::PointerEvent&) override {
    if (onPress) onPress();
  }
};

// The menu gets a function and not the transition itself. It captures a plain pointer, so the
// cover's canvas has to live as long as the menu may call it.
void BuildTransition(MainMenuController& menu) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("TransitionCanvas", 60, false);
  ScreenTransition& fade = MakeTransitionCover(group);
  ScreenTransition* f = &fade;
  menu.transitionPlayer = [f](std::function<void()> action) { f->Play(std::move(action)); };
}

// ------------------------------------------------------------------ toilet room

ToiletController& BuildToilet(const CareParts& p) {
  // The toilet room is the hub: its three tap boxes go to the controller as the ways into the
  // other care rooms. The hints are optional, and without a needs controller no hands are made.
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
  // The room wears the toilet room's tiles and wallpaper, so the pictures come from this room and
  // the slots that choose their variant from the toilet's interior. A missing slot arrives as
  // null, a missing picture as an empty list.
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
  // The movement and the controller refer to each other, so both links are set here: the can needs
  // the controller it reports to, and the controller needs the can it governs.
  auto& movement = props.can->Add<WatercanMovement>();
  movement.showerController = shower;
  movement.waterPartical = props.water;
  shower.watercanMovement = movement;
  shower.bubbleChankPool = props.pool;
  shower.coinRiseAnim = RisingCoin(room, RoomPoint(540, 620, -4));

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

// ------------------------------------------------------------------ health care

HealthCareController& BuildHealth(const CareParts& p) {
  // Wires four medicines: a button that picks each one, a picture that follows in the hand, and a
  // picture at work on the pet. The link between a button and its medicine is the number in the
  // rows table, which PickMedicine receives, so a new row needs a number that the controller
  // knows.
  RoomSwitcher& s = *p.switcher;
  GameObject& room = *s.healthCareRoom;
  auto& health = p.controllers->Add<HealthCareController>();
  health.tiles = Pieces(room, "wet_tiles");
  health.wallpapers = Pieces(room, "toilet_wallpaper");
  const InteriorItemSO* tiles = ToiletSlot(p, "wet_tiles");
  const InteriorItemSO* walls = ToiletSlot(p, "toilet_wallpaper");
  // A function and not a string: the variant in use is looked up at each call, so a change of the
  // toilet room's look made later is seen here too. The slot pointer is captured by value and may
  // be null.
  health.tileData = [tiles] { return care::ActivePicture(tiles); };
  health.wallpaperData = [walls] { return care::ActivePicture(walls); };
  health.scratchLayerMask = care::Mask(care::kScratchLayer);
  health.splinterLayerMask = care::Mask(care::kSplinterLayer);
  health.buttLayerMask = care::Mask(care::kButtLayer);
  health.mouthLayerMask = care::Mask(care::kMouthLayer);
  // The medicines at work on the pet.
  auto atWork = [&room](const char* sprite, float scale) {
    // Made inactive, at a placeholder spot in the middle of the room and in front of the pet.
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
  // Looked up at each call, because the pet's size, and with it the model that carries the zones,
  // can change after the room is built. Without player data the size counts as Baby. A found zone
  // is brought 3 units nearer in z; without a model or a zone the target is the fixed point (0, 0,
  // -6).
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
  // Four slots 260 apart, centred on the canvas: -390, -130, 130 and 390. A fifth row would need a
  // new start to stay centred.
  float x = -390;
  for (const Row& row : rows) {
    GameObject& slot = canvas.Object().AddChild(std::string(row.name) + "Slot");
    ui::RectOf(slot).SetAnchor({0.5f, 0}, {240, 240}, {x, 190});
    ui::Image& halo = kit::Picture(slot, "Hint", "ui/need_halo", {250, 250});
    // The pulse is also written through the row's pointer into the controller's own field, which
    // is how the controller can light the button that suits a sickness.
    auto& pulse = halo.Object().Add<HintPulse>();
    pulse.amplitude = 0.12f;
    pulse.marker = halo.Object();
    *row.hint = pulse;
    // Copied out of the row, since the table is local and gone by the time the button is pressed.
    const int id = row.id;
    // The click handler is empty on purpose: a click comes on release, too late to start a drag,
    // so PressPicker below picks the medicine on the press.
    ui::Button& button = kit::IconButton(slot, row.name, row.icon, kit::Tone::Mint, [] {}, 200);
    ui::RectOf(button.Object()).SetAnchor({0.5f, 0.5f}, {200, 210}, {0, 0});
    button.Object().Add<PressPicker>().onPress = [h, id] { h->PickMedicine(id); };
    x += 260;
  }
  // Anchored to the canvas's corner at (0, 0), so its position is counted from that corner rather
  // than from the centre.
  ui::Image& inHand = kit::Picture(canvas.Object(), "MedicineInHand", "care/med_patch", {220, 220});
  ui::RectOf(inHand.Object()).SetAnchor({0, 0}, {220, 220}, {0, 0});
  inHand.Object().SetActive(false);
  health.medicineImage = inHand;
  return health;
}

}  // namespace

namespace care_parts {

// One name serves twice, as the child's name and as the picture's: "duck" makes a child "duck"
// showing "care/duck". The position and scale are local to the parent.
engine::SpriteRenderer& CareSprite(GameObject& parent, const char* name, Vec3 at, int order, float scale) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  o.SetLocalScale(scale);
  auto& picture = o.Add<engine::SpriteRenderer>(std::string("care/") + name);
  picture.orderInLayer = order;
  return picture;
}

CoinRiseAnim& RisingCoin(GameObject& room, Vec3 at) {
  // The coin hangs below a placed parent, so its own local position starts at zero and its rise is
  // independent of where the room puts it. It is hidden by zero alpha while the object itself
  // stays active.
  GameObject& coinPlace = room.AddChild("CoinPlace");
  coinPlace.SetLocalPosition(at);
  GameObject& coin = coinPlace.AddChild("Coin");
  auto& coinPicture = coin.Add<engine::SpriteRenderer>("ui/icon_coin");
  coinPicture.orderInLayer = kFrontOfPet + 6;
  coinPicture.color.a = 0;
  return coin.Add<CoinRiseAnim>();
}

void Invite(GameObject& o, float amplitude) { o.Add<InviteSwell>().amplitude = amplitude; }

BackButtonStateSaver& ExitButton(ui::CanvasGroup& canvas, RoomSwitcher* s, const char* name) {
  // The switcher is captured as a plain pointer and read on the click, so it must not be null by
  // then.
  ui::Button& exit = kit::IconButton(
      canvas.Object(), name, "ui/icon_back", kit::Tone::Violet, [s] { s->SwitchRoom(std::string("Toilet")); }, 160);
  ui::RectOf(exit.Object()).SetAnchor({0, 1}, {160, 170}, {130, -320});
  auto& saver = exit.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  return saver;
}

GameObject* Model(RoomSwitcher& s, PetSizeType size) {
  // Looks for a child "Pet" of the carrier and, under it, "Pet" plus the size's name: Baby gives
  // "PetBaby". Returns null while the carrier, the figure or that model is absent, so callers have
  // to check.
  GameObject* pet = s.unicorn ? s.unicorn->Find("Pet") : nullptr;
  if (!pet) return nullptr;
  return pet->Find(std::string("Pet") + std::string(engine::EnumName(size)));
}

const InteriorItemSO* ToiletSlot(const CareParts& p, const char* name) {
  // The result points into the interior's own list. It stays valid only while that list is neither
  // resized nor replaced, and closures in the health corner hold on to it.
  for (RoomInterior* interior : p.controllers->GetAll<RoomInterior>())
    if (interior->roomType == RoomType::Toilet)
      for (const InteriorItemSO& slot : interior->interiorItems)
        if (slot.name == name) return &slot;
  return nullptr;
}

std::vector<engine::Handle<engine::SpriteRenderer>> Pieces(GameObject& room, const char* name) {
  std::vector<engine::Handle<engine::SpriteRenderer>> out;
  // Yields one entry at most: the named piece, if it exists and has a sprite renderer.
  if (GameObject* piece = room.Find(name))
    if (auto* picture = piece->Get<engine::SpriteRenderer>()) out.emplace_back(picture);
  return out;
}

}  // namespace care_parts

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
  // The order matters. The old sequence is stopped first, so it can't run its action a second
  // time; that action then runs here if it hadn't yet, and only after that does the new one take
  // its place.
  running_.Stop();
  if (pending_) pending_();  // a transition cut short still does what it was for
  pending_ = std::move(action);
  running_ = Run(Fade());
}

void ScreenTransition::Clear() {
  // Stopping the sequence skips the end of Fade, which would have uncovered the screen and let
  // touches through again, so both are done here by hand.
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
  // Starts from the alpha the cover already has, so a transition that cuts another short doesn't
  // flash. With a fade of 0.3 s and an alpha of 0.5 it starts at t = 0.15 and takes only the
  // remaining 0.15 s. With a fade of 0 neither loop runs, and nothing is divided by zero.
  for (float t = g->alpha * fade; t < fade; t += engine::Time::Delta()) {
    g->alpha = t / fade;
    co_await engine::NextFrame();
  }
  // The loop ends just below full cover, so the last step is set outright before the action
  // changes the scene behind it.
  g->alpha = 1;
  if (auto action = std::move(pending_)) {
    // A moved-from std::function may still hold something, so it is emptied explicitly, and before
    // the call: a Play made during the action or later then finds nothing left to run.
    pending_ = {};
    action();
  }
  // Keeps the screen covered a moment longer after the action, before the cover begins to lift.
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
  // The bath, the sink and the kit are drawn at order -9, behind the pet at 1, while the stall
  // door at kFrontOfPet covers it. The door starts hidden. The seat has no picture: it is a mark
  // whose position and scale the pet takes on.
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
  // This box sits on the can itself and not on a "Tap" child as for the other toys, because the
  // component that moves the can is added to the same object.
  can.Add<engine::BoxCollider2D>().SetSize({3.0f, 2.3f});
  props.can = &can;
  GameObject& spout = can.AddChild("Water");
  spout.SetLocalPosition(Vec3(-1.15f, -0.5f, 0));
  spout.SetLocalEuler(Vec3(0, 0, 150));  // pours down and to the left
  auto& water = spout.Add<engine::ParticleSystem>();
  water.playOnAwake = false;
  water.looping = true;
  // In world space the drops already poured keep falling where they are when the can is dragged
  // away; in local space they would swing along with it.
  water.simulationSpace = engine::SimulationSpace::World;
  water.rateOverTime = 70;
  // Room to spare: 70 drops a second living at most 1.8 s make about 126 at once. Raising the rate
  // or the lifetime beyond 200 in all would thin the stream.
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
  // The colour stays white and only the alpha changes: from 1 to 0.9 over the first 85% of a
  // drop's life, then down to 0 in the rest, so drops fade out instead of popping.
  water.SetColorOverLifetime(
      engine::Gradient({{0, engine::Color::White()}, {1, engine::Color::White()}}, {{0, 1}, {0.85f, 0.9f}, {1, 0}}));
  props.water = &water;

  // The soap, pooled.
  GameObject& pool = room.AddChild("SoapPool");
  // With the default of 25 this makes Soap0 to Soap24, all inactive until taken from the pool. The
  // 0.26 scale is on the picture's child alone, so the chunk keeps a scale of 1.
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
  // These three are required and nothing is built without them; the menu, the start and the hints
  // may be null, and their parts are then left out.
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
      // Stays null when there is no carrier or no figure on it, and the toilet and the shower are
      // then given null.
      PetCastomizationManager* looks = nullptr;
      if (sw->unicorn)
        if (auto* figure = sw->unicorn->Get<PetFigure>()) looks = figure->Pet().looks;
      t->petCastomizationManager = looks;
      sh->petCastomization = looks;
      h->petAnimationsManager = PetAnimationsManager::Instance;
      for (PetSizeType size : {PetSizeType::Baby, PetSizeType::Teenager, PetSizeType::Adult})
        if (GameObject* model = Model(*sw, size)) care::AddCareZones(*model, size);
      // Comes after the looks are handed over and the care zones are on all three models, so Init
      // starts with them in place.
      t->Init();
      si->PrepareCloseUp();
    };
  // Added last and driven by the same carrier the switcher moves, with the scale that the pet has
  // outside the framed rooms.
  auto& framing = p.controllers->Add<PetFraming>();
  framing.usualScale = kPetScale;
  framing.carrier = s.unicorn;
}

}  // namespace rooms
