/*
 * Turns a held press on the toothbrush into foam on the pet's teeth, and enough foam into gold and
 * clean teeth. Room switches bring SinkRoomController in and out; while it is shown, it casts a
 * ray from the brush head whenever the brush is in use. ToothbrushMovement raises start and stop
 * signals, which the room passes on to SinkPetAnimator, whose clip in turn enables the teeth
 * collider and decides whether the brush can be picked up. The chunk count belongs to a single
 * brushing and is cleared when it ends. Payment comes during the brushing, the bright smile only
 * at the release.
 */
#include "rooms/sink_room_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/shell/canvases_controller.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "pet/pet_face.h"
#include "pet/pet_looks.h"
#include "rooms/room_switcher.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {

AudioManager* Audio() { return AudioManager::Instance.Get(); }
// Silences all area sounds, not just the brushing loop; without an audio manager it does nothing.
void StopAreaSounds() {
  if (AudioManager* a = Audio()) a->StopAllAreaSoundEffects();
}

}  // namespace

// A missing variant and an empty colour string both give white, so callers may pass null.
engine::Color ToothpasteFoamColour(const InteriorItemComponentSO* variant) {
  if (!variant || variant->material.empty()) return engine::Color::White();
  return engine::Color::Hex(variant->material.c_str());
}

// ------------------------------------------------------------------ the close-up's clips

void SinkPetAnimator::Enter(const char* clip) {
  clip_ = clip;
  t_ = 0;
}

// Also accepted while the mouth is closing, so a quick second brushing opens it again without
// waiting for "Idle".
void SinkPetAnimator::OpenMouth() {
  if (clip_ == "Idle" || clip_ == "Close_mouth") Enter("Open_mouth");
}

// Ignored in "Idle" and "Finish_cleaning", so a late call cannot cut the smile short.
void SinkPetAnimator::CloseMouth() {
  if (clip_ == "Open_mouth" || clip_ == "Brushing") Enter("Close_mouth");
}

void SinkPetAnimator::SetTrigger(const std::string& trigger) {
  if (trigger == "FinishCleaning") Enter("Finish_cleaning");
}

// Runs one Update by hand so that the mouth, teeth collider, glare and face take their idle state
// at once instead of on the next frame.
void SinkPetAnimator::Rewind() {
  Enter("Idle");
  Update();
}

// Advances the clip, then derives every visible part from it. The openness is worked out before a
// clip change, so the frame that ends "Open_mouth" already draws 1 and the one that ends
// "Close_mouth" draws 0. With openTime 0.4, 0.1 s into opening gives 0.25, and a mouth scale of
// 0.7 by 0.25.
void SinkPetAnimator::Update() {
  t_ += engine::Time::Delta();
  float open = 0;  // how far the drawn mouth is open
  if (clip_ == "Open_mouth") {
    open = std::min(1.0f, t_ / openTime);
    if (t_ >= openTime) Enter("Brushing");
  } else if (clip_ == "Brushing") {
    open = 1;
  } else if (clip_ == "Close_mouth") {
    open = std::max(0.0f, 1 - t_ / closeTime);
    if (t_ >= closeTime) Enter("Idle");
  } else if (clip_ == "Finish_cleaning" && t_ >= finishTime) {
    Enter("Idle");
  }
  // Read after the changes above, so the glare goes out on the same frame that the finishing clip
  // ends.
  const bool finishing = clip_ == "Finish_cleaning";
  if (engine::GameObject* m = mouth.Get()) {
    m->SetActive(open > 0);
    m->SetLocalScale(Vec3(0.6f + 0.4f * open, open, 1));
  }
  // The teeth can be hit only in "Brushing": no foam appears while the mouth is still opening or
  // once it starts to close.
  if (engine::Collider3D* teeth = teethColl.Get()) teeth->SetEnabled(clip_ == "Brushing");
  if (engine::GameObject* g = glare.Get()) g->SetActive(finishing);
  if (pet::PetFace* f = face.Get()) {
    // A wide smile with happy, half-shut eyes once clean; a still face with the mouth open meanwhile.
    f->SetMouth(finishing || open <= 0 ? pet::PetMouth::Smile : pet::PetMouth::Open);
    f->SetLids(finishing ? 0.55f : 0);
    f->SetBrowAngle(finishing ? 12 : 0);
  }
}

