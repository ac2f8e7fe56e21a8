#include "ui/PopupWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"

namespace ui {
namespace {

class CountingPopup : public PopupWindow {
 public:
  void OnHide() override { ++hidden; }
  int hidden = 0;
};

// A screen with a popup whose label lies three levels below it, and an empty spot beside.
class PopupWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Stage::Inst().Reset();
    popup_ = std::make_shared<CountingPopup>();
    auto level1 = std::make_shared<platform::GComponent>("frame");
    auto level2 = std::make_shared<platform::GComponent>("row");
    label_ = std::make_shared<platform::GTextField>("label");
    level2->AddChild(label_);
    level1->AddChild(level2);
    popup_->AddChild(level1);
    platform::Stage::Inst().Root().AddChild(popup_);
    empty_ = std::make_shared<platform::GGraph>("empty");
    platform::Stage::Inst().Root().AddChild(empty_);
    popup_->SetRemoveEvent([this] { ++removed_; });
  }
  void TearDown() override { platform::Stage::Inst().Reset(); }
  // One frame of the owning screen: the frame begins, the popup is stepped.
  void Frame() {
    player_.Step(0.02);
    popup_->Update();
  }
  void Tap(const std::shared_ptr<platform::GObject>& target) { platform::Stage::Inst().Touch(target); }

  platform::TestPlayer player_;
  std::shared_ptr<CountingPopup> popup_;
  std::shared_ptr<platform::GTextField> label_;
  std::shared_ptr<platform::GGraph> empty_;
  int removed_ = 0;
};

TEST_F(PopupWindowTest, TheOpeningTapAndTapsInsideKeepItAnEmptySpotHidesItOnce) {
  Frame();  // visible: arms in this frame
  EXPECT_TRUE(popup_->_hasEvent);
  Tap(empty_);  // the tap of the frame that opened it
  EXPECT_TRUE(popup_->Visible());
  Frame();
  Tap(label_);
  Tap(popup_);
  EXPECT_TRUE(popup_->Visible());
  EXPECT_EQ(popup_->hidden, 0);

  Tap(empty_);
  EXPECT_FALSE(popup_->Visible());
  EXPECT_EQ(popup_->hidden, 1);
  EXPECT_EQ(removed_, 1);
  EXPECT_FALSE(popup_->_hasEvent);
  // Disarmed: later taps reach nothing, the callback does not run again.
  Tap(nullptr);
  Frame();
  EXPECT_EQ(popup_->hidden, 1);
  EXPECT_EQ(removed_, 1);
}

TEST_F(PopupWindowTest, ATapOnNothingHidesItAndHidingOrClosingDisarms) {
  Frame();
  Frame();
  Tap(nullptr);
  EXPECT_FALSE(popup_->Visible());
  EXPECT_EQ(popup_->hidden, 1);

  // Shown again, then hidden by its owner: the next step disarms with the new callback.
  int second = 0;
  popup_->SetRemoveEvent([&] { ++second; });
  popup_->SetVisible(true);
  Frame();
  popup_->SetVisible(false);
  Frame();
  EXPECT_FALSE(popup_->_hasEvent);
  EXPECT_EQ(second, 1);

  popup_->SetVisible(true);
  Frame();
  popup_->Close();
  EXPECT_FALSE(popup_->Visible());
  EXPECT_FALSE(popup_->_hasEvent);
  Frame();
  Tap(empty_);
  EXPECT_EQ(popup_->hidden, 1);  // closed by code: OnHide is for outside taps only
}

TEST_F(PopupWindowTest, DisposalDropsTheStageListener) {
  Frame();
  EXPECT_FALSE(platform::Stage::Inst().OnTouchBegin().IsEmpty());
  popup_->Dispose();
  EXPECT_TRUE(platform::Stage::Inst().OnTouchBegin().IsEmpty());
  EXPECT_EQ(removed_, 1);
  Frame();
  Tap(empty_);
  EXPECT_EQ(popup_->hidden, 0);

  // A popup destroyed while armed leaves nothing behind either.
  auto other = std::make_shared<CountingPopup>();
  other->Update();
  EXPECT_FALSE(platform::Stage::Inst().OnTouchBegin().IsEmpty());
  other.reset();
  EXPECT_TRUE(platform::Stage::Inst().OnTouchBegin().IsEmpty());
}

// A screen the process keeps to its end (the dialog manager's open screens) may still hold an
// armed popup when the statics go. The popup is let go after the stage's static would have
// been destroyed (the exit handler is registered before the stage is first used) and still
// finds the stage to leave, so the process ends cleanly.
std::shared_ptr<PopupWindow>& PopupKeptToTheEnd() {
  static auto* kept = new std::shared_ptr<PopupWindow>();
  return *kept;
}

TEST(PopupWindowExitTest, AnArmedPopupLetGoAfterTheStaticsEndsTheProcessCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the stage is made inside it
  EXPECT_EXIT(
      {
        std::atexit([] { PopupKeptToTheEnd().reset(); });
        static auto* player = new platform::TestPlayer();  // the engine to the end as well
        (void)player;
        PopupKeptToTheEnd() = std::make_shared<CountingPopup>();
        PopupKeptToTheEnd()->Update();  // arms: the stage's first use
        std::exit(PopupKeptToTheEnd()->_hasEvent ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ui
