// The grid room's camera and input: the bounds that widen as the view zooms in, the fling and
// its decay, taps, drags and pinches, the glide to the player and the player's steering; and
// the model upkeep of the scene view.
#include <gtest/gtest.h>

#include <cmath>

#include "camp/scene/ClickableObjectMgr.h"
#include "minigame/testing/GridRoomTestKit.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace minigame {
namespace test_evilcamera {

using gridroomkit::Match;
using gridroomkit::RoomMap;
using platform::Vector2;
using platform::Vector3;

// Records the taps the click manager hands out, before every other object.
struct TapRecorder final : camp::IClickableObject {
  int taps = 0;
  int Order() const override { return 1000; }
  bool HandleClick(Vector3) override {
    ++taps;
    return true;
  }
};

class EvilCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    RoomMap map = RoomMap::Row(2);
    map.agents.resize(1);
    match_ = std::make_unique<Match>(bed_, map);
    camObject_ = platform::GameObject::Create("EvilTestCamera");
    camera_ = camObject_->AddComponent<platform::Camera>();
    camera_->orthographic = true;
    EvilWorld& w = *match_->world;
    w.SetCamera(camera_, 15, {-0.5f, 4, 0}, true);
    w.cameraEntity.boundMin = {-25, -42};
    w.cameraEntity.boundMax = {28, 18};
    w.cameraEntity.SyncPosition(false);
    input_ = std::make_unique<EvilInputSystem>(w);
    camp::ClickableObjectMgr::Register(&taps_);
  }
  void TearDown() override {
    camp::ClickableObjectMgr::Unregister(&taps_);
    input_.reset();
    match_.reset();
    platform::Object::Destroy(camObject_);
  }
  CameraEntity& Cam() { return match_->world->cameraEntity; }

  MiniGameTestBed bed_;
  std::unique_ptr<Match> match_;
  platform::GameObject* camObject_ = nullptr;
  platform::Camera* camera_ = nullptr;
  std::unique_ptr<EvilInputSystem> input_;
  TapRecorder taps_;
};

TEST_F(EvilCameraTest, BoundsWidenAsTheViewZoomsIn) {
  struct Case {
    float size;
    Vector2 lo, hi;
  };
  const Case cases[] = {{15, {-25, -42}, {28, 18}}, {10, {-27.3073f, -47}, {30.3073f, 23}}};
  for (const Case& c : cases) {
    camera_->orthographicSize = c.size;
    for (const Vector2 far : {Vector2{-1000, -1000}, Vector2{1000, 1000}}) {
      Vector3 out;
      EXPECT_TRUE(EvilHelper::ClampPositionToBounds(Cam(), {far.x, far.y, 0}, Cam().GetExt(), out)) << c.size;
      const Vector2 expect = far.x < 0 ? c.lo : c.hi;
      EXPECT_NEAR(out.x, expect.x, 1e-3) << c.size;
      EXPECT_NEAR(out.y, expect.y, 1e-3) << c.size;
    }
    Vector3 inside;
    EXPECT_FALSE(EvilHelper::ClampPositionToBounds(Cam(), {0, 0, 3}, Cam().GetExt(), inside));
    EXPECT_FLOAT_EQ(inside.z, 3);
  }
  // The initial centre is the configured position, and the camera stands at z -50.
  camera_->orthographicSize = 15;
  EvilWorld& w = *match_->world;
  w.SetCamera(camera_, 15, {-0.5f, 4, 0}, true);
  EXPECT_FLOAT_EQ(Cam().position.x, -0.5f);
  EXPECT_FLOAT_EQ(camera_->GetTransform().Position().z, -50);
}