void ToothpasteTube::Update() {
  // Swings up to 4 degrees either way; with move off the angle is set to 0, so the tube does not
  // stay tilted.
  const float wiggle = move ? 4 * std::sin(static_cast<float>(engine::Time::Now()) * 5) : 0;
  Object().SetLocalEuler(Vec3(0, 0, wiggle));
}

// ------------------------------------------------------------------ expiry

void ToothpasteExpireController::SetExpireAmount(float maxAmount, float currentAmount) {
  // The bar shows what is left: 6 hours used of 24 gives 0.75. Past the limit it clamps to 0, and
  // a maximum of 0 gives an empty bar instead of a division by zero.
  if (auto* fill = toothpasteExpireFillImage.Get())
    fill->fillAmount = maxAmount > 0 ? std::clamp(1 - currentAmount / maxAmount, 0.0f, 1.0f) : 0.0f;
}

void ToothpasteExpireController::SetSpriteMaskActive(bool active) {
  if (indicator) indicator->SetActive(active);
}

// ------------------------------------------------------------------ the brush

void ToothbrushMovement::Start() {
  // The place and rotation at the first Start become the rest pose that releases and PutBack
  // return to.
  defPos = lastPos = Object().Position();
  defaultQuaternion = Object().Rotation();
}

void ToothbrushMovement::OnPointerEnter(const engine::PointerEvent&) {
  const std::string clip = unicornAnimator ? unicornAnimator->CurrentClipName() : std::string();
  // The brush cannot be armed while the mouth is opening or the pet is showing its clean smile;
  // the clip is looked at only when the pointer enters.
  if (clip != "Open_mouth" && clip != "Finish_cleaning") canUse = true;
}

// Moves the brush through press, pending hold, drag and release, one branch a frame. The glide
// home is a separate step below, so it begins on the very frame of the release.
void ToothbrushMovement::Update() {
  const float dt = engine::Time::Delta();
  if (canUse && Input::PointerDown()) {
    startClickTimer = true;
    clickTime = dt;
    clickPosition = Input::PointerPosition();
  } else if (startClickTimer && Input::PointerHeld()) {
    clickTime += dt;
    // A short tap that stays in place never starts a brushing; the distance is measured from where
    // the press began, so slow drift adds up.
    if (clickTime > 0.5f || glm::length(Input::PointerPosition() - clickPosition) > 1) {
      isUse = true;
      startClickTimer = false;
      clickTime = 0;
      startUsingToothbrush();
    }
  } else if (canUse && isUse && Input::PointerHeld()) {
    Vec3 p = care::TouchAtDepthOf(Object());
    // The box is centred on the handle, not the head. With the mouth at x 0, the default offset of
    // 1.25 and range of 5, the handle may go from -1.25 to 3.75, which lets a point 1.25 to its
    // left cover -2.5 to 2.5.
    const Vec3 centre = (mouthCenter ? mouthCenter->Position() : defPos) + Vec3(handleOffset, yOffset, 0);
    moveLimit.min = {centre.x - moveRangeX / 2, centre.y - moveRangeY / 2};
    moveLimit.max = {centre.x + moveRangeX / 2, centre.y + moveRangeY / 2};
    p.x = std::clamp(p.x, moveLimit.min.x, moveLimit.max.x);
    p.y = std::clamp(p.y, moveLimit.min.y, moveLimit.max.y);
    // Depth is kept, so the drag moves the brush only in x and y.
    p.z = Object().Position().z;
    const Vec3 now = Object().Position();
    // Covers a share of the remaining way each frame: at speed 20 and 1/60 s, a third. The clamp
    // keeps a long frame from overshooting the finger.
    Object().SetPosition(now + (p - now) * engine::mathf::Clamp01(dt * moveSpeed));
    Object().SetRotation(
        glm::slerp(Object().Rotation(), engine::Quat(1, 0, 0, 0), engine::mathf::Clamp01(dt * moveSpeed)));
    if (engine::GameObject* look = lookAtPoint.Get()) {
      const Vec3 b = Object().Position();
      look->SetPosition(Vec3(b.x - handleOffset, b.y - lookAtPointOffset, look->Position().z));
    }
    // Remembered as the starting point of the glide home after a release.
    lastPos = Object().Position();
  } else if (isUse && !Input::PointerHeld()) {
    // Setting time to 0 starts the glide. The flags are cleared before the signal goes out, so
    // listeners already see the brush as not in use.
    time = 0;
    isUse = false;
    canUse = false;
    stopUsingToothbrush();
  } else if (startClickTimer && !Input::PointerHeld()) {
    startClickTimer = false;
    clickTime = 0;
  }
  // At backSpeed 20 the trip home takes about 0.05 s. Time starts at 1, so a brush that has not
  // been used stays put.
  if (!isUse && time < 1) {
    time += dt * backSpeed;
    Object().SetPosition(engine::mathf::Lerp(lastPos, defPos, time));
    Object().SetRotation(glm::slerp(Object().Rotation(), defaultQuaternion, engine::mathf::Clamp01(time)));
  }
}

