// The season node against the local game server: the login's pushes, the merge of season,
// shop, gift and hero-stage pushes by their keys, the pruning of closed seasons, the Add flag
// and the reset before a login.
#include <gtest/gtest.h>

#include <vector>

#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/testing/ActivityTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

// Stands in for the server-list dialog: it keeps the ids it is handed so that a test can compare
// them.
class ServerListBox : public ui::UIDialog, public ui::IXFSDialog {
 public:
  void Assgin(const std::vector<int>& serverList, const std::vector<pbproto::RegionInfo>&) override { servers = serverList; }
  std::vector<int> servers;
};

namespace {

// Keeps list order, so comparing the result checks the positions of the records as well as their
// presence.
std::vector<std::int32_t> SeasonIds(const ActivityTemplateData& d) {
  std::vector<std::int32_t> ids;
  for (const auto& s : d.ActivityLoopInfos) ids.push_back(s.ID);
  return ids;
}

// Each test starts logged in, with season 11 and one shop record held, and with the clock at 2000.
// The seasons pushed with ClosedTime 9000 are therefore open until a test moves the clock.
class ActivityTemplateDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works on a node
    // without its login data.
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(2000);
  }
  ActivityTemplateData& Data() { return bed_.Agent().Get<ActivityTemplateData>(); }

  ActivityTestBed bed_;
};

TEST_F(ActivityTemplateDataTest, LoginPushesFillTheSeasonAndShopLists) {
  EXPECT_EQ(SeasonIds(Data()), (std::vector<std::int32_t>{11}));
  ASSERT_EQ(Data().ActivityShopInfos.size(), 1u);
  EXPECT_EQ(Data().ActivityShopInfos[0].BuyCount, 2);
}

// The cases run in order on one node: the first updates season 11, the second appends 12, and the
// third replaces both with 13. Reordering them changes what counts as a new id.
TEST_F(ActivityTemplateDataTest, AddFlagOnlyForNewIdsOfAnUpdatePush) {
  struct Case {
    const char* name;
    std::vector<SeasonRecord> records;
    bool isInit;
    bool add;
  };
  const std::vector<Case> cases = {
      {"known id only", {{.ID = 11, .ActivityID = 100, .EndTime = 5000, .ClosedTime = 9000}}, false, false},
      {"a new id", {{.ID = 12, .ActivityID = 101, .EndTime = 5000, .ClosedTime = 9000}}, false, true},
      {"init with new ids", {{.ID = 13, .ActivityID = 102, .EndTime = 5000, .ClosedTime = 9000}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the frame so that the dirty state of the login or the previous case is cleared;
    // otherwise an earlier Add flag could satisfy or spoil this case's check.
    bed_.Loop().StepFrames(1);
    ASSERT_TRUE(bed_.PushSeasons(c.records, c.isInit));
    EXPECT_TRUE(Data().IsDirty());
    EXPECT_EQ(Data().IsDirty(ActivityTemplateData::DirFlag::Add), c.add);
  }
  // Only 13 is left, which shows that the init push replaced the list although it raised no Add
  // flag.
  EXPECT_EQ(SeasonIds(Data()), (std::vector<std::int32_t>{13}));
}

TEST_F(ActivityTemplateDataTest, OneIdTwiceKeepsOneRecordInPlace) {
  // Season 12 is added first so that 11 has a neighbour: if the update removed and appended 11
  // again, the order would become 12, 11.
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 12, .ActivityID = 101, .EndTime = 5000, .ClosedTime = 9000}}));
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 6000, .ClosedTime = 9000, .Value = 7}}));
  EXPECT_EQ(SeasonIds(Data()), (std::vector<std::int32_t>{11, 12}));
  EXPECT_EQ(Data().ActivityLoopInfos[0].Value, 7);
  EXPECT_EQ(Data().ActivityLoopInfos[0].EndTime, 6000u);
}

// Walks the boundary of ClosedTime <= now twice: season 12 closes at 2000 with the clock at 2000,
// and season 11 closes at 9000 once the clock is moved there.
TEST_F(ActivityTemplateDataTest, AClosedSeasonStaysUntilTheNextSeasonPushDropsItUnnamed) {
  // Received already closed: stored as it came.
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 12, .ActivityID = 101, .EndTime = 1500, .ClosedTime = 2000}}));
  // Season 12 is held although it is already closed, because pruning looked at the list before
  // this push was merged.
  EXPECT_EQ(SeasonIds(Data()), (std::vector<std::int32_t>{11, 12}));
  // The next push names another season only, and prunes the closed one (ClosedTime <= now).
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 5000, .ClosedTime = 9000}}));
  EXPECT_EQ(SeasonIds(Data()), (std::vector<std::int32_t>{11}));
  // An empty push still prunes and marks the node.
  bed_.SetNow(9000);
  // Clears the mark left by the earlier pushes, so the dirty check below can only be met by the
  // empty push.
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(bed_.PushSeasons({}));
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_TRUE(Data().ActivityLoopInfos.empty());
}

