/*
 * Assembles the splash scene and hands its widgets to one SplashSceneUI, which runs it from then
 * on. Build loads the atlas before making the pictures drawn from it, and creates the record's
 * owner ahead of everything that may look it up. Each canvas helper then makes one piece and
 * stores the handles the controller needs in its public fields.
 */
#include "core/splash/splash_scene.h"

#include <string>

#include "core/splash/scene_parts.h"
#include "core/splash/splash_effects.h"
#include "core/splash/splash_scene_ui.h"
#include "core/widgets/kit.h"
#include "engine/render/draw.h"
#include "engine/ui/builders.h"

namespace splash {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

GameObject& MakeLogo(GameObject& canvas, SplashSceneUI& splash) {
  ui::Image& logo = ui::MakeImage(canvas, "Logo", std::string(kAtlas) + "/logo", {900, 360});
  logo.raycastTarget = false;
  kit::Place(logo.Object(), {900, 360}, 0, 140 + 180);
  logo.Object().Add<PopInOnShow>().delay = 0.15f;
  splash.logo = logo;
  splash.logoFR = std::string(kAtlas) + "/logo_fr";
  return logo.Object();
}

void MakeTip(GameObject& canvas, SplashSceneUI& splash) {
  ui::Image& card = ui::MakeImage(canvas, "TipCard", "standin/tip_card", {980, 170});
  card.type = ui::ImageType::Sliced;
  card.raycastTarget = false;
  kit::Place(card.Object(), {980, 170}, 0, 1575);
  engine::TextStyle style = kit::InkStyle(40);
  style.lineSpacing = 1.05f;
  // Left empty here; SplashSceneUI::Start fills in a localised tip.
  ui::Text& tip = ui::MakeText(card.Object(), "Tip", "", style);
  tip.Rect().Stretch(0);
  tip.Rect().SetOffsetMin({56, 34});
  tip.Rect().SetOffsetMax({-56, -26});
  splash.tipTxt = tip;
}

void MakeLoadingBar(GameObject& canvas, SplashSceneUI& splash) {
  ui::Image& back = ui::MakeImage(canvas, "LoadingBar", "ui/bar_back", {700, 72});
  back.type = ui::ImageType::Sliced;
  back.raycastTarget = false;
  kit::Place(back.Object(), {700, 72}, 0, 1730);
  ui::Image& fill = ui::MakeImage(back.Object(), "LoadingMask", "ui/bar_fill_pink");
  fill.Rect().Stretch(10);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.fillOrigin = ui::FillOrigin::Left;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  // The loader still drives fillAmount; the hook only redraws the shape. The margin of 10 leaves a
  // fill of 680 by 52, so at 0.05 the plain width would be 34, but the hook draws 52, a round dot.
  DrawFillSliced(fill);
  ui::Text& label = kit::Label(back.Object(), "Label", "Загрузка", kit::OutlinedStyle(38));
  label.Rect().Stretch(0);
  label.Rect().anchoredPosition = {0, 2};
  splash.loadingBar = back.Object();
  splash.loadingMask = fill;
}

void MakeContinue(GameObject& canvas, SplashSceneUI& splash) {
  // The callback holds a reference to the controller, which sits on the canvas that also parents
  // this button, so the two belong to the same object tree.
  ui::Button& button = kit::Button(canvas, "Продолжить", kit::Tone::Mint, [&splash] { splash.Continue(); }, {500, 176});
  kit::Place(button.Object(), {500, 176}, 0, 1750);
  // Plays when Loading activates the button, because PopInOnShow starts from OnEnable.
  auto& pop = button.Object().Add<PopInOnShow>();
  pop.spring = true;
  pop.seconds = 0.7f;
  splash.continueButton = button.Object();
}

}  // namespace

void Build(engine::Scene&) {
  engine::Sprites::LoadAtlas(kAtlas);
  MakeRecordOwner(/*neverSaves=*/true);
  MakeSoundPlayer(0.3f);
  MakeCamera();
  MakeBackdrop();
  MakeSparkles();
  // 960 - 1467 is -507, which puts the feet 507 logical pixels below the screen's centre.
  MakeUnicorn({0, 960 - 1467});
  ui::Canvas& canvas = ui::MakeCanvas("Canvas");
  auto& splash = canvas.Object().Add<SplashSceneUI>();
  // These are text keys, Tip1 to Tip12, so a change to the count needs matching entries in the
  // language data.
  for (int i = 1; i <= 12; ++i) splash.tips.push_back("Tip" + std::to_string(i));
  MakeLogo(canvas.Object(), splash);
  MakeTip(canvas.Object(), splash);
  MakeLoadingBar(canvas.Object(), splash);
  MakeContinue(canvas.Object(), splash);
}

}  // namespace splash
