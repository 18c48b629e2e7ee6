// Builds the host's canvas: the HUD strip, the key row, the popups and the final panel, wired to the
// host's operations. Portrait and landscape share the layout; landscape panels are shorter.
#include <string>

#include "core/localisation/localisation.h"
#include "core/minigame_host/minigame_canvas_controller.h"
#include "core/minigame_host/minigame_ui.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Turns its object slowly, as the rays behind the final star do.
class Spin : public engine::Behaviour {
 public:
  // At 18 degrees a second a full turn takes 20 seconds.
  float degreesPerSecond = 18;
  void Update() override {
    // Unscaled time keeps the turn going when the game's time scale is changed or zero. The angle
    // is summed here and set as a whole, so it does not depend on the object's current rotation.
    angle_ += degreesPerSecond * engine::Time::UnscaledDelta();
    Object().SetLocalEuler({0, 0, angle_});
  }

 private:
  float angle_ = 0;
};

// The defaults are the portrait sizes. AddMinigameHost replaces them for landscape with 920 by 900
// for `popup` and 920 by 840 for `small`, before any builder reads them.
struct Layout {
  bool landscape = false;
  Vec2 popup{920, 1000};
  Vec2 small{920, 820};
};

// `anchor` is also the pivot: {0, 1} places the top left corner `pos` from the parent's top left.
void Place(GameObject& o, Vec2 size, Vec2 pos, Vec2 anchor = {0.5f, 0.5f}) {
  ui::RectOf(o).SetAnchor(anchor, size, pos);
}

// For fixed wording: `key` goes through kit::Label as a language key. Text that changes at run
// time belongs in ValueText.
ui::Text& InkText(GameObject& parent, std::string name, std::string_view key, Vec2 size, Vec2 pos, float fontSize) {
  ui::Text& t = kit::Label(parent, std::move(name), key, kit::InkStyle(fontSize));
  Place(t.Object(), size, pos);
  return t;
}

// An ink text that the host fills at run time (not a language key).
ui::Text& ValueText(GameObject& parent, std::string name, Vec2 size, Vec2 pos, float fontSize) {
  ui::Text& t = ui::MakeText(parent, std::move(name), "", kit::InkStyle(fontSize));
  Place(t.Object(), size, pos);
  t.raycastTarget = false;
  return t;
}

// A kit popup that uses the host's shared backdrop instead of its own.
kit::Popup& HostPopup(GameObject& canvas, std::string name, std::string_view title, Vec2 size) {
  kit::Popup& p = kit::MakePopup(canvas, std::move(name), title, size);
  // The host has one backdrop, PopupBack, for all its popups. Leaving this popup's own one active
  // would darken the screen twice.
  if (GameObject* dim = p.Object().Find("Dim")) dim->SetActive(false);
  return p;
}

// A wide button with a currency icon and a price beside its label: "Continue  (coin) 50".
ui::Button& PriceButton(GameObject& parent, std::string name, std::string_view key, kit::Tone tone,
                        kit::Currency currency, ui::Text*& price, std::function<void()> onClick, Vec2 size) {
  // `price` is an output: it receives the text component that lives inside the button, so the
  // caller can hand it to the view for the host to fill. It stays valid only as long as the button
  // does.
  ui::Button& b = kit::Button(parent, key, tone, std::move(onClick), size);
  b.Object().SetName(std::move(name));
  if (auto* label = b.Object().Find("Label")) {
    // Makes room at the right. On a 520 wide button the label ends at 320, the icon spans 306 to
    // 390 and the price 390 to 490, all measured from the left edge.
    ui::RectOf(*label).SetOffsetMax({-200, -36});
  }
  kit::CurrencyIcon(b.Object(), "Icon", currency, 84).Rect().SetAnchor({1, 0.5f}, {84, 84}, {-130, 8});
  ui::Text& p = ui::MakeText(b.Object(), "Price", "", kit::OutlinedStyle(58));
  p.Rect().SetAnchor({1, 0.5f}, {100, 80}, {-30, 8});
  p.raycastTarget = false;
  price = &p;
  // Put on the button itself, which is the object the host passes to RefusePrice when the player
  // cannot pay.
  b.Object().Add<Shaker>();
  return b;
}

