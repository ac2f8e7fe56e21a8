// The chest and turret bonus screens on the activity test bed against the local game server:
// chest rows with the number held and the price, the currency bar naming a shared price once,
// opening a chest (or the tip without one), and the buff buttons and attribute sums.
#include "activity/adventure/team/BambooSwordChestScreens.h"

#include <gtest/gtest.h>

#include <limits>

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "config/AttributeType.h"
#include "net/messages/teamadv.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace bamboo_sword_chest_screens_test {

using Bed = TeamAdventureTestBed;

// The test framework builds a new fixture for each test, so bag, pushes and open dialogs do not
// carry over from one to the next.
class BambooSwordChestScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.SetNow(Bed::kNoon); }
  // A controller that was not bound gives -1, which fails the comparison instead of crashing the
  // test.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  // Calls the same text helpers as the screen's renderer, so a comparison checks which attribute
  // and which value a row uses, not how the helpers format them.
  static std::string AttrText(int type, const core::FormatArg& value) {
    return player::UITextHelper::GetAttrName(type, false) + "+" + player::UITextHelper::GetAttrValue(type, value);
  }

  Bed bed_;
};

TEST_F(BambooSwordChestScreensTest, ChestRowsShowWhatIsHeldAndOpenOneChestPerTap) {
  // Three keys lie between the two prices, 2 and 5, so one row can be paid for and the other
  // cannot.
  bed_.SetBag(601, 3);
  ASSERT_TRUE(bed_.Deliver("TeamAdvBoxNotify", R"({"Boxes": [{"BoxId": 2, "Count": 4}]})"));
  auto chests = bed_.Open<BambooSwordTreasureChestDialog>("BambooSwordTreasureChestDialog");
  ASSERT_TRUE(chests);
  EXPECT_EQ(chests->_costIds, std::vector<std::int32_t>{601}) << "a shared price once on the bar";
  ASSERT_EQ(chests->_list->NumItems(), 2);
  auto* small = dynamic_cast<BambooSwordTreasureBoxItem*>(chests->_list->GetItemAt(0));
  auto* big = dynamic_cast<BambooSwordTreasureBoxItem*>(chests->_list->GetItemAt(1));
  ASSERT_TRUE(small && big);
  EXPECT_EQ(small->txtBoxName->Text(), "Small");
  EXPECT_EQ(small->txtBoxNum->Text(), "0");
  EXPECT_EQ(small->txtCostNum->Text(), "3/2");
  EXPECT_EQ(Page(small->state), 0);
  EXPECT_EQ(big->txtBoxNum->Text(), "4");
  EXPECT_EQ(big->txtCostNum->Text(), "3/5");
  EXPECT_EQ(Page(big->state), 1) << "too few keys";
  // Drops earlier tips so that the comparison below sees only what this tap causes.
  bed_.Tips().clear();
  // This row's price is covered but no such chest is held, so the tap must end in the tip without
  // a request.
  bed_.Tap(small->btnOpen);
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"BambooSwordBox"});
  EXPECT_TRUE(bed_.Sent<pbproto::TeamAdvBoxOpenRequest>("TeamAdvBoxOpenRequest").empty());
  // Nine keys cover the price of 5 before the tap on the chest that is held.
  bed_.SetBag(601, 9);
  bed_.Tap(big->btnOpen);
  const auto sent = bed_.Sent<pbproto::TeamAdvBoxOpenRequest>("TeamAdvBoxOpenRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].BoxId, 2);
  // A box push redraws the rows.
  ASSERT_TRUE(bed_.Deliver("TeamAdvBoxNotify", R"({"Boxes": [{"BoxId": 2, "Count": 3}]})"));
  // The push only marks the data; the rows change in the dialog's OnUpdate, which needs a frame to
  // run.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dynamic_cast<BambooSwordTreasureBoxItem*>(chests->_list->GetItemAt(1))->txtBoxNum->Text(), "3");
  // The chest screen stays through the results on show.
  bed_.SetNow(Bed::kStart + 500000);
  // Runs enough frames for a close to show, since a dialog that closes may take several.
  bed_.Loop().StepFrames(40);
  EXPECT_TRUE(bed_.IsOpen("BambooSwordTreasureChestDialog"));
}

