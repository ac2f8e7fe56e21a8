#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/ISceneHelper.h"
#include "platform/uitk/Controller.h"
#include "quest/guide/GuideStrong.h"
#include "quest/guide/GuideUIData.h"
#include "quest/testing/GuideTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace quest {
namespace {

// A player's tap on a mask graph or any other widget.
using ui::testkit::Tap;

int Alpha(const platform::GGraph* g) { return static_cast<int>(std::lround(g->FillColor().a * 255)); }

class GuideOverlayTest : public ::testing::Test {
 protected:
  // Logs in, opens the target dialog and starts the group; the overlay shows its first step.
  std::shared_ptr<GuideStrong> Show(std::int32_t group) {
    if (!loggedIn_) {
      EXPECT_TRUE(bed_.LogInToHome());
      target_ = bed_.OpenTarget();
      loggedIn_ = true;
    }
    GuideUIHelper::SetGuide(group);
    std::shared_ptr<GuideStrong> overlay;
    EXPECT_TRUE(bed_.StepUntil([&] {
      overlay = bed_.Home().Dialog<GuideStrong>("GuideStrong");
      return overlay && overlay->_isPreview;
    }));
    return overlay;
  }
  GuideUIData& Node() { return *GuideUIHelper::Data(); }

  GuideTestBed bed_{true};
  std::shared_ptr<GuideTestDialog> target_;
  bool loggedIn_ = false;
};

TEST_F(GuideOverlayTest, AStrongStepTurnsAMaskTapIntoATapOnTheTarget) {
  auto overlay = Show(1);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->_state->SelectedIndex(), 0);
  EXPECT_EQ(overlay->_strong->SelectedIndex(), 1);
  EXPECT_EQ(Alpha(overlay->_background), 128);
  EXPECT_EQ(Alpha(overlay->_background3), 128);
  // The other tap areas do nothing in a strong step.
  Tap(overlay->_back2Mask);
  Tap(overlay->_background3);
  EXPECT_EQ(target_->taps, 0);
  EXPECT_EQ(Node().curGuideId, 101);

  Tap(overlay->_background);
  EXPECT_EQ(target_->taps, 1);
  EXPECT_EQ(Node().curGuideId, 102);
  ASSERT_TRUE(bed_.WaitGuideSets(1));
  // The weak second step: a mask tap ends it without the target's action.
  ASSERT_TRUE(bed_.StepUntil([&] { return overlay->_isPreview; }));
  EXPECT_EQ(Alpha(overlay->_background), 178);
  Tap(overlay->_back2Mask);
  EXPECT_EQ(target_->taps, 1);
  EXPECT_EQ(Node().curGuideGroup, 0);
  EXPECT_EQ(overlay->_state->SelectedIndex(), 1);
  ASSERT_TRUE(bed_.WaitGuideSets(2));

  // The old target's tap handler went with the step: tapping it now ends nothing.
  Show(2);
  ASSERT_EQ(Node().curGuideId, 201);
  Tap(overlay->_background);
  ASSERT_TRUE(bed_.WaitGuideSets(3));
  Show(4);
  Tap(target_->_btn);
  EXPECT_EQ(Node().curGuideGroup, 0);
  ASSERT_TRUE(bed_.WaitGuideSets(4));
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.GuideSets().size(), 4u);
  EXPECT_EQ(bed_.GuideSets().back().value, 401u);
}

TEST_F(GuideOverlayTest, AWeakStepEndsOnTheTargetsTapWithItsActionAndOnAnyMaskTapWithout) {
  auto overlay = Show(2);
  Tap(target_->_btn);
  EXPECT_EQ(target_->taps, 1);
  EXPECT_EQ(Node().curGuideGroup, 0);
  EXPECT_FALSE(overlay->_isPreview);
  overlay = Show(2);
  Tap(overlay->_background3);
  EXPECT_EQ(target_->taps, 1);
  EXPECT_EQ(Node().curGuideGroup, 0);
  // A tap on the target after the step ended reaches only the target.
  Tap(target_->_btn);
  EXPECT_EQ(target_->taps, 2);
}

