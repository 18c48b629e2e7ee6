/*
 * Builds the rooms as trees of sprites, hands their roots and the pet's places to the switcher,
 * and fits them and the camera to the screen. Positions are written in pixels of the drawing and
 * pass through RoomPoint. Some pieces are found again by name, the ceiling in FitRooms and the
 * lamps in WireBedroom, so a name given while building is relied on later. BuildRooms therefore
 * has to run before either of them. PetFigure builds the pet and connects the shared animation
 * hooks to its controller until it is destroyed.
 */
#include "rooms/rooms_view.h"

#include <algorithm>
#include <string>

#include "core/data/player_data_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "pet/house_pet.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"

namespace rooms {

using engine::GameObject;
using engine::Vec3;

// The drawing's centre becomes the origin, and y is turned over because the drawing counts
// downwards. The point (540, 1470) gives x 0 and y -510 / kPixelsPerUnit.
Vec3 RoomPoint(float x, float y, float z) {
  return {(x - 540) / engine::kPixelsPerUnit, (960 - y) / engine::kPixelsPerUnit, z};
}

// The child is named after its sprite, which is what later Find calls look for. Its position is
// local, so it follows the scale that FitRooms gives the room.
engine::SpriteRenderer& RoomSprite(GameObject& room, const char* sprite, float x, float y, int order) {
  GameObject& o = room.AddChild(sprite);
  o.SetLocalPosition(RoomPoint(x, y));
  auto& picture = o.Add<engine::SpriteRenderer>(std::string(kAtlas) + "/" + sprite);
  picture.orderInLayer = order;
  return picture;
}

namespace {

// Backdrops lie far behind, items in front of them and behind the pet (order 1).
constexpr int kBackdrop = -20;
constexpr float kDrawnHeight = 1920;  // the rooms' drawing, in logical pixels

// Over the walls and their variants, under everything that stands or hangs in the room.
constexpr int kCeiling = -13;

// The room is still active when this returns; BuildRooms hides it once everything is built.
GameObject& MakeRoom(const char* name, const char* backdrop) {
  GameObject& room = GameObject::Create(name);
  RoomSprite(room, backdrop, 540, 960, kBackdrop);
  // Shown only on a screen taller than the drawing (FitRooms).
  RoomSprite(room, "ceiling", 540, 0, kCeiling).Object().SetActive(false);
  return room;
}

// An empty child that draws nothing and only marks a place. As part of the room it is scaled with
// it, so the pet's place stays on the same spot of the floor.
GameObject& Anchor(GameObject& room, const char* name, float x, float feetY) {
  GameObject& anchor = room.AddChild(name);
  anchor.SetLocalPosition(RoomPoint(x, feetY));
  return anchor;
}

// A piece that only an interior variant draws: over the backdrop's own drawing, which shows until then.
void VariantPiece(GameObject& room, const char* name, float x, float y, int order) {
  GameObject& o = room.AddChild(name);
  o.SetLocalPosition(RoomPoint(x, y));
  o.Add<engine::SpriteRenderer>().orderInLayer = order;
}

// Shared by the toilet, bathroom, sink and health rooms, which differ here only in their fixtures.
// Orders -19 to -17 put the floor, tiles and fixtures over the backdrop at -20 and under the
// furniture.
void WetRoom(GameObject& room, const char* fixtures) {
  RoomSprite(room, "wet_floor", 540, 1559, -19);
  RoomSprite(room, "wet_tiles", 540, 982, -18);
  RoomSprite(room, fixtures, 540, 1070, -17);
}

GameObject& Living(RoomSwitcher& s) {
  GameObject& room = MakeRoom("Livingroom", "living_backdrop");
  // From here to the television the order rises by one with each piece, from -19 to -11, so a
  // later piece covers an earlier one where they overlap. A new piece in between means renumbering
  // those after it.
  RoomSprite(room, "living_floor", 540, 1551.5f, -19);
  RoomSprite(room, "living_wallpaper", 540, 593.5f, -18);
  RoomSprite(room, "living_view", 540, 615, -17);
  RoomSprite(room, "living_window", 540, 613, -16);
  RoomSprite(room, "living_curtains", 540, 625, -15);
  RoomSprite(room, "living_picture", 110, 560, -14);
  RoomSprite(room, "living_rug", 540, 1465, -13);
  RoomSprite(room, "living_armchair", 150, 1370, -12);
  RoomSprite(room, "living_tv", 930, 1350, -11);
  s.gamingRoomUnicornParent = Anchor(room, "PetPlace", 540, 1470);
  return room;
}

GameObject& Kitchen(RoomSwitcher& s) {
  GameObject& room = MakeRoom("Kitchen", "kitchen_backdrop");
  VariantPiece(room, "kitchen_wallpaper", 540, 381, -19);
  RoomSprite(room, "kitchen_fridge", 175, 1360, -12);
  RoomSprite(room, "kitchen_table", 900, 1420, -11);
  // One order above the table, so that the cloth lies over it.
  RoomSprite(room, "kitchen_tablecloth", 900, 1245, -10);
  s.kitchenRoomUnicornParent = Anchor(room, "PetPlace", 540, 1330);
  return room;
}

GameObject& Toilet(RoomSwitcher& s) {
  GameObject& room = MakeRoom("Toilet", "toilet_backdrop");
  WetRoom(room, "toilet_fixtures");
  VariantPiece(room, "toilet_wallpaper", 540, 381, -19);
  RoomSprite(room, "toilet_rug", 520, 1478, -16);
  RoomSprite(room, "toilet_door", 150, 1200, -12);
  RoomSprite(room, "toilet_bowl", 870, 1340, -11);
  // The pet's place shares x 520 with the rug and lies 8 pixels above the rug's pivot, so the two
  // should be moved together.
  s.toiletRoomUnicornParent = Anchor(room, "PetPlace", 520, 1470);
  return room;
}

GameObject& Bedroom(RoomSwitcher& s) {
  GameObject& room = MakeRoom("Badroom", "bedroom_backdrop");
  // The dark room: a night backdrop and the lamp switched off, shown while the light is off.
  GameObject& night = room.AddChild("Night");
  // At -19 it covers the day backdrop at -20 but stays behind the wallpaper at -18 and the
  // furniture, which remain visible at night.
  RoomSprite(night, "bedroom_night_backdrop", 540, 960, kBackdrop + 1);
  night.SetActive(false);
  VariantPiece(room, "bedroom_wallpaper", 540, 446, -18);
  RoomSprite(room, "bedroom_shelf", 840, 640, -12);
  RoomSprite(room, "bedroom_bed", 330, 1335, -11);
  RoomSprite(room, "bedroom_pillow", 330, 1100, -10);
  RoomSprite(room, "bedroom_blanket", 330, 1190, -9);
  RoomSprite(room, "bedroom_lamp", 870, 1140, -8);
  // Both lamps have the same place and order, so only one of them may be active at a time; the
  // room starts with the lit one.
  RoomSprite(room, "bedroom_lamp_off", 870, 1140, -8).Object().SetActive(false);
  // The pet stands between the bed and the lamp; a bigger one steps a little forward.
  s.badRoomUnicornParentSmall = Anchor(room, "PetPlaceSmall", 560, 1440);
  s.badRoomUnicornParentMedium = Anchor(room, "PetPlaceMedium", 560, 1460);
  s.badRoomUnicornParentBig = Anchor(room, "PetPlaceBig", 560, 1480);
  return room;
}

GameObject& Bathroom(RoomSwitcher& s) {
  GameObject& room = MakeRoom("Bathroom", "bathroom_backdrop");
  WetRoom(room, "bathroom_fixtures");
  RoomSprite(room, "bathroom_shower", 500, 330, -12);
  RoomSprite(room, "bathroom_curtain", 540, 720, -11);
  s.showerUnicornParent = Anchor(room, "PetPlace", 520, 1450);
  return room;
}

GameObject& Sink(RoomSwitcher& s) {
  GameObject& room = MakeRoom("SinkRoom", "sink_backdrop");
  WetRoom(room, "sink_fixtures");
  RoomSprite(room, "sink_toothbrush", 990, 950, -12);
  RoomSprite(room, "sink_toothpaste", 700, 960, -11);
  s.sinkUnicornParent = Anchor(room, "PetPlace", 480, 1470);
  return room;
}

GameObject& Health(RoomSwitcher& s) {
  GameObject& room = MakeRoom("HealthCareRoom", "health_backdrop");
  WetRoom(room, "health_fixtures");
  s.healthCareRoomUnicornParent = Anchor(room, "PetPlace", 540, 1470);
  return room;
}

GameObject& Wardrobe(RoomSwitcher& s) {
  GameObject& room = MakeRoom("Wardrobe", "wardrobe_backdrop");
  s.wardrobeUnicornParent = Anchor(room, "PetPlace", 540, 1440);
  return room;
}

GameObject& Music(RoomSwitcher& s) {
  GameObject& room = MakeRoom("MusicRoom", "music_backdrop");
  // The places go down the drawing by 15 pixels a step (1450, 1465, 1480), so the pet of a higher
  // level stands nearer to the viewer.
  s.musicRoomUnicornParentLevel1 = Anchor(room, "PetPlaceSmall", 540, 1450);
  s.musicRoomUnicornParentLevel2 = Anchor(room, "PetPlaceMedium", 540, 1465);
  s.musicRoomUnicornParentLevel3 = Anchor(room, "PetPlaceBig", 540, 1480);
  return room;
}

}  // namespace

// Each builder stores its own pet places in the switcher as it runs; only the room's root comes
// back as the result.
void BuildRooms(RoomSwitcher& s) {
  s.gamingRoom = Living(s);
  s.kitchenRoom = Kitchen(s);
  s.toiletRoom = Toilet(s);
  s.badRoom = Bedroom(s);
  s.showerRoom = Bathroom(s);
  s.wardrobeRoom = Wardrobe(s);
  s.sinkRoom = Sink(s);
  s.musicRoom = Music(s);
  s.healthCareRoom = Health(s);
  // A new room has to be added to this list and to the one in FitRooms; otherwise it starts
  // visible or keeps its drawn size.
  for (GameObject* room :
       {s.gamingRoom.Get(), s.kitchenRoom.Get(), s.toiletRoom.Get(), s.badRoom.Get(), s.showerRoom.Get(),
        s.wardrobeRoom.Get(), s.sinkRoom.Get(), s.musicRoom.Get(), s.healthCareRoom.Get()})
    room->SetActive(false);
}

// Drawing and ceiling together are 1920 + 700 = 2620 high. Up to that height the scale stays 1; a
// screen 2882 high gives 1.1.
float RoomScale() { return std::max(1.0f, engine::Screen::Height() / (kDrawnHeight + kCeilingHeight)); }

// Dividing by the scale turns screen pixels into pixels of the drawing. A height of 2400 gives
// 1920 - 2400 = -480, and from 2620 upwards the result stays at -700, the ceiling's top.
float ScreenTopInRoom() { return kDrawnHeight - engine::Screen::Height() / RoomScale(); }

void FitRooms(RoomSwitcher& s, engine::Camera& camera) {
  const float scale = RoomScale();
  // At exactly 1920 the drawing fills the screen, so the ceiling is still off.
  const bool tall = engine::Screen::Height() > kDrawnHeight;
  for (GameObject* room :
       {s.gamingRoom.Get(), s.kitchenRoom.Get(), s.toiletRoom.Get(), s.badRoom.Get(), s.showerRoom.Get(),
        s.wardrobeRoom.Get(), s.sinkRoom.Get(), s.musicRoom.Get(), s.healthCareRoom.Get()}) {
    if (!room) continue;
    room->SetLocalScale(scale);
    if (GameObject* ceiling = room->Find("ceiling")) ceiling->SetActive(tall);
  }
  // The drawing's foot on the screen's foot: the camera rises by what the screen has over the drawing.
  const float halfHeight = engine::Screen::Height() / 2 / engine::kPixelsPerUnit;
  const engine::Vec3 at = camera.Object().Position();
  // The drawing's foot lies 960 pixels times the scale below the origin, and the camera belongs
  // half a screen above it. A height of 2400 at scale 1 gives 1200 - 960 = 240 pixels up. The
  // height is worked out afresh, not added to the old one, so a repeated call does not move the
  // camera further.
  camera.Object().SetPosition({at.x, halfHeight - kDrawnHeight / 2 / engine::kPixelsPerUnit * scale, at.z});
}

void PetFigure::Awake() {
  // The house's pet: its three models, the controller that moves them and its looks. It grows by itself.
  pet_ = pet::BuildHousePet(&Object());
  pet_.root->SetName("Pet");
  pet_.root->SetLocalScale(kPetScale);
  using house::PetAnimationsHook;
  // The hooks below keep this bare pointer, so they may be called only while the controller
  // exists.
  PetAnimationsManager* a = pet_.animations;
  PetAnimationsHook::Init = [a] { a->Init(); };
  PetAnimationsHook::PlayAnimation = [a](const std::string& anim, bool cut) {
    // A name that matches no PetAnimType is dropped without a message.
    if (auto type = engine::EnumFromName<PetAnimType>(anim)) a->PlayAnimation(*type, cut);
  };
  PetAnimationsHook::ClearQueue = [a] { a->ClearQueue(); };
  PetAnimationsHook::StopCurrentAnimation = [a] { a->StopCurrentAnimation(); };
  PetAnimationsHook::WakeUp = [a] { a->WakeUp(); };
  PetAnimationsHook::SwallowFoodState = [a](bool full) { a->SwallowFoodState(full); };
  PetAnimationsHook::StartPopupsClose = [a] { a->StartPopupsClose(); };
  PetAnimationsHook::LightChanged = [](bool) {};  // the controller hears the light itself
}

// Empties each hook that Awake filled, so that none keeps a pointer to the controller after the
// figure is gone. The hooks are shared by the whole program, so only one PetFigure can be
// connected at a time; a hook added in Awake needs its line here.
void PetFigure::OnDestroy() {
  using house::PetAnimationsHook;
  PetAnimationsHook::Init = {};
  PetAnimationsHook::PlayAnimation = {};
  PetAnimationsHook::ClearQueue = {};
  PetAnimationsHook::StopCurrentAnimation = {};
  PetAnimationsHook::WakeUp = {};
  PetAnimationsHook::SwallowFoodState = {};
  PetAnimationsHook::StartPopupsClose = {};
  PetAnimationsHook::LightChanged = {};
}

// The models are made in PetFigure::Awake, so Pet() holds them only after that has run.
GameObject& BuildUnicorn() {
  GameObject& carrier = GameObject::Create("Unicorn");
  carrier.Add<PetFigure>();
  return carrier;
}

}  // namespace rooms

