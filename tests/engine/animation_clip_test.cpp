// Curves, clip events across big steps and loops, clips from JSON, plain clips and tweens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/animation/animation.h"
#include "engine/animation/clip.h"
#include "engine/animation/tween.h"
#include "engine/platform/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/animation_fixture.h"

using namespace engine;

// Drives keyframe curves, clips and tweens, comparing what they yield with values worked out by
// hand. The first tests call a curve or clip directly: evaluating at a time, collecting the events
// between two times, parsing JSON and loading files. The fixture tests put clips on an Animation
// component, or run tweens in a coroutine, then step frames and read the result back from the
// objects. Time moves there only through Frames, so an expected value follows from frame count
// times step: five default frames are 0.5 s.
TEST(Curve, EvaluatesEachEasingBetweenKeysAndHoldsOutside) {
  Curve c;
  // The easing on a key shapes the stretch from that key to the next, so Linear covers 0 to 1,
  // Step 1 to 2 and Smooth 2 to 3.
  c.Add(0, 0, Ease::Linear).Add(1, 10, Ease::Step).Add(2, 20, Ease::Smooth).Add(3, 40);
  struct Case {
    float t, expected;
  } cases[] = {{-1, 0},
               {0, 0},
               {0.25f, 2.5f},
               {1, 10},
               {1.5f, 10},  // step holds until the next key
               {1.99f, 10},
               {2, 20},
               {2.5f, 30},  // zero tangents: symmetric ease in and out
               {2.1f, 20 + 20 * (3 * 0.01f - 2 * 0.001f)},
               {3, 40},
               {9, 40}};
  for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-4f) << "t=" << k.t;
}

TEST(Curve, SmoothKeysFollowTheirTangents) {
  Curve c{{0, 0, Ease::Smooth, 0, 10}, {1, 10, Ease::Linear, 10, 0}};  // tangents of the straight line
  for (float t : {0.1f, 0.3f, 0.5f, 0.9f}) EXPECT_NEAR(c.Evaluate(t), 10 * t, 1e-4f);
}

// The range excludes its start and includes its end, so adjoining ranges neither drop nor repeat
// an event. Looping, times run on without wrapping: up to 2.7 the one-second clip passes 0, 0.5,
// 1, 1.5, 2 and 2.5.
TEST(ClipEvents, FireOncePerPassAcrossBigStepsAndInLoops) {
  auto clip = AnimationClip::Create("Walk", true);
  clip->SetLength(1).Event(0, "Start").Event(0.5f, "Step");
  std::vector<std::string> got;
  auto collect = [&](double from, double to) {
    clip->ForEventsBetween(from, to, clip->Loop(), [&](const AnimationEvent& e) { got.push_back(e.name); });
  };
  // Since the start of a range is excluded, it has to lie just below 0 for the event at 0 to
  // count.
  collect(-1e-6, 2.7);  // entering: the event at 0 is due too
  EXPECT_EQ(got, (std::vector<std::string>{"Start", "Step", "Start", "Step", "Start", "Step"}));
  got.clear();
  collect(2.7, 3.0);  // lands exactly on the next pass's start
  collect(3.0, 3.2);  // and does not fire it twice
  EXPECT_EQ(got, (std::vector<std::string>{"Start"}));

  got.clear();
  clip->SetLoop(false);
  // Without looping the range may run far past the length, yet the events come once, and a range
  // wholly beyond the end gives none.
  collect(-1e-6, 5);
  collect(5, 9);
  EXPECT_EQ(got, (std::vector<std::string>{"Start", "Step"}));
}

TEST(ClipJson, ReadsCurvesEventsAndEasings) {
  // A key may be an array of time, value and optional easing, or an object with named fields; the
  // two forms mix within one curve.
  auto clip = AnimationClip::Parse(R"({"name": "Hop", "loop": true, "length": 0.6,
      "curves": [{"path": "Body", "property": "position.y",
                  "keys": [[0, 0], [0.3, 40, "step"], {"time": 0.6, "value": 0}]}],
      "events": [{"time": 0.3, "name": "Land", "int": 2, "float": 0.5, "string": "dust"}]})",
                                   "hop.json");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Hop");
  EXPECT_TRUE(clip->Loop());
  EXPECT_FLOAT_EQ(clip->Length(), 0.6f);
  ASSERT_EQ(clip->Curves().size(), 1u);
  EXPECT_EQ(clip->Curves()[0].path, "Body");
  // 0.45 lies midway between the keys at 0.3 and 0.6, so the step easing must hold 40 where a
  // linear one would give 20.
  EXPECT_FLOAT_EQ(clip->Curves()[0].curve.Evaluate(0.45f), 40);
  ASSERT_EQ(clip->Events().size(), 1u);
  const AnimationEvent& e = clip->Events()[0];
  EXPECT_EQ(e.name, "Land");
  EXPECT_EQ(e.intArg, 2);
  EXPECT_FLOAT_EQ(e.floatArg, 0.5f);
  EXPECT_EQ(e.stringArg, "dust");
}

