// The regional map and the promotion screen on the activity test bed against the local game
// server: which touch area leads on from which area, the members' heads and places, the two
// ways with their progress and price, the move request, and both screens closing when the
// server moves the player on.
#include "activity/adventure/team/BambooSwordAreaScreens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "net/messages/teamadv.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace bamboo_sword_area_screens_test {

using Bed = TeamAdventureTestBed;

class BambooSwordAreaScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.SetNow(Bed::kNoon);
    bed_.Team(5, "1001", {"1001", "1002", "1003"});
  }
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  Bed bed_;
};

TEST_F(BambooSwordAreaScreensTest, OnlyTheNextAreasTouchLeadsToThePromotion) {
  struct Case {
    int area;
    bool area2;
    bool area3;
  };
  for (const Case c : {Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.area);
    bed_.PlayerPush(10, 1, 0, c.area);
    bed_.Loop().StepFrames(1);
    auto map = bed_.Open<BambooSwordRegionalMapDialog>("BambooSwordRegionalMapDialog");
    ASSERT_TRUE(map);
    EXPECT_EQ(Page(map->_area), c.area - 1);
    bed_.Tap(map->_touchArea2);
    bed_.Loop().StepFrames(3);
    EXPECT_EQ(bed_.IsOpen("BambooSwordNextAreaDialog"), c.area2);
    ui::UIHelper::CloseDialog("BambooSwordNextAreaDialog", true);
    bed_.StepUntilClosed("BambooSwordNextAreaDialog");
    bed_.Tap(map->_touchArea3);
    bed_.Loop().StepFrames(3);
    EXPECT_EQ(bed_.IsOpen("BambooSwordNextAreaDialog"), c.area3);
    ui::UIHelper::CloseDialog("BambooSwordNextAreaDialog", true);
    bed_.StepUntilClosed("BambooSwordNextAreaDialog");
    if (c.area == 3) {
      EXPECT_EQ(Page(map->_redDot), 0);
    }
    map->Close();
    bed_.StepUntilClosed("BambooSwordRegionalMapDialog");
  }
}

TEST_F(BambooSwordAreaScreensTest, TheMapPlacesTheMembersHeadsAndHidesTheSpareOnes) {
  bed_.PlayerPush(10, 1, 0, 2);
  auto map = bed_.Open<BambooSwordRegionalMapDialog>("BambooSwordRegionalMapDialog");
  ASSERT_TRUE(map);
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvTeamDetailRequest>("TeamAdvTeamDetailRequest").size(), 1u);
  ASSERT_TRUE(map->_arrHead[0] && map->_arrHead[3]);
  EXPECT_TRUE(map->_arrHead[0]->Visible());
  EXPECT_TRUE(map->_arrHead[2]->Visible());
  EXPECT_FALSE(map->_arrHead[3]->Visible()) << "three members";
  EXPECT_EQ(Page(map->_arrHead[0]->state), 0) << "the player";
  EXPECT_EQ(Page(map->_arrHead[1]->state), 1);
  EXPECT_EQ(map->_arrHead[1]->txtName->Text(), "n1002");
  // Layer 1 members stand on the area-1 places, in list order.
  EXPECT_EQ(map->_arrHead[2]->X(), map->_arrPos[0][2]->X());
  EXPECT_EQ(map->_arrHead[2]->Y(), map->_arrPos[0][2]->Y());
}

// The server's area and a member's layer at the int minimum: no page below the first, and the
// member stands on the first area's place.
TEST_F(BambooSwordAreaScreensTest, AnAreaOrLayerAtTheIntMinimumCountsAsTheFirst) {
  bed_.PlayerPush(10, 1, 0, std::numeric_limits<std::int32_t>::min());
  ASSERT_TRUE(
      bed_.Deliver("TeamAdvPlayerTeamNotify",
                   R"({"ID": 5, "Name": "Reeds", "LeaderId": "1001", "Members": [{"PlayerInfo": {"PlayerUid": "1001",)"
                   R"( "PlayerName": "n1001", "RegionID": 3}, "Power": 5, "Score": 0, "Tribute": 4, "Layer": -2147483648}]})"));
  auto map = bed_.Open<BambooSwordRegionalMapDialog>("BambooSwordRegionalMapDialog");
  ASSERT_TRUE(map);
  EXPECT_LE(Page(map->_area), 0);
  ASSERT_TRUE(map->_arrHead[0] && map->_arrPos[0][0]);
  EXPECT_EQ(map->_arrHead[0]->X(), map->_arrPos[0][0]->X());
  EXPECT_EQ(map->_arrHead[0]->Y(), map->_arrPos[0][0]->Y());
}

TEST_F(BambooSwordAreaScreensTest, ThePromotionListsBothWaysAndTheMoveClosesBothScreens) {
  // The currency cell, as the start-up registers it, from its package.
  widget::MoneyResItem::Register("ui://Common/MoneyItem");
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
  bed_.PlayerPush(10, 1, 0, 1, 1);
  bed_.SetBag(601, 1);
  auto map = bed_.Open<BambooSwordRegionalMapDialog>("BambooSwordRegionalMapDialog");
  auto next = bed_.Open<BambooSwordNextAreaDialog>("BambooSwordNextAreaDialog");
  ASSERT_TRUE(map && next);
  ASSERT_EQ(next->_list->NumItems(), 2);
  auto* defeat = dynamic_cast<BambooSwordAreaTaskItem*>(next->_list->GetItemAt(0));
  auto* pay = dynamic_cast<BambooSwordAreaTaskItem*>(next->_list->GetItemAt(1));
  ASSERT_TRUE(defeat && pay);
  EXPECT_EQ(Page(defeat->state), 0);
  EXPECT_EQ(defeat->desc->Text(), "Defeat Wolf 1/3");
  EXPECT_EQ(Page(defeat->meet), 1);
  EXPECT_EQ(Page(pay->state), 1);
  EXPECT_EQ(pay->desc->Text(), "Pay 1 Key");
  EXPECT_EQ(pay->costNum->Text(), "1/1");
  EXPECT_EQ(Page(pay->meet), 0);
  // The currency bar shows the move's price item, whose cell's tap leads to its sources.
  ASSERT_TRUE(next->_money && next->_money->Content());
  auto* bar = dynamic_cast<platform::GList*>(next->_money->Content()->GetChild("list"));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->NumItems(), 1);
  auto* price = dynamic_cast<widget::MoneyResItem*>(bar->GetItemAt(0));
  ASSERT_NE(price, nullptr) << "the bar's cell is a currency cell";
  EXPECT_EQ(price->ItemId(), 601);
  bed_.Tips().clear();
  bed_.Tap(defeat->btnGo);
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"BambooSwordAreaTaskTips"});
  bed_.Tap(pay->btnGo);
  const auto sent = bed_.Sent<pbproto::TeamAdvLayerUpRequest>("TeamAdvLayerUpRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].UseItem);
  // The server moves the player on: both screens close.
  bed_.PlayerPush(10, 1, 0, 2, 0);
  bed_.StepUntilClosed("BambooSwordRegionalMapDialog");
  EXPECT_FALSE(bed_.IsOpen("BambooSwordRegionalMapDialog"));
  EXPECT_FALSE(bed_.IsOpen("BambooSwordNextAreaDialog"));
}

}  // namespace bamboo_sword_area_screens_test
}  // namespace activity
