/*
 * Assembles the music room in code and wires it to the controllers that run it afterwards. One
 * object carries the music controller and the three instrument controllers; each instrument
 * builder fills its controller's lists (sound names, audio sources, glows or pads) in note order,
 * so a shared position ties them together. BuildMusicRoom makes the canvas first, since the guitar
 * and piano panels hang on it, then the instruments, exit button, carousel and refusal popups.
 * Last it gives the room switcher its entry check and the living room its button. Button callbacks
 * keep plain pointers to the switcher, the music controller and the popups, which must outlive
 * those buttons.
 */
#include "rooms/music_room_view.h"

#include <array>
#include <string>

#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "core/widgets/snap_scrolling.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/builders.h"
#include "engine/ui/pointer_event.h"
#include "rooms/music_room.h"
#include "rooms/room_switcher.h"
#include "rooms/rooms_view.h"

namespace rooms {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

// An on-screen key: the note sounds on the press and its glow clears on the release. It dips while held.
class NoteKey : public engine::Behaviour, public ui::PressHandler {
 public:
  // Looked up again at each press and release, so a key with an empty handle still dips but makes
  // no sound.
  engine::Handle<InstrumentController> instrument;
  // Counted from 1: the leftmost piano key is note 1, not 0.
  int note = 1;
  void OnPointerDown(const engine::PointerEvent&) override {
    if (auto* i = instrument.Get()) i->PlayInstrument(note);
    Object().SetLocalScale(0.95f);
  }
  void OnPointerUp(const engine::PointerEvent&) override {
    if (auto* i = instrument.Get()) i->ResetAlpha(note);
    Object().SetLocalScale(1.0f);
  }
  // A key hidden while held may get no release; putting the scale back here keeps it from
  // returning stuck at 0.95.
  void OnDisable() override { Object().SetLocalScale(1.0f); }
};

// A pad bounces when it is hit: its animator's "Play" trigger.
std::shared_ptr<const engine::AnimatorController> PadController() {
  // Built on the first call and shared by the five pads. The shared controller is const, so what
  // differs between pads has to live in each pad's Animator.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto rest = engine::AnimationClip::Create("Rest", true);
    rest->Key("", engine::Prop::Scale, 0, 1).Key("", engine::Prop::Scale, 1, 1);
    auto hit = engine::AnimationClip::Create("Hit", false);
    // A squash and a rebound: at 0.06 the pad is 0.86 high and 1.08 wide, at 0.16 it overshoots to
    // 1.07 high and 0.97 wide. Both axes end at 1, the scale Rest holds, so the return to Rest
    // shows no jump.
    hit->Key("", engine::Prop::ScaleY, 0, 1, engine::Ease::Smooth)
        .Key("", engine::Prop::ScaleY, 0.06f, 0.86f, engine::Ease::Smooth)
        .Key("", engine::Prop::ScaleY, 0.16f, 1.07f, engine::Ease::Smooth)
        .Key("", engine::Prop::ScaleY, 0.28f, 1, engine::Ease::Smooth)
        .Key("", engine::Prop::ScaleX, 0, 1, engine::Ease::Smooth)
        .Key("", engine::Prop::ScaleX, 0.06f, 1.08f, engine::Ease::Smooth)
        .Key("", engine::Prop::ScaleX, 0.16f, 0.97f, engine::Ease::Smooth)
        .Key("", engine::Prop::ScaleX, 0.28f, 1, engine::Ease::Smooth);
    auto c = engine::AnimatorController::Create("DrumPad");
    c->AddTrigger("Play");
    c->AddState("Rest", rest);
    c->AddState("Hit", hit);
    // A second strike within the 0.28 of a bounce restarts it; without ToSelf a fast roll would
    // bounce the pad once.
    c->AddAnyStateTransition("Hit").When("Play").ToSelf();
    // Hit plays to its end before Rest takes over, so the bounce is not cut short.
    c->AddTransition("Hit", "Rest").ExitTime(1);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

// A note's source; its clip comes when the instrument is first shown.
engine::AudioSource& NoteSource(GameObject& on, InstrumentController& instrument, const std::string& clip) {
  auto& source = on.Add<engine::AudioSource>();
  source.SetVolume(0.9f);
  // The name goes in here and the caller adds the returned source to audioSources. Both must
  // happen once per note, or the two lists fall out of step.
  instrument.noteClips.push_back(clip);
  return source;
}

struct Pad {
  const char* sprite;
  const char* sound;
  float x, floorY;  // room pixels: where it stands
  // Sizes the touch box and nothing else; the picture keeps its own size, so a redrawn pad needs
  // this changed by hand.
  Vec2 size;        // as drawn
  // Higher orders draw in front: the kick at 6 covers the edges of the snare and tom at 5, while
  // the hi-hat and cymbal at -5 go behind all three.
  int order;
};

// Left to right, as the pet's strokes reach them.
constexpr std::array<Pad, 5> kPads = {{
    {"drum_hihat", "note_drum_hihat", 245, 1440, {260, 400}, -5},
    {"drum_snare", "note_drum_snare", 300, 1720, {260, 300}, 5},
    {"drum_kick", "note_drum_kick", 540, 1790, {360, 330}, 6},
    {"drum_tom", "note_drum_tom", 780, 1720, {260, 300}, 5},
    {"drum_cymbal", "note_drum_cymbal", 830, 1440, {280, 420}, -5},
}};

engine::SpriteRenderer& Piece(GameObject& parent, const char* name, float x, float floorY, int order) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(RoomPoint(x, floorY));
  // The object's name is also its picture's name, so "amp" loads "music/amp"; renaming the object
  // changes the sprite it asks for.
  auto& sprite = o.Add<engine::SpriteRenderer>(std::string("music/") + name);
  sprite.orderInLayer = order;
  return sprite;
}

DrumsController& BuildDrums(GameObject& room, GameObject& controllers) {
  GameObject& kit = room.AddChild("DrumKit");
  auto& drums = controllers.Add<DrumsController>();
  drums.instrumentAnimationName = "Drums";
  drums.instrumentObjects.emplace_back(kit);
  // The table's order becomes the note order: pad i appends to the sound names, the audio sources
  // and the pad objects in the same pass.
  for (std::size_t i = 0; i < kPads.size(); ++i) {
    const Pad& pad = kPads[i];
    GameObject& o = kit.AddChild("Pad" + std::to_string(i + 1));
    o.SetLocalPosition(RoomPoint(pad.x, pad.floorY));
    o.SetLayer(kDrumLayer);
    GameObject& art = o.AddChild("Art");
    auto& sprite = art.Add<engine::SpriteRenderer>(std::string("music/") + pad.sprite);
    sprite.orderInLayer = pad.order;
    // The pad bounces from where it stands.
    auto& animator = o.Add<engine::Animator>();
    animator.SetController(PadController());
    auto& box = o.Add<engine::BoxCollider>();
    // The table is in pixels and colliders are in world units, hence the division.
    box.SetSize({pad.size.x / engine::kPixelsPerUnit, pad.size.y / engine::kPixelsPerUnit, 1});
    // The pad's origin is its floor point, so the box is raised by half its height to stand on it:
    // the kick, 330 high, has its centre 165 pixels up.
    box.SetCenter({0, pad.size.y / 2 / engine::kPixelsPerUnit, 0});
    drums.audioSources.emplace_back(NoteSource(o, drums, pad.sound));
    drums.drumGameObjects.emplace_back(o);
  }
  drums.Awake();  // the pads exist only now
  // Hidden until the drums are chosen. The controller sits on another object, so hiding the kit
  // does not switch it off.
  kit.SetActive(false);
  return drums;
}

// A key or chord of an on-screen instrument: its picture, a glow that lights while it sounds, its sound.
GameObject& MakeNote(GameObject& parent, InstrumentController& instrument, int note, const char* sprite,
                     const char* glow, Vec2 size, const std::string& sound) {
  ui::Image& key = ui::MakeImage(parent, "Note" + std::to_string(note), sprite, size);
  key.type = ui::ImageType::Sliced;
  // The key takes the touch. The glow lies over it at full size, so it has to let touches through.
  key.raycastTarget = true;
  ui::Image& light = ui::MakeImage(key.Object(), "Glow", glow, size);
  light.type = ui::ImageType::Sliced;
  light.raycastTarget = false;
  // Unlit means zero alpha, not an inactive object, so lighting the key is a change of colour
  // alone.
  light.color.a = 0;
  light.Rect().Stretch(0);
  // Appended, not stored by number: callers have to make notes in the order 1, 2, 3 for note n to
  // sit at index n - 1.
  instrument.buttonImages.emplace_back(light);
  auto& press = key.Object().Add<NoteKey>();
  press.instrument = instrument;
  press.note = note;
  instrument.audioSources.emplace_back(NoteSource(key.Object(), instrument, sound));
  // Callers set the key's anchors and size again after this, so the size passed in is just a
  // starting one; the glow is stretched to follow.
  return key.Object();
}

GuitarController& BuildGuitar(GameObject& room, GameObject& canvas, GameObject& controllers) {
  auto& guitar = controllers.Add<GuitarController>();
  guitar.instrumentAnimationName = "Guitar";
  GameObject& amp = room.AddChild("GuitarAmp");
  Piece(amp, "amp", 880, 1520, -4);
  guitar.instrumentObjects.emplace_back(amp);
  amp.SetActive(false);

  ui::Image& neck = ui::MakeImage(canvas, "GuitarUI", "music/guitar_neck", {1040, 540});
  house_view::PlaceBottom(neck.Object(), {1040, 540}, 0, 24);
  guitar.guitarUI = neck.Object();
  // The tablet variant reuses this same panel: its rectangle, its image, another sprite and a
  // lower height, 420 instead of 540. The chords below are therefore placed by fractions of the
  // height.
  guitar.guitarUI_iPad = neck.Rect();
  guitar.guitarImage_iPad = neck;
  guitar.guitarSprite_iPad = "music/guitar_neck_tablet";
  guitar.guitarUI_iPadHeight = 420;
  // Names and sounds are matched by index with kSounds, so a reordered or added chord has to
  // change in both arrays and in the loop's bound.
  static const std::array<const char*, 6> kChords = {"C", "G", "Am", "F", "Dm", "Em"};
  static const std::array<const char*, 6> kSounds = {"note_guitar_c", "note_guitar_g",  "note_guitar_am",
                                                     "note_guitar_f", "note_guitar_dm", "note_guitar_em"};
  GameObject& grid = neck.Object().AddChild("Chords");
  ui::RectOf(grid).Stretch(0);
  for (int i = 0; i < 6; ++i) {
    GameObject& key = MakeNote(grid, guitar, i + 1, "music/chord_pick", "music/chord_glow", {300, 170},
                               kSounds[static_cast<std::size_t>(i)]);
    // Two rows of three, spread over the neck's height whatever it is.
    auto& r = ui::RectOf(key);
    // Chord 4, "Dm", gets column 4 % 3 - 1 = 0 and the lower row. At 540 high the row centres are
    // about 238 apart; at the tablet's 420 they are about 185 apart, which still clears keys 170
    // high.
    const float column = static_cast<float>(i % 3) - 1, row = i < 3 ? 0.74f : 0.30f;
    r.SetAnchors({0.5f, row}, {0.5f, row});
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {300, 170};
    // Columns land at -330, 0 and 330, leaving 30 between keys 300 wide. The vertical offset stays
    // 0 because the row is already in the anchors.
    r.anchoredPosition = {column * 330, 0};
    ui::Text& name = kit::Label(key, "Name", kChords[static_cast<std::size_t>(i)], kit::InkStyle(64));
    name.Rect().Stretch(0);
  }
  neck.Object().SetActive(false);
  return guitar;
}

PianoController& BuildPiano(GameObject& room, GameObject& canvas, GameObject& controllers) {
  auto& piano = controllers.Add<PianoController>();
  piano.instrumentAnimationName = "Piano";
  GameObject& stand = room.AddChild("Keyboard");
  Piece(stand, "keyboard_stand", 540, 1520, 6);
  piano.instrumentObjects.emplace_back(stand);
  stand.SetActive(false);

  ui::Image& body = ui::MakeImage(canvas, "PianoUI", "music/piano_case", {1080, 560});
  house_view::PlaceBottom(body.Object(), {1080, 560}, 0, 10);
  piano.pianoUI = body.Object();
  piano.pianoUI_iPad = body.Rect();
  piano.pianoImage_iPad = body;
  piano.pianoSprite_iPad = "music/piano_case_tablet";
  piano.pianoUI_iPadHeight = 440;
  GameObject& keys = body.Object().AddChild("Keys");
  auto& area = ui::RectOf(keys);
  area.Stretch(0);
  // Insets for the case's frame: 36 below and 106 above, so a case 560 high leaves 418 for the
  // keys and the tablet's 440 leaves 298.
  area.SetOffsetMin({40, 36});
  area.SetOffsetMax({-40, -106});
  // The octave's colours, left to right, each with its own emblem shape.
  static const std::array<const char*, 8> kDots = {"#F04F62", "#FFB93C", "#FFE58A", "#3FC583",
                                                   "#4FB9F0", "#9263E8", "#F7609F", "#F04F62"};
  for (int i = 0; i < 8; ++i) {
    GameObject& key = MakeNote(keys, piano, i + 1, "music/piano_key", "music/key_glow", {124, 420},
                               "note_piano_" + std::to_string(i + 1));
    auto& r = ui::RectOf(key);
    // Anchored from the bottom to the top of the key area, with a height delta of 0 below, so the
    // keys shorten with the case; the 420 given to MakeNote no longer counts.
    r.SetAnchors({0, 0}, {0, 1});
    r.pivot = {0, 0.5f};
    r.sizeDelta = {124, 0};
    // Each key starts 126 after the last and is 124 wide, leaving a gap of 2: the first spans 4 to
    // 128 and the second starts at 130.
    r.anchoredPosition = {4 + 126.0f * static_cast<float>(i), 0};
    ui::Image& dot = kit::Picture(key, "Dot", "ui/page_dot_active", {44, 44});
    dot.color = engine::Color::Hex(kDots[static_cast<std::size_t>(i)]);
    dot.raycastTarget = false;
    // Tied to the key's bottom edge, so the dot stays 40 above it at either height.
    dot.Rect().SetAnchor({0.5f, 0}, {44, 44}, {0, 40});
  }
  body.Object().SetActive(false);
  return piano;
}

// A refusal: a kit popup with a message; closing it also takes the shared backdrop away.
kit::Popup& Refusal(GameObject& canvas, const char* name, const char* titleKey, const char* textKey, GameObject& back) {
  kit::Popup& popup = kit::MakePopup(canvas, name, titleKey, {860, 900});
  ui::Text& text = kit::Label(popup.Content(), "Text", textKey, kit::InkStyle(46));
  text.Rect().SetAnchor({0.5f, 0.5f}, {700, 260}, {0, 200});
  BackKeyClosesPopup(popup);
  // The callback holds the backdrop's address, which stays good as long as the canvas that owns
  // both it and the popup.
  GameObject* b = &back;
  // Hides the backdrop however the popup gets closed. Nothing here shows it again; that is left to
  // the holder of popupBack.
  popup.closed.Connect(&popup, [b] { b->SetActive(false); });
  return popup;
}

// The potion offer inside a refusal: the bottle, how many, and the button that drinks one.
GameObject& PotionOffer(GameObject& content, const char* name, const char* bottle, engine::Handle<ui::Text>& count,
                        std::function<void()> drink) {
  GameObject& offer = content.AddChild(name);
  ui::RectOf(offer).Stretch();
  ui::Image& icon = kit::Picture(offer, "PotionIcon", bottle, {170, 170});
  icon.Rect().SetAnchor({0.5f, 0.5f}, {170, 170}, {-150, -20});
  // Left blank here. The handle written to count is how the number gets filled in later.
  ui::Text& n = ui::MakeText(offer, "Count", "", kit::InkStyle(56));
  n.Rect().SetAnchor({0.5f, 0.5f}, {160, 100}, {-20, -40});
  count = n;
  // The callback is moved into the button, so drink must not be used after this line.
  ui::Button& button = kit::Button(offer, "Выпить", kit::Tone::Mint, std::move(drink), {360, 170});
  button.Object().SetName("Drink");
  ui::RectOf(button.Object()).SetAnchor({0.5f, 0.5f}, {360, 170}, {0, -220});
  return offer;
}

GameObject& NoPotion(GameObject& content, const char* name, const char* textKey, kit::Popup& popup) {
  GameObject& none = content.AddChild(name);
  ui::RectOf(none).Stretch();
  ui::Text& text = kit::Label(none, "Text", textKey, kit::InkStyle(44));
  text.Rect().SetAnchor({0.5f, 0.5f}, {700, 200}, {0, -90});
  kit::Popup* p = &popup;
  // Goes through Close() instead of hiding the object, so the popup's closed signal fires and the
  // backdrop leaves with it.
  ui::Button& ok = kit::Button(none, "Хорошо", kit::Tone::Violet, [p] { p->Close(); }, {360, 170});
  ok.Object().SetName("Ok");
  ui::RectOf(ok.Object()).SetAnchor({0.5f, 0.5f}, {360, 170}, {0, -260});
  return none;
}

void BuildRefusals(MusicRoomController& music) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("MusicPopupsCanvas", 26, true);
  GameObject& canvas = group.Object();
  // The popups' shared backdrop: it only takes the touches; each popup dims the screen itself.
  ui::Image& back = ui::MakePanel(canvas, "MusicPopupBack", {}, engine::Color::Clear());
  back.raycastTarget = true;
  back.Object().SetActive(false);
  // The backdrop is made before the popups, so as an earlier sibling it lies under them; made
  // after them, it would take their touches.
  music.popupBack = back.Object();
  MusicRoomController* m = &music;