// Each push mixes keys that match with keys that differ in one part, so leaving a field out of a
// comparison, or adding one, changes the resulting sizes.
TEST_F(ActivityTemplateDataTest, ShopRecordsReplaceByActivityAndTurnGiftsAlsoByID) {
  ASSERT_TRUE(bed_.Deliver("ActivityLoopShopNotify", R"({"isInit": false, "infoList": [
      {"ActivityID": 100, "Turn": 1, "infoList": [{"ID": 4, "Num": 1}], "BuyCount": 9, "ExpireTime": 0},
      {"ActivityID": 100, "Turn": 2, "infoList": [], "BuyCount": 1, "ExpireTime": 0}]})"));
  // The login's record has the key (100, 1), so the first pushed record replaces it and only turn
  // 2 is appended, making two.
  ASSERT_EQ(Data().ActivityShopInfos.size(), 2u);
  EXPECT_EQ(Data().ActivityShopInfos[0].BuyCount, 9);
  ASSERT_EQ(Data().ActivityShopInfos[0].infoList.size(), 1u);
  EXPECT_EQ(Data().ActivityShopInfos[0].infoList[0].ID, 4);

  ASSERT_TRUE(bed_.Deliver("ActivityGiftNotify", R"({"isInit": false, "infoList": [
      {"ActivityID": 100, "ID": 5, "Num": 1, "Turn": 1}, {"ActivityID": 100, "ID": 6, "Num": 1, "Turn": 1},
      {"ActivityID": 100, "ID": 5, "Num": 3, "Turn": 1}]})"));
  // Three records with two distinct keys: gift 5 comes twice, and the later one, with Num 3, takes
  // the place of the first at index 0.
  ASSERT_EQ(Data().ActivityGiftInfos.size(), 2u);
  EXPECT_EQ(Data().ActivityGiftInfos[0].Num, 3);

  ASSERT_TRUE(bed_.Deliver("ActivityHeroStageNotify", R"({"isInit": false, "infoList": [
      {"ActivityID": 100, "Turn": 1, "ID": 1}, {"ActivityID": 100, "Turn": 1, "ID": 1},
      {"ActivityID": 100, "Turn": 2, "ID": 1}]})"));
  // The two identical keys of turn 1 collapse into one record, while the same stage ID in turn 2
  // stays separate.
  EXPECT_EQ(Data().ActivityHeroStageInfos.size(), 2u);
  ASSERT_TRUE(bed_.Deliver("ActivityHeroStageNotify", R"({"isInit": true, "infoList": []})"));
  // With isInit set, an empty list means that nothing is held any more, not that nothing changed.
  EXPECT_TRUE(Data().ActivityHeroStageInfos.empty());
}

TEST_F(ActivityTemplateDataTest, ResetBeforeALoginEmptiesTheListsAndTheCurrentSeason) {
  // Given a real season first, since the field may already be -1 and the check after the reset
  // would then prove nothing.
  ActivityTemplateData::ActivitySeasonId = 11;
  bed_.Home().ResetForLogin();
  EXPECT_EQ(ActivityTemplateData::ActivitySeasonId, -1);
  EXPECT_TRUE(Data().ActivityLoopInfos.empty());
  EXPECT_TRUE(Data().ActivityShopInfos.empty());
  EXPECT_EQ(Data().state, core::GameDataNode::State::None);
  // The next login's pushes fill them again.
  ASSERT_TRUE(bed_.LogIn("t-bob"));
  // The list holds 11 once, so nothing of the first account's list was left to merge with.
  EXPECT_EQ(SeasonIds(Data()), (std::vector<std::int32_t>{11}));
}

// Follows a pushed server list all the way to the dialog instead of reading ServerLists, which is
// emptied at the end of the frame.
TEST_F(ActivityTemplateDataTest, ServerListPushOpensTheServerListBox) {
  bed_.Home().UseDialogs({ui::MakeDialogType<ServerListBox>("XFSDialog")});
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(bed_.Push("ActivityLoopServerListNotify", R"({"ServerList": [3, 1, 2], "infoList": []})"));
  auto box = std::dynamic_pointer_cast<ServerListBox>(ui::UIDialogManager::Instance().GetDialog("XFSDialog"));
  // Waits for the ids and not just for the dialog, since the box can exist before Assgin has
  // filled it.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    box = std::dynamic_pointer_cast<ServerListBox>(ui::UIDialogManager::Instance().GetDialog("XFSDialog"));
    return box && !box->servers.empty();
  }));
  // The ids 3, 1, 2 are deliberately unsorted, so the comparison also proves that the server's
  // order is kept.
  EXPECT_EQ(box->servers, (std::vector<int>{3, 1, 2}));
}

// IdsLine is static and reads only its argument, so this test needs neither a login nor the
// fixture.
TEST(ActivityTemplateDataLine, TheConsoleLineListsTheLastReceivedFirst) {
  std::vector<pbproto::ActivityLoopInfo> received(2);
  received[0].ActivityID = 100;
  received[0].Turn = 1;
  received[1].ActivityID = 200;
  received[1].Turn = 3;
  EXPECT_EQ(ActivityTemplateData::IdsLine(received), "活动ids = 200-3,100-1");
  EXPECT_EQ(ActivityTemplateData::IdsLine({}), "活动ids = ");
}

TEST_F(ActivityTemplateDataTest, TabSetupStoresThePageAndMarksTheNode) {
  auto& tab = bed_.Agent().Get<ActivityTabData>();
  // Lets the frame end first, so that the dirty mark checked below comes from Setup.
  bed_.Loop().StepFrames(1);
  tab.Setup({2, 3}, config::SystemUnlockID{}, 5, "TemplateShopDialog");
  EXPECT_TRUE(tab.IsDirty());
  EXPECT_EQ(tab.GroupID, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(tab.ExtraID, 5);
  EXPECT_EQ(tab.DialogName, "TemplateShopDialog");
}

}  // namespace
}  // namespace activity