TEST_F(EvilCameraTest, AFreeFlingLosesFifteenPercentPerSixtiethAndStopsBelowAHundredth) {
  Cam().velocity = {30, 0};
  input_->ReductionVelocity(1.0f / 60);
  EXPECT_NEAR(Cam().velocity.x, 25.5f, 1e-3);
  int frames = 0;
  while (Cam().velocity.SqrMagnitude() > 0 && frames < 1000) {
    const float before = Cam().velocity.Magnitude();
    input_->ReductionVelocity(1.0f / 60);
    ++frames;
    if (Cam().velocity.SqrMagnitude() > 0) {
      EXPECT_GE(Cam().velocity.Magnitude(), 0.01f);
    }
    EXPECT_LT(Cam().velocity.Magnitude(), before);
  }
  EXPECT_LT(frames, 1000);
  // Against a bound the velocity halves in every frame that hits it.
  Cam().position = {28, 0};
  Cam().velocity = {8, 0};
  input_->UpdateVelocity(0.1f);
  EXPECT_FLOAT_EQ(Cam().position.x, 28);
  EXPECT_FLOAT_EQ(Cam().velocity.x, 4);
  input_->UpdateVelocity(0.1f);
  EXPECT_FLOAT_EQ(Cam().velocity.x, 2);
  Cam().velocity = {-8, 0};
  input_->UpdateVelocity(0.1f);
  EXPECT_FLOAT_EQ(Cam().velocity.x, -8);
  EXPECT_FLOAT_EQ(Cam().position.x, 27.2f);
}

