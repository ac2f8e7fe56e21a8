// The season pass purchase against the local server: the levels the pass points reach, the
// current pass and the pre-order told apart by the goods, the bought state, and the dialog that
// closes once a purchase is delivered.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "commerce/BattlePassData.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/SeasonBuyBP.h"
#include "commerce/SeasonData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {
namespace season_buy_test {

// The pass record's Id in the pushes below. SetUp gives season 31's rows this ID and season 32's
// rows an ID 1000 higher, 100006001, so the two passes never share a record.
constexpr std::int32_t kPassId = 100005001;

// Builds the child named widget, which serves both as the standalone SeasonContent and as the
// panel nested in the dialog. Its child and controller names match the panel's fields without the
// leading underscore, so a renamed field needs the same change here.
platform::ObjectDesc Content() {
  platform::ObjectDesc content = UiChild("widget", "component");
  content.controllers = {{"state", {"0", "1"}}, {"state2", {"0", "1"}}};
  for (const char* list : {"list1", "list2", "list3"})
    content.children.push_back(UiChild(list, "list", "ui://ItemTest/SeasonCell"));
  for (const char* text : {"sTitle", "time"}) content.children.push_back(UiChild(text, "text"));
  content.children.push_back(UiChild("buyBtn", "button"));
  return content;
}

// Expects the ItemTest package to exist already, so SetUp calls it after the log-in and the
// fixture tables. SeasonCell is also registered with UnitItem, under the same address that the
// three lists use for their cells.
void AddSeasonBuyComponents() {
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc cell;
  cell.children = {UiChild("icon", "loader"), UiChild("num", "text")};
  pkg->AddComponentDesc("SeasonCell", cell);
  item::UnitItem::Register("ui://ItemTest/SeasonCell");
  pkg->AddComponentDesc("SeasonContent", Content());
  platform::ObjectDesc dialog;
  dialog.children = {Content(), UiChild("close", "button")};
  pkg->AddComponentDesc("SeasonBuy", dialog);
}

class SeasonBuyBPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The four data nodes are requested before the log-in, and so before the first push a test
    // sends.
    Agent().Get<BattlePassData>();
    Agent().Get<PayInfoData>();
    Agent().Get<MonthCardData>();
    Agent().Get<SeasonData>();
    bed_.LogIn();
    ASSERT_TRUE(Agent().Get<player::PlayerData>().HasProfile());
    // Season 5 makes row 31 (activity 100, turn 5) the running season and row 32 (activity 100,
    // turn 6) the next one. Row 40 belongs to activity 200, which the pre-order goods name in
    // Param1.
    Agent().Get<player::PlayerData>().info.seasonID = 5;
    item::LoadFixtureTables();
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,5\n32,100,6\n40,200,1\n");
    // Runs after ActivitySeasonTable is loaded, because Season() dereferences the row it looks up
    // and each season row hands out its own pass table.
    for (int season : {31, 32}) {
      std::string rows =
          "ID,Type,Index,Value,Award1,Award2\nint32,BattlePassType,int32,int32,list<int32>,list<int32>\n"
          "id,type,index,value,award1,award2\n,,,,,\n";
      // The value of level i is values[i - 1], so level 4 costs 200 and the others 100. The uneven
      // step lets a test tell a sum of level costs from a plain count of levels.
      const int values[] = {100, 100, 100, 200, 100};
      for (int i = 1; i <= 5; ++i) {
        rows += std::to_string(kPassId + (season - 31) * 1000) + ",9," + std::to_string(i) + "," + std::to_string(values[i - 1]) +
                ",\"2001,1\",\"2002,1\"\n";
      }
      player::LoadCsvText(*Season(season).ActivityBattlePassTable(), rows);
    }
    Goods(300);
    AddSeasonBuyComponents();
    bed_.Items().AddRow("SeasonBuyBPDialog", "SeasonBuy");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<SeasonBuyBPDialog>("SeasonBuyBPDialog")});
    BattlePassServices::Get().seasonBattlePassId = [] { return kPassId; };
    // The pointer form of any_cast gives null for an argument of another type, which becomes
    // season id 0 instead of an exception.
    SeasonServices::Get().parseSeasonId = [](const std::any& a) {
      const auto* id = std::any_cast<std::int32_t>(&a);
      return id ? *id : 0;
    };
    // The starting record stands at level 2 with no progress towards level 3. The free reward of
    // level 1 is claimed and the paid line is locked; the expected reward counts below follow from
    // this.
    bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 100005001, "Index": 2, "Value": 0, "DrawLevel": [1],
              "DrawLevel2": [], "Level2Unlock": false, "ExpireTime": 4000000000}]})");
  }
  // The tables and service callbacks are process-wide, so they are cleared here to keep one test's
  // rows and lambdas out of the next.
  void TearDown() override {
    config::ActivitySeasonTable::Instance().Unload();
    item::UnloadFixtureTables();
    BattlePassServices::Reset();
    SeasonServices::Reset();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // The table hands out const rows, while loading pass rows needs a mutable one. The id must be in
  // the table, since the result is dereferenced unchecked.
  config::ActivitySeason& Season(int id) {
    return const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(id));
  }
  // The season pass goods granting `points` pass points, and the pre-order of activity 200.
  void Goods(int points) {
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,Param1,PayAward,PlatformTags\n"
                        "string,PayStoreType,string,int32,int32,List<int32>,List<PlatformFlag>\n"
                        "goodsid,storetype,name,price,param1,payaward,platformtags\n,,,,,,\n"
                        "sbp,12,Season pass,1000,100,\"99," +
                            std::to_string(points) +
                            ",1,50,2001,3\",All\n"
                            "pre,17,Season pre-order,500,200,\"2002,1\",All\n");
  }
  // The fixture keeps the component in component_ because the wrapper is created from a raw
  // pointer. A second call replaces the component of the first panel.
  std::shared_ptr<SeasonBuyBPContent> Panel() {
    component_ = platform::UIPackage::CreateObject("ItemTest", "SeasonContent");
    return ui::UIObjectWrap<platform::GComponent>::Create<SeasonBuyBPContent>(component_.get());
  }

  CommerceTestBed bed_;
  std::shared_ptr<platform::GObject> component_;
};

