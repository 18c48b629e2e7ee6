/*
 * Builds the scene of the first-run tutorial and hands its parts to the Tutorial component. Build
 * makes that component early, then the rooms, the pet, the care props, the opening and the screen;
 * it stores each part in the tutorial's fields and wires buttons and callbacks that move its steps
 * on. Much of what is built starts hidden or with its collider off. The gift box drives its own
 * fall, then switches on its colliders and reports the landing. Later parts use earlier ones, so
 * the order inside Build matters.
 */
#include "economy/tutorial_view.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/localisation/localisation.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "economy/tutorial.h"
#include "economy/tutorial_pieces.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "pet/care_zones.h"
#include "pet/house_pet.h"
#include "pet/pet_effects_fasad.h"
#include "pet/pet_looks.h"
#include "rooms/care_props.h"
#include "rooms/care_view.h"
#include "rooms/food_item_so.h"
#include "rooms/light_controller.h"
#include "rooms/room_switcher.h"
#include "rooms/rooms_view.h"

namespace tutorial_view {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;
using Gesture = TutorialHand::Gesture;

namespace {

constexpr int kFront = 30;  // in front of the pet and the rooms' pieces

engine::SpriteRenderer& Sprite(GameObject& parent, const char* name, const char* sprite, Vec3 at, int order) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  auto& picture = o.Add<engine::SpriteRenderer>(sprite);
  picture.orderInLayer = order;
  return picture;
}

// The gift box falls from above the room with its shadow growing under it, bounces twice and lands; then
// it wiggles now and then, inviting a tap.
class GiftBoxDrop : public engine::Behaviour {
 public:
  engine::Handle<Tutorial> tutorial;
  engine::Handle<GameObject> shadow, sparkles, rainbow;
  engine::Handle<engine::Collider2D> boxColl, rainbowColl;
  float height = 13;  // world units above the floor
  void Start() override { Run(Drop()); }