#include "engine/physics/collider_2d.h"
#include "engine/render/text.h"
#include "pet/hint_pulse.h"
#include "rooms/food_on_plate.h"
#include "rooms/kitchen_controller.h"
#include "rooms/light_controller.h"

namespace rooms {

// Orders 10 to 12 stack the dish, the portion and its count, all in front of the pet at order 1.
// The tap box sits on the portion, not on the dish, so it is switched on and off with the food.
// The returned pointers belong to the scene and last only as long as the plate.
PlatePieces BuildPlatePieces(GameObject& parent, const std::string& name) {
  GameObject& plate = parent.AddChild(name);
  auto& dish = plate.Add<engine::SpriteRenderer>("house/plate");
  dish.orderInLayer = 10;
  GameObject& portion = plate.AddChild("Portion");
  portion.SetLocalPosition(Vec3(0, 0.55f, 0));
  auto& icon = portion.Add<engine::SpriteRenderer>("house/food_apple");
  icon.orderInLayer = 11;
  auto& box = portion.Add<engine::BoxCollider2D>();
  box.SetSize({1.5f, 1.5f});
  GameObject& count = plate.AddChild("Count");
  count.SetLocalPosition(Vec3(0.62f, -0.05f, 0));
  engine::TextStyle style;
  style.size = 44;
  style.outline = 5;
  auto& text = count.Add<engine::TextMesh>("1", style);
  text.box = {120, 70};
  text.orderInLayer = 12;
  return {&plate, &portion, &icon, &text, &box};
}

void BuildPlates(KitchenController& kitchen, GameObject& kitchenRoom) {
  GameObject& strip = kitchenRoom.AddChild("Plates");
  // The index goes straight into platesWithFood, so that needs room for four plates.
  for (std::size_t k = 0; k < 4; ++k) {
    const PlatePieces pieces = BuildPlatePieces(strip, "Plate" + std::to_string(k));
    GameObject& plate = *pieces.plate;
    auto& food = plate.Add<FoodOnPlate>();
    food.iconSR = pieces.icon;
    food.countTxt = pieces.count;
    food.foodTransf = pieces.portion;
    food.countGo = pieces.count->Object();
    food.foodCollider = pieces.box;
    kitchen.platesWithFood[k] = plate;
  }
  // With one parent for all four plates, they can be moved or hidden together.
  kitchen.kitchenFoods = strip;
}

HintPulse& BuildFoodHint(GameObject& kitchenRoom) {
  GameObject& hint = kitchenRoom.AddChild("FoodHint");
  hint.SetLocalPosition(Vec3(-1.7f, -3.35f, 0));  // under the first plate, which is filled first
  GameObject& hand = hint.AddChild("Hand");
  auto& picture = hand.Add<engine::SpriteRenderer>("ui/pointing_hand");
  picture.orderInLayer = 13;
  // The pulse sits on the parent and the hand is a child, so the hand can be hidden while the
  // component stays active.
  auto& pulse = hint.Add<HintPulse>();
  pulse.amplitude = 0.15f;
  pulse.marker = hand;
  hand.SetActive(false);
  return pulse;
}

// Expects a room made by Bedroom, since the lamps and the night backdrop are looked up by the
// names given there.
void WireBedroom(LightController& light, GameObject& bedroom) {
  GameObject* lit = bedroom.Find("bedroom_lamp");
  GameObject* off = bedroom.Find("bedroom_lamp_off");
  // The names cross over: the lit lamp goes to lightBtnOff and the unlit one to lightBtnOn, which
  // fits what a tap on each would do, not what it shows.
  light.lightBtnOff = lit;
  light.lightBtnOn = off;
  light.backWall = bedroom.Find("Night");
  // The lamp's shade and stand take the tap.
  GameObject& target = bedroom.AddChild("LampSwitch");
  // The target is an object of its own, 145 pixels above the lamps' pivot, so it stays in place
  // whichever lamp is shown.
  target.SetLocalPosition(RoomPoint(870, 995));
  auto& box = target.Add<engine::BoxCollider2D>();
  box.SetSize({2.4f, 3.1f});
  light.lumpLightBtn = box;
  // The backdrop and the lamps are left out because they have separate night pictures. A piece
  // that is absent or has no renderer is skipped.
  for (const char* name :
       {"bedroom_shelf", "bedroom_bed", "bedroom_pillow", "bedroom_blanket", "bedroom_wallpaper", "ceiling"})
    if (GameObject* o = bedroom.Find(name))
      if (auto* picture = o->Get<engine::SpriteRenderer>()) light.nightTinted.emplace_back(picture);
}

}  // namespace rooms
