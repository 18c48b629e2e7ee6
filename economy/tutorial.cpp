/*
 * Runs a first-time walk as a state machine over currentTutorialStep, from 0 to 14. EnterStep sets
 * up a step: room, pet, buttons and colliders at once, then texts and pointing hands through
 * delayed sequences. The walk moves on through SkipStep, which stops the running sequences first,
 * through ScreenTransitionAction after a delay or a screen transition, or straight to the end
 * through SkipRoom. Taps and the room pieces report in, and several reports are ignored outside
 * their own step. The last step opens the name popup, from which EnterName fills the player record
 * and loads the main menu.
 */
#include "economy/tutorial.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/data/player_data_manager.h"
#include "core/localisation/localisation.h"
#include "economy/tutorial_pieces.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"
#include "pet/pet_effects_fasad.h"
#include "pet/pet_looks.h"
#include "rooms/care_view.h"
#include "rooms/room_taps.h"
#include "rooms/rooms_view.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

AudioManager* Audio() { return AudioManager::Instance.Get(); }

void SetShown(engine::Handle<GameObject>& o, bool shown) {
  if (GameObject* g = o.Get()) g->SetActive(shown);
}

}  // namespace

void Tutorial::Start() {
  if (PetCastomizationItemsFasad* skin = unicornSkin.Get()) skin->ChangeDirt(false);
  ShowRoom(livingroom.Get());  // the box drops into it
  if (startInShower) {
    // The shower state is built by walking the steps, not by jumping. From 5, the four calls of
    // SkipStep enter 6, 7, 8 and 9, so the room and its tools get the same setup as in play. Each
    // call stops the sequences of the step before, which leaves only those of step 9 waiting.
    currentTutorialStep = 5;
    for (int step = 6; step <= 9; ++step) SkipStep();
  }
}

// ------------------------------------------------------------------ shared steps

void Tutorial::HideHints() {
  SetShown(dialogPopup, false);
  if (hand) hand->Hide();
  if (wordSpaceHand) wordSpaceHand->Hide();
}

void Tutorial::PetMood(bool hungry, bool toilet, bool sad, bool sleepy) {
  TutorialPetAnimations* pet = tutorialPetAnimations.Get();
  if (!pet) return;
  // The clip and the queue go first. The pet queues its next clip ahead of time, so an entry made
  // under the old mood would otherwise still play after the flags change.
  pet->StopCurrentAnimation();
  pet->ClearQueue();
  pet->playHungry = hungry;
  pet->playToilet = toilet;
  pet->playSad = sad;
  pet->playSleepe = sleepy;
}

void Tutorial::PlacePet(GameObject* anchor, bool inShower) {
  GameObject* pet = unicorn.Get();
  // Without an anchor the pet stays where it was. Position and scale are reset after the new
  // parent is set, because they are relative to it; scale 1 also undoes a pop that
  // StopAllSequences cut short.
  if (!pet || !anchor) return;
  pet->SetActive(true);
  pet->SetParent(anchor, false);
  pet->SetLocalPosition(Vec3(0));
  pet->SetLocalScale(1);
  // The shower frames the pet close, so that its soap fits on it.
  if (GameObject* figure = petFigure.Get()) figure->SetLocalScale(inShower ? showerScale : usualScale);
}

void Tutorial::Pop(GameObject* o, float seconds) {
  if (!o) return;
  o->SetLocalScale(1);  // a pop cut short must not leave it small
  Run(engine::tween::PopIn(o, seconds));
}

// The name popup's warning: the panel shakes from side to side.
engine::Sequence Tutorial::Shake(engine::Handle<GameObject> o) {
  if (!o) co_return;
  engine::ui::RectTransform& rect = engine::ui::RectOf(*o);
  // The swing starts at up to 28 pixels and fades evenly to nothing at 0.45 seconds; at 0.225 it
  // is at most 14. The handle is tested after each wait, since the panel may be destroyed between
  // frames and rect would then refer to nothing.
  const Vec2 rest = rect.anchoredPosition;
  for (float t = 0; t < 0.45f; t += engine::Time::Delta()) {
    if (!o) co_return;
    rect.anchoredPosition = rest + Vec2(std::sin(t * 50) * 28 * (1 - t / 0.45f), 0);
    co_await engine::NextFrame();
  }
  if (o) rect.anchoredPosition = rest;
}