// kit::Button takes a language key and no object name, so the name is given afterwards.
void NameButton(ui::Button& b, std::string name) { b.Object().SetName(std::move(name)); }

// ------------------------------------------------------------------ HUD

// Two rows: exit, pause and sound at the left with the coins at the right; under them the best score,
// the score in the middle and the three quest keys. Anchors are corners, so the row fits any width.
void BuildHud(GameObject& canvas, MinigameCanvasController& host, MiniGameUI& view, const Layout&) {
  // The strip is anchored to both top corners with a width delta of 0, so it is as wide as the
  // canvas, and its top pivot makes it hang down from the edge by kHostHudHeight.
  GameObject& top = canvas.AddChild("TopItem");
  ui::RectOf(top).SetAnchors({0, 1}, {1, 1});
  ui::RectOf(top).pivot = {0.5f, 1};
  ui::RectOf(top).sizeDelta = {0, kHostHudHeight};
  ui::RectOf(top).anchoredPosition = {0, 0};
  host.topItemUI = top;

  // The handlers keep a reference to the host. That holds because the host is a component of the
  // canvas these buttons belong to. The three buttons are 150 wide and start at 30, 200 and 370,
  // which leaves gaps of 20.
  ui::Button& exit =
      kit::IconButton(top, "Exit", "ui/icon_exit", kit::Tone::Violet, [&host] { host.ExitGamePopup(true); }, 150);
  Place(exit.Object(), {150, 160}, {30, -30}, {0, 1});
  ui::Button& pause =
      kit::IconButton(top, "Pause", "ui/icon_pause", kit::Tone::Mint, [&host] { host.PauseGame(true); }, 150);
  Place(pause.Object(), {150, 160}, {200, -30}, {0, 1});
  ui::Button& mute = kit::MuteButton(top, "Sound", 150, 96);
  Place(mute.Object(), {150, 160}, {370, -30}, {0, 1});

  kit::Counter& coins = kit::MakeCounter(top, "Coins", kit::Currency::Coin, 0, {320, 104});
  Place(coins.Object(), {320, 104}, {-30, -58}, {1, 1});
  // UpdateCoins writes through this handle, so the counter built with 0 follows the game's own
  // count.
  view.coinTxt = coins.amount;

  // The best score under the buttons.
  GameObject& best = top.AddChild("Best");
  Place(best, {300, 80}, {40, -215}, {0, 1});
  ui::Image& star = ui::MakeImage(best, "Star", "ui/icon_star_small", {70, 70});
  star.Rect().SetAnchor({0, 0.5f}, {70, 70}, {0, 0});
  star.raycastTarget = false;
  ui::Text& bestText = ui::MakeText(best, "Value", "0", [] {
    auto s = kit::OutlinedStyle(52);
    s.hAlign = engine::HAlign::Left;
    return s;
  }());
  bestText.Rect().Stretch(0);
  // The star takes the first 70 units; starting the text at 86 leaves a gap of 16.
  bestText.Rect().SetOffsetMin({86, 0});
  bestText.raycastTarget = false;
  view.maxScoreTxt = bestText;

  // The score in the middle.
  ui::Image& scorePill = kit::DarkPill(top, "ScorePanel");
  Place(scorePill.Object(), {280, 120}, {0, -195}, {0.5f, 1});
  ui::Text& score = ui::MakeText(scorePill.Object(), "Score", "0", kit::OutlinedStyle(72));
  score.Rect().Stretch(8);
  score.raycastTarget = false;
  view.scoreTxt = score;

  // The three quest keys at the right, under the coins.
  GameObject& keys = top.AddChild("Keys");
  Place(keys, {300, 96}, {-40, -205}, {1, 1});
  // Slot offsets are -100, 0 and 100, so the 84 wide slots have gaps of 16. The order of creation
  // matters: position in view.keys is the id that ShowKey receives and the order in which Start
  // lights the collected keys.
  for (int i = 0; i < 3; ++i) {
    GameObject& slot = keys.AddChild("Key" + std::to_string(i));
    Place(slot, {84, 84}, {(i - 1) * 100.0f, 0});
    ui::Image& empty = kit::CurrencyIcon(slot, "Empty", kit::Currency::Key, 78);
    empty.color = engine::Color(0.29f, 0.17f, 0.42f, 0.35f);
    ui::Image& full = kit::CurrencyIcon(slot, "Collected", kit::Currency::Key, 84);
    full.Object().SetActive(false);
    slot.Add<Shaker>();
    // Only the filled icon is stored. Switching it on covers the faint one, which stays in place
    // as the empty slot.
    view.keys.emplace_back(full.Object());
  }
}

