// The sink, played by touches: a brushing of fifteen chunks pays, the stains fade chunk by chunk, when
// the brush can be picked up, and the toothpaste's foam colour and expiry.
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "rooms/sink_room_controller.h"
#include "tests/care/care_fixture.h"

namespace {

// Plays the sink room through simulated touches and checks the room, the brush and the saved
// record afterwards. The fixture tests open a record in the toilet room, walk to the sink, hold
// the brush until it is picked up and then rub around the mouth. That order matters, because
// strokes count for nothing until the hold has put the brush in use. The closing catalogue test
// needs no game: it loads a temporary file and looks at what comes back.
class Sink : public CareTest {
 protected:
  SinkRoomController& Room() const { return Controller<SinkRoomController>(); }
  ToothbrushMovement& Brush() const { return *Room().toothbrushController; }
  // `fields` is a run of JSON pairs without a leading comma; the comma is added here only when
  // there is something to join. A toilet value of 90 is above the 65 below which the pet would sit
  // down on entering the toilet room.
  void EnterSink(const std::string& fields) {
    Open("\"currentLocation\": 2, \"toiletCurrent\": 90" + (fields.empty() ? "" : ", " + fields));
    EnterFromToilet("toilet_sink");
  }
  // Picks the brush up and rubs across the mouth until the brushing has paid (or `limit` seconds pass).
  double Brushing(double limit = 15) {
    game->Press("Toothbrush/sink_toothbrush");
    // Pickup needs a held press: the brush is still at rest after 0.45 s and in use by 0.55 s, so
    // 0.6 s is enough.
    game->Wait(0.6);
    const engine::Vec2 mouth = game->PointOf("CloseUp/Pet/Hips/Body/Neck/Head/MouthSpace/Mouth");
    double t = 0;
    // `done` is read between strokes, and `t` leaves out the pickup hold. With the default limit a
    // brushing that never pays stops after 43 strokes at 15.05 s, so a caller can tell it from one
    // that took 15 s or less.
    for (int k = 0; t < limit && !Room().done; ++k) {
      // Five heights from 120 above to 120 below the mouth point, in steps of 60. Five is odd
      // while the sides alternate by two, so each height is visited on both sides within ten
      // strokes.
      const float y = mouth.y - 120 + 60.0f * static_cast<float>(k % 5);
      game->Move(std::to_string(k % 2 ? mouth.x - 260 : mouth.x + 260) + "," + std::to_string(y), 0.35);
      t += 0.35;
    }
    game->Release();
    game->Wait(0.1);
    return t;
  }
};

TEST_F(Sink, EachBrushingOfFifteenChunksCleansAndPays) {
  EnterSink("\"goldCount\": 0, \"teethCleannessParameter\": 0");
  EXPECT_EQ(Room().useDirt, 1);
  EXPECT_EQ(Room().alphaDirt, 1);
  const double took = Brushing();
  EXPECT_TRUE(Room().wasCleanedNow || Record().PlayerGold() == 25) << took;
  EXPECT_EQ(Record().PlayerGold(), 25);
  EXPECT_EQ(Record().TeethCleannessParameter(), 25);
  EXPECT_EQ(Room().useDirt, 0);
  EXPECT_LE(took, 15);
  // The pet smiles its clean smile, and the brush cannot be taken meanwhile.
  EXPECT_EQ(Room().unicornAnimator->CurrentClipName(), "Finish_cleaning");
  game->Press("Toothbrush/sink_toothbrush");
  // Longer than the hold that normally picks the brush up, so a brush still at rest is refused
  // because of the smile and not because of a short press.
  game->Wait(0.7);
  EXPECT_FALSE(Brush().IsInUse());
  game->Release();
  // Lets the smile end. The next brushing also needs `done` to be false again once its pickup hold
  // is over, or its loop would make no stroke and the gold would stay at 25.
  game->Wait(1.5);
  // Clean teeth are brushed and paid for again.
  Brushing();
  EXPECT_EQ(Record().PlayerGold(), 50);
}

// Over many seeds and every size, plain back-and-forth brushing cleans the teeth within 15 s.
TEST_F(Sink, PlainBrushingCleansWithinFifteenSecondsAtEverySize) {
  for (int size = 0; size < 3; ++size)
    for (int seed = 1; seed <= 3; ++seed) {
      // Each run starts again from no gold, so exactly 25 means one paid brushing, and a run that
      // times out shows 0.
      EnterSink("\"goldCount\": 0, \"petSize\": " + std::to_string(size));
      game->Press("Toothbrush/sink_toothbrush");
      game->Wait(0.6);
      const engine::Vec2 mouth = game->PointOf("CloseUp/Pet/Hips/Body/Neck/Head/MouthSpace/Mouth");
      std::mt19937 rng(static_cast<unsigned>(seed));
      double t = 0;
      for (int k = 0; t < 15 && !Room().done; ++k) {
        const float y = mouth.y - 150 + static_cast<float>(rng() % 300);
        // Strokes last 0.25, 0.3, 0.35 or 0.4 s; the fixed seed makes a failing run repeatable.
        const double stroke = 0.25 + (rng() % 4) * 0.05;
        game->Move(std::to_string(k % 2 ? mouth.x - 280 : mouth.x + 280) + "," + std::to_string(y), stroke);
        t += stroke;
      }
      game->Release();
      game->Wait(0.1);
      EXPECT_EQ(Record().PlayerGold(), 25) << "size " << size << " seed " << seed << " after " << t << " s";
    }
}

TEST_F(Sink, EachNewChunkFadesTheStainsByAFifteenth) {
  EnterSink("\"teethCleannessParameter\": 0");
  game->Press("Toothbrush/sink_toothbrush");
  game->Wait(0.6);
  const engine::Vec2 mouth = game->PointOf("CloseUp/Pet/Hips/Body/Neck/Head/MouthSpace/Mouth");
  int seen = 0;
  // At most 900 frames of 1/60 s, which is 15 s of rubbing.
  for (int k = 0; k < 900 && Room().bubbleChankCount < 15; ++k) {
    // The steps 23 and 41 share no factor with 500 and 200, so the brush keeps reaching new points
    // across the mouth instead of retracing a short path.
    game->Move(std::to_string(mouth.x - 250 + (k * 23) % 500) + "," + std::to_string(mouth.y - 100 + (k * 41) % 200),
               1.0 / 60);
    const int n = Room().bubbleChankCount;
    if (n > seen) {
      // With 3 chunks the stains stand at 0.8, and with 15 at 0.
      EXPECT_NEAR(Room().alphaDirt, 1 - n / 15.0f, 1e-5) << n;
      seen = n;
    }
  }
  game->Release();
  // Without this, a brush that placed no foam would run out the frames and pass with nothing
  // compared.
  EXPECT_GE(seen, 15);
}

TEST_F(Sink, AQuickTapNeverStartsABrushingAndAHeldPressDoes) {
  EnterSink("");
  game->Tap("Toothbrush/sink_toothbrush");
  game->Wait(0.3);
  EXPECT_FALSE(Brush().IsInUse());
  EXPECT_EQ(Room().unicornAnimator->CurrentClipName(), "Idle");
  game->Press("Toothbrush/sink_toothbrush");
  game->Wait(0.45);
  EXPECT_FALSE(Brush().IsInUse());
  game->Wait(0.1);
  EXPECT_TRUE(Brush().IsInUse());
  game->Release();
  game->Wait(0.5);
  EXPECT_FALSE(Brush().IsInUse());
  EXPECT_EQ(Brush().Object().Position(), Brush().RestPosition());
}

TEST_F(Sink, LeavingMidBrushingPutsTheBrushBackAndClearsTheFoam) {
  EnterSink("\"goldCount\": 0");
  game->Press("Toothbrush/sink_toothbrush");
  game->Wait(0.6);
  game->Move("300,1000", 0.5);
  ASSERT_TRUE(Brush().IsInUse());
  // The finger is still down when the room closes, and its release arrives only afterwards;
  // neither may leave the brush in use.
  game->Key(engine::Key::Escape);
  game->Wait(0.3);
  game->Release();
  game->Wait(0.3);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Toilet);
  EXPECT_FALSE(Brush().IsInUse());
  for (auto& chunk : Room().bubbleChankPool) EXPECT_FALSE(chunk->Object().ActiveSelf());
  EXPECT_TRUE(PetIn(RoomType::Toilet));
  EXPECT_TRUE(Switcher().unicorn->ActiveInHierarchy());
}

