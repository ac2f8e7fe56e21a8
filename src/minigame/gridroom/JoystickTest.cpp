// The touch joystick on the toolkit stand-in: the knob clamped to its radius, the angle in the
// UI's axes, a second finger ignored, the end reported at the release while the knob returns.
#include "minigame/gridroom/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "minigame/gridroom/EvilWorld.h"
#include "minigame/testing/GameDialogKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"

namespace minigame {
namespace test_joystick {

// Drives a real Joystick over a hand-built component tree and records its callbacks in order in
// events_, with the reported angles in angles_.
class JoystickTest : public ::testing::Test {
 protected:
  // The button's centre, (150 + 50, 1550 + 50), coincides with the centre of "center", so the knob
  // starts at its rest point. Children get their names before Create, which needs them to bind the
  // fields.
  void SetUp() override {
    root_ = std::make_shared<platform::GComponent>();
    auto button = std::make_shared<platform::GButton>();
    button->SetName("button");
    button->SetSize(100, 100);
    button->SetXY(150, 1550);
    auto area = std::make_shared<platform::GComponent>();
    area->SetName("touchArea");
    area->SetSize(1080, 1920);
    auto thumb = std::make_shared<platform::GComponent>();
    thumb->SetName("thumb");
    auto center = std::make_shared<platform::GComponent>();
    center->SetName("center");
    center->SetSize(300, 300);
    center->SetXY(50, 1450);  // rest at (200, 1600)
    for (const auto& c : std::vector<std::shared_ptr<platform::GObject>>{area, center, thumb, button}) root_->AddChild(c);
    stick_ = ui::UIObjectWrap<platform::GComponent>::Create<Joystick>(root_.get());
    stick_->onBegin = [this] { events_.push_back("begin"); };
    stick_->onMove = [this](float deg) {
      events_.push_back("move");
      angles_.push_back(deg);
    };
    stick_->onEnd = [this] { events_.push_back("end"); };
  }
  // Stops a glide that a test left running, while the controls it moves still exist.
  void TearDown() override { stick_->Dispose(); }
  // The position goes to the Stage first because the joystick's handlers read it from there; the
  // event is raised only with the finger id. A phase other than the three names raises nothing.
  void Touch(int id, float x, float y, const char* phase) {
    platform::Stage::Inst().SetTouchPosition(id, x, y);
    platform::GObject* area = root_->GetChild("touchArea");
    if (std::string(phase) == "begin") area->TouchBegin(id);
    if (std::string(phase) == "move") area->TouchMove(id);
    if (std::string(phase) == "end") area->TouchEnd(id);
  }
  // Adds half of the 100 x 100 button, so results compare directly with touch positions.
  platform::Vector2 Knob() const {
    const platform::GObject* b = root_->GetChild("button");
    return {b->X() + 50, b->Y() + 50};
  }
  // Declared first, so it is built before the component tree and the stick and destroyed after
  // them.
  MiniGameTestBed bed_;
  std::shared_ptr<platform::GComponent> root_;
  std::shared_ptr<Joystick> stick_;
  std::vector<std::string> events_;
  std::vector<float> angles_;
};

TEST_F(JoystickTest, TheKnobStaysWithinItsRadiusAndASecondFingerIsIgnored) {
  ASSERT_EQ(stick_->radius, 150);
  Touch(1, 500, 500, "begin");
  EXPECT_EQ(stick_->touchId, 1);
  // The knob jumps from its rest to the finger as soon as the touch begins.
  EXPECT_FLOAT_EQ(Knob().x, 500);
  EXPECT_TRUE(root_->GetChild("center")->Visible());
  Touch(1, 800, 500, "move");
  EXPECT_FLOAT_EQ(Knob().x, 650);  // 300 to the right, clamped to 150
  EXPECT_FLOAT_EQ(Knob().y, 500);
  Touch(1, 500, 900, "move");
  // The second move is measured from the clamped knob at (650, 500): the finger went 300 left and
  // 400 down, which leaves an offset of (-150, 400). Measuring from the finger's start would give
  // (0, 400) and a different angle.
  const float a = std::atan2(400.0f, -150.0f);
  EXPECT_NEAR(Knob().x, 500 + std::cos(a) * 150, 1e-3);
  EXPECT_NEAR(Knob().y, 500 + std::sin(a) * 150, 1e-3);
  // One angle for each accepted move; the begin reports none.
  ASSERT_EQ(angles_.size(), 2u);
  EXPECT_NEAR(angles_[0], 0, 1e-4);
  EXPECT_NEAR(angles_[1], a * 180 / 3.14159265f, 1e-3);
  ASSERT_NE(stick_->_thumb, nullptr);
  EXPECT_NEAR(stick_->_thumb->Rotation(), angles_[1] + 90, 1e-3) << "the pointer turns with the stick";
  // A second finger neither takes the stick nor moves it.
  Touch(2, 100, 100, "begin");
  Touch(2, 120, 100, "move");
  // The release of finger 2 must not free the stick either, so touchId is checked after it.
  Touch(2, 120, 100, "end");
  EXPECT_EQ(stick_->touchId, 1);
  // No second "begin" and no "end": the three calls of finger 2 reached no callback.
  EXPECT_EQ(events_, (std::vector<std::string>{"begin", "move", "move"}));
}

TEST_F(JoystickTest, TheEndIsReportedAtTheReleaseAndTheKnobReturnsInAThirdOfASecond) {
  Touch(1, 500, 500, "begin");
  // 60 to the right is inside the radius of 150, so this move is not clamped.
  Touch(1, 560, 500, "move");
  EXPECT_NEAR(stick_->_thumb->Rotation(), 90, 1e-3);  // pointing right
  Touch(1, 560, 500, "end");
  // The release adds 180 to the 90 the pointer already had.
  EXPECT_NEAR(stick_->_thumb->Rotation(), 270, 1e-3) << "turned round at the release";
  EXPECT_EQ(events_.back(), "end");
  EXPECT_EQ(stick_->touchId, -1);
  EXPECT_TRUE(stick_->Returning());
  // The ring stays hidden during the glide and shows again when it completes.
  EXPECT_FALSE(root_->GetChild("center")->Visible());
  Touch(1, 600, 500, "move");  // no finger owns the stick: no move
  // Still the single angle of the move made before the release.
  EXPECT_EQ(angles_.size(), 1u);
  // 0.35 s in steps of 0.05 s outlasts the 0.3 s glide, so its completion has run before the
  // checks below.
  gamekit::StepFor(bed_, 0.35, 0.05);
  EXPECT_FALSE(stick_->Returning());
  EXPECT_FLOAT_EQ(Knob().x, 200);
  EXPECT_FLOAT_EQ(Knob().y, 1600);
  EXPECT_FLOAT_EQ(stick_->_thumb->Rotation(), 0);
  EXPECT_TRUE(root_->GetChild("center")->Visible());
  // A new touch during a return takes the stick at once.
  Touch(3, 300, 300, "begin");
  // No time is stepped after this release, so the glide is still pending when finger 4 lands.
  Touch(3, 300, 300, "end");
  Touch(4, 400, 400, "begin");
  EXPECT_EQ(stick_->touchId, 4);
  // The begin dropped the pending tween, and the knob stands at the new finger instead of moving
  // to its rest.
  EXPECT_FALSE(stick_->Returning());
  EXPECT_FLOAT_EQ(Knob().x, 400);
}

TEST_F(JoystickTest, TheStickSteersTheGridRoomPlayer) {
  EvilWorld world(0);
  // The checks below read the direction through Move, so the player needs one before the stick is
  // used.
  world.agents.AddRef().actor.Move = std::make_shared<EvilMove>();
  world.BindJoystick(*stick_);
  Actor& me = world.player().actor;
  Touch(1, 500, 500, "begin");
  EXPECT_TRUE(me.CameraFollow);
  Touch(1, 500, 600, "move");  // 90 degrees: down on the screen, -y in the world
  EXPECT_NEAR(me.Move->Direction.x, 0, 1e-5);
  EXPECT_NEAR(me.Move->Direction.y, -1, 1e-5);
  Touch(1, 500, 600, "end");
  // The release has to stop the player; without the zero direction it would go on moving down.
  EXPECT_FLOAT_EQ(me.Move->Direction.SqrMagnitude(), 0);
}

}  // namespace test_joystick
}  // namespace minigame