// ------------------------------------------------------------------ popups

void BuildPausePopup(GameObject& canvas, MinigameCanvasController& host, MiniGameUI& view, const Layout& l) {
  kit::Popup& p = HostPopup(canvas, "PausePopup", "Пауза", l.small);
  GameObject& c = p.Content();
  ui::Image& pet = ui::MakeImage(c, "Unicorn", "unicorn/unicorn_think", {300, 375});
  pet.preserveAspect = true;
  pet.raycastTarget = false;
  Place(pet.Object(), {300, 375}, {0, l.landscape ? 110.0f : 120.0f});
  ui::Button& resume = kit::Button(c, "Продолжить", kit::Tone::Mint, [&host] { host.PauseGame(false); }, {380, 160});
  NameButton(resume, "Resume");
  // Both buttons hang from the bottom centre. At 380 wide and 200 to either side they cover 10 to
  // 390 and -390 to -10, so a change of width needs a change of offset.
  Place(resume.Object(), {380, 160}, {200, 60}, {0.5f, 0});
  // Opens the exit popup without lifting the pause. If the player then answers no, play is still
  // held by HostPause.
  ui::Button& leave = kit::Button(c, "Выйти", kit::Tone::Violet, [&host] { host.ExitGamePopup(true); }, {380, 160});
  NameButton(leave, "Leave");
  Place(leave.Object(), {380, 160}, {-200, 60}, {0.5f, 0});
  // Covers a close that did not come from the Resume button, such as the back key. Resume clears
  // HostPause before it closes the popup, so the test keeps this handler from calling PauseGame a
  // second time.
  p.closed.Connect(&host, [&host] {
    if (host.Reasons().Has(HoldReason::HostPause)) host.PauseGame(false);
  });
  BackKeyClosesPopup(p);
  view.pausePopup = p;
}

void BuildExitPopup(GameObject& canvas, MinigameCanvasController& host, MiniGameUI& view, const Layout& l) {
  kit::Popup& p = HostPopup(canvas, "ExitPopup", "Выйти из игры?", l.small);
  GameObject& c = p.Content();
  // The landscape panel has less room, so the picture shrinks from 260 by 325 to 220 by 275,
  // keeping the same 4 to 5 shape.
  Vec2 petSize = l.landscape ? Vec2{220, 275} : Vec2{260, 325};
  ui::Image& pet = ui::MakeImage(c, "Unicorn", "unicorn/unicorn_sad", petSize);
  pet.preserveAspect = true;
  pet.raycastTarget = false;
  Place(pet.Object(), petSize, {0, l.landscape ? 205.0f : 170.0f}, {0.5f, 0.5f});
  InkText(c, "Message", "Монеты этой игры не сохранятся, если она не окончена.", {800, 130},
          {0, l.landscape ? -25.0f : -10.0f}, 42);
  ui::Button& yes = kit::Button(c, "Да", kit::Tone::Mint, [&host] { host.ExitGame(); }, {340, 160});
  NameButton(yes, "Yes");
  Place(yes.Object(), {340, 160}, {-190, 60}, {0.5f, 0});
  ui::Button& no = kit::Button(c, "Нет", kit::Tone::Violet, [&host] { host.ExitGamePopup(false); }, {340, 160});
  NameButton(no, "No");
  Place(no.Object(), {340, 160}, {190, 60}, {0.5f, 0});
  // Closing counts as answering no and lifts the exit hold. When ExitGame closes the popup,
  // Leaving is already set and ExitGamePopup returns at once, so play does not resume on the way
  // out.
  p.closed.Connect(&host, [&host] { host.ExitGamePopup(false); });
  BackKeyClosesPopup(p);
  view.exitPopup = p;
}