void Tutorial::ShowRoom(GameObject* room) {
  // The wanted room is left out of the hiding loop: switching it off and on again would fire
  // OnDisable in its pieces and drop a gesture in progress. A null room hides them all.
  for (GameObject* r : {livingroom.Get(), kitchen.Get(), toilet.Get(), shower.Get(), badroom.Get()})
    if (r && r != room) r->SetActive(false);
  if (room) room->SetActive(true);
}

// Only stores the place; ShowDialog applies it when the text appears. A step must call this before
// its DialogAfter runs out. One that does not call it keeps the last place, as step 3 keeps the
// kitchen's.
void Tutorial::PlaceDialog(Vec2 at, bool mirrored) {
  dialogOffset_ = at;
  dialogMirrored_ = mirrored;
}

void Tutorial::HideBadge(engine::ui::Text* text) {
  if (text && text->Object().Parent()) text->Object().Parent()->SetActive(false);
}

// The fill runs from 0 to 1 and the text shows it as a whole percent: 0.346 gives 35%. Mask and
// text are tested apart, so either may be missing.
void Tutorial::SetMeter(engine::ui::Image* mask, engine::ui::Text* text, float fill) {
  if (mask) mask->fillAmount = fill;
  if (text) text->SetText(std::to_string(static_cast<int>(std::lround(fill * 100))) + "%");
}

void Tutorial::StopSounds() {
  if (AudioManager* a = Audio()) {
    a->StopAllAreaSoundEffects();
    a->StopAllPetSoundEffects();
  }
}

void Tutorial::ShowButton(GameObject* button, bool interactable) {
  if (!button) return;
  button->SetActive(true);
  if (auto* b = button->Get<engine::ui::Button>()) b->interactable = interactable;
}

void Tutorial::ShowDialog(const char* key) {
  // Placed where the pet's head is now; the text itself is never mirrored.
  // The pet grows with the rooms on a screen taller than their ceiling allows, and the bubble's distance with it.
  const Vec2 head = headOnScreen ? headOnScreen() : Vec2(0);
  // The offset is scaled with the rooms: at a scale of 1.2 an offset of (170, 400) becomes (204,
  // 480). Without headOnScreen the bubble is placed from the middle of the screen.
  const float scale = rooms::RoomScale();
  if (GameObject* d = dialogPopup.Get()) engine::ui::RectOf(*d).anchoredPosition = head + dialogOffset_ * scale;
  if (GameObject* picture = dialogPicture.Get()) picture->SetLocalScale(Vec3(dialogMirrored_ ? -1.0f : 1.0f, 1, 1));
  SetShown(dialogPopup, true);
  if (dialogTxt) dialogTxt->SetText(Localisation::GetString(key));
  Pop(dialogPopup.Get(), 0.3f);
}

void Tutorial::ShowHelp(const char* key) {
  SetShown(helpLine, true);
  if (helpTxt) helpTxt->SetText(Localisation::GetString(key));
  // A tool becomes usable together with its instruction. A skip within the delay of HelpAfter
  // stops that sequence, so steps 7 and 9 switch the same tools on again themselves.
  if (currentTutorialStep == 8)
    if (engine::Collider2D* can = waretingcanColl.Get()) can->SetEnabled(true);
  if (currentTutorialStep == 6)
    if (TutorialShowerController* s = tutorialShowerController.Get()) s->ActiveWashcloth(true);
}

void Tutorial::Hand(TutorialHand* which, const char* gesture) {
  if (!which || !playGesture) return;
  playGesture(*which, gesture);
}

// The key is taken by value because it is read only after the wait, when the caller's string may
// be gone. SkipStep stops these delayed helpers, so a text of the old step does not appear in the
// new one.
engine::Sequence Tutorial::DialogAfter(float t, std::string key) {
  co_await engine::Seconds(t);
  ShowDialog(key.c_str());
}