// Foam left on the teeth melts by itself three seconds after it was placed or last grew, all but the
// chunk under a brush held still; the stains it faded stay faded.
TEST_F(Sink, FoamLeftOnTheTeethMeltsByItself) {
  EnterSink("\"teethCleannessParameter\": 0");
  // Counts the chunks visible now, which falls as foam melts.
  auto shown = [this] {
    int n = 0;
    for (auto& chunk : Room().bubbleChankPool) n += chunk->Object().ActiveSelf();
    return n;
  };
  game->Press("Toothbrush/sink_toothbrush");
  game->Wait(0.6);
  const engine::Vec2 mouth = game->PointOf("CloseUp/Pet/Hips/Body/Neck/Head/MouthSpace/Mouth");
  // Two strokes, 0.7 s in all: enough for five chunks but short of a finished brushing.
  for (int k = 0; k < 2; ++k)
    game->Move(std::to_string(k % 2 ? mouth.x - 260 : mouth.x + 260) + "," + std::to_string(mouth.y), 0.35);
  ASSERT_FALSE(Room().done);
  ASSERT_GE(shown(), 5);
  const float stains = Room().alphaDirt;
  EXPECT_LT(stains, 1);
  // The brush stays pressed and still. Foam from the first stroke is under three seconds old after
  // this wait; the second wait takes even the last stroke's foam past three.
  game->Wait(2);
  EXPECT_GE(shown(), 5);
  game->Wait(2);
  EXPECT_LE(shown(), 1);
  EXPECT_EQ(Room().alphaDirt, stains);
  game->Release();
}

