/*
 * Checks the badge button on a full and a shortened badge layout, and the inward shift of side
 * panels at several root widths. Make creates a component from the test packages, keeps it in the
 * fixture and binds a wrapper to it, so tests can compare the wrapper's calls with the state of
 * the button itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

using RedDotType = ButtonWithRedDot::RedDotType;

class ButtonWithRedDotTest : public ::testing::Test {
 protected:
  std::shared_ptr<ButtonWithRedDot> Make(const char* component) {
    // A further Make replaces the held button, so checks on an earlier wrapper belong before the
    // next call.
    holder_ = std::dynamic_pointer_cast<platform::GButton>(platform::UIPackage::CreateObject("Widgets", component));
    return ui::UIObjectWrap<platform::GButton>::Create<ButtonWithRedDot>(holder_.get());
  }
  WidgetTestPackages packages_;
  std::shared_ptr<platform::GButton> holder_;
};

TEST_F(ButtonWithRedDotTest, BadgeModesSelectOnlyPagesThatExist) {
  auto b = Make("BadgeBtn");
  ASSERT_TRUE(b->red && b->redDot);
  b->SetMode(RedDotType::Number, 12);
  EXPECT_EQ(b->redDot->SelectedIndex(), 1);
  EXPECT_EQ(b->red->state->SelectedIndex(), 1);
  EXPECT_EQ(b->red->num->Text(), "12");
  b->SetMode(RedDotType::None, 0);
  EXPECT_EQ(b->redDot->SelectedIndex(), 0);
  // The number survives hiding, because None changes nothing inside the badge.
  EXPECT_EQ(b->red->num->Text(), "12");
  b->SetMode(RedDotType::Upgrade, 0);
  EXPECT_EQ(b->red->state->SelectedIndex(), 2);
  // 4 is no enumerator and takes the default branch, which hides the badge.
  b->SetMode(static_cast<RedDotType>(4), 0);
  EXPECT_EQ(b->redDot->SelectedIndex(), 0);
  b->SetMode(true);
  EXPECT_EQ(b->red->state->SelectedIndex(), 0);

  auto shortBadge = Make("BadgeBtnShort");
  shortBadge->SetMode(RedDotType::Upgrade, 0);
  EXPECT_EQ(shortBadge->redDot->SelectedIndex(), 1);
  // This badge has no page 2: the dot is switched on, but its state stays on page 0.
  EXPECT_EQ(shortBadge->red->state->SelectedIndex(), 0);
  // No "unlock" controller: the value is still kept.
  shortBadge->SetUnlock(true);
  EXPECT_TRUE(shortBadge->IsUnlock());
  shortBadge->SetText("Go");
  EXPECT_EQ(holder_->Title(), "Go");
  EXPECT_NE(shortBadge->onClick(), nullptr);
  EXPECT_EQ(ButtonWithRedDot().onClick(), nullptr);

  // The grey look is the button's flag, and its badge and title are drawn grey with it.
  shortBadge->SetGrayed(true);
  EXPECT_TRUE(holder_->Grayed());
  EXPECT_TRUE(holder_->GetChild("red")->Grayed());
  EXPECT_TRUE(shortBadge->red->num->Grayed());
  shortBadge->SetGrayed(false);
  EXPECT_FALSE(shortBadge->red->num->Grayed());
  ButtonWithRedDot().SetGrayed(true);  // no button: nothing happens
}

TEST(FitScreenUtilTest, SidePanelsMoveInwardOnANarrowRoot) {
  platform::TestPlayer player;
  platform::GObject panel;
  struct Case {
    float rootWidth, offset, x;
  } cases[] = {{750, 0, 168}, {1000, 5, 105}, {886, 0, 100}};
  for (const Case& c : cases) {
    platform::Stage::Inst().Root().SetSize(c.rootWidth, 750);
    // Reset for each case, since a fit moves the panel from where it stands.
    panel.SetXY(100, 40);
    FitScreenUtil::FitWidget(&panel, FitScreenUtil::ScreenFitType::Left, c.offset);
    EXPECT_FLOAT_EQ(panel.X(), c.x) << c.rootWidth;
    EXPECT_FLOAT_EQ(panel.Y(), 40);
  }
  panel.SetXY(100, 40);
  platform::Stage::Inst().Root().SetSize(750, 750);
  FitScreenUtil::FitWidget(&panel, FitScreenUtil::ScreenFitType::Right, 0);
  // The same shift of 68 to the other side: 100 - 68.
  EXPECT_FLOAT_EQ(panel.X(), 32);
  FitScreenUtil::FitWidget(&panel, FitScreenUtil::ScreenFitType::Top, 9);
  // Top moves nothing, even with an offset of 9, so x keeps the result of the right fit.
  EXPECT_FLOAT_EQ(panel.X(), 32);
}

}  // namespace
}  // namespace widget