  kit::Popup& energy = Refusal(canvas, "MusicNoEnergyPopup", "Нет энергии",
                               "Единорог устал. Чтобы играть музыку, ему нужны силы!", back.Object());
  music.noEnergyPopup = energy.Object();
  // The offer and the no-potion text fill the same content area, and neither is hidden here. The
  // two handles let the controller show one and hide the other.
  music.hasPotion = PotionOffer(energy.Content(), "HasPotion", "house/potion_energy", music.potionCountTxt,
                                [m] { m->DrinkPotion(); });
  music.noPotionNoAd = NoPotion(energy.Content(), "NoPotionNoAd", "Уложи его спать в спальне", energy);
  GameObject& advert = energy.Content().AddChild("NoPotion");  // the advert variant: never chosen here
  advert.SetActive(false);
  // An empty, inactive object still fills the handle, so code that toggles noPotion has something
  // to act on.
  music.noPotion = advert;

  kit::Popup& toilet = Refusal(canvas, "MusicNoToiletPopup", "Пора в туалет",
                               "Сначала своди единорога в туалет, а потом играйте музыку!", back.Object());
  music.noToiletPopup = toilet.Object();
  music.hasAllStatPotion = PotionOffer(toilet.Content(), "HasAllStatPotion", "house/potion_all",
                                       music.allStatPotionCountTxt, [m] { m->DrinkAllStatPotion(); });
  music.noAllStatPotion = NoPotion(toilet.Content(), "NoAllStatPotion", "Своди его в туалет", toilet);

