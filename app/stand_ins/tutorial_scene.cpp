// The tutorial's stand-in: the unicorn says hello, and one button names it and opens the house.
#include "app/stand_ins/stand_ins.h"
#include "app/stand_ins/tutorial_stand_in.h"
#include "core/data/player_data_manager.h"
#include "core/splash/scene_parts.h"
#include "core/splash/splash_effects.h"
#include "core/widgets/kit.h"
#include "engine/ui/builders.h"

namespace stand_ins {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// A cream speech card above the unicorn.
GameObject& MakeGreeting(GameObject& canvas) {
  // The sliced type stretches the middle of the picture and keeps its corners, so the card can
  // take this size.
  ui::Image& card = ui::MakeImage(canvas, "Greeting", "standin/tip_card", {900, 300});
  card.type = ui::ImageType::Sliced;
  // The card only shows text, so taps pass through it to whatever lies below.
  card.raycastTarget = false;
  kit::Place(card.Object(), {900, 300}, 0, 330);
  ui::Text& line = kit::Label(card.Object(), "Line", "Привет! Я твой единорог. Давай дружить!", kit::InkStyle(60));
  // The text box fills the card and is then inset: 900 by 300 less these margins leaves 760 by 210
  // for the line.
  line.Rect().Stretch(0);
  line.Rect().SetOffsetMin({70, 50});
  line.Rect().SetOffsetMax({-70, -40});
  card.Object().Add<splash::PopInOnShow>().delay = 0.2f;
  return card.Object();
}

void MakeStartButton(GameObject& canvas, TutorialStandIn& tutorial) {
  // The handler holds the tutorial by reference, so that component must live as long as the
  // button; both belong to the same canvas.
  ui::Button& button = kit::Button(canvas, "Начать", kit::Tone::Mint,
                                   [&tutorial] {
                                     // The record is looked up at the tap, not while the scene is
                                     // built. Without one the name is empty, and EnterName then
                                     // dips the greeting instead of leaving.
                                     PlayerDataManager* record = PlayerDataManager::Instance.Get();
                                     tutorial.EnterName(record ? record->PetName() : std::string());
                                   },
                                   {560, 176});
  kit::Place(button.Object(), {560, 176}, 0, 1690);
  auto& pop = button.Object().Add<splash::PopInOnShow>();
  // The card pops in after 0.2 s, so the button follows it 0.4 s later.
  pop.delay = 0.6f;
  pop.spring = true;
  pop.seconds = 0.7f;
}

}  // namespace

void BuildTutorial(engine::Scene&) {
  splash::MakeRecordOwner();
  splash::MakeSoundPlayer(0.45f);
  splash::MakeCamera();
  splash::MakeBackdrop();
  splash::MakeSparkles();
  splash::MakeUnicorn({0, 960 - 1500}, 0.95f);
  ui::Canvas& canvas = ui::MakeCanvas("Canvas");
  auto& tutorial = canvas.Object().Add<TutorialStandIn>();
  // The greeting doubles as the warning that EnterName dips when it gets an empty name.
  tutorial.emptyInputWarning = MakeGreeting(canvas.Object());
  MakeStartButton(canvas.Object(), tutorial);
}

}  // namespace stand_ins
