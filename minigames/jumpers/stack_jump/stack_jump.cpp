/*
 * Runs a round of the stacking game: a tap makes the character jump while a block slides in, and
 * the block's trigger reports back a landing or a loss. StartGame and ContinueGame reset the scene
 * and schedule a block through CreatePanel; after that, landings bring in further blocks, singly
 * or as a timed burst. The static pause and over flags gate jumping, spawning and sliding. The
 * order of Container's children is the stacking order, which block heights, coins and the release
 * of old blocks depend on.
 */
#include "minigames/jumpers/stack_jump/stack_jump.h"

#include <algorithm>
#include <cmath>

#include "core/audio/game_fx.h"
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

namespace MiniGames_Vaulmir {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// ------------------------------------------------------------------ block control

void KontrolaBlokova::Awake() {
  _instanca = this;
  pauseGameStackJump = true;  // the statics outlive a scene: each scene starts paused and not over
  gameOverStackJump = false;
}

// Stores the poses that StartGame and ResetBackground put back, so it has to run before the first
// StartGame; until then they are zero.
void KontrolaBlokova::Start() {
  if (character) {
    characterRigidbody = character->Get<engine::Rigidbody2D>();
    characterStartPosition = character->Position();
    characterContinuePosition = characterStartPosition;
  }
  if (grupa1Poz) grupa1Start = grupa1Poz->LocalPosition();
  if (grupa2Poz) grupa2Start = grupa2Poz->LocalPosition();
}

std::vector<GameObject*> KontrolaBlokova::Blocks() const {
  return Container ? Container->Children() : std::vector<GameObject*>{};
}

void KontrolaBlokova::StartGame() {
  // Half the view plus 3, so a half-width of 5 starts blocks at x = -8 or 8, with their origin
  // outside the view.
  if (GlavnaKamera) rightBounds = jumpers::HalfViewWidth(*GlavnaKamera) + 3;
  pauseGameStackJump = false;
  gameOverStackJump = false;
  if (character) character->SetPosition(characterStartPosition);
  characterContinuePosition = characterStartPosition;
  while (Container && Container->ChildCount() > 0) DestroyTop();
  counter = 0;
  ResetCharacter();
  SetCharacterColliders(true);
  jednomZoviGameOver = true;
  // A burst left running would go on adding blocks to the new stack.
  burst_.Stop();
  specijalBlokova = false;
  brojacSkokova = 0;
  tutorijal = false;
  Show(TutorijalObjekat, false);
  ResetBackground();
  Run(CreatePanel(2));
}

void KontrolaBlokova::ContinueGame() {
  std::vector<float> heights;
  for (GameObject* block : Blocks()) heights.push_back(block->Position().y);
  // The heights run from the bottom block to the top one, and are weighed against the height of
  // the last landing.
  const int kept = BlocksKept(heights, characterContinuePosition.y);
  while (Container && static_cast<int>(Container->ChildCount()) > kept) {
    DestroyTop();
    // Blocks taken off the top stop counting towards the speed, while those released at the bottom
    // stay counted.
    --counter;
  }
  instanciranObjekat = {};
  if (Container && Container->ChildCount() > 0) {
    GameObject& top = Container->Child(Container->ChildCount() - 1);
    instanciranObjekat = top;
    // The surviving top block becomes the character's floor, so it must neither slide nor fall.
    if (auto* move = top.Get<KretanjeBlokova>()) move->StopMoving();
  }
  // Ends the motion left from the loss before the character is moved. The x then comes from the
  // start position, because the loss knocked the character sideways; y and z come from the last
  // landing.
  ResetCharacter();
  if (character)
    character->SetPosition(Vec3(characterStartPosition.x, characterContinuePosition.y, characterContinuePosition.z));
  SetCharacterColliders(true);
  burst_.Stop();
  specijalBlokova = false;
  brojacSkokova = 0;
  jednomZoviGameOver = true;
  pauseGameStackJump = false;
  gameOverStackJump = false;
  Run(CreatePanel(2));
}

// Needs a container with at least one child, which the callers' loop conditions check. Those loops
// count children, so they end only because the block is detached here.
void KontrolaBlokova::DestroyTop() {
  GameObject& top = Container->Child(Container->ChildCount() - 1);
  top.SetParent(nullptr);  // out of the stack at once, so the next top is the right one
  top.Destroy();
}

// Spawns one block after the delay. If play is paused by then, it waits frame by frame, and it
// gives up once the game is over.
engine::Sequence KontrolaBlokova::CreatePanel(float delay) {
  co_await engine::Seconds(delay);
  if (gameOverStackJump) co_return;
  while (pauseGameStackJump) {
    co_await engine::NextFrame();
    if (gameOverStackJump) co_return;
  }
  InstancirajObjekat();
}

// The top child counts whether it has landed or is still sliding, so the blocks of a burst get
// rising heights before the character reaches them.
float KontrolaBlokova::ReturnPos() const {
  if (!Container || Container->ChildCount() == 0) return kEmptyStackY;
  return Container->Child(Container->ChildCount() - 1).Position().y + kBlockStep;
}

void KontrolaBlokova::InstancirajObjekat() {
  if (gameOverStackJump || !Container || !finalObjekat) return;
  // Read before the new block joins the container, or the height would be measured from the new
  // block itself.
  const float yPos = ReturnPos();
  ++counter;
  GameObject& block = engine::Instantiate(finalObjekat, &*Container);
  block.SetLocalPosition(Vec3(0, 0, 0));
  if (auto* look = block.Get<PodesiGrafikuZaBrod>()) look->PodesiGrafikuBroda();
  if (auto* body = block.Get<engine::Rigidbody2D>()) body->SetType(engine::BodyType::Dynamic);
  instanciranObjekat = block;
  // Blocks of a burst share one side; otherwise each side has an even chance.
  const bool left = specijalBlokova ? specijalSmer : engine::Random::Range(0, 100) < 50;
  auto* move = block.Get<KretanjeBlokova>();
  if (!move) return;
  move->speed = returnSpeed();
  move->SetUpPoz(left, rightBounds, yPos);
}

// Besides drawing the speed, this stores the range's speedDown, which Jump hands to the newest
// block.
float KontrolaBlokova::returnSpeed() {
  const BlockSpeed range = SpeedFor(counter, specijalBlokova);
  speedDown = range.speedDown;
  return DrawSpeed(range);
}

void KontrolaBlokova::Update() {
  ReleaseFarBlocks();
  if (engine::Input::PointerDown()) {
    const std::string name = RaycastFunct2DCamera(engine::Input::PointerPosition());
    pressedName_ = name;
    if (Contains(name, "Dugme")) {
      AnimacijaDugmeta(name, true);
    } else if (name.empty() || name == kTapArea) {  // a press on the host's HUD is no jump
      Jump();
    }
  }
  if (engine::Input::PointerUp()) {
    const std::string name = RaycastFunct2DCamera(engine::Input::PointerPosition());
    if (!Contains(name, "Dugme")) {
      if (tutorijal) {
        Show(TutorijalObjekat, false);
        tutorijal = false;
        Run(CreatePanel(2));
      }
    } else {
      // A click needs the press and the release to meet the same name.
      if (name == pressedName_) KlikNa2DObjekat(name);
      AnimacijaDugmeta(pressedName_, false);
    }
    pressedName_.clear();
  }
}

bool KontrolaBlokova::Jump() {
  // With no block in the container there is no jump, so taps before the first spawn do nothing.
  if (pauseGameStackJump || gameOverStackJump || !Container || Container->ChildCount() == 0 || !grounded) return false;
  grounded = false;
  if (characterRigidbody) {
    // The body stands as a static one, which an impulse does not move, so the type changes first.
    characterRigidbody->SetType(engine::BodyType::Dynamic);
    const Vec3 up = Object().Up();
    characterRigidbody->AddImpulse(Vec2(up.x, up.y) * playerJumpHeight);
  }
  if (instanciranObjekat)
    if (auto* move = instanciranObjekat->Get<KretanjeBlokova>()) move->speed = speedDown;
  ++brojSkokova;
  if (animatorModela) animatorModela->SetAnimationState(1);
  game_fx::Play(sounds.source, sounds.jumpZvuk);
  // Jumps 3, 6, 9 and so on add the second sound; the count runs on through StartGame and
  // ContinueGame.
  if (brojSkokova % 3 == 0) game_fx::Play(sounds.source, sounds.jumpRotateZvuk);
  if (gameManager) gameManager->AddScore(1);
  PodesiPozadinu();
  return true;
}

// UI controls win over world objects. An empty name means nothing was hit, which Update takes as a
// tap on the play area.
std::string KontrolaBlokova::RaycastFunct2DCamera(Vec2 screen) const {
  if (GameObject* hit = engine::ui::EventSystem::HitAtPress(0)) return hit->Name();
  if (engine::ui::EventSystem::worldPicker)
    if (GameObject* hit = engine::ui::EventSystem::worldPicker(screen)) return hit->Name();
  return {};
}

void KontrolaBlokova::AnimacijaDugmeta(const std::string& name, bool pressed) {
  if (name.empty()) return;
  GameObject* button = engine::Scene::Find(name);
  if (!button) return;
  if (auto* animator = button->Get<engine::Animator>()) animator->SetBool("dugmePritisnuto", pressed);
  if (auto* look = button->Get<engine::SpriteRenderer>())
    look->color = pressed ? engine::Color::Hex("#DCC6FA") : engine::Color::White();
}

void KontrolaBlokova::KlikNa2DObjekat(const std::string& name) {
  if (name == "PauseDugme") {
    game_fx::Play(sounds.source, sounds.KlikZvuk);
    pauseGameStackJump = true;
  }
}

void KontrolaBlokova::ResetCharacter() {
  grounded = true;
  if (characterRigidbody) {
    // A static body is free of gravity, so the character rests at the height it is given until the
    // next jump.
    characterRigidbody->SetType(engine::BodyType::Static);
    characterRigidbody->SetVelocity({0, 0});
  }
  if (character) character->SetLocalEuler({0, 0, 0});
  if (animatorModela) animatorModela->SetAnimationState(0);
}

// Ignored while the character rises or already stands. Unlike KarakterNaZemlji, it pays no coins,
// spawns no block and leaves the continue position alone.
void KontrolaBlokova::ResetCharacterPosition(GameObject* catcher) {
  if (!characterRigidbody || characterRigidbody->Velocity().y > 0 || grounded) return;
  ResetCharacter();
  // Back on what caught it, its origin level with the next block.
  if (character && catcher) {
    Vec3 p = character->Position();
    p.y = catcher->Position().y + kBlockStep;
    character->SetPosition(p);
  }
}

void KontrolaBlokova::KarakterNaZemlji(GameObject& block) {
  ResetCharacter();
  if (character) {
    Vec3 p = character->Position();
    p.y = block.Position().y + kBlockStep;
    character->SetPosition(p);
    characterContinuePosition = p;
  }
  // With a burst of 3, landings 1 and 2 keep the flag and landing 3 clears it. This comes before
  // the spawn check below, so that last landing already brings in the next block.
  if (specijalBlokova && ++brojacSkokova == preskociNaredneSkokove) {
    brojacSkokova = 0;
    specijalBlokova = false;
  }
  const std::vector<GameObject*> blocks = Blocks();
  auto it = std::find(blocks.begin(), blocks.end(), &block);
  // A payout by alignment needs a neighbour underneath. The lowest block left in the container has
  // none, so it pays a flat coin.
  if (blocks.size() > 1 && it != blocks.begin() && it != blocks.end())
    ProveriZaPinPointEfekat(**(it - 1), block);
  else if (gameManager)
    gameManager->AddCoins(1);
  if (!gameOverStackJump && !specijalBlokova) {
    // Draws 0 to 69 bring a single block, 70 to 99 a burst of 2 to 6.
    if (engine::Random::Range(0, 100) < 70) {
      InstancirajObjekat();
    } else {
      const bool fromLeft = engine::Random::Range(0, 100) < 50;
      const int k = engine::Random::Range(2, 7);
      StartBurst(fromLeft, k, engine::Random::Range(0.8f, 1.0f));
    }
  }
  game_fx::Play(sounds.source, sounds.doskokZvuk);
}

void KontrolaBlokova::ProveriZaPinPointEfekat(GameObject& below, GameObject& top) {
  if (pauseGameStackJump || gameOverStackJump || !gameManager) return;
  // Both blocks are children of Container, so their local x values compare directly.
  const int coins = LandingCoins(below.LocalPosition().x, top.LocalPosition().x);
  if (coins == 3) {
    if (efekatPinPoint && character) {
      // Switching it off and on runs its OnEnable again, so the hide timer also starts for a
      // sparkle that is still showing.
      efekatPinPoint->SetActive(false);
      Vec3 p = character->Position();
      efekatPinPoint->SetPosition(Vec3(p.x, p.y - kBlockStep / 2, p.z));
      efekatPinPoint->SetActive(true);
    }
    game_fx::Play(sounds.source, sounds.pinPointZvuk);
  }
  gameManager->AddCoins(coins);
}

void KontrolaBlokova::StartBurst(bool fromLeft, int k, float interval) {
  // The flag and the side are set before the sequence starts, because InstancirajObjekat reads
  // both for each block.
  specijalBlokova = true;
  specijalSmer = fromLeft;
  brojacSkokova = 0;
  burst_.Stop();
  burst_ = Run(InstancirajObjekatKor(k, interval));
}

engine::Sequence KontrolaBlokova::InstancirajObjekatKor(int k, float interval) {
  // The burst is over after this many landings; the end of the sequence itself does not clear
  // specijalBlokova.
  preskociNaredneSkokove = k;
  for (int i = 0; i < k; ++i) {
    InstancirajObjekat();
    // The wait stands still while paused, so a paused burst never piles up its blocks.
    for (float waited = 0; waited < interval;) {
      co_await engine::NextFrame();
      if (!pauseGameStackJump) waited += engine::Time::Delta();
    }
  }
}

void KontrolaBlokova::GameOverStackJump(bool left, bool padaSam) {
  // A side hit and the fall check can both report a loss. Only the first gets through until
  // StartGame or ContinueGame arms this again.
  if (!jednomZoviGameOver) return;
  jednomZoviGameOver = false;
  gameOverStackJump = true;
  SetCharacterColliders(false);
  if (characterRigidbody) {
    // The character may be standing as a static body when hit. At a jump height of 10.2 the knock
    // is 4.08.
    characterRigidbody->SetType(engine::BodyType::Dynamic);
    // Knocked sideways along the block that hit it (a fall, the other way), and it drops from there.
    characterRigidbody->AddImpulse(Vec2(left && !padaSam ? 1.0f : -1.0f, 0) * (0.4f * playerJumpHeight));
  }
  if (gameManager) gameManager->GameOver();
}

void KontrolaBlokova::SetCharacterColliders(bool on) {
  for (const auto& collider : characterColliders) Show(collider, on);
}

void KontrolaBlokova::ReleaseFarBlocks() {
  if (!Container || !GlavnaKamera || Container->ChildCount() < 2) return;
  // With the camera at y 20, a half-height of 5 and releaseBelow 4, the limit is 11, so a block at
  // 10.5 goes. At most one goes per frame, and the last block stays.
  const float bottom = GlavnaKamera->Object().Position().y - GlavnaKamera->orthographicSize - releaseBelow;
  GameObject& first = Container->Child(0);
  if (first.Position().y >= bottom) return;
  first.SetParent(nullptr);
  first.Destroy();
}

void KontrolaBlokova::PodesiPozadinu() {
  if (!GlavnaKamera) return;
  const int s = Sector(GlavnaKamera->Object().LocalPosition().y, sectorHeight);
  if (s <= zadnjaGranica) return;
  engine::Log::Info("sektor {}", s);
  engine::Log::Info("{}", Object().LocalPosition().y);
  zadnjaGranica = s;
  if (s <= 1) return;
  // Sector 2 lifts grupa1Poz by groupShift, sector 3 lifts grupa2Poz, sector 4 grupa1Poz again.
  // Sector 1 moves neither, as both groups are still at their start.
  const Handle<GameObject>& group = s % 2 == 1 ? grupa2Poz : grupa1Poz;
  if (group) group->SetLocalPosition(group->LocalPosition() + Vec3(0, groupShift, 0));
}

void KontrolaBlokova::ResetBackground() {
  // Cleared together with the positions, or the sectors of the next game would count as already
  // reached.
  zadnjaGranica = 0;
  if (grupa1Poz) grupa1Poz->SetLocalPosition(grupa1Start);
  if (grupa2Poz) grupa2Poz->SetLocalPosition(grupa2Start);
}

}  // namespace MiniGames_Vaulmir