void ToothbrushMovement::PutBack() {
  // Before Start the rest position is still the zero default, and restoring it would move the
  // brush to the origin.
  if (!Started()) return;  // never shown: it is at rest
  startClickTimer = false;
  clickTime = 0;
  canUse = false;
  // The stop signal goes out only if a brushing was under way, so the room's clean-up runs once
  // for each start; a press still pending is simply dropped.
  if (isUse) {
    isUse = false;
    stopUsingToothbrush();
  }
  // Cancels any glide still running, which would otherwise pull the brush away from rest on the
  // next Update.
  time = 1;
  lastPos = defPos;
  Object().SetPosition(defPos);
  Object().SetRotation(defaultQuaternion);
}

void ToothbrushMovement::OnApplicationFocus(bool focused) {
  // Losing focus also drops a press that has not yet become a brushing, so its timer cannot carry
  // on afterwards.
  if (!focused && (isUse || startClickTimer)) PutBack();
}

// ------------------------------------------------------------------ the room

void SinkRoomController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  Listen(sinkroomSettings.onBuy, [this](const InteriorItemSO& item) { OnBuyOrUse(item); });
  Listen(sinkroomSettings.onUse, [this](const InteriorItemSO& item) { OnBuyOrUse(item); });
  Listen(sinkroomSettings.onSelect, [this](const InteriorItemSO& item) { OnSelectOrSwap(item); });
  Listen(sinkroomSettings.onSwap, [this](const InteriorItemSO& item) { OnSelectOrSwap(item); });
  // The brush's signals are joined only if its handle is already set when this component is
  // enabled.
  if (ToothbrushMovement* brush = toothbrushController.Get()) {
    Listen(brush->startUsingToothbrush, [this] { StartUsingToothbrush(); });
    Listen(brush->stopUsingToothbrush, [this] { StopUsingToothbrush(); });
  }
}

// A switch from the sink to itself matches neither test, so the room is not set up twice.
void SinkRoomController::RoomSwitched(RoomType from, RoomType to) {
  if (to == RoomType::SinkRoom && from != RoomType::SinkRoom) Enter();
  if (from == RoomType::SinkRoom && to != RoomType::SinkRoom) Leave();
}

void SinkRoomController::Enter() {
  // Fetched first, because the dirt check and the toothpaste's expiry below both read the player's
  // record.
  playerParam = PlayerDataManager::Instance.Get();
  shown_ = true;
  if (sinkroomExitBtn) sinkroomExitBtn->ActiveMenu(true);
  if (CanvasesController* c = canvasesController.Get()) {
    c->ActiveMainMenuCanvas(false);
    c->ActiveSinkRoomCanvas(true);
    // The panel waits for the room's own button; it covers the close-up when it opens.
    c->ActiveSinkroomSettingsCanvas(false);
  }
  if (houseUnicorn) houseUnicorn->SetActive(false);
  care::DressWetRoom(tiles, care::ActivePicture(tileData));
  care::DressWetRoom(wallpapers, care::ActivePicture(wallpaperData));
  const InteriorItemComponentSO* paste = toothpastesItem ? toothpastesItem->GetActiveComponent() : nullptr;
  // Only the default toothpaste makes the tube wiggle; selecting a toothpaste in the panel stops
  // it.
  if (paste && paste->useByDefault && toothpasteAnimator) toothpasteAnimator->SetBool("move", true);
  ApplyToothpaste();
  CheckDirt();
  ActiveRoomWithSink(true);
  bubbleChankCount = 0;
  if (CoinRiseAnim* coin = coinRiseAnim.Get()) {
    coin->Rewind();
    coin->Object().SetLocalPosition(Vec3(0, -4, 0));
  }
  done = false;
  wasCleanedNow = false;
}