 private:
  // Here y is the height above the resting place, so the box can stand anywhere in the room. From
  // 13 units up, at 38 units per second squared, it lands after about 0.83 s at about 31 units a
  // second. Keeping 0.32 of that speed lifts it again by some 1.3 units, and the next bounce by
  // some 0.14.
  engine::Sequence Drop() {
    GameObject& box = Object();
    const Vec3 rest = box.LocalPosition();
    float y = height, v = 0;
    int bounces = 0;
    while (true) {
      const float dt = engine::Time::Delta();
      v -= 38 * dt;
      y += v * dt;
      if (y <= 0) {
        y = 0;
        if (bounces == 0) AudioManager::PlayById(43, AudioManager::SoundType::Area);
        // The test uses the count from before this hit: the first and second hits bounce, the
        // third leaves the loop. The lines after the loop then set the exact resting pose.
        if (bounces++ >= 2) break;
        v = -v * 0.32f;
      }
      box.SetLocalPosition(rest + Vec3(0, y, 0));
      const float squash = y <= 0.01f ? 0.85f : 1.0f;
      box.SetLocalScale(Vec3(2 - squash, squash, 1));
      // The clamp holds the shadow at 0.2 while the box is high and at full size from 1.3 units
      // down; halfway, at 6.5, it is 0.6.
      if (shadow) shadow->SetLocalScale(std::clamp(1.1f - y / height, 0.2f, 1.0f));
      co_await engine::NextFrame();
    }
    box.SetLocalPosition(rest);
    box.SetLocalScale(1);
    if (shadow) shadow->SetLocalScale(1);
    if (sparkles) sparkles->SetActive(true);
    if (rainbow) {
      rainbow->SetActive(true);
      Run(engine::tween::PopIn(rainbow, 0.5f));
    }
    // Both colliders were built switched off, so that taps count only once the box has landed.
    // They go on before the tutorial hears of the landing.
    if (boxColl) boxColl->SetEnabled(true);
    if (rainbowColl) rainbowColl->SetEnabled(true);
    if (Tutorial* t = tutorial.Get()) t->DropBox();
    // A wiggle every two seconds until it is opened.
    while (true) {
      co_await engine::Seconds(2);
      for (float t = 0; t < 0.5f; t += engine::Time::Delta()) {
        // At 38 radians a second this makes about three swings in the half second, while the 7
        // degrees fade to nothing: at 0.25 s the swing is 3.5.
        box.SetLocalEuler(Vec3(0, 0, std::sin(t * 38) * 7 * (1 - t / 0.5f)));
        co_await engine::NextFrame();
      }
      // The last frame of the wiggle can leave a small tilt, so the box is set upright before the
      // next wait.
      box.SetLocalEuler(Vec3(0));
    }
  }
};

// At 22 a second and at most 6 s of life, about 132 pieces are alive at once, so the limit of 160
// does not thin the stream. Raise the limit along with the rate or the lifetime.
engine::ParticleSystem& Confetti(GameObject& parent, const char* name, const char* sprite, engine::Color a,
                                 engine::Color b) {
  GameObject& o = parent.AddChild(name);
  auto& p = o.Add<engine::ParticleSystem>();
  p.looping = true;
  p.rateOverTime = 22;
  p.maxParticles = 160;
  p.startLifetime = {4.5f, 6.0f};
  p.startSpeed = {0.2f, 1.2f};
  p.startSize = {0.35f, 0.55f};
  p.startRotation = {0, 360};
  p.angularVelocity = {-220, 220};
  p.startColor = {a, b};
  p.gravityModifier = 0.05f;
  p.velocityOverLifetime = Vec3(0, -1.3f, 0);
  p.shape.type = engine::ParticleShape::Box;
  p.shape.box = Vec3(11, 0.4f, 0);
  p.simulationSpace = engine::SimulationSpace::World;
  p.sprite = engine::Sprites::Find(sprite);
  p.sortKey.order = kFront;
  // Pieces stay opaque for 85% of their life and then fade, so that they do not pop out of sight:
  // one that lives 5 s starts to fade at 4.25 s.
  p.SetColorOverLifetime(
      engine::Gradient({{0, engine::Color::White()}, {1, engine::Color::White()}}, {{0, 1}, {0.85f, 1}, {1, 0}}));
  return p;
}

engine::ParticleSystem& Sparkles(GameObject& parent, Vec3 at, float radius, float rate) {
  GameObject& o = parent.AddChild("Sparkles");
  o.SetLocalPosition(at);
  auto& p = o.Add<engine::ParticleSystem>();
  p.looping = true;
  p.rateOverTime = rate;
  p.maxParticles = 60;
  p.startLifetime = {0.8f, 1.4f};
  p.startSpeed = {0.3f, 1.0f};
  p.startSize = {0.35f, 0.7f};
  p.shape.type = engine::ParticleShape::Circle;
  p.shape.radius = radius;
  p.sprite = engine::Sprites::Find("pet/sparkle");
  p.sortKey.order = kFront - 1;
  p.SetColorOverLifetime(engine::Gradient::FromTo(engine::Color::Hex("#FFE27A"), engine::Color(1, 1, 1, 0)));
  return p;
}

// The opening in the living room: the box, its lid, shadow and sparkles, the small rainbow behind it,
// the big rainbow it bursts into and the confetti.
struct Opening {
  BoxTrigger* box = nullptr;
  RainbowTrigger* rainbow = nullptr;
  GameObject* rainbowEffect = nullptr;
  GameObject* confetti = nullptr;
};

// The box, its shadow and the small rainbow share one anchor, which alone sets where the opening
// stands. Orders 1 to 4 stack rainbow, shadow, box and lid. The big rainbow and the confetti hang
// on the room itself, so moving the anchor does not move them.
Opening BuildOpening(Tutorial& tutorial, GameObject& livingroom) {
  Opening out;
  GameObject& place = livingroom.AddChild("Opening");
  place.SetLocalPosition(rooms::RoomPoint(540, 1480, -1));
  auto& shadow = Sprite(place, "GiftShadow", "tutorial/gift_shadow", Vec3(0, 0.05f, 0), 2);
  GameObject& small = place.AddChild("Rainbow");
  small.SetLocalPosition(Vec3(0, 0.3f, 0));
  small.SetLocalScale(2.2f);  // a halo of colour round the box
  small.Add<engine::SpriteRenderer>("tutorial/rainbow_small").orderInLayer = 1;
  auto& smallColl = small.Add<engine::BoxCollider2D>();
  smallColl.SetSize({4.4f, 2.4f});
  smallColl.SetOffset({0, 1.2f});
  smallColl.SetEnabled(false);
  GameObject& box = place.AddChild("GiftBox");
  box.Add<engine::SpriteRenderer>("tutorial/gift_box").orderInLayer = 3;
  // As a child of the box, the lid falls, squashes and wiggles with it.
  Sprite(box, "Lid", "tutorial/gift_lid", Vec3(0, 2.75f, 0), 4);
  auto& boxColl = box.Add<engine::BoxCollider2D>();
  // With this offset the touch area reaches from 0.2 below the box's origin to 4.8 above it, so
  // the lid at 2.75 counts as part of the box.
  boxColl.SetSize({4.4f, 5.0f});
  boxColl.SetOffset({0, 2.3f});
  boxColl.SetEnabled(false);
  GameObject& sparkles = Sparkles(place, Vec3(0, 2.4f, 0), 2.6f, 9).Object();
  sparkles.SetActive(false);
  auto& trigger = box.Add<BoxTrigger>();
  trigger.tutorial = tutorial;
  trigger.coll = boxColl;
  trigger.boxShadow = shadow.Object();
  trigger.boxParticals = sparkles;
  auto& rainbow = small.Add<RainbowTrigger>();
  rainbow.tutorial = tutorial;
  rainbow.coll = smallColl;
  rainbow.box = trigger;
  // The rainbow waits hidden until the box lands; GiftBoxDrop then shows it and pops it in.
  small.SetActive(false);
  auto& drop = box.Add<GiftBoxDrop>();
  drop.tutorial = tutorial;
  drop.shadow = shadow.Object();
  drop.sparkles = sparkles;
  drop.rainbow = small;
  drop.boxColl = boxColl;
  drop.rainbowColl = smallColl;
  out.box = &trigger;
  out.rainbow = &rainbow;

  // The big rainbow arcs over the pet, behind it, with sparkles along it.
  GameObject& big = livingroom.AddChild("RainbowEffect");
  big.SetLocalPosition(rooms::RoomPoint(540, 1500, -1));
  big.Add<engine::SpriteRenderer>("tutorial/rainbow").orderInLayer = 0;
  Sparkles(big, Vec3(0, 3.2f, 0), 3.6f, 24);
  big.SetActive(false);
  out.rainbowEffect = &big;

  GameObject& confetti = livingroom.AddChild("Confetti");
  confetti.SetLocalPosition(rooms::RoomPoint(540, rooms::ScreenTopInRoom() + 80, -2));
  Confetti(confetti, "Strips", "tutorial/confetti", engine::Color::Hex("#FF9CC8"), engine::Color::Hex("#4FB9F0"));
  Confetti(confetti, "Stars", "tutorial/confetti_star", engine::Color::Hex("#FFE58A"), engine::Color::Hex("#8BEBB4"));
  confetti.SetActive(false);
  out.confetti = &confetti;
  return out;
}

// A pointing hand in the scene: its fingertip is the object's origin.
TutorialHand& SceneHand(const char* name) {
  GameObject& o = GameObject::Create(name);
  GameObject& glove = o.AddChild("Glove");
  // The scale sits on the picture and not on the root that carries TutorialHand, so it changes the
  // glove's size without scaling the hand's path.
  glove.SetLocalScale(0.85f);
  glove.Add<engine::SpriteRenderer>("ui/pointing_hand").orderInLayer = kFront + 5;
  auto& hand = o.Add<TutorialHand>();
  hand.reach = 1.0f;
  o.SetActive(false);
  return hand;
}

// The screen's hand, over the room buttons: it points down at them from above.
TutorialHand& ScreenHand(GameObject& canvas) {
  GameObject& o = canvas.AddChild("Hand");
  ui::RectOf(o).SetAnchor({0.5f, 0.5f}, {0, 0});
  ui::Image& glove = kit::Picture(o, "Glove", "ui/pointing_hand", {150, 207});
  glove.Rect().SetAnchor({0.5f, 0.5f}, {150, 207});
  // The pivot marks the fingertip inside the picture, at 0.47 of its width and 0.96 of its height.
  // Turning by 180 degrees about that point keeps the tip in place and swings the rest of the
  // glove above it. Another picture would need its own pivot.
  glove.Rect().pivot = {0.47f, 0.96f};
  glove.Object().SetLocalEuler(Vec3(0, 0, 180));
  auto& hand = o.Add<TutorialHand>();
  hand.screen = true;
  hand.reach = 130;
  o.SetActive(false);
  return hand;
}

struct Buttons {
  house_view::NeedButtonLook living, kitchen, toilet, bedroom;
};

// The four buttons share one handler that calls SkipStep without saying which was tapped, so a
// button should be visible only in a step that its tap may end. The bedroom has no fill or percent
// text to pass on, unlike the other three.
Buttons BuildButtons(GameObject& canvas, Tutorial& tutorial) {
  Buttons b;
  Tutorial* t = &tutorial;
  auto make = [&canvas, t](const char* name, const char* icon, float x) {
    house_view::NeedButtonLook look = house_view::MakeNeedButtonLook(canvas, name, icon, x);
    look.fill->fillAmount = 0;  // the meters start empty
    look.red->SetActive(false);
    look.button->onClick.Connect(look.button, [t] {
      AudioManager::Click();
      t->SkipStep();
    });
    look.root->SetActive(false);
    return look;
  };
  b.living = make("LivingroomButton", "ui/icon_smile", -390);
  b.kitchen = make("KitchenButton", "ui/icon_food", -130);
  b.toilet = make("ToiletButton", "ui/icon_drop", 130);
  b.bedroom = make("BadroomButton", "ui/icon_moon", 390);
  tutorial.livingroomButton = b.living.root;
  tutorial.kitchenButton = b.kitchen.root;
  tutorial.toiletButton = b.toilet.root;
  tutorial.badroomButton = b.bedroom.root;
  tutorial.livingroomButtonMask = b.living.fill;
  tutorial.kitchenButtonMask = b.kitchen.fill;
  tutorial.toiletButtonMask = b.toilet.fill;
  tutorial.livingroomButtonText = b.living.percent;
  tutorial.kitchenButtonText = b.kitchen.percent;
  tutorial.toiletButtonText = b.toilet.percent;
  return b;
}

void BuildHints(GameObject& canvas, Tutorial& tutorial) {
  // The pet's speech bubble.
  GameObject& dialog = canvas.AddChild("Dialog");
  ui::RectOf(dialog).SetAnchor({0.5f, 0.5f}, {600, 320});
  ui::Image& bubble = kit::Picture(dialog, "Bubble", "house/speech_bubble", {600, 320});
  bubble.Rect().Stretch(0);
  ui::Text& line = ui::MakeText(dialog, "Text", "", kit::InkStyle(44));
  line.Rect().Stretch(0);
  // The offsets are insets from the stretched edges, so Stretch comes first. With 40 at each side,
  // 80 below and 30 above, 520 by 210 of the 600 by 320 bubble is left for the text.
  line.Rect().SetOffsetMin({40, 80});
  line.Rect().SetOffsetMax({-40, -30});
  dialog.SetActive(false);
  tutorial.dialogPopup = dialog;
  tutorial.dialogPicture = bubble.Object();
  tutorial.dialogTxt = line;
  // The help line: what to do, at the top.
  GameObject& help = canvas.AddChild("HelpLine");
  house_view::PlaceTop(help, {960, 150}, 0, 215);
  ui::Image& pill = kit::Picture(help, "Back", "ui/panel_inner", {960, 150});
  pill.type = ui::ImageType::Sliced;
  pill.Rect().Stretch(0);
  ui::Text& helpText = ui::MakeText(help, "Text", "", kit::InkStyle(42));
  helpText.Rect().Stretch(0);
  helpText.Rect().SetOffsetMin({40, 14});
  helpText.Rect().SetOffsetMax({-40, -14});
  help.SetActive(false);
  tutorial.helpLine = help;
  tutorial.helpTxt = helpText;
}

// Siblings are drawn in the order they are added: the dimming, then the shine and rainbow, then
// the panel's back over them, then the title, field, warning and button. Moving a block changes
// what covers what.
void BuildNamePopup(GameObject& canvas, Tutorial& tutorial) {
  GameObject& popup = canvas.AddChild("NamePopup");
  ui::RectOf(popup).Stretch(0);
  ui::Image& dim = ui::MakeImage(popup, "Dim", "ui/dim");
  dim.Rect().Stretch(-20);
  GameObject& panel = popup.AddChild("Panel");
  ui::RectOf(panel).SetAnchor({0.5f, 0.5f}, {920, 760}, {0, 240});
  // A rainbow in a glow rises behind the panel's top: the naming is a moment, not a form.
  ui::Image& shine = kit::Picture(panel, "Shine", "ui/glow_rays", {520, 520});
  shine.raycastTarget = false;
  shine.Rect().SetAnchor({0.5f, 1}, {520, 520}, {0, 300});
  ui::Image& crest = kit::Picture(panel, "Rainbow", "tutorial/rainbow_small", {460, 265});
  crest.raycastTarget = false;
  crest.Rect().SetAnchor({0.5f, 1}, {460, 265}, {0, 215});
  ui::Image& back = kit::Picture(panel, "Back", "ui/panel", {920, 760});
  back.type = ui::ImageType::Sliced;
  back.Rect().Stretch(0);
  engine::TextStyle titleStyle = kit::InkStyle(52);
  // The title may shrink from 52 to 40, so that a longer translation still fits its 820 by 170
  // area.
  titleStyle.shrinkToFit = true;
  titleStyle.minSize = 40;
  ui::Text& title = kit::Label(panel, "Title", "TutNameTitle", titleStyle);
  title.Rect().SetAnchor({0.5f, 1}, {820, 170}, {0, -50});
  ui::InputField& field = ui::MakeInputField(panel, "NameInput", "ui/input_field",
                                             Localisation::GetString("TutNamePlaceholder"), {720, 130});
  ui::RectOf(field.Object()).SetAnchor({0.5f, 0.5f}, {720, 130}, {0, 30});
  if (auto* image = field.Object().Get<ui::Image>()) image->type = ui::ImageType::Sliced;
  if (field.textComponent) field.textComponent->SetStyle(kit::InkStyle(54));
  field.characterLimit = Tutorial::kMaxNameLength;
  ui::Text& warning = kit::Label(panel, "EmptyWarning", "Имя не может быть пустым", kit::InkStyle(40));
  warning.Rect().SetAnchor({0.5f, 0.5f}, {820, 80}, {0, -90});
  warning.EditStyle().color = engine::Color::Hex("#F04F62");
  warning.Object().SetActive(false);
  Tutorial* t = &tutorial;
  ui::InputField* f = &field;
  // The field is read at the tap, so EnterName gets the text as it stands then. The handler checks
  // nothing itself and passes an empty text on as well.
  ui::Button& ok = kit::Button(panel, "Готово", kit::Tone::Mint, [t, f] { t->EnterName(f->GetText()); }, {420, 170});
  ok.Object().SetName("NameOk");
  ui::RectOf(ok.Object()).SetAnchor({0.5f, 0}, {420, 170}, {0, 60});
  popup.SetActive(false);
  tutorial.changeNamePopup = popup;
  tutorial.nameInputField = field;
  tutorial.emptyInputWarning = warning.Object();
}

// The ready-made foam coat: fifteen chunks, twelve over the body and three on top of the head (clear of
// the eyes), in the bubble anchor's space.
std::vector<Vec3> FoamCoat() {
  // Four rows of three and three on top make 15, which equals SoapingTarget with its default
  // fields, so a full coat counts as a finished soaping. The middle column differs by 0.03 in z
  // from the sides, which keeps the coat from being flat.
  std::vector<Vec3> coat;
  for (float y : {-0.28f, -0.1f, 0.08f, 0.26f})
    for (float x : {-0.28f, 0.0f, 0.28f}) coat.emplace_back(x, y, x == 0 ? 0.05f : 0.02f);
  for (Vec3 top : {Vec3(-0.26f, 1.08f, 0.08f), Vec3(0, 1.16f, 0.08f), Vec3(0.26f, 1.08f, 0.08f)}) coat.push_back(top);
  return coat;
}

}  // namespace

