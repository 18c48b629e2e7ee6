/*
 * Builds the birthday scene and wires it to its controller. Decorations, table, cake and gift go
 * under the gaming room, while the banner, growth note, button and reward popup go on a canvas of
 * their own. Most visible pieces are made switched off and handed to HappyBirthdayController as
 * handles. BuildBirthday also gives the controller functions for reaching the room switcher, the
 * press test and the map's rewards, and ties the back key to the birthday's on and off signal.
 */
#include "core/data/player_data_manager.h"
#include "core/localisation/localisation.h"
#include "core/shell/canvases_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "economy/map_views.h"
#include "economy/progress_map_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "pet/happy_birthday_controller.h"
#include "pet/house_signals.h"
#include "rooms/room_switcher.h"
#include "rooms/room_taps.h"
#include "rooms/rooms_view.h"

namespace map_view {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using kit::Centre;

namespace {

// Says what the pet grew into, whenever the note appears.
class GrowupInfoText : public engine::Behaviour {
 public:
  engine::Handle<ui::Text> text;
  // The sentence is chosen anew at each enabling, so it follows the pet's size at that moment.
  // Without a record it is the teenager's. The text is assigned only after the component is added,
  // hence the check.
  void OnEnable() override {
    const PlayerDataManager* record = PlayerDataManager::Instance.Get();
    const bool adult = record && record->PetSize() == PetSizeType::Adult;
    if (text) text->SetText(Localisation::GetString(adult ? "Теперь он взрослый!" : "Теперь он подросток!"));
  }
};

engine::SpriteRenderer& Sprite(GameObject& parent, const char* name, const char* sprite, engine::Vec3 at, int order) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  auto& s = o.Add<engine::SpriteRenderer>(sprite);
  s.orderInLayer = order;
  return s;
}

// Confetti across the room's top, placed from the screen's top edge so that it follows the
// screen's height. It is returned switched off.
GameObject& MakeConfetti(GameObject& parent) {
  GameObject& o = parent.AddChild("Confetti");
  o.SetLocalPosition(rooms::RoomPoint(540, rooms::ScreenTopInRoom() - 80));
  auto& p = o.Add<engine::ParticleSystem>();
  p.shape.type = engine::ParticleShape::Box;
  p.shape.box = {11, 0.2f, 0};
  p.rateOverTime = 40;
  p.bursts = {{0, 60}};
  p.startLifetime = {4.0f, 6.0f};
  p.startSpeed = {-1.5f, -0.5f};
  p.startSize = {0.18f, 0.32f};
  p.startRotation = {0, 360};
  p.angularVelocity = {-300, 300};
  p.gravityModifier = 0.05f;
  p.velocityOverLifetime = {0.3f, 0, 0};
  p.startColor = {Color::Hex("#FF9CC8"), Color::Hex("#9BE4FF")};
  p.SetColorOverLifetime(engine::Gradient({{0, Color::White()}}, {{0, 1}, {0.85f, 1}, {1, 0}}));
  p.sprite = engine::Sprites::Find("map/confetti");
  p.sortKey.order = 8;
  // At 40 a second living 5 seconds on average about 200 are in the air, and the opening burst
  // adds 60, which together just fill the limit.
  p.maxParticles = 260;
  p.simulationSpace = engine::SimulationSpace::World;
  o.SetActive(false);
  return o;
}

GameObject& MakeGrowupEffect(GameObject& parent) {
  GameObject& o = parent.AddChild("GrowupEffect");
  o.SetLocalPosition(rooms::RoomPoint(540, 1150));
  auto& p = o.Add<engine::ParticleSystem>();
  p.looping = false;
  p.duration = 2.5f;
  p.shape.type = engine::ParticleShape::Circle;
  p.shape.radius = 2.2f;
  p.rateOverTime = 30;
  p.bursts = {{0, 40}};
  p.startLifetime = {1.0f, 1.8f};
  p.startSpeed = {0.5f, 1.6f};
  p.startSize = {0.3f, 0.7f};
  p.angularVelocity = {-90, 90};
  p.startColor = {Color::Hex("#FFE58A"), Color::Hex("#FF9CC8")};
  p.SetColorOverLifetime(engine::Gradient({{0, Color::White()}}, {{0, 0}, {0.2f, 1}, {1, 0}}));
  p.sprite = engine::Sprites::Find("ui/icon_star_small");
  p.sortKey.order = 6;
  p.maxParticles = 120;
  o.SetActive(false);
  return o;
}

// Everything hangs under one object, which is switched off last, so showing that object brings up
// the decorations together. The effects have their own switches and stay off until they are
// started.
void MakeRoomThings(GameObject& room, HappyBirthdayController& bd) {
  GameObject& hb = room.AddChild("HappyBirthday");
  bd.hbObj = hb;
  Sprite(hb, "Garland", "map/garland", rooms::RoomPoint(540, 330), -10);
  GameObject& things = hb.AddChild("BirthdayRoom");
  bd.roomAnim = things;
  GameObject& table = Sprite(things, "Table", "map/bday_table", rooms::RoomPoint(770, 1330), -1).Object();
  bd.table = table;
  // The resting height is read back after the table is placed, and the hidden one lies 8 units
  // below it, so moving the table's point keeps the travel the same.
  bd.tableY = table.LocalPosition().y;
  bd.tableHiddenY = bd.tableY - 8;
  // The cake is a child of the table, with a position relative to it, so it rides along when the
  // table moves.
  GameObject& cake = Sprite(table, "Cake", "map/bday_cake", {0, 2.7f, 0}, 0).Object();
  bd.cake = cake;
  GameObject& box = Sprite(things, "GiftBox", "map/bday_gift", rooms::RoomPoint(250, 1560), 4).Object();
  auto& coll = box.Add<engine::BoxCollider2D>();
  coll.SetSize({2.4f, 2.4f});
  bd.box = box;
  bd.boxColl = coll;
  bd.boxY = box.LocalPosition().y;
  // The gift falls 12 units to the place where it was built.
  bd.boxDropFrom = bd.boxY + 12;
  bd.confetyEffect = MakeConfetti(hb);
  bd.growupEffect = MakeGrowupEffect(hb);
  hb.SetActive(false);
}

void MakeCanvasThings(GameObject& canvas, HappyBirthdayController& bd) {
  ui::Image& banner = kit::Picture(canvas, "Banner", "ui/ribbon", {900, 220});
  banner.type = ui::ImageType::Sliced;
  ui::RectOf(banner.Object()).SetAnchor({0.5f, 1}, {900, 220}, {0, -180});
  ui::Text& title = kit::Label(banner.Object(), "Title", "С днём рождения!", kit::OutlinedStyle(70));
  // Stretch comes first because it sets all the offsets; the margins after it leave 640 x 108 of
  // the 900 x 220 ribbon for the title.
  title.Rect().Stretch(0);
  title.Rect().SetOffsetMin({130, 76});
  title.Rect().SetOffsetMax({-130, -36});
  title.EditStyle().shrinkToFit = true;
  bd.canvasAnim = banner.Object();
  banner.Object().SetActive(false);
  // High in the screen, where the banner comes after it: the pet stretches as it grows, and its head
  // stays in sight under the note even on a tablet's short screen.
  ui::Image& info = kit::Picture(canvas, "GrowupInfo", "ui/panel", {860, 300});
  info.type = ui::ImageType::Sliced;
  ui::RectOf(info.Object()).SetAnchor({0.5f, 1}, {860, 300}, {0, -110});
  ui::Image& star = kit::Picture(info.Object(), "Star", "ui/icon_star", {150, 150});
  Centre(star.Object(), {150, 150}, -310, 20);
  engine::TextStyle big = kit::InkStyle(56);
  big.shrinkToFit = true;
  ui::Text& grew = kit::Label(info.Object(), "Grew", "Твой единорог подрос!", big);
  Centre(grew.Object(), {600, 110}, 70, 60);
  engine::TextStyle small = kit::InkStyle(46);
  small.shrinkToFit = true;
  ui::Text& now = ui::MakeText(info.Object(), "Now", "", small);
  Centre(now.Object(), {600, 100}, 70, -60);
  // It sits on the note's own object, so switching the note on is what refreshes the sentence.
  info.Object().Add<GrowupInfoText>().text = now;
  bd.petGrowupInfo = info.Object();
  info.Object().SetActive(false);
  HappyBirthdayController* b = &bd;
  // The handler keeps a plain pointer, so the controller has to live as long as this button can be
  // pressed.
  ui::Button& next = kit::Button(canvas, "Продолжить", kit::Tone::Mint, [b] { b->ContinueGameplay(); }, {480, 176});
  next.Object().SetName("BirthdayContinue");
  ui::RectOf(next.Object()).SetAnchor({0.5f, 0}, {480, 176}, {180, 130});
  bd.endBtn = next.Object();
  next.Object().SetActive(false);
}

// Holds the house in the map's or the birthday's heaviest state for the bench, half a second after the
// start: with the preference "MapLevelUpAtStart" at 1 the pet gains a level, which the map shows with its
// popup and the icon's jump; with "BirthdayAtStart" at 1 the birthday opens with its confetti at once.
class MapBenchStates : public engine::Behaviour {
 public:
  engine::Handle<RoomSwitcher> switcher;
  engine::Handle<HappyBirthdayController> birthday;
  void Start() override {
    const bool levelUp = engine::Preferences::GetInt("MapLevelUpAtStart") == 1;
    const bool party = engine::Preferences::GetInt("BirthdayAtStart") == 1;
    // With neither preference at 1 no sequence is started, and the component does nothing more.
    if (levelUp || party) Run(Open(levelUp, party));
  }

