// The season pass level-up notice opened through the dialog framework over the pass records the
// game server pushes: what the paid line holds or would bring, the rewards claimable now, and the
// stop of the claimable walk at the first level ahead.
#include <gtest/gtest.h>

#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"

#include <any>

#include "activity/ActivityServices.h"
#include "activity/BattlePassUpgradeDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BattlePassData.h"
#include "config/ActivityBattlePassTable.h"
#include "data/params/Activity.h"
#include "ui/UIHelper.h"

namespace activity {
namespace {

using Items = std::vector<std::pair<std::int32_t, std::int64_t>>;

Items Of(const std::vector<item::ItemWrapInfo>& list) {
  Items out;
  for (const auto& i : list) out.emplace_back(i.ID(), i.Num());
  return out;
}

// Levels 1 to 15 of pass 9001: free reward (1001, level), paid reward (2001, level).
std::string PassRows(const std::vector<int>& order) {
  std::string csv =
      "ID,Type,Index,Award1,Award2\nint32,BattlePassType,int32,List<int32>,List<int32>\n"
      "id,type,index,award1,award2\n,,,,\n";
  for (int level : order) {
    csv += "9001,9," + std::to_string(level) + ",\"1001," + std::to_string(level) + "\",\"2001," + std::to_string(level) + "\"\n";
  }
  return csv;
}

class BattlePassUpgradeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,1\n");
    bed_.Agent().Get<commerce::BattlePassData>();  // before the login, so that its handler sees every push
    bed_.Home().UseDialogs({ui::MakeDialogType<BattlePassUpgradeDialog>("BattlePassUpgradeDialog")});
    // The notice's award list, whose alignment follows the awards it shows.
    platform::ObjectDesc screen;
    platform::ObjectDesc awardList;
    awardList.name = "awardList";
    awardList.type = "list";
    screen.children = {awardList};
    platform::UIPackage::GetByName("HomeState")->AddComponentDesc("BattlePassUpgradeDialog", screen);
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override { ActivityServices::Reset(); }

  // The player's record of pass 9001 as the game server pushes it.
  void Pass(std::int32_t index, bool bought, const std::string& taken = "", const std::string& taken2 = "") {
    ASSERT_TRUE(bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 9001, "Index": )" + std::to_string(index) +
                                                  R"(, "Value": 0, "DrawLevel": [)" + taken + R"(], "DrawLevel2": [)" + taken2 +
                                                  R"(], "Level2Unlock": )" + (bought ? "true" : "false") +
                                                  R"(, "ExpireTime": 0}]})"));
  }
  std::shared_ptr<BattlePassUpgradeDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<BattlePassUpgradeDialog>("BattlePassUpgradeDialog", std::any(std::int32_t{31}));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  ActivityTestBed bed_;
};

TEST_F(BattlePassUpgradeDialogTest, UnboughtLineShowsWhatBuyingWouldBring) {
  bed_.Nested(31, &config::ActivitySeason::ActivityBattlePassTable,
              PassRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  ASSERT_EQ(config::ClientParameterTable::BattlePassBuyUpgradeNum, 5);
  Pass(7, false);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_level, 7);
  Items expected;
  for (int level = 1; level <= 12; ++level) {
    if (level > 7) expected.emplace_back(1001, level);
    expected.emplace_back(2001, level);
  }
  EXPECT_EQ(Of(d->_data), expected);
  ASSERT_NE(d->_awardList, nullptr);
  EXPECT_EQ(d->_awardList->GetVerticalAlign(), platform::GList::VertAlign::Top);
  Items free;
  for (int level = 1; level <= 7; ++level) free.emplace_back(1001, level);
  EXPECT_EQ(Of(d->_getData), free);
}

TEST_F(BattlePassUpgradeDialogTest, BoughtLineListsEverythingClaimableNow) {
  bed_.Nested(31, &config::ActivitySeason::ActivityBattlePassTable, PassRows({1, 2, 3, 4, 5, 6, 7, 8}));
  Pass(7, true, "6, 7");
  auto d = Open();
  ASSERT_TRUE(d);
  Items expected;
  for (int level = 1; level <= 7; ++level) {
    if (level <= 5) expected.emplace_back(1001, level);
    expected.emplace_back(2001, level);
  }
  EXPECT_EQ(Of(d->_data), expected);
  EXPECT_EQ(d->_getData.size(), 5u);
}

TEST_F(BattlePassUpgradeDialogTest, ClaimableWalkStopsAtTheFirstLevelAhead) {
  bed_.Nested(31, &config::ActivitySeason::ActivityBattlePassTable, PassRows({1, 5, 2}));
  Pass(3, false);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(Of(d->_getData), (Items{{1001, 1}}));
  ASSERT_NE(d->_awardList, nullptr);
  EXPECT_EQ(d->_awardList->GetVerticalAlign(), platform::GList::VertAlign::Middle);
}

TEST_F(BattlePassUpgradeDialogTest, AReloadOfTheSeasonsPassTableIsReadAfresh) {
  bed_.Nested(31, &config::ActivitySeason::ActivityBattlePassTable, PassRows({1, 2, 3, 4, 5, 6, 7, 8}));
  Pass(7, true);
  auto d = Open();
  ASSERT_TRUE(d);
  // The season's pass table is loaded again with fewer levels while the notice is open.
  bed_.Nested(31, &config::ActivitySeason::ActivityBattlePassTable, PassRows({1, 2}));
  d->InitData();
  d->InitItemWarp();
  EXPECT_EQ(Of(d->_data), (Items{{1001, 1}, {2001, 1}, {1001, 2}, {2001, 2}}));
}

TEST_F(BattlePassUpgradeDialogTest, SeasonWithoutPassRowsShowsNothing) {
  Pass(7, false);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_level, 0);
  EXPECT_TRUE(d->_data.empty());
  EXPECT_TRUE(d->_getData.empty());
}

}  // namespace
}  // namespace activity