// Parse reports bad input by throwing, with the message built as file, path of the field, then
// reason. Indexes in the path count from zero, so keys[1][0] is the time of the second key.
TEST(ClipJson, ABadFieldGivesAnErrorNamingTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"{", "hop.json: (document): not valid JSON"},
      {R"({"loop": true})", "hop.json: name: missing"},
      {R"({"name": "x", "loop": 1})", "hop.json: loop: expected true or false"},
      {R"({"name": "x", "curves": [{"property": "position.q", "keys": [[0, 1]]}]})",
       "hop.json: curves[0].property: no property named \"position.q\""},
      {R"({"name": "x", "curves": [{"property": "scale", "keys": [[0, 1], ["a", 2]]}]})",
       "hop.json: curves[0].keys[1][0]: expected a number"},
      {R"({"name": "x", "curves": [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "bouncy"}]}]})",
       "hop.json: curves[0].keys[0].ease: unknown easing"},
      {R"({"name": "x", "events": [{"time": 1}]})", "hop.json: events[0].name: missing"},
      {R"({"name": "x", "events": [{"time": 1, "name": "a", "int": 1.5}]})", "hop.json: events[0].int: expected"},
  };
  for (const Case& c : cases) {
    try {
      AnimationClip::Parse(c.json, "hop.json");
      // Reached only if Parse did not throw; the loop then goes on, so one accepted document does
      // not hide the results of the others.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::runtime_error& e) {
      // Matching a part of the text lets a case give just the start of a message, as the one for a
      // fractional int does.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ClipJson, LoadLogsTheErrorWithTheResourceName) {
  namespace fs = std::filesystem;
  const fs::path saved = Resources::Root();
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / fmt::format("clips-{}", ::getpid());
  fs::create_directories(dir / "anim");
  // The stream is a temporary, closed at the end of the statement, so the file is fully written
  // before Load reads it.
  std::ofstream(dir / "anim" / "good.json")
      << R"({"name": "Good", "curves": [{"property": "scale", "keys": [[0, 1]]}]})";
  std::ofstream(dir / "anim" / "bad.json") << R"({"name": "Bad", "length": "long"})";
  Resources::SetRoot(dir);
  // Errors fail the test as usual; the expected one is allowed, and seen here as a warning.
  std::vector<std::string> seen;
  // Captures nothing, so it can stay installed as the sink after this test's locals are gone.
  auto failOnError = [](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  };
  Log::SetSink([&](LogLevel level, std::string_view text) {
    seen.emplace_back(text);
    failOnError(level, text);
  });
  Log::Allow("anim/bad.json");
  auto good = AnimationClip::Load("anim/good.json");
  auto bad = AnimationClip::Load("anim/bad.json");
  Log::ClearAllowed();
  // The sink being replaced refers to locals of this test, so it must not outlive them.
  Log::SetSink(failOnError);
  Resources::SetRoot(saved);
  fs::remove_all(dir);
  // Checks wait until sink, root and folder are restored, because a failing ASSERT returns from
  // the test at once and would skip the clean-up.
  ASSERT_TRUE(good);
  EXPECT_EQ(good->Curves().size(), 1u);
  EXPECT_FALSE(bad);
  // One line in total: the good clip loads without logging, and the bad one is reported a single
  // time.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("anim/bad.json: length: expected a number"), std::string::npos) << seen[0];
}

TEST_F(AnimationTest, PlainClipBuiltFromKeysPlaysLoopsAndStops) {
  auto bob = AnimationClip::Create("Bob", true);
  // No length is set, so the last key, at 1 s, decides where the loop turns.
  bob->Key("Body", Prop::PositionY, 0, 0).Key("Body", Prop::PositionY, 0.5f, 10).Key("Body", Prop::PositionY, 1, 0);
  auto shrink = AnimationClip::Create("Shrink");
  shrink->Key("Body/Head", Prop::Scale, 0, 1).Key("Body/Head", Prop::Scale, 0.4f, 0.5f).Event(0.4f, "Done");
  auto& anim = pet->Add<Animation>();
  anim.AddClip(bob);
  anim.AddClip(shrink);
  int done = 0;
  // Adds one for each "Done", so a repeated event would show in the count as well as a lost one.
  anim.onEvent.Connect([&](const AnimationEvent& e) { done += e.name == "Done"; });
  Frames(1);  // plays the first clip on its own
  EXPECT_TRUE(anim.IsPlaying("Bob"));
  Frames(14);  // 1.5 s: half-way up again in the second pass
  EXPECT_NEAR(body->LocalPosition().y, 10, 1e-3f);

  EXPECT_FALSE(anim.Play("Nope"));
  EXPECT_TRUE(anim.Play("Shrink"));
  // 0.2 s of the 0.4 s clip: half-way from 1 to 0.5 is 0.75.
  Frames(2);
  EXPECT_NEAR(head->LocalScale().x, 0.75f, 1e-4f);
  // Runs to 0.7 s, well past the end, to show that the event on the very last moment fires, and
  // only once.
  Frames(5);
  EXPECT_FALSE(anim.IsPlaying());  // a clip that does not loop stops on its last pose
  EXPECT_NEAR(head->LocalScale().y, 0.5f, 1e-5f);
  EXPECT_EQ(done, 1);
}

TEST_F(AnimationTest, CrossFadeMixesFromThePoseAsItStood) {
  auto low = AnimationClip::Create("Low", true);
  // A single key makes a constant pose; SetLength gives the clip a duration that its key at 0 does
  // not.
  low->Key("", Prop::PositionX, 0, 0).SetLength(1);
  auto high = AnimationClip::Create("High", true);
  high->Key("", Prop::PositionX, 0, 100).SetLength(1);
  auto& anim = pet->Add<Animation>();
  anim.AddClip(low);
  anim.AddClip(high);
  Frames(2);
  anim.CrossFade("High", 0.4f);
  // 0.2 s into a 0.4 s fade both poses weigh a half: 0 and 100 mix to 50. Three more frames pass
  // the end of the fade, leaving only the new clip.
  Frames(2);
  EXPECT_NEAR(pet->LocalPosition().x, 50, 1e-3f);
  Frames(3);
  EXPECT_NEAR(pet->LocalPosition().x, 100, 1e-3f);
}

TEST_F(AnimationTest, CustomPropertiesAnimateThroughTheRegistry) {
  // Static, so the accessors can use it without a capture and it still exists if they are called
  // after the test.
  static float glow = 0;
  RegisterAnimatable("Test.glow", [](GameObject&) { return glow; }, [](GameObject&, float v) { glow = v; });
  auto clip = AnimationClip::Create("Glow");
  clip->Key("", "Test.glow", 0, 0).Key("", "Test.glow", 1, 1);
  pet->Add<Animation>().AddClip(clip);
  Frames(5);  // the first frame enables it and steps it
  EXPECT_NEAR(glow, 0.5f, 1e-4f);

  // A colour is four channels; each writes only its own.
  static Color tint = Color::White();
  // Registers whole-colour accessors under one name, from which the channel names such as
  // "Test.tint.g" follow.
  PropertyBindings::RegisterColor(
      "Test.tint", [](GameObject&) { return tint; }, [](GameObject&, Color c) { tint = c; });
  auto fade = AnimationClip::Create("Fade");
  fade->Key("", "Test.tint.g", 0, 1).Key("", "Test.tint.g", 1, 0).Key("", "Test.tint.a", 0, 0.5f);
  auto& anim = head->Add<Animation>();
  anim.AddClip(fade);
  // At 0.3 s the green channel reads 0.7, which also shows that keys added without an easing are
  // linear: a smooth one would give 0.784. Red and blue have no keys and must stay at exactly 1.
  Frames(3);
  EXPECT_EQ(tint.r, 1);
  EXPECT_NEAR(tint.g, 0.7f, 1e-4f);
  EXPECT_EQ(tint.b, 1);
  EXPECT_EQ(tint.a, 0.5f);

  // A family resolves names it was never told one by one, and declines the ones it does not know.
  static std::map<std::string, float> material;
  // The resolver gets the part of the name after the prefix. Returning true means it has filled in
  // the accessors; false makes Find give null.
  PropertyBindings::RegisterFamily("TestMaterial.", [](std::string_view rest, PropertyAccess& out) {
    // The test for empty comes first because rest[0] needs at least one character.
    if (rest.empty() || rest[0] != '_') return false;
    // The view need not outlive this call, so the accessors each keep their own copy of the name.
    std::string key(rest);
    out.get = [key](GameObject&) { return material[key]; };
    out.set = [key](GameObject&, float v) { material[key] = v; };
    return true;
  });
  EXPECT_EQ(PropertyBindings::Find("TestMaterial.nope"), nullptr);
  const PropertyAccess* outline = PropertyBindings::Find("TestMaterial._Outline");
  ASSERT_NE(outline, nullptr);
  // A second lookup gives the same pointer, so a resolved name is kept rather than resolved into a
  // new entry.
  EXPECT_EQ(PropertyBindings::Find("TestMaterial._Outline"), outline);
  outline->set(*pet, 3);
  EXPECT_EQ(material["_Outline"], 3);
}

TEST_F(AnimationTest, RendererAndWidgetPropertiesAnimateByName) {
  auto& sprite = head->Add<SpriteRenderer>();
  sprite.color = Color(1, 0.5f, 0.25f, 1);
  auto& mesh = body->Add<MeshRenderer>();
  mesh.material = std::make_shared<Material>(ShaderKind::Toon);
  // Starts with green at 0, so the clip's key must turn it to 1 while the other channels keep
  // their values.
  mesh.material->SetColor("_OutlineColor", Color(0, 0, 0, 1));
  auto clip = AnimationClip::Create("Fade");
  clip->Key("Body/Head", "SpriteRenderer.color.a", 0, 1)
      .Key("Body/Head", "SpriteRenderer.color.a", 1, 0)
      .Key("Body", "Material._OutlineWidth", 0, 0)
      .Key("Body", "Material._OutlineWidth", 1, 0.1f)
      .Key("Body", "Material._OutlineColor.g", 0, 1);
  pet->Add<Animation>().AddClip(clip);
  // At 0.5 s the alpha has gone from 1 to 0.5 and the outline width from 0 to 0.05.
  Frames(5);
  EXPECT_EQ(sprite.color.r, 1);
  EXPECT_EQ(sprite.color.g, 0.5f);
  EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(mesh.material->GetFloat("_OutlineWidth"), 0.05f, 1e-5f);
  EXPECT_EQ(mesh.material->GetColor("_OutlineColor"), Color(0, 1, 0, 1));
  // The family prefix matches, but q is no colour channel, so the name is declined.
  EXPECT_EQ(PropertyBindings::Find("Material._Color.q"), nullptr);

  // The widget kit's too.
  GameObject& bar = pet->AddChild("Bar");
  auto& image = bar.Add<ui::Image>();
  bar.Add<ui::CanvasGroup>();
  auto grow = AnimationClip::Create("Grow");
  // The clip reaches three components of one object; the image's colour goes by the name Graphic,
  // not Image.
  grow->Key("Bar", "Image.fillAmount", 0, 0)
      .Key("Bar", "Image.fillAmount", 1, 1)
      .Key("Bar", "CanvasGroup.alpha", 0, 0.25f)
      .Key("Bar", "RectTransform.anchoredPosition.y", 0, 40)
      .Key("Bar", "Graphic.color.b", 0, 0);
  auto& anim = pet->Add<Animation>();
  anim.AddClip(grow);
  Frames(3);
  EXPECT_NEAR(image.fillAmount, 0.3f, 1e-4f);
  EXPECT_EQ(bar.Get<ui::CanvasGroup>()->alpha, 0.25f);
  EXPECT_EQ(ui::RectOf(bar).anchoredPosition, Vec2(0, 40));
  EXPECT_EQ(image.color, Color(1, 1, 0, 1));
}

namespace {
struct PopUser : Behaviour {
  bool finished = false;
  // The handle is taken by value, so the coroutine holds its own copy across the waits. The second
  // tween starts only when the first has ended, and finished is set after both, 0.5 s in all.
  Sequence Go(Handle<GameObject> target) {
    co_await tween::PopIn(target, 0.3f);
    co_await tween::MoveTo(target, {5, 0, 0}, 0.2f, Easing::Linear);
    finished = true;
  }
};
}  // namespace

TEST_F(AnimationTest, TweensCanBeAwaitedAndLandOnTheirTargets) {
  // PopIn grows to the scale it finds, so a start other than 1 shows that it does not simply end
  // at 1.
  head->SetLocalScale(2);
  auto& user = pet->Add<PopUser>();
  Frames(1);
  user.Run(user.Go(head));
  // No frame has run since Run, so the coroutine has already gone as far as its first wait and set
  // the scale to 0.
  EXPECT_FLOAT_EQ(head->LocalScale().x, 0);
  bool overshot = false;
  // Small steps catch the overshoot, which lies inside the tween and is gone by its end.
  for (int i = 0; i < 3; ++i) {
    Frames(1, 0.05f);
    overshot = overshot || head->LocalScale().x > 2;
  }
  EXPECT_TRUE(overshot);
  // Another full second, more than the two tweens need together.
  Frames(20, 0.05f);
  EXPECT_TRUE(user.finished);
  EXPECT_FLOAT_EQ(head->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(head->LocalPosition().x, 5);
}
