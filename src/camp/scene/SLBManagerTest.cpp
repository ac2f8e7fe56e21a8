/*
 * Tests the base scene from both ends. Some tests inject touches and step whole frames, so that a
 * gesture travels through the manager's system list to the camera and the clickable objects;
 * others call an SLBInputSystem directly to check its arithmetic with exact numbers.
 * SLBSceneFixture supplies the shared world, camera, manager and tap recorder, and resets the
 * static parameters that would otherwise leak from one test into the next. The manager gets no
 * world from the fixture, so tests that need the running scene call SetWorld and SetEnable(true)
 * first.
 */
#include "camp/scene/SLBManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camp/scene/ClickableObjectMgr.h"
#include "camp/scene/ModelHelper.h"
#include "camp/scene/RectClickableObject.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBInputSystem.h"
#include "camp/scene/SLBWorld.h"
#include "camp/testing/CampTestBed.h"
#include "config/Camp.h"
#include "config/rules/Camp.h"
#include "data/params/CampScene.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "view/model/testing/ModelTestBed.h"
#include "view/scene/CameraExtensions.h"
#include "view/scene/CameraManager.h"

namespace camp {
namespace {

namespace ClientParameterFields = data::ClientParameterFields;
using platform::Input;
using platform::InputEvent;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;
using platform::Vector3;

Touch At(float x, float y, TouchPhase phase, int finger = 0) {
  Touch t;
  t.fingerId = finger;
  t.position = Vector2(x, y);
  t.phase = phase;
  return t;
}

// Takes every tap it is asked about and writes down where.
class TapRecorder : public IClickableObject {
 public:
  int Order() const override { return 0; }
  // Returning true claims the tap, so an object asked before this one must decline it for the
  // recorder to see it. An empty taps list therefore means that no tap was raised or that another
  // object took it.
  bool HandleClick(Vector3 worldPos) override {
    taps.push_back(worldPos);
    return true;
  }
  std::vector<Vector3> taps;
};

// The base scene's objects over a world of ten camp buildings: the camera at the world centre,
// bounds (-5, -5) to (5, 5) around it, the manager shown.
class SLBSceneFixture {
 public:
  // The default size of 12 lies inside the zoom range and leaves room to zoom both ways; the tip
  // tests pass 15, the upper end of that range.
  explicit SLBSceneFixture(float size = 12.0f) {
    ClientParameterFields::SLBWorldCenter = {0, 0};  // view and logic positions agree
    ClientParameterFields::SlBCameraZoomRange = {};
    SLBInputSystem::Enable = true;
    platform::Stage::Inst().SetTouchTarget(nullptr);
    platform::GameObject* camObject = platform::GameObject::Create("SLBCamera");
    camera = camObject->AddComponent<platform::Camera>();
    camera->orthographic = true;
    rows.reserve(10);
    for (int i = 0; i < 10; ++i) {
      config::Camp& row = rows.emplace_back();
      row.ID = 101 + i;
      row.Pos = {static_cast<float>(i), 0, 0};
      // A separate model name for each row gives every building something of its own to load.
      row.LockModel = "SP:locked" + std::to_string(i);
    }
    // The world is built but not handed to the manager, so a test can choose when SetWorld happens
    // or drive an input system on the world without the manager.
    world = MakeWorld(size);
    platform::GameObject* go = platform::GameObject::Create("SLBManager");
    manager = go->AddComponent<SLBManager>();
    manager->cam = camera;
    ClickableObjectMgr::Register(&recorder);
  }
  // The recorder is a member, so it has to leave the static click list before it is destroyed. The
  // parameters go back to fixed values because tests change them freely, for instance
  // SlbLoadObjPerFrame to 3 or 0.
  ~SLBSceneFixture() {
    ClickableObjectMgr::Unregister(&recorder);
    SLBInputSystem::Enable = true;
    ClientParameterFields::SlbLoadObjPerFrame = 1;
    ClientParameterFields::SlBCameraZoomRange = {};
    ClientParameterFields::SLBWorldCenter = {};
    platform::Stage::Inst().SetTouchTarget(nullptr);
    ModelHelper::UnsetFactory();
  }