void BuildContinuePopup(GameObject& canvas, MinigameCanvasController& host, MiniGameUI& view, const Layout& l) {
  kit::Popup& p = HostPopup(canvas, "ContinuePopup", "Не сдавайся!", l.popup);
  GameObject& c = p.Content();
  ui::Text& text = ValueText(c, "Message", {720, 90}, {0, l.landscape ? 220.0f : 300.0f}, 50);
  view.continuePopupText = text;
  // The countdown dial: a ring that fills, a hand that turns, the seconds in the middle.
  GameObject& dial = c.AddChild("Timer");
  Place(dial, {260, 260}, {0, l.landscape ? 40.0f : 80.0f});
  ui::MakeImage(dial, "Back", "ui/level_ring_back", {260, 260}).raycastTarget = false;
  ui::Image& fill = ui::MakeImage(dial, "Fill", "ui/level_ring_fill", {260, 260});
  // fillAmount shows only on a Filled image. The ring starts empty at the top and the countdown
  // drives it: 5 of 25 seconds give 0.2.
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Radial360;
  fill.fillOrigin = ui::FillOrigin::Top;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  view.timerBack = fill;
  GameObject& arrow = dial.AddChild("Arrow");
  // A point of zero size at the dial's centre. StartTimer rotates this object, and the hand,
  // anchored to it by its lower end, swings round the centre with it.
  Place(arrow, {0, 0}, {0, 0});
  ui::Image& hand = ui::MakePanel(arrow, "Hand", "", engine::Color::Hex("#FFB93C"));
  hand.Rect().SetAnchor({0.5f, 0}, {14, 96}, {0, 0});
  hand.raycastTarget = false;
  host.timerArrow = arrow;
  ui::Image& face = ui::MakeImage(dial, "Face", "ui/level_badge", {200, 200});
  face.raycastTarget = false;
  // The starting text is replaced as soon as the countdown starts, when StartTimer writes the
  // host's restartTime.
  ui::Text& seconds = ui::MakeText(dial, "Seconds", "25", kit::OutlinedStyle(80));
  seconds.Rect().Stretch(60);
  seconds.raycastTarget = false;
  view.timerTxt = seconds;

  ui::Text* price = nullptr;
  // The price text is empty until GameOver fills it from goldCostToContinue, so the amount shown
  // and the amount charged come from one field.
  ui::Button& paid = PriceButton(c, "Continue", "Да!", kit::Tone::Sun, kit::Currency::Coin, price,
                                 [&host] { host.ContinueCristal(); }, {520, 160});
  Place(paid.Object(), {520, 160}, {0, -150.0f});
  view.continuePopupCristalBtn = paid.Object();
  view.continuePriceTxt = price;
  ui::Button& free = kit::Button(c, "Бесплатно", kit::Tone::Mint, [&host] { host.ContinueFree(); }, {520, 160});
  NameButton(free, "Free");
  // Shares its place with the paid button, so only one of the two may be active. GameOver shows
  // the paid one and hides this one whenever it makes an offer.
  Place(free.Object(), {520, 160}, {0, -150});
  free.Object().SetActive(false);
  view.continuePopupFreeBtn = free.Object();
  ui::Button& video = kit::IconButton(c, "Video", "ui/icon_video", kit::Tone::Pink, {}, 150);
  Place(video.Object(), {150, 160}, {330, -150});
  video.Object().SetActive(false);
  view.continuePopupVideoBtn = video.Object();
  // Closes the popup and nothing more. The close signal connected below then reaches
  // DeclineContinue, so this button and other ways of closing share one path to the final panel.
  ui::Button& decline = kit::Button(c, "Нет, спасибо", kit::Tone::Violet, [&p] { p.Close(); }, {440, 150});
  NameButton(decline, "Decline");
  Place(decline.Object(), {440, 150}, {0, l.landscape ? -300.0f : -330.0f});
  p.closed.Connect(&host, [&host] { host.DeclineContinue(); });
  // Unlike the pause, exit and no-energy popups, this one is not passed to BackKeyClosesPopup.
  view.continuePopup = p;
}

