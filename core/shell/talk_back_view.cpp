/*
 * Builds the talk-back objects and runs the microphone question. BuildTalkBack puts the manager,
 * the shake reaction and the consent on one holder, wires them to the popup and hands StartStep to
 * the start sequence. Control then goes from StartStep through a delayed CheckMicPopupActive to
 * OpenWhenFree, and ends in Answer when a button is tapped. While the popup is enabled,
 * HoldsBackKey keeps its saver at the front of the back-key stack.
 */
#include "core/shell/talk_back_view.h"

#include <algorithm>

#include "core/shell/behaviours_initialisator.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/main_menu_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "engine/physics/physics_3d.h"
#include "engine/ui/builders.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_reactions.h"
#include "pet/talk_back_manager.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"

namespace house_view {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Keeps the back key from deciding the question: while the popup shows, its entry heads the stack and
// closes nothing.
class HoldsBackKey : public engine::Behaviour {
 public:
  engine::Handle<BackButtonStateSaver> saver;
  void LateUpdate() override {
    BackButtonManager* back = BackButtonManager::Instance.Get();
    BackButtonStateSaver* s = saver.Get();
    if (!back || !s) return;
    // Checked every frame because a menu opened later inserts itself at the front. Adding the
    // saver again puts it ahead: [saver] becomes [menu, saver], then [saver, menu, saver].
    const auto& stack = back->stateSavers;
    if (stack.empty() || stack.front().Get() != s) back->AddState(*s);
  }
  void OnDisable() override {
    // LateUpdate can leave several entries for this saver and CloseMenu erases just the first
    // match, so the loop runs until none is left.
    if (BackButtonManager* back = BackButtonManager::Instance.Get(); back && saver)
      while (std::find(back->stateSavers.begin(), back->stateSavers.end(), saver) != back->stateSavers.end())
        back->CloseMenu(*saver);
  }
};

}  // namespace

void MicrophoneConsent::OnEnable() {
  if (TalkBackManager* talk = talkBackManager.Get())
    Listen(talk->OnPermissionGranded, [this] {
      if (MainMenuUI* view = mainMenuUI.Get()) view->SuggestMinigames(true);
    });
}

void MicrophoneConsent::StartStep() {
  house::PetAnimationsHook::Call(house::PetAnimationsHook::StartPopupsClose);
  // The permission and listening checks run after the delay, so they see the state at the moment
  // of asking, not at the start step.
  Invoke("CheckMicPopupActive", delay, [this] { CheckMicPopupActive(); });
}

void MicrophoneConsent::CheckMicPopupActive() {
  TalkBackManager* talk = talkBackManager.Get();
  if (!talk || talk->HasMicrophonePermission()) return;
  // With no microphone there is nothing to agree to.
  if (!talk->settings.IsListeningEnabled()) return;
  Run(OpenWhenFree());
}

// Looks once a frame for as long as the exit popup shows. If the HUD or its exit popup is absent,
// the loop ends at once and the question opens.
engine::Sequence MicrophoneConsent::OpenWhenFree() {
  // Another popup of the HUD keeps its turn.
  while (mainMenuUI && mainMenuUI->exitPopup && mainMenuUI->exitPopup->ActiveSelf()) co_await engine::NextFrame();
  if (GameObject* p = popup.Get())
    if (auto* kitPopup = p->Get<kit::Popup>()) kitPopup->Open();
}

// Hides the popup first, so it goes away even with no manager to take the answer. Hiding it also
// disables HoldsBackKey, which withdraws its stack entries.
void MicrophoneConsent::Answer(bool yes) {
  if (GameObject* p = popup.Get()) p->SetActive(false);
  TalkBackManager* talk = talkBackManager.Get();
  if (!talk) return;
  if (yes)
    talk->ActiveMicrophonePermission();
  else
    talk->DenyMicrophonePermission();
}

TalkBackParts BuildTalkBack(HouseParts& parts, GameObject& unicorn, BehavioursInitialisator& start) {
  TalkBackParts out;
  GameObject& holder = GameObject::Create("TalkBack");
  auto& talk = holder.Add<TalkBackManager>();
  RoomSwitcher* s = parts.switcher;
  // The callback keeps a plain pointer, so the switcher must be set before this runs and must
  // outlive the manager's use of it.
  talk.currentRoom = [s] { return s->ShownRoom(); };
  out.talkBack = &talk;

  auto& shake = holder.Add<ShakePhoneAction>();
  shake.talkBackManager = talk;

  // The wardrobe's touch area round the pet; the pet's carrier is what turns.
  GameObject& area = unicorn.AddChild("RotationArea");
  area.SetLocalPosition({0, 2.8f, -2.5f});  // in front of the pet's own touch zones
  auto& box = area.Add<engine::BoxCollider>();
  // Centred at height 2.8, the box reaches from 0 to 5.6 above the pet's origin; in depth it
  // covers -3.5 to -1.5.
  box.SetSize({4.5f, 5.6f, 2});
  auto& turn = area.Add<PetRotationBehaviour>();
  turn.rotationColl = box;
  // Starts disabled: lying in front of the pet's touch zones, it would otherwise take the touches
  // meant for them.
  box.SetEnabled(false);

  // The consent popup, over everything.
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("MicrophoneCanvas", 40, true);
  kit::Popup& popup = kit::MakePopup(group.Object(), "MicrophonePopup", "Микрофон", {900, 980});
  // Only Yes or No answers it.
  if (GameObject* close = popup.Object().Find("Panel/Close")) close->SetActive(false);
  GameObject& c = popup.Content();
  ui::Image& icon = kit::Picture(c, "Icon", "music/icon_mic", {200, 200});
  icon.Rect().SetAnchor({0.5f, 0.5f}, {200, 200}, {0, 250});
  ui::Text& text = kit::Label(c, "Question",
                              "Можно единорогу слушать тебя? Скажи что-нибудь, и он повторит своим голосом. "
                              "Звук нигде не сохраняется.",
                              kit::InkStyle(44));
  text.Rect().SetAnchor({0.5f, 0.5f}, {760, 300}, {0, 0});
  auto& consent = holder.Add<MicrophoneConsent>();
  consent.talkBackManager = talk;
  consent.popup = popup.Object();
  MicrophoneConsent* m = &consent;
  ui::Button& yes = kit::Button(c, "Да", kit::Tone::Mint, [m] { m->Answer(true); }, {320, 170});
  yes.Object().SetName("Yes");
  ui::RectOf(yes.Object()).SetAnchor({0.5f, 0.5f}, {320, 170}, {180, -270});
  ui::Button& no = kit::Button(c, "Нет", kit::Tone::Violet, [m] { m->Answer(false); }, {320, 170});
  no.Object().SetName("No");
  ui::RectOf(no.Object()).SetAnchor({0.5f, 0.5f}, {320, 170}, {-180, -270});
  auto& saver = popup.Object().Add<BackButtonStateSaver>();
  // With this flag the saver neither registers nor unregisters itself when shown or hidden, which
  // leaves its stack entries to HoldsBackKey.
  saver.availableAtStart = true;
  popup.Object().Add<HoldsBackKey>().saver = saver;
  if (parts.mainMenu) consent.mainMenuUI = parts.mainMenu->mainMenuUI;
  if (parts.mainMenu && parts.mainMenu->mainMenuUI) parts.mainMenu->mainMenuUI->microphonePopup = popup.Object();
  out.consent = &consent;

  // The start step hands the pet over and asks a second later.
  start.startPopupChecker = [m] { m->StartStep(); };
  return out;
}

}  // namespace house_view