  // Can be called again for a second world over the same rows and camera, which is how the world
  // change is tested. Both worlds then steer one camera object.
  std::shared_ptr<SLBWorld> MakeWorld(float size) {
    auto w = std::make_shared<SLBWorld>(0);
    for (const config::Camp& row : rows) w->AddBuilding(row);
    w->cameraEntity.boundMin = {-5, -5};
    w->cameraEntity.boundMax = {5, 5};
    w->SetCamera(camera, size, {0, 0}, true);
    return w;
  }

  CameraEntity& Cam() { return world->cameraEntity; }
  // Counts the buildings whose actor holds an object at this moment; the background actor is not
  // included.
  int Loaded(const SLBWorld& w) const {
    int n = 0;
    for (int i = 0; i < w.buildings.Count(); ++i) n += w.buildings.Ref(i).actor.obj ? 1 : 0;
    return n;
  }

  platform::Camera* camera = nullptr;
  std::vector<config::Camp> rows;
  std::shared_ptr<SLBWorld> world;
  SLBManager* manager = nullptr;
  TapRecorder recorder;
};

class SLBManagerTest : public ::testing::Test {
 protected:
  // The touches are injected before the step so that this very frame reads them. The list is the
  // whole set of fingers for the frame, and an empty one means that no finger is down.
  void Frame(std::vector<Touch> touches, float delta = 1.0f / 30) {
    Input::Inject(InputEvent::Touches(std::move(touches)));
    bed_.Player().Step(delta);
  }
  // One finger down at `from`, moving by `step` pixels for `moves` frames, lifted where it stands.
  void Drag(Vector2 from, Vector2 step, int moves) {
    // Takes moves + 2 frames in all. The lift repeats the last position, so it adds no distance of
    // its own.
    Frame({At(from.x, from.y, TouchPhase::Began)});
    Vector2 p = from;
    for (int i = 0; i < moves; ++i) {
      p = p + step;
      Frame({At(p.x, p.y, TouchPhase::Moved)});
    }
    Frame({At(p.x, p.y, TouchPhase::Ended)});
  }