TEST_F(SeasonBuyBPTest, PassPointsOfExactlyTheNextTwoLevelsReachBoth) {
  auto panel = Panel();
  panel->Assign(31);
  EXPECT_EQ(panel->_goodID, "sbp");
  EXPECT_TRUE(panel->IsCurrentPass());
  // Two entries match the record's level 2. The 300 points then pay 100 for level 3 and 200 for
  // level 4, which brings the awardable list to levels 1 to 4.
  EXPECT_EQ(panel->_passList.size(), 2u);
  EXPECT_EQ(panel->_canAwardList.size(), 4u);  // levels 3 and 4 cost 100 + 200
  EXPECT_EQ(panel->_sTitle->Text(), "s5");
  EXPECT_EQ(panel->_state->SelectedIndex(), 1);
  EXPECT_EQ(panel->_state2->SelectedIndex(), 0);
  // The goods' own rewards leave item 1 out; the pass points are shown.
  ASSERT_EQ(panel->_itemsPre.size(), 2u);
  EXPECT_EQ(panel->_itemsPre[0].ID(), 99);
  EXPECT_EQ(panel->_itemsPre[1].ID(), 2001);
  EXPECT_EQ(panel->_list2->NumItems(), 2);
  // Everything unclaimed: every paid reward (seen first, level 1's free one is claimed) and the
  // free rewards of levels 2 to 5.
  ASSERT_EQ(panel->_items.size(), 2u);
  EXPECT_EQ(panel->_items[0].ID(), 2002);
  EXPECT_EQ(panel->_items[0].Num(), 5);
  EXPECT_EQ(panel->_items[1].Num(), 4);
  ASSERT_EQ(panel->_itemsGetable.size(), 2u);
  // Levels 1 to 4 give four paid rewards, but only three free ones, since level 1's free reward is
  // already claimed.
  EXPECT_EQ(panel->_itemsGetable[0].Num(), 4);
  EXPECT_EQ(panel->_itemsGetable[1].Num(), 3);
  // With 299 points, level 3 takes 100 and leaves 199 of the 200 that level 4 needs. The panel
  // holds its goods row as a raw pointer, so it is assigned again after the reload.
  Goods(299);
  panel->Assign(31);
  EXPECT_EQ(panel->_canAwardList.size(), 3u);  // one point short of level 4
}

