// The activity pass page against the local game server (testdata/server/season-pass.json answers
// the free line's claim of pass 6003): the rows the extra id selects, the reward states from the
// pushed pass record, the opening row, the price of the paid line, the claim, and the pop-up
// form's close at the end of play.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/pages/BattlePassTemplate.h"
#include "activity/pages/SeasonPages.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassItem.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/PayStoreTable.h"
#include "net/messages/battlepass.pb.h"
#include "platform/analytics/RecordingEventTracking.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace battle_pass_template_test {

constexpr std::uint32_t kEnd = 5000;

// Season 11 of activity 100: pass 6001 (one level), pass 6003 (three levels, the first with two
// paid rewards) and pass 7003 (one level); two pass goods of the activity and one of another.
class BattlePassTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<commerce::BattlePassData>();  // joins before the login, so that the pushes reach it
    ActivityServices::Get().pass.getInfo = [this](std::int32_t id) {
      return bed_.Agent().Get<commerce::BattlePassData>().GetInfo(id);
    };
    tracking_ = std::make_shared<platform::RecordingEventTracking>();
    platform::EventTrackingService::Install(tracking_);
    RegisterSeasonPageComponents();
    player::PlayerTestBed::LoadTexts("Price,${0}\n");
    player::LoadCsvText(
        config::PayStoreTable::Instance(),
        "GoodsID,StoreType,@Name,Price,Param1,PlatformTags\nstring,PayStoreType,string,int32,int32,List<PlatformFlag>\n"
        "a,b,c,d,e,f\n,,,,,\nbp_a,12,Pass,600,100,All\nbp_b,12,Pass,1200,100,All\nbp_c,12,Pass,300,200,All\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
    bed_.Nested(11, &config::ActivitySeason::ActivityBattlePassTable,
                "ID,Type,Index,Value,Award1,Award2\nint32,BattlePassType,int32,int32,List<int32>,List<int32>\n"
                "a,b,c,d,e,f\n,,,,,\n"
                "6001,6,1,10,\"501,1\",\"502,1\"\n"
                "6003,6,1,10,\"501,1\",\"502,1,503,1\"\n6003,6,2,20,\"501,2\",\"502,2\"\n6003,6,3,30,\"501,3\",\"502,3\"\n"
                "7003,6,1,10,\"501,9\",\"502,9\"\n");
    bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog\nstring,int32,int32,List<ActivitySysTag>,string\na,b,c,d,e\n,,,,\n"
                "TemplatePass,1,3,SubMain,BattlePassTemplate\n");
    bed_.Home().UseDialogs(SeasonPageTypes());
    for (const char* name : {"BattlePassTemplate", "HalloweenBPDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"SeasonPass"};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonPass.json"));
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(2000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .StartTime = 1000, .EndTime = kEnd, .ClosedTime = kEnd + 1000}}));
    ActivityTemplateData::ActivitySeasonId = 11;
  }
  void TearDown() override {
    ActivityTemplateData::ActivitySeasonId = -1;
    ActivityServices::Reset();
    platform::EventTrackingService::Install(nullptr);
    config::PayStoreTable::Instance().Unload();
  }
  // Pass 6003: level `index` reached, these free levels claimed, the paid line not bought.
  void Record(int index, const std::string& drawn) {
    ASSERT_TRUE(bed_.Deliver("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 6003, "Index": )" + std::to_string(index) +
                                                     R"(, "Value": 0, "DrawLevel": [)" + drawn +
                                                     R"(], "DrawLevel2": [], "Level2Unlock": false, "ExpireTime": 0}]})"));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name, int extraId) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(11, 1, extraId)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static std::vector<int> Ids(const BattlePassTemplate& page) {
    std::vector<int> ids;
    for (const pass_parts::PassKey& key : page._passKeys) ids.push_back(key.id);
    return ids;
  }
  static TemplateBattlePassItem* Row(const BattlePassTemplate& page, int index) {
    return dynamic_cast<TemplateBattlePassItem*>(page._list->GetItemAt(index));
  }
  static int StateOf(const std::shared_ptr<commerce::BpUnitItem>& cell) { return cell->_state->SelectedIndex(); }
  static int LockOf(const std::shared_ptr<commerce::BpUnitItem>& cell) { return cell->_lock->SelectedIndex(); }

  ActivityTestBed bed_{{"testdata/server/activity.json", "testdata/server/season-pass.json"}};
  std::shared_ptr<platform::RecordingEventTracking> tracking_;
};

