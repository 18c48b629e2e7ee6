// Contacts and triggers: what is reported, to whom, when, and with which velocity.
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ALandingReportsThePreImpactVelocityToBothObjects) {
  Load();
  auto& floor = Box("floor", {0, 0}, {10, 1});
  auto& floorLog = floor.Add<ContactLog>();
  auto& ball = Ball("ball", {0, 5.5f});
  auto& ballLog = ball.Add<ContactLog>();
  ball.Get<CircleCollider2D>()->SetBounciness(0.5f);
  // Remember the speed just before the landing step.
  float before = 0;
  for (int i = 0; i < 200 && ballLog.events.empty(); ++i) {
    before = ball.Get<Rigidbody2D>()->Velocity().y;
    Steps(1);
  }
  ASSERT_EQ(ballLog.events, std::vector<std::string>{"Enter:floor"});
  EXPECT_EQ(floorLog.events, std::vector<std::string>{"Enter:ball"});
  const Collision2D& c = ballLog.lastEnter;
  // Falling at about 9.3 m/s (4.5 m fall); after the response it moves up, but the report has the fall.
  EXPECT_LT(before, -8.0f);
  EXPECT_NEAR(c.relativeVelocity.y, before, 9.81f * 0.02f + 1e-3f);
  EXPECT_GT(ball.Get<Rigidbody2D>()->Velocity().y, 0);
  EXPECT_NEAR(floorLog.lastEnter.relativeVelocity.y, -c.relativeVelocity.y, 1e-5f);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.Normal().y, 1, 1e-4f);  // from the floor towards the ball
  EXPECT_NEAR(floorLog.lastEnter.Normal().y, -1, 1e-4f);
  EXPECT_NEAR(c.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_EQ(c.otherCollider, ball.Get<CircleCollider2D>());
  EXPECT_EQ(c.rigidbody, nullptr);
  // It bounces off: exit, then lands again.
  Steps(100);
  EXPECT_GE(ballLog.events.size(), 3u);
  EXPECT_EQ(ballLog.events[1], "Exit:floor");
}

TEST_F(PhysicsTest, RestingContactsStayWhileTheBodySleeps) {
  Load();
  Box("floor", {0, 0}, {10, 1});
  auto& ball = Ball("ball", {0, 1.0f});
  auto& log = ball.Add<ContactLog>();
  Steps(200);
  EXPECT_TRUE(ball.Get<Rigidbody2D>()->IsSleeping());
  EXPECT_EQ(log.events, std::vector<std::string>{"Enter:floor"});
  int stays = log.stays;
  Steps(5);
  EXPECT_EQ(log.stays, stays + 5);
}

// A "C"-shaped ring open to the right: concave, so it is made of several pieces.
std::vector<Vec2> CRing() { return {{-2, -2}, {2, -2}, {2, -1}, {-1, -1}, {-1, 1}, {2, 1}, {2, 2}, {-2, 2}}; }