engine::Sequence Tutorial::HelpAfter(float t, std::string key) {
  co_await engine::Seconds(t);
  ShowHelp(key.c_str());
}

engine::Sequence Tutorial::ButtonAfter(float t, engine::Handle<GameObject> button) {
  co_await engine::Seconds(t);
  if (GameObject* b = button.Get()) {
    ShowButton(b, true);
    Pop(b, 0.35f);
  }
}

engine::Sequence Tutorial::ScreenHandAfter(float t, std::string gesture) {
  co_await engine::Seconds(t);
  Hand(hand.Get(), gesture.c_str());
}

engine::Sequence Tutorial::SceneHandAfter(float t, std::string gesture) {
  co_await engine::Seconds(t);
  // The player may pick up the food before this delay is over. ShowHandInKitchen has then cleared
  // the flag, and the late hand must stay away.
  if (currentTutorialStep == 2 && !showHandInKitchen) co_return;
  Hand(wordSpaceHand.Get(), gesture.c_str());
}

// ------------------------------------------------------------------ need fill

engine::Sequence Tutorial::NeedFill(engine::Handle<engine::ui::Image> mask, engine::Handle<engine::ui::Text> text,
                                    float maxValue) {
  // The fill climbs for one second whatever maxValue is, because its growth is scaled by it. The
  // badge then stays until amount reaches 2 at one unit per second. For the kitchen (1) that is
  // one more second, two in all; for the toilet (0.5) it is 1.5 more, 2.5 in all. A mask already
  // at maxValue skips the climb, and the wait starts from 0.
  float amount = 0;
  if (engine::ui::Text* t = text.Get()) t->Object().Parent()->SetActive(true);
  while (mask && mask->fillAmount < maxValue) {
    SetMeter(mask.Get(), text.Get(), std::min(amount, maxValue));
    if (amount >= maxValue) break;
    co_await engine::NextFrame();
    amount += engine::Time::Delta() * maxValue;
  }
  SetMeter(mask.Get(), text.Get(), maxValue);
  while (amount < 2) {
    co_await engine::NextFrame();
    amount += engine::Time::Delta();
  }
  HideBadge(text.Get());
  if (AudioManager* a = Audio()) a->StopAllAreaSoundEffects();
  // Step 4 goes on through the screen transition, whose callback enters step 5. Elsewhere the next
  // step is entered directly.
  if (currentTutorialStep == 4) {
    if (AudioManager* a = Audio()) a->PlaySoundById(3);
    Switch();
  } else {
    SkipStep();
  }
}

void Tutorial::FeedPet() {
  if (currentTutorialStep != 2) return;
  Run(NeedFill(kitchenButtonMask, kitchenButtonText, 1));
}

void Tutorial::StartToilet() {
  if (AudioManager* a = Audio()) a->PlaySoundById(4, AudioManager::SoundType::Pet);
  // The toilet meter fills only to 50% here; ScreenTransitionAction sets the rest when the shower
  // is over.
  Run(NeedFill(toiletButtonMask, toiletButtonText, 0.5f));
}

// ------------------------------------------------------------------ the walk

void Tutorial::DropBox() {
  currentTutorialStep = 0;
  EnterStep();
}

void Tutorial::OpenBox() {
  // Once, and only while the box is closed: a late call must not hide the skip button for good.
  if (boxOpened_ || currentTutorialStep != 0) return;
  boxOpened_ = true;
  SetShown(skipPanel, false);
  if (AudioManager* a = Audio()) a->PlaySoundById(11, AudioManager::SoundType::Area);
  SetShown(rainbowEffect, true);
  if (rainbowClickHand) rainbowClickHand->Hide();
  // The step stays 0 for this half second. A second tap or skip meanwhile ends at the boxOpened_
  // test, and SkipRoom drops the pending call through CancelInvoke.
  Invoke("ScreenTransitionAction", 0.5f, [this] { ScreenTransitionAction(); });
}

void Tutorial::Switch() {
  if (rooms::ScreenTransition* t = transition.Get()) t->Play([this] { ScreenTransitionAction(); });
}