  kit::Popup& sick = Refusal(canvas, "MusicSickPopup", "Единорог заболел",
                             "Вылечи единорога, и вы снова сыграете музыку!", back.Object());
  // No potion variants here: the shared sick-pet body fills this popup, so the controller gets a
  // single handle for it.
  house_view::SickPopupBody(sick.Object());
  music.sickPopup = sick.Object();
}

}  // namespace

void BuildMusicRoom(const MusicRoomParts& p) {
  RoomSwitcher& s = *p.switcher;
  MusicRoomController& music = *p.music;
  // The switcher, its music room object, the canvases and the music controller have to be set
  // before this call; they are used without a check. The living room's UI may be missing.
  GameObject& room = *s.musicRoom;
  GameObject& controllers = music.Object();
  music.roomSwitcher = s;

  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("MusicRoomCanvas", 11, false);
  p.canvases->musicRoomCanvas = group;
  GameObject& canvas = group.Object();

  DrumsController& drums = BuildDrums(room, controllers);
  GuitarController& guitar = BuildGuitar(room, canvas, controllers);
  PianoController& piano = BuildPiano(room, canvas, controllers);
  // The same order as the carousel's pages in panSprites below; a new instrument has to go in at
  // the same position in both.
  music.instrumentControllers = {drums, guitar, piano};
  auto& clicks = controllers.Add<ClickController>();
  // The pads are colliders in the room, so their touches come through this controller; the chords
  // and piano keys are UI and handle their own presses.
  clicks.drumsController = drums;

  // The way back to the living room, top left, with the back key.
  RoomSwitcher* sw = &s;
  ui::Button& exit = kit::IconButton(
      canvas, "MusicRoomExit", "ui/icon_home", kit::Tone::Violet, [sw] { sw->SwitchRoom("Livingroom"); }, 170);
  house_view::PlaceTop(exit.Object(), {170, 180}, -420, 130);
  auto& saver = exit.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  // The switcher turns this saver on when the music room opens and off when it is left, which
  // keeps the back key in step with the room.
  s.musicRoomExitBtn = saver;

  // The instruments' carousel, top middle.
  GameObject& area = canvas.AddChild("InstrumentArea");
  // Only the chosen page shows; the arrows stand beside it.
  house_view::PlaceTop(area, {440, 300}, 40, 190);
  SnapScrolling& snap = MakeSnapCarousel(area, "Instruments", {440, 300}, "ui/icon_arrow_right", {130, 130});
  snap.panSprites = {"music/page_drums", "music/page_guitar", "music/page_piano"};
  snap.panOffset = 220;
  snap.snapSpeed = 8;
  snap.scaleOffset = 1.2f;
  snap.scaleSpeed = 10;
  snap.panPrefab = [](GameObject* parent) -> GameObject& {
    ui::Image& pan = ui::MakeImage(*parent, "Pan", {}, {260, 260});
    // The page pictures may differ in proportion; this fits them into the 260 square without
    // stretching.
    pan.preserveAspect = true;
    return pan.Object();
  };
  music.snapScrolling = snap;

  BuildRefusals(music);
  // Asked before the switcher stores the new location, so a refusal leaves the pet and the saved
  // room as they were.
  s.canOpenMusicRoom = [m = &music] { return m->CanOpenMusicRoom(); };

  // The living room's way in: a note button across from the mini-games.
  if (GameObject* living = s.livingroomUIObjects.Get()) {
    // The room name has to match a RoomType name exactly; a misspelled one makes the button log an
    // error and do nothing.
    ui::Button& enter = kit::Button(*living, "", kit::Tone::Pink, [sw] { sw->SwitchRoom("MusicRoom"); }, {176, 176});
    enter.Object().SetName("MusicButton");
    house_view::PlaceBottom(enter.Object(), {176, 176}, 400, 380);
    kit::Picture(enter.Object(), "Icon", "music/icon_music", {120, 120}).Rect().anchoredPosition = {0, 8};
  }
}

}  // namespace rooms