void BuildNoEnergyPopup(GameObject& canvas, MinigameCanvasController& host, MiniGameUI& view, const Layout& l) {
  kit::Popup& p = HostPopup(canvas, "NoEnergyPopup", "Нет энергии", l.small);
  GameObject& c = p.Content();
  ui::Image& energy = ui::MakeImage(c, "Energy", "ui/icon_energy", {150, 150});
  energy.raycastTarget = false;
  Place(energy.Object(), {150, 150}, {-200, 200});
  ui::Image& pet = ui::MakeImage(c, "Unicorn", "unicorn/unicorn_sad", {240, 300});
  pet.preserveAspect = true;
  pet.raycastTarget = false;
  Place(pet.Object(), {240, 300}, {80, 200});
  InkText(c, "Message", "Единорог устал. Верни ему силы, чтобы играть ещё!", {720, 130}, {0, -5}, 44);
  ui::Text* potionCount = nullptr;
  // Reuses the price layout for a stock count: the number beside the icon is how many energy
  // potions the player has, written by Restart.
  ui::Button& potion = PriceButton(c, "Potion", "Зелье", kit::Tone::Mint, kit::Currency::Star, potionCount,
                                   [&host] { host.UsePotion(); }, {520, 160});
  // PriceButton can draw only a currency icon, so the star it was given is swapped for the energy
  // picture here.
  if (auto* icon = potion.Object().Find("Icon")) icon->Get<ui::Image>()->SetSprite("ui/icon_energy");
  Place(potion.Object(), {520, 160}, {0, 60}, {0.5f, 0});
  view.noEnergyPopupPotionBtn = potion.Object();
  view.potionCountTxt = potionCount;
  ui::Text* crystals = nullptr;
  ui::Button& buy = PriceButton(c, "Cristals", "Купить", kit::Tone::Sun, kit::Currency::Crystal, crystals,
                                [&host] { host.UseCristals(); }, {520, 160});
  // Same place as the potion button. Restart shows exactly one of them: the potion when the player
  // has at least one, otherwise the crystal purchase.
  Place(buy.Object(), {520, 160}, {0, 60}, {0.5f, 0});
  view.noEnergyPopupCristalBtn = buy.Object();
  view.cristalPriceTxt = crystals;
  ui::Button& video = kit::IconButton(c, "Video", "ui/icon_video", kit::Tone::Pink, {}, 150);
  Place(video.Object(), {150, 160}, {340, 60}, {0.5f, 0});
  video.Object().SetActive(false);
  view.noEnergyPopupVideoBtn = video.Object();
  // Giving up on energy leads back to the result. CloseNoEnergyPopup checks isGameOver, so the
  // final panel is not brought back once a new run has begun.
  p.closed.Connect(&host, [&host] { host.CloseNoEnergyPopup(); });
  BackKeyClosesPopup(p);
  view.noEnergyPopup = p;
}

void BuildKeyInfo(GameObject& canvas, MiniGameUI& view) {
  GameObject& root = canvas.AddChild("KeyInfoPopup");
  // Hangs from the top centre, 50 units below the HUD strip, so it follows kHostHudHeight if that
  // changes.
  Place(root, {800, 180}, {0, -kHostHudHeight - 50}, {0.5f, 1});
  ui::Image& panel = ui::MakePanel(root, "Panel", "ui/panel");
  panel.raycastTarget = false;
  kit::CurrencyIcon(panel.Object(), "Key", kit::Currency::Key, 130).Rect().SetAnchor({0, 0.5f}, {130, 130}, {50, 0});
  ui::Text& t = kit::Label(panel.Object(), "Text", "Ключ найден!", kit::InkStyle(52));
  t.Rect().Stretch(24);
  t.Rect().SetOffsetMin({200, 24});
  t.raycastTarget = false;
  auto& key = root.Add<KeyInfoPopup>();
  key.panel = panel.Object();
  // The notice starts hidden; ShowKey sets it off through the stored component with the "Show"
  // trigger.
  root.SetActive(false);
  view.keyInfoPopup = key;
}

// ------------------------------------------------------------------ the final panel