void Tutorial::ScreenTransitionAction() {
  // The step is read when the callback arrives, not when it was ordered. If the player has skipped
  // from 4 to 5 by then, 5 has no case here and nothing happens, so the step is not entered twice.
  switch (currentTutorialStep) {
    case 0:
      SetShown(confetyEffect, true);
      SetShown(skipPanel, true);
      currentTutorialStep = 1;
      EnterStep();
      break;
    case 4:
      currentTutorialStep = 5;
      EnterStep();
      break;
    case 9:
      SetMeter(toiletButtonMask.Get(), toiletButtonText.Get(), 1);
      currentTutorialStep = 10;
      EnterStep();
      break;
    default:
      break;
  }
}

void Tutorial::SkipStep() {
  if (currentTutorialStep >= kLastStep) return;
  // The box step is not left by counting up: the trigger opens the box, and the step becomes 1
  // only after the delay in OpenBox.
  if (currentTutorialStep == 0) {
    if (RainbowTrigger* r = rainbowTrigger.Get()) r->Active();
    return;
  }
  // Must come before EnterStep, which starts the new step's own sequences; the other way round
  // those would be stopped too.
  StopAllSequences();
  ++currentTutorialStep;
  EnterStep();
}

void Tutorial::ShowerActive() {
  if (currentTutorialStep == 8) SkipStep();
}

void Tutorial::ExitShower() { Run(ShowerExit()); }

engine::Sequence Tutorial::ShowerExit() {
  co_await engine::Seconds(2);
  Switch();
}

void Tutorial::ShowHandInKitchen(bool show) {
  if (currentTutorialStep != 2) return;
  // The flag is kept besides moving the hand, because SceneHandAfter may still be waiting and
  // reads it when it wakes.
  showHandInKitchen = show;
  if (show)
    Hand(wordSpaceHand.Get(), "shakeFood");
  else if (wordSpaceHand)
    wordSpaceHand->Hide();
}

void Tutorial::PlayWithPet() {
  // The pet calls this in each frame of a stroke. The meter is drawn before it grows, so a full
  // mask is noticed on the next call. Growth is 2 per second: frames of 0.02 seconds add 0.04
  // each, and an empty mask is full after about 25 of them.
  if (currentTutorialStep != 11) return;
  engine::ui::Image* mask = livingroomButtonMask.Get();
  if (!mask) return;
  if (engine::ui::Text* t = livingroomButtonText.Get()) t->Object().Parent()->SetActive(true);
  if (mask->fillAmount >= 1) {
    SetMeter(mask, livingroomButtonText.Get(), 1);
    HideBadge(livingroomButtonText.Get());
    SetShown(heartStreamEffect, false);
    if (AudioManager* a = Audio()) a->StopAllPetSoundEffects();
    SkipStep();
    return;
  }
  SetMeter(mask, livingroomButtonText.Get(), mask->fillAmount);
  mask->fillAmount += 2 * engine::Time::Delta();
}

// The times fit the two sequences that step 1 starts beside this one. The hello comes at 2
// seconds, the bubble closes at 4 and the hungry line opens at 5.1, before the kitchen button at
// 6.5 and the hand at 7.
engine::Sequence Tutorial::Greeting() {
  TutorialPetAnimations* pet = tutorialPetAnimations.Get();
  co_await engine::Seconds(2);
  if (pet) pet->PlayAnimation(PetAnimType::FUNHELLO, true);
  if (AudioManager* a = Audio()) {
    a->PlaySoundById(27, AudioManager::SoundType::Pet);
    a->StopAllAreaSoundEffects();
  }
  ShowDialog("TutD0");
  co_await engine::Seconds(2);
  SetShown(dialogPopup, false);
  co_await engine::Seconds(1.1f);
  if (pet) pet->PlayAnimation(PetAnimType::HUNGRY, true);
  if (AudioManager* a = Audio()) {
    a->StopAllAreaSoundEffects();
    a->PlaySoundById(34, AudioManager::SoundType::Pet);
  }
  if (pet) pet->PlayHungryAnim();
  ShowDialog("TutD1");
}