TEST_F(EvilCameraTest, TapsDragsAndPinches) {
  const float r = Cam().ratio();
  ASSERT_GT(r, 0);
  input_->OnUpdate(0.02f);  // the frame time of the gestures below
  struct Case {
    const char* what;
    std::vector<Vector2> moves;
    Vector2 upDelta;
    bool pinch;
    int taps;
    Vector2 velocity;  // after the release
  };
  const Case cases[] = {
      {"a press and a release", {}, {0, 0}, false, 1, {0, 0}},
      {"a drag of negative deltas taps, the release delta still flings", {{-3, -2}}, {-1, 0}, false, 1, {r / 0.02f, 0}},
      {"a drag to the right does not tap", {{4, 0}}, {2, 0}, false, 0, {-2 * r / 0.02f, 0}},
      {"a pinch neither flings nor taps", {{4, 0}}, {2, 0}, true, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    taps_.taps = 0;
    Cam().position = {0, 0};
    input_->OnPointerDown({{500, 500}, {0, 0}});
    for (const Vector2 d : c.moves) input_->OnPointerMove({{500, 500}, d});
    if (!c.moves.empty()) {
      EXPECT_NEAR(Cam().position.x, -c.moves[0].x * r, 1e-4) << c.what;
      EXPECT_NEAR(Cam().position.y, -c.moves[0].y * r, 1e-4) << c.what;
    }
    if (c.pinch) input_->OnZooming({core::ZoomType::Pixels, 100});
    input_->OnPointerUp({{500, 500}, c.upDelta});
    EXPECT_EQ(taps_.taps, c.taps) << c.what;
    EXPECT_NEAR(Cam().velocity.x, c.velocity.x, 1e-3) << c.what;
    EXPECT_NEAR(Cam().velocity.y, c.velocity.y, 1e-3) << c.what;
  }
  // The pinch zoomed in within the range: 15 - 15 x 100 / height x 1.5, no lower than 10.
  const float expected = std::max(10.0f, 15.0f - 15.0f * 100.0f / static_cast<float>(platform::Screen::Height()) * 1.5f);
  EXPECT_NEAR(camera_->orthographicSize, expected, 1e-3);
  input_->OnZooming({core::ZoomType::Factor, 5});
  EXPECT_FLOAT_EQ(camera_->orthographicSize, 10);
  input_->OnZooming({core::ZoomType::Factor, -5});
  EXPECT_FLOAT_EQ(camera_->orthographicSize, 15);
}

TEST_F(EvilCameraTest, TheCameraGlidesToThePlayerThenFollowsItRigidly) {
  EvilWorld& w = *match_->world;
  Actor& me = w.player().actor;
  me.Position = {20, 10, 0};
  Cam().position = {-20, -30};
  me.CameraFollow = true;
  int frames = 0;
  input_->OnUpdate(1.0f / 60);
  EXPECT_TRUE(input_->Gliding());
  EXPECT_FALSE(me.CameraFollow);
  // While gliding, a drag does not move the camera.
  const Vector2 gliding = Cam().position;
  input_->OnPointerDown({{1, 1}, {0, 0}});
  input_->OnPointerMove({{1, 1}, {50, 50}});
  EXPECT_FLOAT_EQ(Cam().position.x, gliding.x);
  while (input_->Gliding() && frames < 600) {
    input_->OnUpdate(1.0f / 60);
    ++frames;
  }
  EXPECT_LT(frames, 120);  // a smoothing time of 0.1 s
  const float dx = Cam().position.x - 20;
  const float dy = Cam().position.y - 10;
  EXPECT_LT(dx * dx + dy * dy, 0.5f);

  // Steering in FindRoom: the player walks, the camera stands on it.
  w.Stage = EvilGameStage::FindRoom;
  me.Move->Direction = {1, 0, 0};
  input_->OnUpdate(0.1f);
  EXPECT_NEAR(me.Position.x, 20.75f, 1e-4);
  EXPECT_FLOAT_EQ(Cam().position.x, me.Position.x);
  EXPECT_FLOAT_EQ(Cam().position.y, me.Position.y);
  // Outside FindRoom the player does not move.
  w.Stage = EvilGameStage::BattlePrepare;
  input_->OnUpdate(0.1f);
  EXPECT_NEAR(me.Position.x, 20.75f, 1e-4);
}

TEST_F(EvilCameraTest, ASecondGlideStartsWithTheSmoothingVelocityTheFirstLeft) {
  EvilWorld& w = *match_->world;
  Actor& me = w.player().actor;
  me.Position = {20, 10, 0};
  Cam().position = {-20, -30};
  me.CameraFollow = true;
  for (int frames = 0; frames < 600 && (frames == 0 || input_->Gliding()); ++frames) input_->OnUpdate(1.0f / 60);
  ASSERT_FALSE(input_->Gliding());
  const Vector2 from = Cam().position;

  // Back the other way: the first glide ended still moving towards +x and +y, so the second one
  // starts slower than a glide from rest.
  me.Position = {-20, -30, 0};
  me.CameraFollow = true;
  input_->OnUpdate(1.0f / 60);
  const float carried = (Cam().position - from).Magnitude();

  Cam().position = from;
  Cam().SyncPosition(false);
  me.CameraFollow = true;
  EvilInputSystem fromRest(w);
  fromRest.OnUpdate(1.0f / 60);
  const float rested = (Cam().position - from).Magnitude();
  EXPECT_GT(rested, 0.0f);
  EXPECT_LT(carried, rested);
}

TEST_F(EvilCameraTest, ModelsAreBuiltOnlyWhenDirtyAndKeptForTheSameResource) {
  EvilWorld& w = *match_->world;
  match_->Frame();
  Actor& room = w.sceneObjs.Ref(0);
  ASSERT_TRUE(room.Obj);
  const auto first = room.Obj;
  EXPECT_FALSE(room.IsDirty(ActorDirtyFlag::Res));
  const std::int32_t firstId = first->ID();
  room.SetRes(room.Res, "default");
  match_->Frame();
  EXPECT_EQ(room.Obj, first);
  EXPECT_EQ(room.Obj->ID(), firstId);
  EXPECT_EQ(room.Obj->Res()->rawRes, "evil_room");
  room.SetRes("evil_other", "default");
  match_->Frame();
  ASSERT_TRUE(room.Obj);
  EXPECT_EQ(room.Obj->Res()->rawRes, "evil_other");
  ASSERT_TRUE(w.player().actor.Obj);
  EXPECT_TRUE(w.boss.actor.Obj);

  // Turning: right for a positive x, left otherwise.
  Actor& me = w.player().actor;
  me.SyncDirection({0, 1, 0});
  EXPECT_LT(me.Obj->Scale().x, 0);
  me.SyncDirection({1, 0, 0});
  EXPECT_GT(me.Obj->Scale().x, 0);

  // A stop gives the models back; a start brings every actor back, agents and boss too.
  match_->systems->OnDestory();
  EXPECT_FALSE(room.Obj);
  EXPECT_FALSE(me.Obj);
  EXPECT_TRUE(w.BedOccupiedActors.at(1)->actor.Obj);
  match_->systems->OnStart();
  match_->Frame();
  EXPECT_TRUE(room.Obj);
  EXPECT_TRUE(me.Obj);
  EXPECT_TRUE(w.boss.actor.Obj);
}

}  // namespace test_evilcamera
}  // namespace minigame