void BuildFinalPanel(GameObject& canvas, MinigameCanvasController& host, MiniGameUI& view, const Layout& l) {
  Vec2 size = l.landscape ? Vec2{900, 900} : Vec2{900, 1040};
  kit::Popup& p = HostPopup(canvas, "FinalStats", "Результат", size);
  if (GameObject* close = p.Object().Find("Panel/Close")) close->SetActive(false);  // Home closes it
  GameObject* ribbon = p.Object().Find("Panel/Ribbon");
  // The record text is laid over the same ribbon as the plain title, and both go to the view as
  // alternatives. If the kit's popup has no such ribbon or title, neither handle is set.
  if (GameObject* title = ribbon ? ribbon->Find("Title") : nullptr) {
    view.plainResult = *title;
    ui::Text& record = kit::Label(*ribbon, "NewRecord", "Новый рекорд!", kit::OutlinedStyle(62));
    record.Rect().Stretch(0);
    record.Rect().SetOffsetMin({110, 70});
    record.Rect().SetOffsetMax({-110, -34});
    record.raycastTarget = false;
    view.newScore = record.Object();
  }
  GameObject& c = p.Content();
  // The rows below are placed down from `top`, with their distances scaled by `gap`. Portrait puts
  // best, coins and level at 15, -80 and -170; landscape at about -7, -87 and -163. Moving `top`
  // therefore shifts the whole column, while `gap` only changes its spacing.
  float top = l.landscape ? 190 : 250;
  float gap = l.landscape ? 0.84f : 1.0f;  // the landscape panel is shorter
  GameObject& starArea = c.AddChild("Star");
  Place(starArea, {420, 420}, {0, top});
  // Scales the rays, the star and the score together, so the 420 unit area takes up 357 on the
  // shorter panel.
  if (l.landscape) starArea.SetLocalScale(0.85f);
  ui::Image& rays = ui::MakeImage(starArea, "Rays", "ui/glow_rays", {440, 440});
  rays.raycastTarget = false;
  // Only the rays turn. The star and the score are siblings, not children, so they stay upright.
  rays.Object().Add<Spin>();
  ui::Image& star = ui::MakeImage(starArea, "Icon", "ui/icon_star", {300, 300});
  star.raycastTarget = false;
  ui::Text& score = ui::MakeText(starArea, "Score", "0", kit::OutlinedStyle(72));
  score.Rect().SetAnchor({0.5f, 0.5f}, {170, 100}, {0, -14});
  score.raycastTarget = false;
  view.finalScoreTxt = score;
  GameObject& best = c.AddChild("Best");
  Place(best, {600, 60}, {0, top - 235 * gap});
  // Value and label meet around the centre: the value starts at 10 and is aligned left, the label
  // ends at -10 and is aligned right. The pair stays together however many digits the score has.
  ui::Text& bestValue = ValueText(best, "Value", {280, 60}, {150, 0}, 42);
  bestValue.SetStyle([] {
    auto s = kit::InkStyle(42);
    s.hAlign = engine::HAlign::Left;
    return s;
  }());
  ui::Text& bestLabel = InkText(best, "Label", "Рекорд", {280, 60}, {-150, 0}, 42);
  bestLabel.SetStyle([] {
    auto s = kit::InkStyle(42);
    s.hAlign = engine::HAlign::Right;
    return s;
  }());
  view.newMaxScoreTxt = bestValue;

  ui::Image& row = ui::MakePanel(c, "CoinsRow", "ui/panel_inner");
  row.raycastTarget = false;
  Place(row.Object(), {400, 110}, {0, top - 330 * gap});
  kit::CurrencyIcon(row.Object(), "Coin", kit::Currency::Coin, 90).Rect().SetAnchor({0, 0.5f}, {90, 90}, {50, 0});
  ui::Text& coins = ui::MakeText(row.Object(), "Amount", "+0", kit::InkStyle(56));
  coins.Rect().Stretch(10);
  coins.Rect().SetOffsetMin({130, 10});
  coins.raycastTarget = false;
  view.coinsRevardTxt = coins;
  ui::Button& video = kit::IconButton(row.Object(), "Video", "ui/icon_video", kit::Tone::Pink, {}, 120);
  Place(video.Object(), {120, 128}, {90, 0}, {1, 0.5f});
  video.Object().SetActive(false);
  view.watchVideo = video.Object();

  GameObject& level = c.AddChild("Level");
  Place(level, {500, 60}, {0, top - 420 * gap});
  ui::Text& levelText = ValueText(level, "Value", {500, 60}, {0, 0}, 42);
  view.levelTxt = levelText;
  // The view keeps the row's object as well as its text, so the whole line can be shown or hidden.
  // It starts hidden.
  view.levelTextGo = level;
  level.SetActive(false);

  // Leaves at once, without the exit popup: by now GameOver has paid the run's coins, so there is
  // nothing to warn about.
  ui::Button& home = kit::Button(c, "Домой", kit::Tone::Violet, [&host] { host.ExitGame(); }, {340, 160});
  NameButton(home, "Home");
  float buttonsY = l.landscape ? 10.0f : 40.0f;
  Place(home.Object(), {340, 160}, {-190, buttonsY}, {0.5f, 0});
  ui::Button& again = kit::Button(c, "Ещё раз", kit::Tone::Mint, [&host] { host.Restart(); }, {400, 160});
  NameButton(again, "PlayAgain");
  // The two buttons differ in width, so their offsets do too: Home covers -360 to -20 and this one
  // 10 to 410, a gap of 30.
  Place(again.Object(), {400, 160}, {210, buttonsY}, {0.5f, 0});
  view.finalStatsMenu = p;
}