// Callers set currentTutorialStep first. Sequences are not stopped here; SkipStep and SkipRoom do
// that before they call. A skip can cut the step before at any point, so some cases redo its end,
// such as filling a meter and hiding its badge.
void Tutorial::EnterStep() {
  const int step = currentTutorialStep;
  engine::Log::Info("SwitchStep {}", step);
  if (step >= 2) HideHints();
  TutorialPetAnimations* pet = tutorialPetAnimations.Get();
  switch (step) {
    case 0:
      ShowRoom(livingroom.Get());
      if (rainbowClickHand) Hand(rainbowClickHand.Get(), "rainbowClick");
      break;
    case 1:
      if (rainbowClickHand) rainbowClickHand->Hide();
      PlacePet(unicornLivingroomPos.Get());
      Pop(unicorn.Get(), 0.6f);  // it steps out of the box
      if (RainbowTrigger* r = rainbowTrigger.Get()) r->UnicornApear();
      if (engine::AudioSource* tune = audioSource.Get()) tune->Play();
      Run(Greeting());
      Run(ButtonAfter(6.5f, kitchenButton));
      Run(ScreenHandAfter(7, "shakeKitchen"));
      break;
    case 2:
      SetShown(rainbowEffect, false);
      ShowButton(kitchenButton.Get(), false);
      ShowRoom(kitchen.Get());
      PlacePet(unicornKitchenPos.Get());
      PlaceDialog(dialogKitchenRoomPos, false);
      SetShown(helpLine, false);
      Run(DialogAfter(0.5f, "TutD2"));
      Run(HelpAfter(1, "TutD14"));
      Run(SceneHandAfter(1.5f, "shakeFood"));
      break;
    case 3:
      SetMeter(kitchenButtonMask.Get(), kitchenButtonText.Get(), 1);
      HideBadge(kitchenButtonText.Get());
      PetMood(false, true, false, false);
      SetShown(helpLine, false);
      Run(DialogAfter(0.5f, "TutD3"));
      Run(ButtonAfter(1, toiletButton));
      Run(ScreenHandAfter(1.5f, "shakeToilet"));
      break;
    case 4:
      if (pet) pet->playToilet = false, pet->ClearQueue();
      SetShown(confetyEffect, false);
      ShowButton(toiletButton.Get(), false);
      ShowRoom(toilet.Get());
      PlacePet(unicornToiletPos.Get());
      SetShown(toiletDoor, true);
      StartToilet();
      break;
    case 5:
      StopSounds();
      SetShown(toiletDoor, false);
      PlacePet(unicornToiletRoomPos.Get());
      PlaceDialog(dialogToiletRoomPos, true);
      // A tap on the tub needs both this collider and step 5, see TapsOnScene; steps 6 and 10
      // switch the collider off again.
      if (engine::Collider2D* bath = bathTrigger.Get()) bath->SetEnabled(true);
      if (PetCastomizationItemsFasad* skin = unicornSkin.Get()) skin->ChangeDirt(true);
      SetShown(helpLine, false);
      Run(DialogAfter(0.5f, "TutD8"));
      Run(SceneHandAfter(1, "shakeBath"));
      break;
    case 6:
      StopSounds();
      if (engine::Collider2D* bath = bathTrigger.Get()) bath->SetEnabled(false);
      ShowRoom(shower.Get());
      PlacePet(unicornShowerPos.Get(), true);
      SetShown(helpLine, false);
      Run(HelpAfter(0.5f, "TutD10"));
      Run(SceneHandAfter(1, "shakeWashcloth"));
      break;
    case 7:
      StopSounds();
      if (TutorialShowerController* s = tutorialShowerController.Get()) s->ActiveWashcloth(true);
      SetShown(helpLine, false);
      Run(HelpAfter(0.5f, "TutD11"));
      Run(SceneHandAfter(1, "shakeWashPet"));
      break;
    case 8:
      StopSounds();
      if (TutorialShowerController* s = tutorialShowerController.Get()) {
        s->ActiveWashcloth(false);
        s->AddAllBubbleChanks();
      }
      SetShown(helpLine, false);
      Run(HelpAfter(0.5f, "TutD12"));
      Run(SceneHandAfter(1, "shakeWateringcan"));
      break;
    case 9:
      StopSounds();
      if (engine::Collider2D* can = waretingcanColl.Get()) can->SetEnabled(true);
      SetShown(helpLine, false);
      Run(HelpAfter(0.5f, "TutD13"));
      Run(SceneHandAfter(1, "shakeFoam"));
      break;
    case 10:
      StopSounds();
      ShowRoom(toilet.Get());
      PlacePet(unicornToiletRoomPos.Get());
      if (engine::Collider2D* bath = bathTrigger.Get()) bath->SetEnabled(false);
      HideBadge(toiletButtonText.Get());
      PlaceDialog(dialogToiletRoomPos, true);
      SetShown(helpLine, false);
      Run(DialogAfter(0.5f, "TutD4"));
      Run(ScreenHandAfter(1, "shakeLivingroom"));
      Run(ButtonAfter(1.5f, livingroomButton));
      break;
    case 11:
      ShowButton(livingroomButton.Get(), false);
      ShowRoom(livingroom.Get());
      PlacePet(unicornLivingroomPos.Get());
      // Step 12 takes this back. A stroke still going on then is kept by the pet until the finger
      // lifts, but PlayWithPet ignores it outside step 11.
      if (pet) pet->CanTouch(true);
      PetMood(false, false, true, false);
      PlaceDialog(dialogNormalPos, false);
      Run(DialogAfter(0.5f, "TutD5"));
      Run(SceneHandAfter(1, "shakeUnicorn"));
      break;
    case 12:
      if (pet) pet->CanTouch(false);
      PetMood(false, false, false, true);
      SetMeter(livingroomButtonMask.Get(), livingroomButtonText.Get(), 1);
      HideBadge(livingroomButtonText.Get());
      Run(DialogAfter(0.5f, "TutD6"));
      Run(ButtonAfter(1, badroomButton));
      Run(ScreenHandAfter(1.5f, "shakeBadroom"));
      break;
    case 13:
      if (pet) pet->StopCurrentAnimation(), pet->EndCaress();
      SetShown(heartStreamEffect, false);
      ShowButton(badroomButton.Get(), false);
      ShowRoom(badroom.Get());
      PlacePet(unicornBadroomPos.Get());
      PlaceDialog(dialogBadRoomPos, true);
      if (engine::ui::Button* on = lightOnBtn.Get()) {
        on->Object().SetActive(true);
        on->interactable = true;
      }
      Run(DialogAfter(0.5f, "TutD7"));
      Run(SceneHandAfter(1, "shakeLight"));
      break;
    case 14:
      // Whatever transition runs is cleared first: it must not freeze its cover over the bedroom.
      if (rooms::ScreenTransition* t = transition.Get()) t->Clear();
      if (AudioManager* a = Audio()) a->PlaySoundById(7);
      if (pet) pet->StartToSleep();
      if (engine::ui::Button* on = lightOnBtn.Get()) {
        on->interactable = false;
        on->Object().SetActive(false);
      }
      SetShown(lightOffBtn, true);
      SetShown(blackWall, true);
      if (showLight) showLight(false);
      HideHints();
      if (rainbowClickHand) rainbowClickHand->Hide();
      SetShown(helpLine, false);
      SetShown(skipPanel, false);
      Run(NamePopupAfter(2));
      break;
    default:
      break;
  }
}

