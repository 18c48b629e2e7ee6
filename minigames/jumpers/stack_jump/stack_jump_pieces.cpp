// The stack jump's smaller behaviours: a moving block, looks and timed hiding, the character's look and
// the camera that follows the tower.
#include <algorithm>
#include <cmath>

#include "core/audio/mini_games_sound_button.h"
#include "core/data/player_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "minigames/jumpers/jumpers_common.h"
#include "minigames/jumpers/stack_jump/stack_jump.h"

namespace MiniGames_Vaulmir {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// ------------------------------------------------------------------ one block

void KretanjeBlokova::SetUpPoz(bool left, float startPos, float yPos) {
  // With a startPos of 8, a block from the left starts at x = -8 and moves towards +x; one from
  // the right starts at 8 and moves towards -x.
  direction = left ? 1 : -1;
  currentValue = left ? -startPos : startPos;
  const Vec3 p = Object().Position();
  Object().SetPosition(Vec3(currentValue, yPos, p.z));
  // Movement begins only through this short timer, after the block has been placed and given its
  // speed.
  Invoke("StartMoving", 0.001f, [this] { StartMoving(); });
}

void KretanjeBlokova::StartMoving() { move = true; }

void KretanjeBlokova::StopMoving() {
  move = false;
  // A static body stays where it stopped, so the block can carry the character and the blocks
  // above.
  if (auto* body = Get<engine::Rigidbody2D>()) body->SetType(engine::BodyType::Static);
}

void KretanjeBlokova::Update() {
  if (!move || KontrolaBlokova::pauseGameStackJump || KontrolaBlokova::gameOverStackJump) return;
  // Scaled by frame time: speed 2 over a 0.02 s frame moves the block 0.04 units. currentValue is
  // the source of x, so an x set from elsewhere is overwritten while the block slides.
  currentValue += speed * engine::Time::Delta() * static_cast<float>(direction);
  const Vec3 p = Object().Position();
  Object().SetPosition(Vec3(currentValue, p.y, p.z));
}

void KretanjeBlokova::OnTriggerEnter2D(engine::Collider2D& other) {
  KontrolaBlokova* control = KontrolaBlokova::_instanca.Get();
  if (!control) return;
  // Only the first contact can land the character or end the game; later ones merely let a falling
  // character be caught.
  if (!jednomPosalji) {
    control->ResetCharacterPosition(&Object());
    return;
  }
  jednomPosalji = false;
  const std::string& name = other.Object().Name();
  engine::Log::Info("{}", name);
  // The flag picks the knock: true sends the character towards +x, false towards -x.
  if (Contains(name, "levo")) {
    control->GameOverStackJump(true, false);
  } else if (Contains(name, "desno")) {
    control->GameOverStackJump(false, false);
  } else if (Contains(name, "dole")) {
    // The block stops first, because the landing reads its position for the character's height and
    // for the coins.
    StopMoving();
    control->KarakterNaZemlji(Object());
  }
}

// ------------------------------------------------------------------ looks and timed hiding

void PodesiGrafikuZaBrod::PodesiGrafikuBroda() { UpaliDeo(LookFor(engine::Random::Range(0, 100))); }

void PodesiGrafikuZaBrod::UpaliDeo(int look) {
  // Sets all three on each call, so a look shown earlier is switched off; an index outside 0 to 2
  // hides them all.
  for (int i = 0; i < static_cast<int>(deloviBroda.size()); ++i) Show(deloviBroda[i], i == look);
}

void UnistiUgasiObjekatNaVreme::Start() {
  if (UnistiUgasi) Run(Unisti());
}

void UnistiUgasiObjekatNaVreme::OnEnable() {
  // Hiding is timed from OnEnable because the object can be shown again and needs a new countdown
  // each time; destroying happens once, so Start is enough for it.
  if (!UnistiUgasi) Run(Unisti());
}

engine::Sequence UnistiUgasiObjekatNaVreme::Unisti() {
  co_await engine::Seconds(vreme);
  if (UnistiUgasi)
    Object().Destroy();
  else
    Object().SetActive(false);
}

// ------------------------------------------------------------------ the character's look

void StackJumpModelAnimator::SetAnimationState(int state) {
  // Only the change from jumping to standing counts, so resetting a character that already stands
  // shows no squash.
  if (BalerinaJump == 1 && state == 0) squash_ = 0.18f;  // a landing
  BalerinaJump = state;
  ShowPose();
}

void StackJumpModelAnimator::ShowPose() {
  if (!animator) return;
  const bool over = KontrolaBlokova::gameOverStackJump;
  // The over flag outranks the state, so the fall picture shows even if the state still says
  // standing or jumping.
  animator->SetSprite(over ? fallSprite : BalerinaJump == 1 ? jumpSprite : standSprite);
}

void StackJumpModelAnimator::Update() {
  if (!body) return;
  if (jednomPosalji && body->Velocity().y < fallSpeed) {
    jednomPosalji = false;
    if (KontrolaBlokova* control = KontrolaBlokova::_instanca.Get()) control->GameOverStackJump(false, true);
  }
  if (!animator) return;
  GameObject& picture = animator->Object();
  if (KontrolaBlokova::gameOverStackJump) {
    ShowPose();
    picture.SetLocalEuler({0, 0, picture.LocalEuler().z + 320 * engine::Time::Delta()});
    picture.SetLocalScale(1);
    return;
  }
  // Undoes the tumble once the game is no longer over, as after a continue.
  picture.SetLocalEuler({0, 0, 0});
  // A short squash on landing, a stretch while rising.
  float sx = 1, sy = 1;
  if (squash_ > 0) {
    squash_ = std::max(0.0f, squash_ - engine::Time::Delta());
    // Half a sine wave over 0.18 s: nothing at the start, 0.12 at 0.09 s left, nothing at the end.
    // At its peak the picture is 1.12 wide and 0.88 high.
    const float k = std::sin(squash_ / 0.18f * 3.14159265f) * 0.12f;
    sx = 1 + k, sy = 1 - k;
  } else if (BalerinaJump == 1 && body->Velocity().y > 1) {
    sx = 0.95f, sy = 1.06f;
  }
  picture.SetLocalScale(Vec3(sx, sy, 1));
}

// ------------------------------------------------------------------ camera

void SmoothFollow2DStackJump::Awake() {
  startPosition = Object().Position();
  if (backgroundImage) backgroundImagePosition = backgroundImage->Position();
}

void SmoothFollow2DStackJump::LateUpdate() {
  if (!m_Target) return;
  float a = m_Target->Position().y + m_YOffset;
  // maxHeight is the highest target so far. After a rise to 6, a target at 5 returns here, so the
  // camera never follows a fall.
  if (a < maxHeight) return;
  maxHeight = a;
  Vec3 p = Object().Position();
  // Closes part of the gap per frame: with a damp of 10 and a 0.02 s frame that is a fifth, so
  // from 5 towards 6 it reaches 5.2. Within the margin it takes the target height directly.
  if (std::fabs(p.y - a) > margin) a = engine::mathf::Lerp(p.y, a, m_DampTime * engine::Time::Delta());
  // p.y is still the old height and a the new one, so the sky moves only in frames in which the
  // camera climbs.
  if (p.y > skyClimbFrom && a > p.y && backgroundImage)
    backgroundImage->SetPosition(backgroundImage->Position() + Vec3(0, backgroundSpeed * engine::Time::Delta(), 0));
  p.y = a;
  Object().SetPosition(p);
}

void SmoothFollow2DStackJump::ResetCamera() {
  Object().SetPosition(startPosition);
  if (backgroundImage) backgroundImage->SetPosition(backgroundImagePosition);
  // Without this the camera would stay at its start until the character passed the height of the
  // previous game.
  maxHeight = 4;
}

}  // namespace MiniGames_Vaulmir