  // Declared before scene_ and therefore destroyed after it: the fixture's destructor unsets the
  // model factory, which points into this bed, while the bed still exists.
  view::ModelTestBed bed_;
  SLBSceneFixture scene_;
};

// Ten buildings at three per frame load as 3, 3, 3 and 1. The fifth frame must add 0, which shows
// that loading ends and nothing is loaded twice.
TEST_F(SLBManagerTest, ShowLoadsTheBuildingsOverFramesAndHideReleasesEverything) {
  ClientParameterFields::SlbLoadObjPerFrame = 3;
  scene_.world->SetActorRes("SP:bg");  // no factory yet: nothing made
  scene_.manager->SetWorld(scene_.world);
  EXPECT_FALSE(scene_.manager->show());
  scene_.manager->SetEnable(true);
  EXPECT_TRUE(scene_.manager->show());
  EXPECT_EQ(ModelHelper::Factory(), &bed_.Manager());
  EXPECT_TRUE(scene_.world->bgActor.obj);  // the background loads at once
  std::vector<int> perFrame;
  for (int i = 0; i < 5; ++i) {
    // Comparing with the count before the step gives what this single frame loaded, not the
    // running total.
    const int before = scene_.Loaded(*scene_.world);
    bed_.Player().Step(1.0f / 30);
    perFrame.push_back(scene_.Loaded(*scene_.world) - before);
  }
  EXPECT_EQ(perFrame, (std::vector<int>{3, 3, 3, 1, 0}));

  scene_.manager->SetEnable(false);
  EXPECT_FALSE(scene_.manager->show());
  EXPECT_EQ(ModelHelper::Factory(), nullptr);
  // No frame is stepped after SetEnable(false), so the release has to happen inside that call.
  EXPECT_EQ(scene_.Loaded(*scene_.world), 0);
  EXPECT_FALSE(scene_.world->bgActor.obj);
  EXPECT_EQ(scene_.world->buildings.Count(), 10);  // the entities stay for the next show

  ClientParameterFields::SlbLoadObjPerFrame = 0;  // no limit
  scene_.manager->SetEnable(true);
  bed_.Player().Step(1.0f / 30);
  EXPECT_EQ(scene_.Loaded(*scene_.world), 10);
}

TEST_F(SLBManagerTest, ANewWorldOnAShownManagerReleasesTheOldModelsAndLoadsTheNewOnes) {
  ClientParameterFields::SlbLoadObjPerFrame = 0;
  scene_.manager->SetWorld(scene_.world);
  // The pointer is kept only to compare identity: a rebuilt system list would lose the state of a
  // running scene.
  SLBSystem* first = scene_.manager->systems();
  scene_.manager->SetWorld(scene_.world);  // the same world: the same systems
  EXPECT_EQ(scene_.manager->systems(), first);
  scene_.manager->SetEnable(true);
  bed_.Player().Step(1.0f / 30);
  ASSERT_EQ(scene_.Loaded(*scene_.world), 10);

  std::shared_ptr<SLBWorld> next = scene_.MakeWorld(12.0f);
  scene_.manager->SetWorld(next);
  // Checked before the next step, since the old systems run their destroy steps within SetWorld.
  // The new models need a frame, because loading happens in the update.
  EXPECT_EQ(scene_.Loaded(*scene_.world), 0);
  bed_.Player().Step(1.0f / 30);
  EXPECT_EQ(scene_.Loaded(*next), 10);
  // The new world takes input: a drag moves its camera.
  const Vector2 start = next->cameraEntity.position;
  Drag({500, 900}, {0, -20}, 2);
  EXPECT_NE(next->cameraEntity.position, start);
}

// Each case plays a gesture through real frames and then checks all three outcomes, so a drag that
// also taps, or a pinch that also pans, fails as well.
TEST_F(SLBManagerTest, GesturesPanZoomAndTapAsTheirKindSays) {
  scene_.manager->SetWorld(scene_.world);
  scene_.manager->SetEnable(true);
  auto button = std::make_shared<platform::GObject>();
  // World units per screen pixel, used below to turn the 30 dragged pixels into a camera distance.
  const float ratio = scene_.Cam().ratio();
  ASSERT_GT(ratio, 0.0f);

  struct Case {
    const char* name;
    // Whether a UI object lies under the finger in the frame the gesture begins; it is gone for
    // the frames after that.
    bool onUi;
    bool pinch;
    Vector2 step;  // per move frame
    int moves;
    bool pans, taps, zooms;
  };
  const Case cases[] = {
      {"tap", false, false, {0, 0}, 0, false, true, false},
      {"drag", false, false, {0, -10}, 3, true, false, false},
      {"tap on UI", true, false, {0, 0}, 0, false, false, false},
      {"drag from UI over the map", true, false, {0, -10}, 3, false, false, false},
      {"pinch on the map", false, true, {0, 0}, 0, false, false, true},
      {"pinch from UI", true, true, {0, 0}, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_.recorder.taps.clear();
    // The cases share one scene, so the camera's place, speed and size are put back first. The
    // exact comparisons with the origin and with 12 below depend on this.
    scene_.Cam().position = {0, 0};
    scene_.Cam().velocity = {};
    scene_.camera->orthographicSize = 12.0f;
    platform::Stage::Inst().SetTouchTarget(c.onUi ? button : nullptr);
    const Vector2 start{540, 960};
    if (c.pinch) {
      Frame({At(start.x, start.y, TouchPhase::Began)});
      platform::Stage::Inst().SetTouchTarget(nullptr);  // the UI is left behind
      // The second finger lands 100 pixels from the first and is 200 away a frame later, so the
      // spread doubles and the view zooms.
      Frame({At(start.x, start.y, TouchPhase::Moved), At(start.x + 100, start.y, TouchPhase::Began, 1)});
      Frame({At(start.x, start.y, TouchPhase::Moved), At(start.x + 200, start.y, TouchPhase::Moved, 1)});
      Frame({At(start.x, start.y, TouchPhase::Ended)});
    } else {
      Frame({At(start.x, start.y, TouchPhase::Began)});
      // With the UI target cleared right after the first frame, the later moves are over the map.
      // A gesture that still does nothing shows that its starting point decides who owns it.
      platform::Stage::Inst().SetTouchTarget(nullptr);
      Vector2 p = start;
      for (int i = 0; i < c.moves; ++i) {
        p = p + c.step;
        Frame({At(p.x, p.y, TouchPhase::Moved)});
      }
      Frame({At(p.x, p.y, TouchPhase::Ended)});
    }
    // One more frame without fingers lets the release settle, and any leftover inertia would show
    // up in the position.
    Frame({});
    const bool panned = scene_.Cam().position != Vector2(0, 0);
    EXPECT_EQ(panned, c.pans);
    EXPECT_EQ(scene_.recorder.taps.size(), c.taps ? 1u : 0u);
    EXPECT_EQ(scene_.camera->orthographicSize != 12.0f, c.zooms);
    if (c.pans) {
      // The map follows the finger: the camera moved up by at least the dragged 30 pixels.
      EXPECT_GE(scene_.Cam().position.y, 30 * ratio - 1e-4f);
    }
    if (c.taps) {
      // A tap leaves the camera where it was, so converting the start pixel after the gesture
      // gives the same world point as during it.
      const Vector3 expected = view::CameraExtensions::ScreenToWorldPointRT(scene_.camera, {start.x, start.y, 0});
      EXPECT_NEAR(scene_.recorder.taps[0].x, expected.x, 1e-3f);
      EXPECT_NEAR(scene_.recorder.taps[0].y, expected.y, 1e-3f);
    }
    if (c.pinch && c.zooms) {
      EXPECT_EQ(scene_.Cam().velocity, Vector2(0, 0));  // no fling after the fingers lift
    }
  }
}

// The speed is set by hand to 3 and must still be exactly 3 after the disabled drag and an idle
// frame: inertia is paused, neither applied nor decayed. After enabling, a single frame moves the
// camera with that kept speed.
TEST_F(SLBManagerTest, DisabledInputFreezesGesturesAndInertiaUntilEnabledAgain) {
  scene_.manager->SetWorld(scene_.world);
  scene_.manager->SetEnable(true);
  scene_.Cam().velocity = {3, 0};
  SLBInputSystem::Enable = false;
  const Vector2 held = scene_.Cam().position;
  Drag({500, 900}, {0, -20}, 3);
  bed_.Player().Step(1.0f / 30);
  EXPECT_EQ(scene_.Cam().position, held);
  EXPECT_EQ(scene_.Cam().velocity, Vector2(3, 0));
  EXPECT_TRUE(scene_.recorder.taps.empty());
  SLBInputSystem::Enable = true;
  bed_.Player().Step(1.0f / 30);
  EXPECT_GT(scene_.Cam().position.x, held.x);
}

// A factor removes its share of the current size: 0.1 of 12 gives 10.8, 0.5 would give 6 and stops
// at 10, and -1 would give 24 and stops at 15. Pixels are first taken as a share of the screen
// height and multiplied by 1.5, so 192 on a height of 1920 removes 0.15 of the size and gives
// 10.2. An unknown type leaves the size alone.
TEST_F(SLBManagerTest, ZoomStaysInTheRangeAndReclampsThePosition) {
  SLBInputSystem input(scene_.world.get());
  struct Case {
    core::ZoomType type;
    float value;
    float size;
  };
  const Case cases[] = {
      {core::ZoomType::Factor, 0.1f, 12.0f - 1.2f},
      {core::ZoomType::Factor, 0.5f, 10.0f},   // below the minimum
      {core::ZoomType::Factor, -1.0f, 15.0f},  // above the maximum
      {core::ZoomType::Pixels, 192.0f, 12.0f - 12.0f * (192.0f / platform::Screen::Height()) * 1.5f},
      {static_cast<core::ZoomType>(7), 5.0f, 12.0f},
  };
  for (const Case& c : cases) {
    scene_.camera->orthographicSize = 12.0f;
    input.OnZooming({c.type, c.value});
    EXPECT_NEAR(scene_.camera->orthographicSize, c.size, 1e-4f) << c.value;
    EXPECT_TRUE(input.zoomed);
  }
  // A range set in the parameters replaces the limits of 10 and 15 that apply while it is empty.
  // From 12, a factor of 1 would reach 0 and stops at 11.
  ClientParameterFields::SlBCameraZoomRange = {11.0f, 13.0f};
  input.OnZooming({core::ZoomType::Factor, 1.0f});
  EXPECT_FLOAT_EQ(scene_.camera->orthographicSize, 11.0f);
  // Zoomed out to 15 the extent is 0: a camera past the bounds comes back inside.
  scene_.Cam().position = {20, 0};
  input.OnZooming({core::ZoomType::Factor, -1.0f});
  EXPECT_FLOAT_EQ(scene_.camera->orthographicSize, 13.0f);
  // The allowed reach past the bound depends on the size, so it is read after the zoom.
  EXPECT_LE(scene_.Cam().position.x, 5.0f + scene_.Cam().GetExt().x + 1e-4f);
}

// The decay depends on time and not on the number of calls: 1/60 s takes 10 to 8.5, and 1/30 s
// counts as two such steps, 0.85 * 0.85 = 0.7225. A speed of 0.0105 falls to 0.008925 and is cut
// to zero, so the camera does not creep on.
TEST_F(SLBManagerTest, InertiaDecaysTo085EverySixtiethAndHalvesAgainstABound) {
  SLBInputSystem input(scene_.world.get());
  scene_.Cam().velocity = {10, 0};
  input.ReductionVelocity(1.0f / 60);
  EXPECT_NEAR(scene_.Cam().velocity.x, 8.5f, 1e-4f);
  input.ReductionVelocity(1.0f / 30);
  EXPECT_NEAR(scene_.Cam().velocity.x, 8.5f * 0.7225f, 1e-4f);
  scene_.Cam().velocity = {0.0105f, 0};
  input.ReductionVelocity(1.0f / 60);  // below 0.01: stopped
  EXPECT_EQ(scene_.Cam().velocity, Vector2(0, 0));

  // At the right bound, a fling further right halves every frame while the camera stays put.
  const float right = 5.0f + scene_.Cam().GetExt().x;
  scene_.Cam().position = {right, 0};
  scene_.Cam().velocity = {8, 0};
  // Each call would carry the camera 0.1 s further right, but the clamp holds it at the bound. The
  // speed is halved for each blocked call: 8, 4, 2, 1.
  for (float expected : {4.0f, 2.0f, 1.0f}) {
    input.UpdateVelocity(0.1f);
    EXPECT_FLOAT_EQ(scene_.Cam().velocity.x, expected);
    EXPECT_FLOAT_EQ(scene_.Cam().position.x, right);
  }
  // Inside the bounds the speed is kept.
  scene_.Cam().position = {0, 0};
  scene_.Cam().velocity = {1, 0};
  input.UpdateVelocity(0.5f);
  EXPECT_EQ(scene_.Cam().velocity, Vector2(1, 0));
  EXPECT_FLOAT_EQ(scene_.Cam().position.x, 0.5f);
  // The engine camera must follow the logical position; with the world centre at zero the two are
  // equal.
  EXPECT_FLOAT_EQ(scene_.camera->GetGameObject().GetTransform().Position().x, 0.5f);
}

// The handlers are called without OnUpdate, so the frame delta is still its initial 0. Dividing
// the moved distance by it would give an infinite or undefined speed, which the finite check would
// catch in the position. The finger did move, so no tap is expected either.
TEST_F(SLBManagerTest, AFrameOfNoTimeAddsNeitherInertiaNorTipSpeed) {
  SLBInputSystem input(scene_.world.get());
  input.OnPointerDown({{540, 960}, {}});
  input.OnPointerMove({{540, 950}, {0, -10}});
  input.OnPointerUp({{540, 940}, {0, -10}});  // raised outside OnUpdate: no frame time known
  EXPECT_EQ(scene_.Cam().velocity, Vector2(0, 0));
  EXPECT_TRUE(std::isfinite(scene_.Cam().position.y));
  EXPECT_TRUE(scene_.recorder.taps.empty());
}

// The edge tip against the local server's camp test bed, whose tip dialog records the texts.
class SLBInputTipTest : public ::testing::Test {
 protected:
  // Comes before scene_ so that the fixture is torn down while the bed is still there.
  CampTestBed bed_;
  SLBSceneFixture scene_{15.0f};  // zoomed out: extent 0, the tip line is the top bound
};

// The start height alone decides the case: 5 lies on the tip line, 4.95 is 0.05 away and within
// the threshold, and 4 is a full unit away. The same push follows each time, so only the state set
// on pointer down can make the difference.
TEST_F(SLBInputTipTest, AFastUpwardPushPastTheAreaFromTheTipLineShowsTheTipAndDoesNotTap) {
  SLBInputSystem input(scene_.world.get());
  struct Case {
    float startY;
    bool tip;
  };
  // Tip line: 5 + 0; threshold 0.1.
  const Case cases[] = {{5.0f, true}, {4.95f, true}, {4.0f, false}};
  for (const Case& c : cases) {
    CampTestBed::Tips().clear();
    scene_.recorder.taps.clear();
    // At the left bound and pushed further left while the finger goes up steeply.
    scene_.Cam().position = {-5.0f, c.startY};
    input.OnPointerDown({{540, 960}, {}});
    EXPECT_EQ(input.shouldTip, c.tip ? TipState::Checked : TipState::None) << c.startY;
    // Gives the handlers called below a frame time of 1/60 s; without it the push would have no
    // speed and could not count as fast.
    input.OnUpdate(1.0f / 60);  // no touches: only the frame time is taken
    // The map follows the finger, so 20 pixels to the right press the camera left against its
    // bound, while 100 pixels up in one frame make the push steep and fast.
    input.OnPointerMove({{560, 1060}, {20, 100}});
    input.OnPointerUp({{560, 1060}, {0, 0}});
    // The tip is shown through the dialog, so a few frames pass before the recorded texts are
    // read.
    bed_.Loop().StepFrames(3);
    EXPECT_EQ(CampTestBed::Tips(), c.tip ? std::vector<std::string>{"SLBMoreAreaTip"} : std::vector<std::string>{}) << c.startY;
    EXPECT_TRUE(scene_.recorder.taps.empty());
  }
}

TEST_F(SLBInputTipTest, TheBorderExplainsTheEdgeBySeason) {
  // The parameter is static and shared with other tests, so it is saved here and put back at the
  // end.
  const std::int32_t saved = config::ParameterTable::SlgSystemOpenSeason;
  platform::GameObject* go = platform::GameObject::Create("Border");
  // Kept inactive until order is set, so the border becomes active with its final place in the
  // click order.
  go->SetActive(false);
  auto* border = go->AddComponent<SLBBorderClickableObject>();
  border->order = 1;  // ahead of the fixture's recorder
  go->SetActive(true);
  struct Case {
    std::int32_t openSeason;
    const char* tip;
  };
  for (const Case& c : {Case{1000, "SLBMoreAreaTip"}, Case{-1, "SLGWillComeTip"}}) {
    config::ParameterTable::SlgSystemOpenSeason = c.openSeason;
    CampTestBed::Tips().clear();
    // The border must claim the tap. The empty recorder below confirms that the object with order
    // 1 was asked before the one with order 0.
    EXPECT_TRUE(ClickableObjectMgr::HandleClick({1, 1, 0}));
    bed_.Loop().StepFrames(3);
    EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{c.tip});
    EXPECT_TRUE(scene_.recorder.taps.empty());
  }
  config::ParameterTable::SlgSystemOpenSeason = saved;
  // The border's object is not destroyed here, so it is disabled to stop it from answering later
  // taps.
  border->SetEnabled(false);
}

// The base scene as the start-up builds it carries the map's border areas: while the scene is
// shown, a tap past the upper bound (a finger down and up on the map, as the input system reads
// it) shows the border's tip; a tap on the map inside the bounds does not, and a hidden scene
// answers no tap at all.
TEST_F(SLBInputTipTest, TheBuiltSceneAnswersATapOnItsBorderWithTheTip) {
  const std::int32_t saved = config::ParameterTable::SlgSystemOpenSeason;
  config::ParameterTable::SlgSystemOpenSeason = 1000;
  // The recorder claims every tap offered to it, which would make the final check for an
  // unanswered tap fail.
  ClickableObjectMgr::Unregister(&scene_.recorder);
  SLBManager* made = SLBManager::CreateInScene();
  ASSERT_EQ(made->borders().size(), 4u);
  made->SetWorld(scene_.world);
  made->SetEnable(true);
  scene_.Cam().position = {0, 5};  // at the upper bound, zoomed out
  // The position was written directly, so the engine camera has to be brought along before world
  // points are converted to screen pixels through it.
  scene_.Cam().SyncPosition(false);
  // Index 0 is the top area, following the order in which PlaceBorders fills the rectangles.
  const SLBBorderClickableObject& top = *made->borders()[0];
  const Vector3 at = top.GetGameObject().GetTransform().Position();
  // Rect is relative to the border's object, so adding the object's position gives the centre of
  // the area in the world.
  const Vector3 border{at.x + top.Rect.x, at.y + top.Rect.y, 0};
  EXPECT_GT(border.y, 5.0f) << "past the upper bound";
  // Down and up fall on the same pixel in separate frames, which makes a tap and not a drag. The
  // last frames have no finger and give the tip time to appear.
  const auto tap = [&](Vector3 world) {
    const Vector3 screen = view::CameraExtensions::WorldToScreenPointRT(scene_.camera, world);
    Input::Inject(InputEvent::Touches({At(screen.x, screen.y, TouchPhase::Began)}));
    bed_.Loop().StepFrames(1);
    Input::Inject(InputEvent::Touches({At(screen.x, screen.y, TouchPhase::Ended)}));
    bed_.Loop().StepFrames(1);
    Input::Inject(InputEvent::Touches({}));
    bed_.Loop().StepFrames(3);
  };
  CampTestBed::Tips().clear();
  tap(border);
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{"SLBMoreAreaTip"});
  CampTestBed::Tips().clear();
  // This point is on the bound itself, while the top area begins a quarter of the reference view's
  // full height above it.
  tap({0, 5, 0});
  EXPECT_TRUE(CampTestBed::Tips().empty()) << "inside the bounds";
  made->SetEnable(false);
  // Asked directly and not through touches, since a hidden manager's input is stopped and would
  // prove nothing about the borders.
  EXPECT_FALSE(ClickableObjectMgr::HandleClick(border)) << "a hidden scene's borders are not listed";
  platform::Object::Destroy(&made->GetGameObject());
  // Puts the recorder back so that the fixture's destructor finds the state it set up.
  ClickableObjectMgr::Register(&scene_.recorder);
  config::ParameterTable::SlgSystemOpenSeason = saved;
}

}  // namespace
}  // namespace camp