// Jumps to the last step from wherever the walk is. The steps between are not entered, so their
// clean-up is done here: touch, hearts, sounds, badges, effects and door, and then the bedroom and
// the pet's place that step 13 would have set.
void Tutorial::SkipRoom() {
  if (currentTutorialStep >= kLastStep) return;
  if (rainbowClickHand) rainbowClickHand->Hide();
  TutorialPetAnimations* pet = tutorialPetAnimations.Get();
  if (pet) {
    pet->StopCurrentAnimation();
    pet->CanTouch(false);
    pet->EndCaress();
  }
  SetShown(heartStreamEffect, false);
  StopSounds();
  CancelInvoke();
  for (GameObject* b : {livingroomButton.Get(), kitchenButton.Get(), toiletButton.Get(), badroomButton.Get()})
    ShowButton(b, false);
  for (engine::ui::Text* t : {livingroomButtonText.Get(), kitchenButtonText.Get(), toiletButtonText.Get()})
    HideBadge(t);
  SetShown(rainbowEffect, false);
  SetShown(confetyEffect, false);
  SetShown(toiletDoor, false);
  ShowRoom(badroom.Get());
  SetShown(helpLine, false);
  PlacePet(unicornBadroomPos.Get());
  PlaceDialog(dialogBadRoomPos, true);
  HideHints();
  // Stopped before EnterStep, because that starts the delay of the name popup; a stop after it
  // would leave the tutorial without one.
  StopAllSequences();
  currentTutorialStep = kLastStep;
  EnterStep();
}