void BuildSplash(GameObject& canvas, MiniGameUI& view) {
  ui::Image& splash = ui::MakePanel(canvas, "EndgameSplash", "", engine::Color::Hex("#DCC6FA"));
  ui::Image& pet = ui::MakeImage(splash.Object(), "Unicorn", "", {360, 360});
  pet.Rect().anchoredPosition = {0, 120};
  view.endgameSplashImage = pet;
  ui::Text& t = kit::Label(splash.Object(), "Text", "Загрузка", kit::OutlinedStyle(72));
  t.Rect().SetAnchor({0.5f, 0.5f}, {700, 120}, {0, -150});
  // Stays hidden until ExitGame asks the view for the splash, just before it saves and starts
  // loading the next scene.
  splash.Object().SetActive(false);
  view.endgameSplash = splash.Object();
}

}  // namespace

MinigameCanvasController& AddMinigameHost(const MiniGameSO& game, engine::Orientation orientation) {
  Layout l;
  l.landscape = orientation == engine::Orientation::Landscape;
  if (l.landscape) {
    l.popup = {920, 900};
    l.small = {920, 840};
  }
  ui::Canvas& canvas = ui::MakeCanvas("MinigameCanvas", 50);
  GameObject& root = canvas.Object();
  // The back key lives on an object of its own, outside the canvas, and gets its link to the exit
  // button at the end, once the HUD exists.
  auto& back = GameObject::Create("MinigamesBackButtonManager").Add<MinigamesBackButtonManager>();
  auto& host = root.Add<MinigameCanvasController>();
  auto& view = root.Add<MiniGameUI>();
  host.miniGameUI = view;
  // Decides the way out: a landscape host leaves through the loading scene that turns the screen,
  // a portrait one loads the house directly. The value follows the `orientation` argument, not the
  // game's data, and a mismatch is only logged.
  host.landscapeGame = l.landscape;
  if (game.landscapeGame != l.landscape)
    engine::Log::Warning("{} is {} but its host is built for the other orientation", game.gameName,
                         game.landscapeGame ? "a landscape game" : "a portrait game");
  // Created without a clip because the host plays its sounds as one-shots. Start mutes this source
  // when the player has sound off.
  auto& fx = root.Add<engine::AudioSource>(nullptr);
  host.fxAudioSource = fx;
  host.clickClip = engine::AudioClip::Load("sounds/click");
  host.continuePopupClip = engine::AudioClip::Load("sounds/quest_key");

  // The order of these calls is the sibling order under the canvas. The backdrop comes after the
  // HUD and the key notice but before the popups, so it covers the first two and leaves the popups
  // in reach. The exit popup follows the pause popup because it can open on top of it, and the
  // splash comes last to cover everything.
  BuildHud(root, host, view, l);
  BuildKeyInfo(root, view);
  ui::Image& dim = ui::MakePanel(root, "PopupBack", "ui/dim");
  dim.raycastTarget = true;  // no touch reaches the board while a popup is open
  dim.Object().SetActive(false);
  view.popupBack = dim.Object();
  BuildFinalPanel(root, host, view, l);
  BuildContinuePopup(root, host, view, l);
  BuildNoEnergyPopup(root, host, view, l);
  BuildPausePopup(root, host, view, l);
  BuildExitPopup(root, host, view, l);
  BuildSplash(root, view);
  // Found by path, so the names given in BuildHud are part of the contract: renaming "TopItem" or
  // "Exit" would leave the back key with no button to click.
  if (GameObject* exit = root.Find("TopItem/Exit")) back.minigameUIExit = exit->Get<ui::Button>();
  return host;
}