TEST_F(PhysicsTest, AConcaveTriggerIsEnteredOnceAndCanBeReshaped) {
  Load();
  auto& zone = GameObject::Create("zone");
  auto& ring = zone.Add<PolygonCollider2D>();
  ring.SetPoints(CRing());
  ring.SetIsTrigger(true);
  auto& zoneLog = zone.Add<ContactLog>();
  // A tall bar that crosses the top arm, the back and the bottom arm: several pieces at once.
  auto& bar = GameObject::Create("bar");
  bar.SetPosition(Vec2(-6, 0));
  auto& rb = bar.Add<Rigidbody2D>();
  rb.SetGravityScale(0);
  auto& box = bar.Add<BoxCollider2D>();
  box.SetSize({0.5f, 6});
  auto& barLog = bar.Add<ContactLog>();
  rb.SetVelocity({5, 0});
  Steps(120);  // x from -6 to 6, right through the ring
  EXPECT_EQ(barLog.events, (std::vector<std::string>{"TEnter:zone", "TExit:zone"}));
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"TEnter:bar", "TExit:bar"}));

  // In the hollow it touches nothing; filling the hollow reports one enter.
  rb.SetVelocity({0, 0});
  box.SetSize({0.5f, 1});
  rb.SetPosition({0.5f, 0});
  barLog.events.clear();
  Steps(2);
  EXPECT_TRUE(barLog.events.empty());
  ring.SetPoints({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
  Steps(2);
  EXPECT_EQ(barLog.events, std::vector<std::string>{"TEnter:zone"});
  ring.SetPoints({{-2, -2}, {2, -2}, {2, 2.5f}, {-2, 2}});  // reshaped but still overlapping: no news
  Steps(2);
  EXPECT_EQ(barLog.events, std::vector<std::string>{"TEnter:zone"});
  ring.SetPoints(CRing());
  Steps(1);
  EXPECT_EQ(barLog.events, (std::vector<std::string>{"TEnter:zone", "TExit:zone"}));
}

// A loop of many points is one collider: a body crossing its line enters it once, standing in its
// hollow touches nothing, and a solid body finds static triggers as a trigger does.
TEST_F(PhysicsTest, ALoopTriggerReportsWhatCrossesItsLine) {
  Load();
  auto& zone = GameObject::Create("zone");
  auto& loop = zone.Add<LoopCollider2D>();
  std::vector<Vec2> outline;
  for (int i = 0; i < 2000; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 2000;
    outline.push_back({4 * std::cos(a), 4 * std::sin(a)});
  }
  outline.push_back(outline.back());  // a repeated point is welded, not an error
  loop.SetPoints(outline);
  loop.SetIsTrigger(true);
  auto& ball = Ball("ball", {-6, 0}, 0.3f);
  auto& rb = *ball.Get<Rigidbody2D>();
  rb.SetGravityScale(0);
  auto& log = ball.Add<ContactLog>();
  rb.SetVelocity({5, 0});
  Steps(20);  // to x = -4: on the line
  EXPECT_EQ(log.events, std::vector<std::string>{"TEnter:zone"});
  Steps(20);  // in the hollow
  EXPECT_EQ(log.events, (std::vector<std::string>{"TEnter:zone", "TExit:zone"}));
  Steps(80);  // out across the far side
  EXPECT_EQ(log.events, (std::vector<std::string>{"TEnter:zone", "TExit:zone", "TEnter:zone", "TExit:zone"}));
}

TEST_F(PhysicsTest, TriggersMeetTriggersAndKinematicTriggersMeetStaticOnes) {
  Load();
  auto& still = GameObject::Create("still");
  still.Add<CircleCollider2D>().SetIsTrigger(true);  // static
  auto& mover = GameObject::Create("mover");
  mover.SetPosition(Vec2(-3, 0));
  auto& rb = mover.Add<Rigidbody2D>();
  rb.SetType(BodyType::Kinematic);
  mover.Add<CircleCollider2D>().SetIsTrigger(true);
  auto& log = mover.Add<ContactLog>();
  auto& stillLog = still.Add<ContactLog>();
  for (int i = 1; i <= 30; ++i) {
    rb.MovePosition({-3 + 0.2f * i, 0});
    Steps(1);
  }
  EXPECT_EQ(log.events, (std::vector<std::string>{"TEnter:still", "TExit:still"}));
  EXPECT_EQ(stillLog.events, (std::vector<std::string>{"TEnter:mover", "TExit:mover"}));
  // A solid body finds a static trigger too.
  auto& solid = Ball("solid", {0, 3});
  solid.Get<Rigidbody2D>()->SetGravityScale(0);
  solid.Get<Rigidbody2D>()->SetVelocity({0, -5});
  auto& solidLog = solid.Add<ContactLog>();
  Steps(60);
  EXPECT_EQ(solidLog.events, (std::vector<std::string>{"TEnter:still", "TExit:still"}));
  // Two static triggers never meet.
  auto& other = GameObject::Create("other");
  other.Add<CircleCollider2D>().SetIsTrigger(true);
  stillLog.events.clear();
  Steps(3);
  EXPECT_TRUE(stillLog.events.empty());
}

TEST_F(PhysicsTest, AColliderThatAppearsInsideATriggerEntersAtTheNextStep) {
  Load();
  auto& zone = Box("zone", {0, 0}, {4, 4});
  zone.Get<BoxCollider2D>()->SetIsTrigger(true);
  auto& log = zone.Add<ContactLog>();
  Steps(2);
  auto& ball = Ball("ball", {0, 0});
  ball.Get<Rigidbody2D>()->SetGravityScale(0);
  Steps(1);
  EXPECT_EQ(log.events, std::vector<std::string>{"TEnter:ball"});
}

TEST_F(PhysicsTest, IgnoredLayersNeverMeet) {
  Load();
  Physics2D::IgnoreLayerCollision(3, 4);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(4, 3));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 3));
  Log::Allow("layers are 0 to 31");
  Physics2D::IgnoreLayerCollision(3, 32);
  Log::ClearAllowed();
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 0));  // the bad call changed nothing
  auto& floor = Box("floor", {0, 0}, {10, 1});
  floor.SetLayer(3);
  auto& zone = Box("zone", {0, -3}, {10, 2});
  zone.SetLayer(3);
  zone.Get<BoxCollider2D>()->SetIsTrigger(true);
  auto& ghost = Ball("ghost", {0, 2});
  ghost.SetLayer(4);
  auto& log = ghost.Add<ContactLog>();
  auto& solid = Ball("solid", {3, 2});
  solid.SetLayer(5);
  Steps(60);
  EXPECT_LT(ghost.Position().y, -4);  // through the floor and the zone, unheard
  EXPECT_TRUE(log.events.empty());
  EXPECT_NEAR(solid.Position().y, 1, 0.05f);
  // Meeting again takes effect for contacts made from then on.
  Physics2D::IgnoreLayerCollision(3, 4, false);
  ghost.Get<Rigidbody2D>()->SetPosition({0, 2});
  ghost.Get<Rigidbody2D>()->SetVelocity({0, 0});
  Steps(60);
  EXPECT_NEAR(ghost.Position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, HidingABodySendsExitsToTheOtherSideOnly) {
  Load();
  auto& floor = Box("floor", {0, 0}, {10, 1});
  auto& floorLog = floor.Add<ContactLog>();
  auto& zone = Box("zone", {0, 1}, {2, 2});
  zone.Get<BoxCollider2D>()->SetIsTrigger(true);
  auto& zoneLog = zone.Add<ContactLog>();
  auto& ball = Ball("ball", {0, 1});
  auto& ballLog = ball.Add<ContactLog>();
  Steps(10);
  ASSERT_EQ(floorLog.events, std::vector<std::string>{"Enter:ball"});
  ASSERT_EQ(zoneLog.events, std::vector<std::string>{"TEnter:ball"});
  ballLog.events.clear();
  ball.SetActive(false);
  EXPECT_EQ(floorLog.events, (std::vector<std::string>{"Enter:ball", "Exit:ball"}));
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"TEnter:ball", "TExit:ball"}));
  EXPECT_TRUE(ballLog.events.empty());
  EXPECT_FALSE(Physics2D::IsTouching(*floor.Get<BoxCollider2D>(), *ball.Get<CircleCollider2D>()));
  Steps(3);
  EXPECT_EQ(floorLog.events.size(), 2u);
  // Shown again, it enters anew.
  ball.SetActive(true);
  Steps(2);
  EXPECT_EQ(zoneLog.events.back(), "TEnter:ball");
  EXPECT_EQ(ballLog.events, (std::vector<std::string>{"Enter:floor", "TEnter:zone"}));
  // Destroyed: the same exits.
  ball.Destroy();
  Steps(1);
  EXPECT_EQ(floorLog.events.back(), "Exit:ball");
  EXPECT_EQ(zoneLog.events.back(), "TExit:ball");
}

