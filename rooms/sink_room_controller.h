#pragma once
// The sink: a close-up of the pet's face. The player picks up the toothbrush and brushes; foam in the
// toothpaste's colour appears where the brush head meets the teeth, the stains fade with each new chunk,
// and 15 chunks in one brushing make the teeth clean and pay 25 gold. The toothpaste's expiry shows on a
// bar when it expires.
#include <functional>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/widgets/back_button.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/ui/image.h"
#include "rooms/bubble_chank.h"
#include "rooms/care_props.h"
#include "rooms/interior_item_so.h"

class CanvasesController;
class PetCastomizationItemsFasad;

namespace pet {
class PetFace;
}

// The close-up pet's little state machine: "Idle", "Open_mouth" (the mouth opens for the brush),
// "Brushing" (held open), "Close_mouth", and "Finish_cleaning" (a bright smile), fired by the trigger
// "FinishCleaning".
class SinkPetAnimator : public engine::Behaviour {
 public:
  float openTime = 0.4f, closeTime = 0.3f, finishTime = 1.4f;  // seconds
  engine::Handle<pet::PetFace> face;
  engine::Handle<engine::GameObject> mouth;      // the open mouth with its teeth
  engine::Handle<engine::Collider3D> teethColl;  // foam goes where the brush meets it
  engine::Handle<engine::GameObject> glare;      // sparkles of clean teeth

  const std::string& CurrentClipName() const { return clip_; }
  void OpenMouth();
  void CloseMouth();
  void SetTrigger(const std::string& trigger);
  void Rewind();
  void Update() override;

 private:
  void Enter(const char* clip);
  std::string clip_ = "Idle";
  float t_ = 0;
};

// The toothpaste tube's state machine: while "move" is on, it wiggles to be noticed.
class ToothpasteTube : public engine::Behaviour {
 public:
  bool move = false;
  void SetBool(const std::string& parameter, bool value) {
    if (parameter == "move") move = value;
  }
  void Update() override;
};

// What the sink asks of its room-settings panel (the toothbrushes and toothpastes); the house joins the
// panel to it, filling the calls and raising the signals with the slot concerned.
struct SinkSettingsPanel {
  std::function<void()> ActiveRoom;
  std::function<void()> CloseSettings;
  std::function<void(const InteriorItemSO*, int)> SelectInteriorItem;
  engine::Signal<const InteriorItemSO&> onBuy, onUse, onSelect, onSwap;
};

// The indicator of how much of an expiring toothpaste is left.
class ToothpasteExpireController : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> indicator;
  engine::Handle<engine::ui::Image> toothpasteExpireFillImage;
  void SetExpireAmount(float maxAmount, float currentAmount);
  void SetSpriteMaskActive(bool active);
};

// The toothbrush: a press held for half a second or moved starts a brushing; the brush then follows the
// finger round the mouth, and glides home when it is let go.
class ToothbrushMovement : public engine::Behaviour {
 public:
  engine::Handle<SinkPetAnimator> unicornAnimator;
  float moveRangeX = 5, moveRangeY = 5, handleOffset = 1.25f, yOffset = 0;
  float moveSpeed = 20, backSpeed = 20;
  engine::Handle<engine::GameObject> mouthCenter, lookAtPoint;
  float lookAtPointOffset = 0;
  // Where the brush may go: a box round the mouth, moved by the handle's offset.
  struct Box {
    engine::Vec2 min{0, 0}, max{0, 0};
  } moveLimit;
  engine::Signal<> startUsingToothbrush, stopUsingToothbrush;
  engine::Quat defaultQuaternion{1, 0, 0, 0};

  bool isUse = false, canUse = false, startClickTimer = false;
  engine::Vec2 clickPosition{0, 0};
  float clickTime = 0, time = 1;

  bool IsInUse() const { return isUse; }
  // Ends a brushing at once, as a release does.
  void PutBack();
  engine::Vec3 RestPosition() const { return defPos; }