TEST_F(BattlePassTemplateTest, TheExtraIdSelectsPassesByTheirLastThreeDigits) {
  struct Case {
    int extraId;
    std::vector<int> ids;
    int passId;
  };
  const Case cases[] = {{3, {6003, 6003, 6003, 7003}, 6003}, {0, {6001, 6003, 6003, 6003, 7003}, 6001}, {5, {}, 0}};
  for (const Case& c : cases) {
    tracking_->Clear();
    auto page = Open<BattlePassTemplate>("BattlePassTemplate", c.extraId);
    ASSERT_TRUE(page);
    EXPECT_EQ(Ids(*page), c.ids) << c.extraId;
    EXPECT_EQ(page->_id, c.passId) << c.extraId;
    EXPECT_EQ(page->_list->NumItems(), static_cast<int>(c.ids.size()));
    const auto clicks = tracking_->EventsNamed("click");
    if (c.ids.empty()) {
      EXPECT_TRUE(clicks.empty());  // an empty page reports nothing
    } else {
      ASSERT_EQ(clicks.size(), 1u) << c.extraId;
      EXPECT_EQ(clicks[0].properties["ui_name"], "BattlePassActivity");
      EXPECT_EQ(clicks[0].properties["change_reason"], "1");
    }
    page->Close();
    bed_.Loop().StepFrames(2);
  }
}

// The season's pass table loaded again while the page shows: the next render draws each level from
// the new load's row, and a level the reload took away leaves its cell as it is.
TEST_F(BattlePassTemplateTest, ALevelRenderAfterAReloadOfThePassTableDrawsTheNewRows) {
  auto page = Open<BattlePassTemplate>("BattlePassTemplate", 3);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_list->NumItems(), 4);
  bed_.Nested(11, &config::ActivitySeason::ActivityBattlePassTable,
              "ID,Type,Index,Value,Award1,Award2\nint32,BattlePassType,int32,int32,List<int32>,List<int32>\n"
              "a,b,c,d,e,f\n,,,,,\n"
              "6003,6,1,10,\"501,7\",\"502,1\"\n6003,6,2,20,\"501,8\",\"502,2\"\n7003,6,1,10,\"501,9\",\"502,9\"\n");
  page->_list->RefreshVirtualList();
  ASSERT_TRUE(Row(*page, 0) && Row(*page, 1) && Row(*page, 2));
  EXPECT_EQ(Row(*page, 0)->_pass->Award1, (std::vector<std::int32_t>{501, 7}));
  EXPECT_EQ(Row(*page, 1)->_pass->Award1, (std::vector<std::int32_t>{501, 8}));
  EXPECT_EQ(Row(*page, 2)->_pass->Award1, (std::vector<std::int32_t>{501, 3})) << "level 3 is gone: its cell is left as drawn";
}

