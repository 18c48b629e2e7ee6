#pragma once
// The music room: drums (pads of the kit in the room), a guitar and a piano (keys on the screen). A
// carousel chooses the instrument, which is shown in the room and on the pet and drives the pet's
// playing. Entry is gated on energy, the toilet need and game-blocking sicknesses; a refusal opens a
// popup that offers the matching potion.
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "core/widgets/snap_scrolling.h"
#include "core/widgets/video_starter.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class RoomSwitcher;
class PetAnimationsManager;
class PetCastomizationManager;

// One instrument. Note n (1-based) plays sound source n-1 and dims key image n-1.
class InstrumentController : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> instrumentObjects;
  engine::Handle<PetAnimationsManager> petAnimationsManager;
  std::string instrumentAnimationName;  // "Play" and "Break" are prefixed for the flag and the trigger
  bool toggleAnimation = true;
  std::vector<engine::Handle<engine::AudioSource>> audioSources;
  // The notes' clips by name, one per source: loaded when the instrument is first shown, so that a
  // house that never plays holds none of them.
  std::vector<std::string> noteClips;
  std::vector<engine::Handle<engine::ui::Image>> buttonImages;
  engine::SequenceHandle stopPlaying;
  engine::Signal<InstrumentController*> OnPlay;

  virtual void SetActiveInstrument(bool active);
  virtual void PlayInstrument(bool active);
  virtual void PlayInstrument(int id);
  virtual void BreakInstrumet();

  void TurnOn() { SetActiveInstrument(true); }
  void TurnOff() { SetActiveInstrument(false); }
  void ChangeAlpha(float alpha, int id);
  void ResetAlpha(int id) { ChangeAlpha(0, id); }

 protected:
  PetAnimationsManager* Pet();
  PetCastomizationManager* Looks();
  void SetPetBool(const std::string& name, bool value);
  void SetPetTrigger(const std::string& name);

 private:
  engine::Sequence LowerPlaying();
};

struct DrumObject {
  engine::Handle<engine::Collider3D> drumCollider;
  engine::Handle<engine::Animator> drumAnimator;
};

class DrumsController : public InstrumentController {
 public:
  std::vector<engine::Handle<engine::GameObject>> drumGameObjects;  // the pads, in note order
  engine::Handle<PetCastomizationManager> petCastomizationManager;
  std::vector<DrumObject> drumObjects;

  void Awake() override;
  void SetActiveInstrument(bool active) override;
  using InstrumentController::PlayInstrument;
  void PlayInstrument(int id) override;
  // A tap on the kit: the pad whose collider this is plays its note and bounces.
  void ClickedOnDrum(engine::Collider3D* collider);
};

// A screen whose height is less than twice its width (in integer division) takes the tablet form of
// the guitar's and piano's keys: their rectangle's tablet height and their image's tablet sprite.
bool IsTabletScreen();
void ApplyTabletLayout(engine::ui::RectTransform* rect, float height, engine::ui::Image* image,
                       const std::string& sprite);

class GuitarController : public InstrumentController {
 public:
  engine::Handle<engine::GameObject> guitarUI;
  engine::Handle<engine::ui::RectTransform> guitarUI_iPad;
  engine::Handle<engine::ui::Image> guitarImage_iPad;
  std::string guitarSprite_iPad;
  float guitarUI_iPadHeight = 0;
  engine::Handle<PetCastomizationManager> petCastomizationManager;
  void SetActiveInstrument(bool active) override;
};

class PianoController : public InstrumentController {
 public:
  engine::Handle<engine::GameObject> pianoUI;
  engine::Handle<engine::ui::RectTransform> pianoUI_iPad;
  engine::Handle<engine::ui::Image> pianoImage_iPad;
  std::string pianoSprite_iPad;
  float pianoUI_iPadHeight = 0;
  void SetActiveInstrument(bool active) override;
};

// Turns a press on the room into a drum hit, by a ray from the camera.
class ClickController : public engine::Behaviour {
 public:
  engine::Handle<DrumsController> drumsController;
  engine::Handle<engine::Camera> mainCamera;
  void Start() override;
  void Update() override;
};

class MusicRoomController : public engine::Behaviour, public IVideoStarter {
 public:
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<SnapScrolling> snapScrolling;
  engine::Handle<PetAnimationsManager> petAnimationsManager;
  std::vector<engine::Handle<InstrumentController>> instrumentControllers;  // in carousel order
  engine::Handle<engine::GameObject> popupBack, noEnergyPopup, noPotion, hasPotion, noPotionNoAd, noToiletPopup,
      hasAllStatPotion, noAllStatPotion, sickPopup;
  engine::Handle<engine::ui::Text> potionCountTxt, allStatPotionCountTxt;
  float entertainmentPerNote = 1;
  float entertainmentPerSecond = 0.1f;  // not read
  float maxEntertainmentPerVisit = 50;

  engine::Handle<InstrumentController> currentInstrumentController;
  float currentEntertainment = 0;
  PlayerDataManager* playerParam = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  bool CanOpenMusicRoom();
  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void InstrumentWasSelected(int id);
  void SelectInstrument(InstrumentController* instrumentController);
  void ResetRoom();
  void OnInstrumentPlay(InstrumentController* instrumentController);
  void DrinkPotion();
  void DrinkAllStatPotion();
  void WatchVideo();
  void VideoComplete() override;
  void VideoClose() override {}
  // Closes whichever refusal is open.
  void ClosePopups();

 private:
  PlayerDataManager* Record();
  void Show(const engine::Handle<engine::GameObject>& o, bool active);
  void ReEnter();
  engine::Sequence SelectFirstNextFrame();
};