// Undoes the room in an order that matters: putting the brush back can run StopUsingToothbrush,
// which may start the smile clip and the delayed sound, so stopping that sound and rewinding the
// face must come after it.
void SinkRoomController::Leave() {
  shown_ = false;
  if (sinkroomExitBtn) sinkroomExitBtn->ActiveMenu(false);
  if (CanvasesController* c = canvasesController.Get()) {
    c->ActiveMainMenuCanvas(true);
    c->ActiveSinkRoomCanvas(false);
    c->ActiveSinkroomSettingsCanvas(false);
  }
  if (sinkroomSettings.CloseSettings) sinkroomSettings.CloseSettings();
  if (sinkroomSettingsExitBtn) sinkroomSettingsExitBtn->ActiveMenu(false);
  if (settingsShown_ && arrangeForSettings) arrangeForSettings(false);
  settingsShown_ = false;
  // The settings panel may have hidden the close-up; it is shown again here so that the next visit
  // does not start without it.
  if (unicornAnimator) unicornAnimator->Object().SetActive(true);
  // The brush goes back to rest; a brushing under way ends as a release ends it.
  if (ToothbrushMovement* brush = toothbrushController.Get()) brush->PutBack();
  RemoveFoam();
  if (glareParent) glareParent->SetActive(false);
  ActiveRoomWithSink(false);
  if (CoinRiseAnim* coin = coinRiseAnim.Get()) coin->Rewind();
  delayedSound_.Stop();
  if (SinkPetAnimator* face = unicornAnimator.Get()) face->Rewind();
  if (houseUnicorn) houseUnicorn->SetActive(true);
  StopAreaSounds();
}

// Stains are all or nothing on entry: they show in full at a cleanness of 0 or below, and not at
// all at 1.
void SinkRoomController::CheckDirt() {
  const bool dirty = playerParam && playerParam->TeethCleannessParameter() <= 0;
  SetTeeth("_UseDirt", dirty ? 1 : 0);
  SetTeeth("_AlphaDirt", dirty ? 1 : 0);
}

// Stores the named value, then applies both to every stain. Fading therefore cannot bring back
// stains that "_UseDirt" has hidden, since visibility depends on that value alone.
void SinkRoomController::SetTeeth(const char* property, float value) {
  const std::string name = property;
  if (name == "_UseDirt") useDirt = value;
  if (name == "_AlphaDirt") alphaDirt = value;
  for (const auto& teeth : teethRenders)
    if (engine::SpriteRenderer* stains = teeth.Get()) {
      stains->Object().SetActive(useDirt > 0);
      stains->color.a = std::clamp(alphaDirt, 0.0f, 1.0f);
    }
}

void SinkRoomController::PrepareCloseUp() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!makeCloseUp || !playerParam) return;
  const PetSizeType size = playerParam->PetSize();
  // Built once and reused until the pet's recorded size changes; a builder that returned null is
  // asked again on the next call.
  if (!unicorn || closeUpSize_ != size) {
    unicorn = makeCloseUp(size);
    closeUpSize_ = size;
  }
}

// Refreshes the close-up's items and sickness marks on entering and on leaving alike, but builds
// it only on entering. The hat and glasses calls receive the opposite of active.
void SinkRoomController::ActiveRoomWithSink(bool active) {
  if (active) PrepareCloseUp();
  if (!unicorn) return;
  unicorn->LoadPetItems();
  if (playerParam) {
    unicorn->ChangeScratch(playerParam->IsPetSick(SicknessType::Scratch));
    unicorn->ChangeNausea(playerParam->IsPetSick(SicknessType::Nausea));
  }
  unicorn->ChangeHatInShower(!active);
  unicorn->ChangeGlassInShower(!active);
}