TEST_F(SeasonBuyBPTest, ThePreOrderNamesTheNextSeasonAndTheBoughtStateFollowsThePushes) {
  auto panel = Panel();
  panel->Assign(40);
  EXPECT_EQ(panel->_goodID, "pre");
  EXPECT_FALSE(panel->IsCurrentPass());
  // The title shows the player's season plus one, 5 + 1, and not the turn of row 40, which is 1.
  EXPECT_EQ(panel->_sTitle->Text(), "s6");
  EXPECT_EQ(panel->_state->SelectedIndex(), 0);
  EXPECT_EQ(panel->_tableList.size(), 5u);    // the next season's pass
  EXPECT_TRUE(panel->_canAwardList.empty());  // no level of it is reached
  EXPECT_EQ(panel->_list3->NumItems(), 0);
  // Stores season 6 in SeasonData, which makes IsPreverBuy true. That alone does not set the
  // bought state: isDuringActivity is still empty and counts as false until the lambda below
  // accepts season 40.
  bed_.Push("BattlePassPreOrderNotify", R"({"Season": 6})");
  panel->Refresh();
  EXPECT_EQ(panel->_state2->SelectedIndex(), 0);  // the preview's season does not run
  SeasonServices::Get().isDuringActivity = [](std::int32_t id) { return id == 40; };
  panel->Refresh();
  EXPECT_EQ(panel->_state2->SelectedIndex(), 1);

  // Back on the current pass, the bought state comes from the record's Level2Unlock and no longer
  // from the pre-order.
  panel->Assign(31);
  bed_.Push("BattlePassNotify", R"({"isInit": false, "info": [{"Id": 100005001, "Index": 2, "Value": 0, "DrawLevel": [1],
            "DrawLevel2": [], "Level2Unlock": true, "ExpireTime": 4000000000}]})");
  panel->Refresh();
  EXPECT_EQ(panel->_state2->SelectedIndex(), 1);
  EXPECT_TRUE(panel->_buyBtn->Content()->Title().size() > 0);
}

TEST_F(SeasonBuyBPTest, TheDialogBuysAndClosesInTheFrameThePayInfoChanges) {
  auto opening = SeasonHelper::OpenBuyBPDialog(31);
  // Opening is a task, so the loop is stepped until it completes; the dialog and its nested panel
  // are looked up only afterwards.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return opening.IsCompleted(); }));
  auto dialog = ui::UIHelper::GetDialog<SeasonBuyBPDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_seasonId, 31);
  EXPECT_EQ(dialog->_bPActivitySeasonId, 31);
  ASSERT_TRUE(dialog->_widget);
  EXPECT_EQ(dialog->_widget->_goodID, "sbp");
  EXPECT_TRUE(dialog->_widget->_buyBtn->Content()->FireClick());
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "sbp");
  // The request alone must not close the dialog, because nothing has been delivered yet.
  EXPECT_TRUE(ui::UIHelper::GetDialog<SeasonBuyBPDialog>());
  bed_.Push("PayNotify", R"({"isInit": false, "infoList": [{"GoodsID": "sbp", "Count": 1, "ADCount": 0}]})");
  // No loop step stands between the push and this check, so the dialog has to be gone by the time
  // Push returns.
  EXPECT_FALSE(ui::UIHelper::GetDialog<SeasonBuyBPDialog>());
}

// The player's season at the int's end (the server's): no next season's row, nothing sold.
TEST_F(SeasonBuyBPTest, ASeasonAtTheIntsEndHasNoNextSeasonToPreOrder) {
  Agent().Get<player::PlayerData>().info.seasonID = 2147483647;
  auto panel = Panel();
  panel->Assign(40);
  EXPECT_TRUE(panel->_tableList.empty());
  EXPECT_TRUE(panel->_canAwardList.empty());
  // The next season number is one past the int32 maximum, so the panel has to add in a wider type;
  // a 32-bit sum would overflow and could not print this title.
  EXPECT_EQ(panel->_sTitle->Text(), "s2147483648");
}

}  // namespace season_buy_test
}  // namespace commerce