TEST_F(PhysicsTest, TheBodysObjectHearsOfItsChildCollidersContacts) {
  Load();
  Box("floor", {0, 0}, {10, 1});
  auto& body = GameObject::Create("body");
  body.SetPosition(Vec2(0, 2));
  body.Add<Rigidbody2D>();
  auto& bodyLog = body.Add<ContactLog>();
  auto& foot = body.AddChild("foot");
  foot.SetLocalPosition(Vec2(0, -0.5f));
  foot.Add<CircleCollider2D>().SetRadius(0.25f);
  auto& footLog = foot.Add<ContactLog>();
  Steps(60);
  EXPECT_EQ(bodyLog.events, std::vector<std::string>{"Enter:floor"});
  EXPECT_EQ(footLog.events, std::vector<std::string>{"Enter:floor"});
  EXPECT_EQ(bodyLog.lastEnter.otherRigidbody, body.Get<Rigidbody2D>());
  foot.SetActive(false);  // the foot hears nothing more; the body hears that the contact ended
  EXPECT_EQ(bodyLog.events, (std::vector<std::string>{"Enter:floor", "Exit:floor"}));
  EXPECT_EQ(footLog.events.size(), 1u);
}

TEST_F(PhysicsTest, ASceneLoadedOverHearsNoExitsFromItsTeardown) {
  static std::vector<std::string> heard;
  struct Ear : Behaviour {
    void OnCollisionExit2D(const Collision2D&) override { heard.push_back("exit"); }
    void OnTriggerExit2D(Collider2D&) override { heard.push_back("exit"); }
  };
  heard.clear();
  Load("Old");
  Box("floor", {0, 0}, {10, 1}).Add<Ear>();
  auto& zone = Box("zone", {0, 1}, {2, 2});
  zone.Get<BoxCollider2D>()->SetIsTrigger(true);
  zone.Add<Ear>();
  Ball("ball", {0, 1}).Add<Ear>();
  Steps(5);
  ASSERT_TRUE(Physics2D::IsTouching(*Scene::Find("floor")->Get<BoxCollider2D>(),
                                    *Scene::Find("ball")->Get<CircleCollider2D>()));
  Load("New");
  EXPECT_TRUE(heard.empty());
  Steps(2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(PhysicsTest, NoReportReachesAnObjectHiddenByAnEarlierHandler) {
  // The floor hides the ball when it lands: the ball hears nothing of the landing.
  struct Hider : Behaviour {
    void OnCollisionEnter2D(const Collision2D& c) override { c.Object().SetActive(false); }
  };
  Load();
  auto& floor = Box("floor", {0, 0}, {10, 1});
  floor.Add<Hider>();
  auto& ball = Ball("ball", {0, 1.2f});
  auto& log = ball.Add<ContactLog>();
  // Ids: the floor's collider was made first, so it hears of the pair first.
  Steps(30);
  EXPECT_FALSE(ball.ActiveSelf());
  EXPECT_TRUE(log.events.empty());
}

TEST_F(PhysicsTest, AOneWayPlatformLetsBodiesUpThroughAndHoldsThemOnTop) {
  Load();
  auto& platform = Box("platform", {0, 2}, {4, 0.5f});
  platform.Add<PlatformEffector2D>();
  auto& log = platform.Add<ContactLog>();
  auto& ball = Ball("ball", {0, 0}, 0.25f);
  ball.Get<Rigidbody2D>()->SetVelocity({0, 10});  // rises about 5 m
  Steps(20);
  EXPECT_GT(ball.Position().y, 3);  // passed through
  EXPECT_TRUE(log.events.empty());
  Steps(150);
  EXPECT_NEAR(ball.Position().y, 2.25f + 0.25f, 0.05f);  // landed on top
  EXPECT_EQ(log.events, std::vector<std::string>{"Enter:ball"});
}

TEST_F(PhysicsTest, AOneWayPlatformLetsABodyThroughFromTheSide) {
  Load();
  auto& platform = Box("platform", {0, 2}, {4, 0.3f});
  platform.Add<PlatformEffector2D>();
  auto& body = GameObject::Create("tall");
  body.SetPosition(Vec2(-3, 2));
  auto& rb = body.Add<Rigidbody2D>();
  rb.SetGravityScale(0);
  body.Add<BoxCollider2D>().SetSize({0.8f, 2});
  rb.SetVelocity({6, 0});
  Steps(100);
  EXPECT_GT(body.Position().x, 3);  // a side is no floor
}

}  // namespace
}  // namespace physics_test