// A page opened with its season shows that season's pass whatever season is current: no
// current season (a pass page opened first) and another season current (another season's page
// opened before it).
TEST_F(BattlePassTemplateTest, ThePageShowsTheSeasonItsArgumentNamesNotTheCurrentOne) {
  for (const int current : {-1, 12}) {
    ActivityTemplateData::ActivitySeasonId = current;
    auto page = Open<BattlePassTemplate>("BattlePassTemplate", 3);
    ASSERT_TRUE(page) << current;
    EXPECT_EQ(Ids(*page), (std::vector<int>{6003, 6003, 6003, 7003})) << current;
    EXPECT_EQ(page->_list->NumItems(), 4) << current;
    ASSERT_TRUE(Row(*page, 0)) << current;
    EXPECT_EQ(Row(*page, 0)->_pass->Award1, (std::vector<std::int32_t>{501, 1})) << current;
    EXPECT_EQ(page->_buyBtn->Content()->Title(), widget::CashPriceText(1200)) << current;
    page->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(BattlePassTemplateTest, RewardStatesComeFromThePushedRecord) {
  Record(2, "1");
  auto page = Open<BattlePassTemplate>("BattlePassTemplate", 3);
  ASSERT_TRUE(page);
  // The first row with a claimable reward (level 2) opens the list.
  EXPECT_EQ(page->_list->FirstIndex(), 1);
  EXPECT_EQ(page->_state->SelectedIndex(), 0);
  EXPECT_EQ(page->_buyBtn->Content()->Title(), widget::CashPriceText(1200));  // the later of the activity's goods
  struct Case {
    int row;
    int free, paid, lock, rowState;
  };
  // Level 2 claimable on the free line; levels 1 and 2 reached on the unbought paid line;
  // level 3 ahead; pass 7003 has no record.
  const Case cases[] = {{1, 1, 0, 1, 0}, {2, 3, 3, 1, 1}, {3, 3, 3, 1, 1}};
  page->_list->ScrollToView(1, false, true);
  for (const Case& c : cases) {
    if (c.row == 3) page->_list->ScrollToView(3, false, false);
    TemplateBattlePassItem* row = Row(*page, c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(StateOf(row->_item1), c.free) << c.row;
    EXPECT_EQ(StateOf(row->_item2), c.paid) << c.row;
    EXPECT_EQ(LockOf(row->_item2), c.lock) << c.row;
    EXPECT_EQ(row->_state->SelectedIndex(), c.rowState) << c.row;
  }
  // The first level's second paid reward shows in the third cell; other rows hide it.
  page->_list->ScrollToView(0, false, true);
  EXPECT_TRUE(Row(*page, 0)->_item3->Content()->Visible());
  EXPECT_EQ(StateOf(Row(*page, 0)->_item1), 2);
  EXPECT_FALSE(Row(*page, 1)->_item3->Content()->Visible());
  EXPECT_EQ(Row(*page, 1)->_pro2->_text->Text(), "20");
  EXPECT_EQ(Row(*page, 0)->_pro1->_state->SelectedIndex(), 1);  // claimed: filled
  EXPECT_EQ(Row(*page, 1)->_pro1->_state->SelectedIndex(), 0);
}

TEST_F(BattlePassTemplateTest, AClaimableFreeCellClaimsAndThePushRedraws) {
  Record(2, "1");
  auto page = Open<BattlePassTemplate>("BattlePassTemplate", 3);
  ASSERT_TRUE(page);
  // An unbought paid cell claims nothing.
  EXPECT_TRUE(Row(*page, 1)->_item2->Content()->FireClick());
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Sent<pbproto::BattlePassRequest>("BattlePassRequest").empty());
  EXPECT_TRUE(Row(*page, 1)->_item1->Content()->FireClick());
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::BattlePassReqType::BattlePassLevel1);
  EXPECT_EQ(sent[0].Id, 6003);
  EXPECT_EQ(sent[0].level, std::vector<int>{2});
  // The server's record claims level 2: the page redraws in the push's frame.
  EXPECT_EQ(StateOf(Row(*page, 1)->_item1), 2);
}

TEST_F(BattlePassTemplateTest, ThePopUpClosesOnceTheSeasonsPlayHasEnded) {
  auto page = Open<HalloweenBPDialog>("HalloweenBPDialog", 3);
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(ui::UIHelper::GetDialog<HalloweenBPDialog>());
  bed_.SetNow(kEnd);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::GetDialog<HalloweenBPDialog>());
}

}  // namespace battle_pass_template_test
}  // namespace activity