// ------------------------------------------------------------------ the name

engine::Sequence Tutorial::NamePopupAfter(float t) {
  co_await engine::Seconds(t);
  if (GameObject* popup = changeNamePopup.Get()) {
    popup->SetActive(true);
    if (GameObject* panel = popup->Find("Panel")) {
      panel->SetLocalScale(1);
      Run(engine::tween::SpringOpen(panel, 0.5f));
    }
  }
  if (engine::ui::InputField* field = nameInputField.Get()) {
    // A replay offers the present name.
    PlayerDataManager* record = PlayerDataManager::Instance.Get();
    field->characterLimit = kMaxNameLength;
    field->SetTextWithoutNotify(record && record->IsCompleteTutorial() ? record->PetName() : std::string());
    field->Activate();
  }
}

void Tutorial::EnterName(const std::string& typed) {
  // The main menu loads asynchronously, so a second Return can arrive while this scene still runs;
  // the flag keeps the name from being accepted twice.
  if (nameAccepted_) return;
  // Cleaned and cut before the empty test, so that the test sees exactly what would be stored.
  const std::string name(engine::ui::utf8::Truncate(engine::ui::utf8::OneLine(typed), kMaxNameLength));
  if (name.empty()) {
    SetShown(emptyInputWarning, true);
    if (GameObject* popup = changeNamePopup.Get())
      if (GameObject* panel = popup->Find("Panel")) Run(Shake(panel));
    if (engine::ui::InputField* field = nameInputField.Get()) field->Activate();
    return;
  }
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  // Set only once a record is found; without one the popup can still take another try.
  nameAccepted_ = true;
  record->SetPetName(name);
  record->SetIsCompleteTutorial(true);
  // The three times share one reading of the clock, and SaveData follows the last setter so that
  // one save holds the whole change.
  const std::int64_t now = DateBinary::ToBinary(engine::WallClock::Now());
  record->SetNextDayDateBinary(now);
  record->SetLastShowerTimeBinary(now);
  record->SetGameCloseTimeBinary(now);
  record->SaveData();
  engine::SceneManager::LoadAsync("MainMenuScene", true);
}

// ------------------------------------------------------------------ taps on the scene

void Tutorial::TapsOnScene() {
  if (!engine::Input::PointerDown()) return;
  // The UI does not block the tub or the lamp.
  auto hits = [](engine::Collider2D* c) {
    return c && c->IsActiveAndEnabled() && c->OverlapPoint(rooms::TouchPoint(c->Object()));
  };
  // A press counts only if the collider is live and the step matches, so a tap on the lamp before
  // step 13 does nothing. SkipStep changes the step at once, so a repeated press on the same
  // target is ignored.
  if (hits(bathTrigger.Get()) && currentTutorialStep == 5) {
    if (AudioManager* a = Audio()) a->PlayButtonClick();
    SkipStep();
  } else if (hits(lightColl.Get()) && currentTutorialStep == 13) {
    if (AudioManager* a = Audio()) a->PlayButtonClick();
    SkipStep();
  }
}

void Tutorial::Update() {
  TapsOnScene();
  if (GameObject* popup = changeNamePopup.Get(); popup && popup->ActiveInHierarchy() && nameInputField)
    if (engine::Input::KeyDown(engine::Key::Return)) EnterName(nameInputField->GetText());
}