// With no toothpaste in use the foam is white and the expiry gauge is hidden.
void SinkRoomController::ApplyToothpaste() {
  const InteriorItemComponentSO* paste = toothpastesItem ? toothpastesItem->GetActiveComponent() : nullptr;
  SetBubblesMaterials(ToothpasteFoamColour(paste));
  if (paste)
    SetToothpasteExpire(*paste);
  else if (ToothpasteExpireController* gauge = toothpasteExpire.Get())
    gauge->SetSpriteMaskActive(false);
}

void SinkRoomController::SetBubblesMaterials(engine::Color material) {
  for (auto& chunk : bubbleChankPool)
    if (chunk) chunk->ChangeMaterials(material);
}

void SinkRoomController::SetToothpasteExpire(const InteriorItemComponentSO& variant) {
  ToothpasteExpireController* gauge = toothpasteExpire.Get();
  if (!gauge) return;
  if (variant.expire && playerParam) {
    const double minutes =
        DateBinary::MinutesBetween(playerParam->GetToothpasteBuyDate(variant.id), engine::WallClock::Now());
    // Whole hours only, so the bar moves in hourly steps: 150 minutes count as 2 hours, which
    // leaves about 0.92 of a 24-hour toothpaste.
    gauge->SetExpireAmount(variant.hoursToExpire, static_cast<float>(std::floor(minutes / 60)));
  }
  gauge->SetSpriteMaskActive(variant.expire);
}

void SinkRoomController::OnBuyOrUse(const InteriorItemSO& item) {
  if (item.interiorItemType == InteriorItemType::Toothpaste) ApplyToothpaste();
}

// While toothpastes are being browsed the gauge is hidden and the tube stands still; choosing any
// other kind of item brings back the gauge of the toothpaste in use, if that one expires.
void SinkRoomController::OnSelectOrSwap(const InteriorItemSO& item) {
  if (item.interiorItemType == InteriorItemType::Toothpaste) {
    if (ToothpasteExpireController* gauge = toothpasteExpire.Get()) gauge->SetSpriteMaskActive(false);
    if (toothpasteAnimator) toothpasteAnimator->SetBool("move", false);
    return;
  }
  const InteriorItemComponentSO* paste = toothpastesItem ? toothpastesItem->GetActiveComponent() : nullptr;
  if (paste) SetToothpasteExpire(*paste);
}

void SinkRoomController::ShowRoomSettings(bool active) {
  StopAreaSounds();
  if (unicornAnimator) unicornAnimator->Object().SetActive(!active);
  if (CanvasesController* c = canvasesController.Get()) {
    c->ActiveSinkroomSettingsCanvas(active);
    c->ActiveSinkRoomCanvas(!active);
  }
  if (sinkroomSettingsExitBtn) sinkroomSettingsExitBtn->ActiveMenu(active);
  settingsShown_ = active;
  if (active) {
    // A brushing under way ends first: the close-up it works on is hidden.
    if (ToothbrushMovement* brush = toothbrushController.Get()) brush->PutBack();
    if (arrangeForSettings) arrangeForSettings(true);
    if (sinkroomSettings.ActiveRoom) sinkroomSettings.ActiveRoom();
    // The panel opens on the toothbrush.
    if (sinkroomSettings.SelectInteriorItem) sinkroomSettings.SelectInteriorItem(toothbrushesItem, 0);
    RemoveFoam();
    // Hidden after the selection above, because the handler for onSelect turns the gauge on for an
    // expiring toothpaste.
    if (ToothpasteExpireController* gauge = toothpasteExpire.Get()) gauge->SetSpriteMaskActive(false);
  } else {
    if (arrangeForSettings) arrangeForSettings(false);
    // Restores the gauge hidden on opening and picks up the foam colour of whatever toothpaste is
    // now in use.
    ApplyToothpaste();
  }
}

void SinkRoomController::StartUsingToothbrush() {
  if (sinkroomSettings.CloseSettings) sinkroomSettings.CloseSettings();
  if (SinkPetAnimator* face = unicornAnimator.Get()) face->OpenMouth();
}

// Runs for a release and for PutBack alike. A brushing that reached the goal goes to the smile,
// and any other just closes the mouth; clearing both flags lets the next brushing earn again.
void SinkRoomController::StopUsingToothbrush() {
  RemoveFoam();
  SinkPetAnimator* face = unicornAnimator.Get();
  if (wasCleanedNow) {
    if (face) face->SetTrigger("FinishCleaning");
    done = false;
    wasCleanedNow = false;
    // Stopping the earlier run first keeps two finishing sounds from overlapping; Leave stops it
    // through the same handle.
    delayedSound_.Stop();
    delayedSound_ = Run(SoundLater());
  } else if (face) {
    face->CloseMouth();
  }
}