TEST_F(BambooSwordChestScreensTest, TheTurretBonusSumsTheBuffsAndShowsOnlyThoseHeld) {
  // Buff 11 gives 2 x 30 = 60. Buff 12 has a large value but no stacks, so a sum that ignored the
  // stack count would come to 530.
  ASSERT_TRUE(bed_.Deliver("TeamAdvPlayerFightInfoNotify", R"({"Power": 10, "HP": 10, "Lives": 1,
    "buff": [{"ID": 11, "Count": 2, "Value": 30}, {"ID": 12, "Count": 0, "Value": 500}]})"));
  auto bonus = bed_.Open<BambooSwordTurretBonusDialog>("BambooSwordTurretBonusDialog");
  ASSERT_TRUE(bonus);
  ASSERT_EQ(bonus->_list_icon->NumItems(), 1) << "a buff without stacks shows no button";
  // Compared with a tolerance because the config's float power is widened to double before it is
  // multiplied by the 2 stacks.
  EXPECT_NEAR(bonus->_addPct, 0.1, 1e-6);
  EXPECT_EQ(bonus->_add, 60);
  ASSERT_EQ(bonus->_list_txt->NumItems(), 4);
  using A = config::AttributeType;
  // Row order matters: the two percentage attributes come first, then the two flat ones.
  const std::string expected[] = {
      AttrText(static_cast<int>(A::AttackPct), bonus->_addPct), AttrText(static_cast<int>(A::HPMaxPct), bonus->_addPct),
      AttrText(static_cast<int>(A::Attack), bonus->_add), AttrText(static_cast<int>(A::HPMax), bonus->_add)};
  for (int r = 0; r < 4; ++r) {
    auto* row = dynamic_cast<platform::GComponent*>(bonus->_list_txt->GetItemAt(r));
    ASSERT_TRUE(row);
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(row->GetChild("txtAttr"))->Text(), expected[r]) << r;
  }
  auto* button = dynamic_cast<platform::GButton*>(bonus->_list_icon->GetItemAt(0));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Icon(), "buff.png");
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(button->GetChild("txtNum"))->Text(), "x2");
  // The tips open through a coroutine, so the check below waits for the dialog instead of looking
  // at once.
  bed_.Tap(button);
  EXPECT_TRUE(bed_.WaitDialog("BambooSwordBuffTipsDialog"));
}

// Covers both places where the sum can leave int64: the product of value and stacks, in either
// direction, and the addition of two buffs, where the maximum plus 5 stays at the maximum.
TEST_F(BambooSwordChestScreensTest, TheTurretBonusHoldsASumNoIntegerHolds) {
  struct Case {
    const char* what;
    const char* buffs;
    std::int64_t add;
  } cases[] = {
      {"a value times its stacks past int64", R"([{"ID": 11, "Count": 2147483647, "Value": 9223372036854775807}])",
       std::numeric_limits<std::int64_t>::max()},
      {"a negative value times its stacks past int64", R"([{"ID": 11, "Count": 3, "Value": -9223372036854775807}])",
       std::numeric_limits<std::int64_t>::lowest()},
      {"two sums past int64", R"([{"ID": 11, "Count": 1, "Value": 9223372036854775807}, {"ID": 12, "Count": 1, "Value": 5}])",
       std::numeric_limits<std::int64_t>::max()},
  };
  // One dialog serves all the cases, so each also checks that Refresh starts from 0: a maximum
  // left over from the first case would spoil the negative one.
  auto bonus = bed_.Open<BambooSwordTurretBonusDialog>("BambooSwordTurretBonusDialog");
  ASSERT_TRUE(bonus);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(bed_.Deliver("TeamAdvPlayerFightInfoNotify",
                             std::string(R"({"Power": 10, "HP": 10, "Lives": 1, "buff": )") + c.buffs + "}"));
    // Called directly, so the new sum is ready without stepping a frame.
    bonus->Refresh();
    EXPECT_EQ(bonus->_add, c.add);
  }
}

}  // namespace bamboo_sword_chest_screens_test
}  // namespace activity