void Build(engine::Scene&) {
  // These come first because later parts need them: the record gives the sound setting for the
  // pet's tune, and the camera is used to fit the rooms.
  PlayerDataManager& record = splash::MakeRecordOwner();
  splash::MakeSoundPlayer(0.3f);
  engine::Camera& sceneCamera = splash::MakeCamera();
  GameObject& controllers = GameObject::Create("Controllers");
  auto& tutorial = controllers.Add<Tutorial>();
  Tutorial* t = &tutorial;

  // The house's rooms in their default interiors, each hidden until its step.
  GameObject& builder = GameObject::Create("RoomsBuilder");
  // The switcher serves here only as a form that BuildRooms fills in. Its pointers are copied out
  // and its object is destroyed further down, so nothing after that call may use it.
  RoomSwitcher& s = builder.Add<RoomSwitcher>();
  rooms::BuildRooms(s);
  rooms::FitRooms(s, sceneCamera);
  tutorial.livingroom = s.gamingRoom;
  tutorial.kitchen = s.kitchenRoom;
  tutorial.toilet = s.toiletRoom;
  tutorial.shower = s.showerRoom;
  tutorial.badroom = s.badRoom;
  tutorial.unicornLivingroomPos = s.gamingRoomUnicornParent;
  tutorial.unicornKitchenPos = s.kitchenRoomUnicornParent;
  tutorial.unicornToiletRoomPos = s.toiletRoomUnicornParent;
  tutorial.unicornBadroomPos = s.badRoomUnicornParentSmall;
  tutorial.unicornShowerPos = s.showerUnicornParent;
  // The bedroom's light, as a picture only: it never writes the record here.
  auto& light = controllers.Add<LightController>();
  light.SetEnabled(false);
  rooms::WireBedroom(light, *s.badRoom);
  tutorial.lightColl = light.lumpLightBtn;
  LightController* l = &light;
  // The controller stays disabled and is called directly. Asked for false it darkens the room;
  // asked for true this callback does nothing.
  tutorial.showLight = [l](bool on) {
    if (!on) l->DisableLightFromStart();
  };

  // The baby in its default look.
  GameObject& carrier = GameObject::Create("Unicorn");
  GameObject& figure = carrier.AddChild("Pet");
  const pet::AnimatedModel model = pet::BuildAnimatedModel(&figure, PetSizeType::Baby);
  care::AddCareZones(*model.model, PetSizeType::Baby);
  GameObject& zone = figure.AddChild("PetBody");
  zone.SetLayer(pet::kPlayerLayer);
  auto& body = zone.Add<engine::CapsuleCollider>();
  pet::FitBodyZone(body, *model.model, PetSizeType::Baby);
  auto& animations = carrier.Add<TutorialPetAnimations>();
  animations.tutorial = tutorial;
  animations.levelOneAnim = model.animator;
  animations.bodyColl = body;
  animations.effects = model.effects;
  carrier.SetActive(false);
  tutorial.tutorialPetAnimations = animations;
  tutorial.unicorn = carrier;
  tutorial.petFigure = figure;
  tutorial.usualScale = rooms::kPetScale;
  tutorial.showerScale = care::FramedScale(10, PetSizeType::Baby);
  tutorial.unicornSkin = model.looks;
  if (model.effects) tutorial.heartStreamEffect = model.effects->heartStreamEffect;
  PetEffectsFasad* fx = model.effects;
  GameObject* head = model.model->Find("Hips/Body/Neck/Head");
  // Gives the head's place as an offset from the middle of the screen, in screen pixels: on a 1080
  // by 1920 screen the point (540, 1160) becomes (0, 200). With no head or camera it answers the
  // middle.
  tutorial.headOnScreen = [head] {
    engine::Camera* camera = engine::Camera::Main();
    if (!head || !camera) return Vec2(0);
    const Vec3 p = camera->WorldToScreen(head->Position());
    return Vec2(p.x - engine::Screen::Width() / 2, p.y - engine::Screen::Height() / 2);
  };
  // The mouth is looked up at each call, so feeding and the hand's drag use its current place as
  // the pet moves. When there is none, a fixed point is returned, so callers need no check.
  auto mouth = [fx]() -> Vec3 {
    GameObject* m = fx ? fx->GetMouth() : nullptr;
    return m ? m->Position() : Vec3(0, -0.7f, 0);
  };

  // The kitchen's one plate, with one portion of a first-page food.
  const rooms::PlatePieces plate = rooms::BuildPlatePieces(*s.kitchenRoom, "Plate");
  plate.plate->SetPosition(Vec3(0, -2.44f, 0));
  auto& food = plate.portion->Add<TutorialFoodOnPlate>();
  food.tutorial = tutorial;
  food.tutorialPetAnimations = animations;
  food.unicornMauth = mouth;
  food.iconSR = plate.icon;
  food.countTxt = plate.count;
  food.coll = plate.box;
  // This replaces the default of 0.35 and grows with the room scale, so the feeding reach keeps
  // its proportion to the drawn room.
  food.minFeedRadius = 0.75f * rooms::RoomScale();  // anywhere on the mouth
  const std::vector<ShopTypeSO> shops = LoadFoodShops();
  if (!shops.empty() && !shops[0].shopItems.empty()) food.foodIcon = shops[0].shopItems[0].icon;

  // The toilet room: the seat and the bath.
  const rooms::ToiletProps toiletProps = rooms::BuildToiletProps(*s.toiletRoom);
  toiletProps.bathColl->SetEnabled(false);
  tutorial.bathTrigger = toiletProps.bathColl;
  tutorial.unicornToiletPos = toiletProps.seat;
  tutorial.toiletDoor = toiletProps.door;

  // The shower: washcloth, duck, can and a pool of 32 chunks.
  rooms::ShowerProps showerProps = rooms::BuildShowerProps(*s.showerRoom, 32);
  auto& shower = s.showerRoom->Add<TutorialShowerController>();
  shower.tutorial = tutorial;
  shower.unicornSkin = model.looks;
  shower.washcloth = showerProps.washcloth;
  shower.washclothColl = showerProps.washclothColl;
  // Like the bath above and the can below, the washcloth starts with its collider off, so that it
  // cannot be taken before its turn.
  showerProps.washclothColl->SetEnabled(false);
  shower.duckColl = showerProps.duckColl;
  shower.duckAnim = showerProps.duckAnim;
  shower.bubbleChankPool = showerProps.pool;
  // This may return null. Place then leaves the chunk's parent as it is, while AddAllBubbleChanks
  // places nothing, since it needs the anchor to turn its points into world space.
  shower.bubbleParent = [fx] { return fx ? fx->GetBubbleParent() : nullptr; };
  shower.bubblePreset = FoamCoat();
  tutorial.tutorialShowerController = shower;
  auto& can = showerProps.can->Add<TutorialWatercan>();
  can.tutorial = tutorial;
  can.tutorialShowerController = shower;
  can.tutorialPetAnimations = animations;
  can.coll = showerProps.can->Get<engine::BoxCollider2D>();
  can.coll->SetEnabled(false);
  can.waterPartical = showerProps.water;
  tutorial.waretingcanColl = can.coll;
  // A stored 1 asks the tutorial to start in the shower and keeps the water running with nobody
  // holding the can. A missing entry counts as 0 and changes nothing.
  if (engine::Preferences::GetInt(kShowerPreference, 0) == 1) tutorial.startInShower = can.pourAlways = true;

  const Opening opening = BuildOpening(tutorial, *s.gamingRoom);
  tutorial.rainbowTrigger = opening.rainbow;
  tutorial.rainbowEffect = opening.rainbowEffect;
  tutorial.confetyEffect = opening.confetti;
  builder.Destroy();

  // The pet's own tune as it steps out.
  GameObject& tune = controllers.AddChild("UnicornTune");
  auto& source = tune.Add<engine::AudioSource>();
  source.SetClip(engine::AudioClip::Load("sounds/unicorn_hello"));
  source.SetVolume(0.8f);
  // The sound setting is read once, here; a later change of it does not reach this source through
  // this line.
  source.SetMute(!record.Sound());
  tutorial.audioSource = source;

  // The screen: the room buttons, the light switch, the hints, the skip button and the name.
  ui::Canvas& canvasRoot = ui::MakeCanvas("Canvas", 10);
  GameObject& canvas = canvasRoot.Object();
  const Buttons buttons = BuildButtons(canvas, tutorial);
  ui::Button& lightOn =
      kit::IconButton(canvas, "LightOnButton", "ui/icon_moon", kit::Tone::Sun, [t] { t->SkipStep(); }, 170);
  house_view::PlaceBottom(lightOn.Object(), {170, 170}, 390, 300);
  lightOn.Object().SetActive(false);
  tutorial.lightOnBtn = lightOn;
  // A plain picture with no tap handler: of the two light symbols only the button calls SkipStep.
  ui::Image& lightOff = kit::Picture(canvas, "LightOff", "ui/icon_moon", {130, 130});
  house_view::PlaceBottom(lightOff.Object(), {130, 130}, 390, 320);
  lightOff.color = engine::Color::Hex("#8073C0");
  lightOff.Object().SetActive(false);
  tutorial.lightOffBtn = lightOff.Object();
  BuildHints(canvas, tutorial);
  ui::Button& skip = kit::Button(canvas, "TutSkip", kit::Tone::Violet, [t] { t->SkipRoom(); }, {380, 130});
  skip.Object().SetName("SkipButton");
  house_view::PlaceTop(skip.Object(), {380, 130}, 330, 40);
  skip.Object().SetActive(false);
  tutorial.skipPanel = skip.Object();
  // The hand is made after the room buttons and the skip button and before the name popup, so it
  // is drawn over the first two and under the popup.
  TutorialHand& screenHand = ScreenHand(canvas);
  tutorial.hand = screenHand;
  BuildNamePopup(canvas, tutorial);
  ui::CanvasGroup& cover = CanvasesController::MakeFeatureCanvas("TransitionCanvas", 60, false);
  rooms::ScreenTransition& transition = rooms::MakeTransitionCover(cover);
  transition.blocksTouches = false;  // the skip button works at any moment
  tutorial.transition = transition;

  // The hands act out each step's gesture on its target.
  TutorialHand& sceneHand = SceneHand("SceneHand");
  TutorialHand& boxHand = SceneHand("RainbowClickHand");
  tutorial.wordSpaceHand = sceneHand;
  tutorial.rainbowClickHand = boxHand;
  // The gesture callback outlives Build, so it must not refer to the locals here. It captures by
  // value, and capturing a reference such as food that way would copy the component itself; plain
  // pointers are taken first for that reason.
  GameObject* livingButton = buttons.living.root;
  GameObject* kitchenButton = buttons.kitchen.root;
  GameObject* toiletButton = buttons.toilet.root;
  GameObject* bedroomButton = buttons.bedroom.root;
  GameObject* portion = plate.portion;
  GameObject* bath = toiletProps.bathColl ? &toiletProps.bathColl->Object() : nullptr;
  engine::BoxCollider2D* bathBox = toiletProps.bathColl;
  GameObject* cloth = showerProps.washcloth;
  GameObject* canObject = showerProps.can;
  GameObject* lamp = light.lumpLightBtn ? &light.lumpLightBtn->Object() : nullptr;
  GameObject* boxObject = &opening.box->Object();
  TutorialFoodOnPlate* plateFood = &food;
  TutorialWatercan* canMove = &can;
  // Maps a gesture's name to a movement of the given hand. Targets are read at the moment of the
  // call, not when the scene is built. A name that matches nothing leaves the hand as it was.
  tutorial.playGesture = [=](TutorialHand& hand, const std::string& name) {
    // The button becomes the hand's parent, so the target is in the button's own layout space, 30
    // pixels above its origin.
    auto tapButton = [&hand](GameObject* button) { hand.Play(button, Gesture::Tap, Vec3(0), Vec3(0, 30, 0)); };
    auto at = [](GameObject* o, Vec2 offset = {0, 0}) {
      // The point is shifted by 5 in z so that the hand does not lie at its target's depth. A
      // missing object gives the origin.
      return o ? o->Position() + Vec3(offset, 0) + Vec3(0, 0, -5) : Vec3(0);
    };
    GameObject* bubbles = fx ? fx->GetBubbleParent() : nullptr;
    if (name == "shakeKitchen") return tapButton(kitchenButton);
    if (name == "shakeToilet") return tapButton(toiletButton);
    if (name == "shakeLivingroom") return tapButton(livingButton);
    if (name == "shakeBadroom") return tapButton(bedroomButton);
    if (name == "rainbowClick") return hand.Play(nullptr, Gesture::Tap, Vec3(0), at(boxObject, {0.4f, 1.6f}));
    if (name == "shakeFood") {
      const Vec3 from = at(portion) - Vec3(0, 0, 0);
      const Vec3 m = mouth();
      // The drag starts at the portion's resting place, not where the portion is now, so the hand
      // shows the full way even if the food has been moved. The mouth's z is replaced so that the
      // hand stays at one depth.
      return hand.Play(nullptr, Gesture::Drag, plateFood ? plateFood->RestPosition() + Vec3(0, 0, -5) : from,
                       Vec3(m.x, m.y, from.z));
    }
    if (name == "shakeBath") {
      // The collider's offset is in the bath's own units, so it is scaled to world units before it
      // is added: an offset of 2 at scale 0.5 moves the target by 1. The hand then taps the middle
      // of the touch area, not the bath's origin.
      const Vec2 offset = bathBox ? bathBox->Offset() * bath->LossyScale().x : Vec2(0);
      return hand.Play(nullptr, Gesture::Tap, Vec3(0), at(bath, offset));
    }
    if (name == "shakeWashcloth") return hand.Play(nullptr, Gesture::Tap, Vec3(0), at(cloth));
    if (name == "shakeWashPet" || name == "shakeUnicorn") {
      const Vec3 c = at(bubbles, {0, name == "shakeUnicorn" ? 0.3f : 0.2f});
      // Both names rub the pet near the bubble anchor. shakeWashPet sets out from the washcloth,
      // to show that the cloth is to be brought along; shakeUnicorn starts and ends at the same
      // point.
      return hand.Play(nullptr, Gesture::Rub, name == "shakeUnicorn" ? c : at(cloth), c);
    }
    if (name == "shakeWateringcan") return hand.Play(nullptr, Gesture::Tap, Vec3(0), at(canObject));
    if (name == "shakeFoam") {
      // The can rides above the finger and pours down to the left: the finger sweeps below and to the
      // right of the foam, so that the water runs over all of it.
      const Vec3 c = at(bubbles);
      // With the can 5 above the finger, the finger goes from (0.6, -3.4) to (3.4, -6.6) relative
      // to the foam. A can that follows it, before its own limits apply, passes from 1.6 above the
      // foam's centre to 1.6 below. Reading the height from the can keeps the two in step.
      const float above = canMove ? canMove->heightAboveFinger : 5;
      return hand.Play(nullptr, Gesture::Sweep, c + Vec3(0.6f, 1.6f - above, 0), c + Vec3(3.4f, -1.6f - above, 0));
    }
    if (name == "shakeLight") return hand.Play(nullptr, Gesture::Tap, Vec3(0), at(lamp));
  };
}

}  // namespace tutorial_view