engine::Sequence SinkRoomController::SoundLater() {
  co_await engine::Seconds(0.5f);
  if (AudioManager* a = Audio()) a->PlaySoundById(51, AudioManager::SoundType::Area);
}

// Hides the whole pool and zeroes the count together, since the count stands for the chunks shown.
// Progress does not carry over: after 10 chunks and a release, the next brushing starts from 0.
void SinkRoomController::RemoveFoam() {
  for (auto& chunk : bubbleChankPool) {
    if (!chunk) continue;
    chunk->Object().SetActive(false);
    if (engine::GameObject* home = bubbleDefaultParent.Get()) chunk->Object().SetParent(home, false);
  }
  bubbleChankCount = 0;
  if (isBubbleSoundPlaying) {
    isBubbleSoundPlaying = false;
    StopAreaSounds();
  }
}

void SinkRoomController::Update() {
  if (!shown_) return;
  if (toothbrushController && toothbrushController->IsInUse()) CheckBubble();
}

// Checks the goal first, then adds or grows foam under the brush head. A chunk that reaches the
// goal is counted at the end of one call, so the reward comes with the next call while the brush
// is still in use.
void SinkRoomController::CheckBubble() {
  if (bubbleChankCount >= bubbleToClean && !done) {
    SetTeeth("_UseDirt", 0);
    if (playerParam) {
      playerParam->SetPlayerGold(playerParam->PlayerGold() + goldReward);
      playerParam->SetTeethCleannessParameter(playerParam->TeethCleannessMax);
    }
    if (CoinRiseAnim* coin = coinRiseAnim.Get()) coin->Play();
    // Keeps the reward from being paid again on each further frame of the same brushing.
    done = true;
    wasCleanedNow = true;
  }
  engine::GameObject* head = toothbrushOrigin.Get();
  if (!head) return;
  const auto hit = engine::Physics::Raycast(head->Position(), Vec3(0, 0, 1), 60, care::Mask(care::kBubbleParentLayer));
  // Off the teeth, only the sound changes; the foam and the count stay for when the brush returns.
  if (!hit) {
    if (isBubbleSoundPlaying) {
      isBubbleSoundPlaying = false;
      StopAreaSounds();
    }
    return;
  }
  // The flag starts the sound once per contact instead of restarting it each frame.
  if (!isBubbleSoundPlaying) {
    isBubbleSoundPlaying = true;
    if (AudioManager* a = Audio()) a->PlaySoundById(1, AudioManager::SoundType::Area);
  }
  float best = 0;
  BubbleChank* nearest = NearestShownChunk(bubbleChankPool, hit->point, best);
  // Rubbing within 0.5 of a shown chunk only enlarges it and adds nothing to the count, so the
  // player has to spread the foam to reach the goal. The distance means something only when a
  // chunk was found, hence the null test first.
  if (nearest && best <= bubbleMinDist) {
    nearest->IncreaseSize(engine::Time::Delta() * 0.5f);
    return;
  }
  // Takes the first hidden chunk. When none is left nothing is added, so the pool needs at least
  // bubbleToClean chunks for the goal to be reachable.
  for (auto& handle : bubbleChankPool) {
    BubbleChank* chunk = handle.Get();
    if (!chunk || chunk->Object().ActiveSelf()) continue;
    chunk->Object().SetActive(true);
    if (engine::GameObject* parent = bubbleParent.Get()) chunk->Object().SetParent(parent, false);
    // Set after the change of parent, so that the chunk ends up at the hit point.
    chunk->Object().SetPosition(hit->point);
    chunk->Init(this);
    ++bubbleChankCount;
    // With a goal of 15, the third chunk leaves the stains at 0.8; chunks beyond the goal clamp to
    // 0.
    SetTeeth("_AlphaDirt", std::clamp(1 - static_cast<float>(bubbleChankCount) / bubbleToClean, 0.0f, 1.0f));
    return;
  }
}
