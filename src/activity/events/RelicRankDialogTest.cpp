// The season preview record and the relic rank page on the activity test bed against the local
// game server: the received days a push replaces whole and a game login clears, and the gift page
// with its close button and its mask.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/events/Day7EventsModule.h"
#include "activity/events/RelicRankDialog.h"
#include "activity/events/SeasonPreviewData.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityHeroGiftTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/PayStoreTable.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace relic_rank_test {

// A season and activity of this file only: the nested tables a season page loads are kept by the
// table manager under the season's path for the rest of the run.
constexpr std::int32_t kSeason = 611;

class RelicRankDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDay7Components();
    bed_.Home().UseDialogs(Day7EventTypes());
    ui::UITemplateRow& row = bed_.Home().Row("RelicRankDialog");
    row.Package = {"RelicRank"};
    row.Component = "RelicRankDialog";
    row.MaskType = 1;  // over the modal mask, as the sample table's row has it
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/RelicRank.json"));
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n611,611,1\n");
    Gifts("1,902,paid,2,5,\"24,3\",0\n1,901,free,1,5,\"24,1\",0\n2,903,free,1,6,\"24,2\",0\n");
    player::LoadCsvText(
        config::PayStoreTable::Instance(),
        "GoodsID,@Name,Price,LimitTimes\nstring,string,int32,int32\na,b,c,d\n,,,\n901,Free,0,1\n902,Star,600,3\n903,Free,0,1\n");
    bed_.Agent().Get<SeasonPreviewData>();
    bed_.Agent().Get<commerce::PayInfoData>();
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons(
        {{.ID = kSeason, .ActivityID = 611, .Turn = 1, .StartTime = 0, .EndTime = 4000000000u, .ClosedTime = 4100000000u}},
        true));
    ActivityTemplateData::ActivitySeasonId = kSeason;
  }
  void TearDown() override {
    config::PayStoreTable::Instance().Unload();
    config::ActivitySeasonTable::Instance().Unload();
    ActivityTemplateData::ActivitySeasonId = -1;
  }
  void Gifts(const std::string& rows) {
    bed_.Nested(
        kSeason, &config::ActivitySeason::ActivityHeroGiftTable,
        "Group,ID,Name,Index,HeroStar,Award,Count\nint32,int32,string,int32,int32,List<int32>,int32\na,b,c,d,e,f,g\n,,,,,,\n" +
            rows);
  }
  std::shared_ptr<RelicRankDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<RelicRankDialog>("RelicRankDialog", std::any(ActParam(kSeason)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static bool IsOpen() { return ui::UIDialogManager::Instance().IsOpeningOrOpend("RelicRankDialog"); }

  ActivityTestBed bed_;
};

TEST_F(RelicRankDialogTest, APushReplacesTheReceivedDaysWholeAndAGameLoginClearsThem) {
  auto& node = bed_.Agent().Get<SeasonPreviewData>();
  EXPECT_FALSE(node.ReceivedDayList) << "none before the first push";
  struct Case {
    const char* list;
    std::vector<std::int32_t> days;
  };
  for (const Case& c : std::vector<Case>{{"1, 3", {1, 3}}, {"2", {2}}, {"", {}}}) {
    ASSERT_TRUE(bed_.Deliver("ActivitySeasonPreviewInfoNotify",
                             std::string(R"({"ActivityID": 1008, "Turn": 1, "ReceivedDayList": [)") + c.list + "]}"));
    EXPECT_TRUE(node.IsDirty());
    ASSERT_TRUE(node.ReceivedDayList);
    EXPECT_EQ(*node.ReceivedDayList, c.days) << c.list;
  }
  ASSERT_TRUE(bed_.Deliver("ActivitySeasonPreviewInfoNotify", R"({"ActivityID": 1008, "Turn": 1, "ReceivedDayList": [4]})"));
  bed_.Home().ResetForLogin();
  EXPECT_FALSE(node.ReceivedDayList) << "one account's days never show to the next";
}

TEST_F(RelicRankDialogTest, ThePageShowsOneCellPerGiftGroupAndClosesByButtonOrMask) {
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_groups.size(), 2u);
  EXPECT_EQ(page->_groups[0].size(), 2u);
  EXPECT_EQ(page->_groups[1].front().ID, 903);
  EXPECT_EQ(page->_list->NumItems(), 2);
  page->_close->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen());

  page = Open();
  ASSERT_TRUE(page);
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen()) << "the mask closes whatever the season row says";
}

TEST_F(RelicRankDialogTest, ReopeningFillsThePageAgain) {
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_groups.size(), 2u);
  Gifts("1,901,free,1,5,\"24,1\",0\n");
  page->ReOpen(std::any(ActParam(kSeason)));
  EXPECT_EQ(page->_groups.size(), 1u);
  EXPECT_EQ(page->_list->NumItems(), 1);
}

TEST_F(RelicRankDialogTest, AfterAShorterReopeningAPurchaseRedrawsOnlyTheCellsStillShown) {
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_list->NumChildren(), 2);
  // The reloaded table has one group: the reopening destroys the second cell.
  Gifts("1,901,free,1,5,\"24,1\",0\n");
  page->ReOpen(std::any(ActParam(kSeason)));
  ASSERT_EQ(page->_list->NumChildren(), 1);
  // A purchase redraws the shown cells in the next frame; the destroyed cell is not among them.
  bed_.Agent().Get<commerce::PayInfoData>().SetDirty();
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(page->_list->NumChildren(), 1);
  EXPECT_TRUE(IsOpen());
}

TEST_F(RelicRankDialogTest, AGiftTableReloadedUnderTheOpenPageLeavesItsCellsWhole) {
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_groups.size(), 2u);
  // The rows the page read are replaced without a reopening; a purchase then redraws the cells.
  Gifts("1,912,paid,2,7,\"24,3\",0\n1,911,free,1,7,\"24,1\",0\n");
  bed_.Agent().Get<commerce::PayInfoData>().SetDirty();
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(IsOpen());
  ASSERT_EQ(page->_groups.size(), 2u);  // what the page shows until it is filled again
  EXPECT_EQ(page->_groups[1].front().ID, 903);
  page->ReOpen(std::any(ActParam(kSeason)));
  ASSERT_EQ(page->_groups.size(), 1u);
  EXPECT_EQ(page->_groups[0].size(), 2u);
  EXPECT_EQ(page->_groups[0].front().ID, 912);
}

TEST_F(RelicRankDialogTest, TheTiersAreTheCurrentSeasonsNotThePageArguments) {
  ActivityTemplateData::ActivitySeasonId = kSeason + 1;  // a season without a row
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->_groups.empty());
  EXPECT_EQ(page->_list->NumItems(), 0);
  ActivityTemplateData::ActivitySeasonId = kSeason;
  page->ReOpen(std::any(ActParam(kSeason)));
  EXPECT_FALSE(page->_groups.empty());
}

}  // namespace relic_rank_test
}  // namespace activity