TEST_F(GuideOverlayTest, FramesHandTextAndMaskFollowTheStepsStyle) {
  auto overlay = Show(2);
  // A 200 x 80 button: a square frame of the smaller side, the hand on its centre.
  EXPECT_FLOAT_EQ(overlay->_windows->Width(), 80);
  EXPECT_FLOAT_EQ(overlay->_windows2->Height(), 80);
  EXPECT_FLOAT_EQ(overlay->_windows->X(), 400);
  EXPECT_FLOAT_EQ(overlay->_windows->Y(), 240);
  EXPECT_TRUE(overlay->_hand->Visible());
  EXPECT_EQ(Alpha(overlay->_background), 3);
  EXPECT_FALSE(overlay->_guideTip1->visible());
  EXPECT_FALSE(overlay->_guideContent->visible());

  auto target = std::static_pointer_cast<platform::GObject>(target_->_btn->shared_from_this());
  overlay->Assign(target, nullptr, 3, 0.5f, config::GuideOpenActionType::None);
  EXPECT_FLOAT_EQ(overlay->_windows->Width(), 200);
  EXPECT_FLOAT_EQ(overlay->_windows->Height(), 80);
  overlay->Assign(target, nullptr, 2, 0.5f, config::GuideOpenActionType::None);
  EXPECT_FALSE(overlay->_hand->Visible());

  // The bubble stands above the target; the fixed box keeps its place without a full offset.
  overlay->SetText("Here", 0, {});
  EXPECT_TRUE(overlay->_guideTip1->visible());
  EXPECT_EQ(overlay->_guideTip1->_desc->Text(), "Here");
  EXPECT_FLOAT_EQ(overlay->_guideTip1->Content()->Y(), 240 - 40 - 20);
  overlay->SetText("", 2, {5, 6});
  EXPECT_FALSE(overlay->_guideContent->visible());
  EXPECT_FALSE(overlay->_guideTip1->visible());
  overlay->SetText("Box", 2, {5});
  EXPECT_TRUE(overlay->_guideContent->visible());
  EXPECT_FLOAT_EQ(overlay->_guideContent->Content()->X(), 400);
  overlay->SetText("Box", 2, {5, 6});
  EXPECT_FLOAT_EQ(overlay->_guideContent->Content()->X(), 405);
  EXPECT_FLOAT_EQ(overlay->_guideContent->Content()->Y(), 606);

  for (auto [t, a] : {std::pair{0.0f, 3}, {-1.0f, 3}, {0.5f, 128}, {0.7f, 178}, {1.0f, 255}, {2.0f, 255}}) {
    EXPECT_EQ(GuideStrong::MaskAlpha(t), a) << t;
  }

  // Without a target: mask and text only, and any tap ends the step.
  overlay->AssignEmpty(1, 0.5f, config::GuideOpenActionType::None);
  EXPECT_FLOAT_EQ(overlay->_windows->Width(), 0);
  EXPECT_FALSE(overlay->_hand->Visible());
  Tap(overlay->_background);
  EXPECT_EQ(Node().curGuideGroup, 0);
}

TEST_F(GuideOverlayTest, TheStepHidesWhileCoveredAndFollowsItsTarget) {
  auto overlay = Show(2);
  // Another dialog over the step's dialog hides the step until it is gone.
  ui::UIHelper::OpenDialog<ui::UIDialog>("GetRewardDialog").Forget();
  ASSERT_TRUE(bed_.StepUntil([&] { return overlay->_state->SelectedIndex() == 1; }));
  EXPECT_TRUE(overlay->_isPreview);
  ui::UIHelper::CloseDialog("GetRewardDialog");
  ASSERT_TRUE(bed_.StepUntil([&] { return overlay->_state->SelectedIndex() == 0; }));

  // A moved or resized target is followed in the next frame.
  target_->_btn->SetXY(500, 300);
  bed_.StepFrames(1);
  EXPECT_FLOAT_EQ(overlay->_windows->X(), 600);
  EXPECT_FLOAT_EQ(overlay->_windows->Y(), 340);
  target_->_btn->SetSize(60, 60);
  bed_.StepFrames(1);
  EXPECT_FLOAT_EQ(overlay->_windows->Width(), 60);
  // A hidden target is left alone.
  target_->_btn->SetVisible(false);
  target_->_btn->SetXY(0, 0);
  bed_.StepFrames(1);
  EXPECT_FLOAT_EQ(overlay->_windows->X(), 530);
}

TEST_F(GuideOverlayTest, LeavingTheHomeSceneClosesTheOverlayAndIdlesTheRunner) {
  auto overlay = Show(2);
  core::ISceneHelper::Current().SwitchScene(core::SceneType::Boot, platform::LoadSceneMode::Single).Forget();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<GuideStrong>("GuideStrong") == nullptr; }));
  EXPECT_EQ(Node().curGuideGroup, 0);
  EXPECT_EQ(Node().curGuideId, 0);
  EXPECT_TRUE(bed_.GuideSets().empty());
}

TEST_F(GuideOverlayTest, ClosingTheOverlayWhileAStepIsShownIdlesTheRunnerSoTheGroupCanStartAgain) {
  auto overlay = Show(2);
  ui::UIHelper::CloseDialog("GuideStrong");
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<GuideStrong>("GuideStrong") == nullptr; }));
  EXPECT_EQ(Node().curGuideGroup, 0);
  overlay = Show(2);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(Node().curGuideId, 201);
}

}  // namespace
}  // namespace quest