TEST_F(Sink, TheToothpasteColoursTheFoamAndShowsWhatIsLeft) {
  EnterSink("");
  InteriorItemSO paste;
  paste.interiorItemType = InteriorItemType::Toothpaste;
  InteriorItemComponentSO mint;
  mint.id = 7;
  mint.itemName = "Мятная";
  mint.material = "#3FC583";
  mint.expire = true;
  mint.hoursToExpire = 48;
  paste.components = {mint};
  paste.activeComponent = 0;
  // Bought now under id 7, then the clock moves on 12 hours of the 48, leaving 36 / 48 = 0.75 of
  // the bar. The purchase has to be stamped before the clock moves.
  Record().SetToothpasteBuyDate(7);
  game->Clock(12 * 60);
  const InteriorItemSO* before = Room().toothpastesItem;
  // The room holds a bare pointer to this local item, so the earlier one must be put back before
  // the test returns.
  Room().toothpastesItem = &paste;
  Room().ApplyToothpaste();
  EXPECT_TRUE(Room().toothpasteExpire->indicator->ActiveSelf());
  EXPECT_FLOAT_EQ(Room().toothpasteExpire->toothpasteExpireFillImage->fillAmount, 0.75f);
  const engine::Color green = engine::Color::Hex("#3FC583");
  EXPECT_EQ(Room().bubbleChankPool[0]->Object().Find("Picture")->Get<engine::SpriteRenderer>()->color.Packed(),
            green.Packed());
  // One that never expires hides the bar; the catalogue's default foams white.
  Room().toothpastesItem = before;
  Room().ApplyToothpaste();
  EXPECT_FALSE(Room().toothpasteExpire->indicator->ActiveSelf());
  EXPECT_EQ(Room().bubbleChankPool[0]->Object().Find("Picture")->Get<engine::SpriteRenderer>()->color.Packed(),
            engine::Color::White().Packed());
}

TEST(ToothpasteCatalogue, AFoamColourThatIsNoColourIsNamed) {
  const auto file = std::filesystem::temp_directory_path() / "velmora-interiors-test.json";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(file) << R"([{"name": "sink_toothpaste", "interiorItemType": "Toothpaste", "components": [
      {"id": 0, "itemName": "A", "useByDefault": true, "material": "#3FC583"},
      {"id": 1, "itemName": "B", "material": "green"}]}])";
  engine::Log::Allow("\"material\" must be a colour");
  // The resource root is shared by the whole process; it is restored right after the load so that
  // later tests find their own files.
  const auto root = engine::Resources::Root();
  engine::Resources::SetRoot(file.parent_path());
  const std::vector<InteriorItemSO> slots = LoadInteriorCatalogue(file.filename().string());
  engine::Resources::SetRoot(root);
  // One bad colour rejects the whole slot: component 0 is valid, yet nothing is returned.
  EXPECT_TRUE(slots.empty());
  std::filesystem::remove(file);
}

}  // namespace