  void Start() override;
  void Update() override;
  void OnPointerEnter(const engine::PointerEvent&) override;
  void OnPointerExit(const engine::PointerEvent&) override {
    if (!isUse) canUse = false;
  }
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Vec3 defPos{0, 0, 0}, lastPos{0, 0, 0};
};

class SinkRoomController : public engine::Behaviour, public IBubbleController {
 public:
  engine::Handle<CanvasesController> canvasesController;
  engine::Handle<BackButtonStateSaver> sinkroomExitBtn, sinkroomSettingsExitBtn;
  engine::Handle<CoinRiseAnim> coinRiseAnim;
  engine::Handle<SinkPetAnimator> unicornAnimator;
  engine::Handle<ToothpasteTube> toothpasteAnimator;  // the tube on the basin
  engine::Handle<engine::GameObject> houseUnicorn;    // hidden here: only the close-up shows
  // Lays the toothbrush and the toothpaste where the settings panel leaves them in view (true), or back
  // at the basin's front, where the close-up uses them (false).
  std::function<void(bool)> arrangeForSettings;
  // Builds the close-up pet of the record's size, dressed; made when first needed.
  std::function<PetCastomizationItemsFasad*(PetSizeType)> makeCloseUp;
  engine::Handle<engine::GameObject> glareParent;
  SinkSettingsPanel sinkroomSettings;
  std::vector<engine::Handle<engine::SpriteRenderer>> wallpapers, tiles;
  const InteriorItemSO* wallpaperData = nullptr;
  const InteriorItemSO* tileData = nullptr;
  const InteriorItemSO* toothpastesItem = nullptr;
  const InteriorItemSO* toothbrushesItem = nullptr;
  engine::Handle<ToothpasteExpireController> toothpasteExpire;
  std::vector<engine::Handle<BubbleChank>> bubbleChankPool;
  engine::Handle<engine::GameObject> bubbleParent, bubbleDefaultParent;
  // The teeth's stains: "_UseDirt" shows them, "_AlphaDirt" fades them.
  std::vector<engine::Handle<engine::SpriteRenderer>> teethRenders;
  engine::Handle<ToothbrushMovement> toothbrushController;
  engine::Handle<engine::GameObject> toothbrushOrigin;  // the brush head

  int bubbleToClean = 15;
  int goldReward = 25;
  float bubbleMinDist = 0.5f;

  int bubbleChankCount = 0;
  bool isBubbleSoundPlaying = false, done = false, wasCleanedNow = false;
  float useDirt = 1, alphaDirt = 1;  // the teeth's two properties

  void SetIsFlushing(bool) override {}
  void DisableBubbleChank() override {}
  void ShowRoomSettings(bool active);
  void SetBubblesMaterials(engine::Color material);
  void SetToothpasteExpire(const InteriorItemComponentSO& variant);
  void OnBuyOrUse(const InteriorItemSO& item);
  void OnSelectOrSwap(const InteriorItemSO& item);
  // The toothpaste in use: its foam colour (white when none is given) and expiry.
  void ApplyToothpaste();
  void SetTeeth(const char* property, float value);
  bool Shown() const { return shown_; }
  bool SettingsShown() const { return settingsShown_; }
  // Builds the close-up of the record's size now (at start-up), so that entering the sink has no long frame.
  void PrepareCloseUp();

  void OnEnable() override;
  void Update() override;

 private:
  void RoomSwitched(RoomType from, RoomType to);
  void Enter();
  void Leave();
  void CheckDirt();
  void CheckBubble();
  void StartUsingToothbrush();
  void StopUsingToothbrush();
  void RemoveFoam();
  void ActiveRoomWithSink(bool active);
  engine::Sequence SoundLater();
  PlayerDataManager* playerParam = nullptr;
  PetCastomizationItemsFasad* unicorn = nullptr;
  PetSizeType closeUpSize_ = PetSizeType::Baby;
  engine::SequenceHandle delayedSound_;
  bool shown_ = false, settingsShown_ = false;
};

// The colour of a toothpaste's foam, from its variant ("#RRGGBB"); white when it has none.
engine::Color ToothpasteFoamColour(const InteriorItemComponentSO* variant);