 private:
  engine::Sequence Open(bool levelUp, bool party) {
    co_await engine::Seconds(0.5f);  // after the house's start-up
    PlayerDataManager* record = PlayerDataManager::Instance.Get();
    if (levelUp && record) {
      // The experience is filled to the maximum before the check, since CheckLevel is what turns
      // it into a level.
      record->SetPetExperienceCurrent(record->PetExperienceeMax());
      record->CheckLevel();
    }
    if (party && switcher && birthday) {
      // The birthday is switched on before the cake is asked for, because its room objects start
      // inactive.
      switcher->ActiveHappyBirthday(true);
      birthday->ShowCake();
    }
  }
};

}  // namespace

HappyBirthdayController& BuildBirthday(GameObject& controllers, CanvasesController& canvases, RoomSwitcher& switcher,
                                       ProgressMapController& map) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("HappyBirthdayCanvas", 32, false);
  canvases.happyBirthdayCanvas = group;
  GameObject& canvas = group.Object();
  auto& bd = controllers.Add<HappyBirthdayController>();
  auto& atStart = controllers.Add<MapBenchStates>();
  atStart.switcher = switcher;
  atStart.birthday = bd;
  // Without a gaming room only the canvas part is built, and the controller's room handles stay
  // empty.
  if (GameObject* room = switcher.gamingRoom.Get()) MakeRoomThings(*room, bd);
  MakeCanvasThings(canvas, bd);
  HappyBirthdayController* b = &bd;
  LevelupRewardUI& popup =
      BuildRewardPopup(canvas, "BirthdayRewardPopup", std::max(1, LongestReward(map.levelUpRewards)), switcher,
                       [b] { b->GiftPanelClose(); });
  bd.levelUpRevardPopup = popup.Object();
  // The map's controller and the birthday share this one popup, so a change to it shows in both.
  map.birthdayLevelupRewardController = popup;
  RoomSwitcher* s = &switcher;
  // These functions capture plain pointers, so the switcher, the map and the popup must outlive
  // the controller's use of them.
  bd.activeHappyBirthday = [s](bool active) { s->ActiveHappyBirthday(active); };
  bd.pressHits = [](const engine::Collider2D* c) { return rooms::PressHits(c); };
  ProgressMapController* m = &map;
  LevelupRewardUI* p = &popup;
  // Shows the first reward that has both this level and the birthday mark; an ordinary reward for
  // the same level is passed over. False tells the caller that no popup was opened, so it must not
  // wait for one to close.
  bd.showBirthdayReward = [m, p](int level) {
    for (const LevelUpRewardSO& r : m->levelUpRewards)
      if (r.levelToUnlock == level && r.isBirthday) {
        if (auto* kitPopup = p->Object().Get<kit::Popup>()) kitPopup->Open();
        p->ShowRewardInfo(r, false, false);
        // The buttons are checked after the reward is filled in.
        p->CheckButtons();
        return true;
      }
    return false;
  };
  // The back key leaves the birthday as Continue does, whenever it is shown.
  GameObject& back = canvas.AddChild("BirthdayBack");
  // Only one unit in size and without a picture, this button is there for its click handler, not
  // to be seen.
  ui::RectOf(back).SetAnchor({0, 0}, {1, 1});
  auto& backButton = back.Add<ui::Button>();
  backButton.onClick.Connect(&backButton, [b] { b->ContinueGameplay(); });
  auto& saver = back.Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  BackButtonStateSaver* sv = &saver;
  // The saver follows the birthday's signal, so the back key's entry is switched on and off with
  // the birthday itself.
  RoomSwitcherSignals::OnHappyBirthdayActiveCullback.Connect(&saver, [sv](bool active) { sv->ActiveMenu(active); });
  return bd;
}

}  // namespace map_view
